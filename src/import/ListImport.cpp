#include "ListImport.h"

#include "AppState.h"
#include "FileMessages.h"
#include "ListReader.h"
#include "Messenger.h"
#include "NumberText.h"
#include "ProgressSink.h"

#include <QHash>

namespace {

const QLatin1StringView kNombre("Name:");
const QLatin1StringView kDescripcion("Description:");
const QLatin1StringView kClonDe("Clone of:");

constexpr int kColumnaNombreCompleto = 10; // character 11
constexpr int kColumnaPadre = 9;           // character 10
constexpr int kAnchoCorto = 8;

// Blanks (spaces only) removed at both ends, without copying.
QStringView recorta(QStringView s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a) == QLatin1Char(' '))
        ++a;
    while (b > a && s.at(b - 1) == QLatin1Char(' '))
        --b;
    return s.sliced(a, b - a);
}

QString mensajeNoEncontrado(const QString &archivo)
{
    return QStringLiteral("reset_PickGames() No se ha encontrado ") + archivo;
}

} // namespace

ListImport::ListImport(AppState &st, Messenger &msg, ProgressSink &progreso)
    : m_st(st), m_msg(msg), m_progreso(progreso)
{
}

int ListImport::columnaDe(const QString &cabecera, QLatin1StringView segunda, int columnaClasica,
                          bool &ancho)
{
    ancho = false;
    if (!cabecera.startsWith(kNombre))
        return columnaClasica;
    qsizetype c = kNombre.size();
    while (c < cabecera.size() && cabecera.at(c) == QLatin1Char(' '))
        ++c;
    if (c <= columnaClasica || !QStringView(cabecera).mid(c).startsWith(segunda))
        return columnaClasica;
    ancho = true;
    return int(c);
}

bool ListImport::esFormatoActual(const QString &primeraLinea)
{
    bool ancho = false;
    columnaDe(primeraLinea, kDescripcion, kColumnaNombreCompleto, ancho);
    return ancho;
}

void ListImport::partes(QStringView l, int columna, bool ancho, QString &corto, QString &resto)
{
    qsizetype finCorto = kAnchoCorto, inicioResto = columna;
    // A short name too long for the wide column pushes the rest of the line
    // to the right: the name then runs to the first blank.
    if (ancho) {
        finCorto = columna;
        if (columna > 0 && l.size() > columna && l.at(columna - 1) != QLatin1Char(' ')) {
            finCorto = l.indexOf(QLatin1Char(' '), columna);
            if (finCorto < 0)
                finCorto = l.size();
        }
        inicioResto = finCorto;
    }
    corto = recorta(l.left(qMin(finCorto, l.size()))).toString();
    resto = inicioResto < l.size() ? recorta(l.mid(inicioResto)).toString() : QString();
}

QString ListImport::nombreDe(const QString &pieza, bool ancho)
{
    if (!ancho)
        return pieza.mid(1, pieza.size() - 2);
    const QChar comilla = QLatin1Char('"');
    const qsizetype desde = pieza.startsWith(comilla) ? 1 : 0;
    const qsizetype hasta = pieza.size() - desde > 0 && pieza.endsWith(comilla) ? pieza.size() - 1 : pieza.size();
    return pieza.mid(desde, hasta - desde);
}

void ListImport::rechaza(const QString &archivo)
{
    m_msg.muestra(FileMessages::texto(FileMessages::Mensaje::ListaRechazada, m_st.iLenguaje).arg(archivo));
}

qint16 ListImport::mame_ImportaLista()
{
    tEmulador &emu = m_st.emu();
    QString cabecera;
    switch (m_st.iLenguaje) {
    case 0:
        cabecera = QStringLiteral("Exploring game list in '") + emu.sArchivoConROMS + QLatin1Char('\'');
        break;
    case 1:
    case 2:
        cabecera = QStringLiteral("Explorando lista de juegos en '") + emu.sArchivoConROMS
                   + QLatin1Char('\'');
        break;
    default:
        break;
    }
    emu.lEncontrados = 0;
    m_progreso.setInfo(cabecera);
    m_progreso.setN1(QString());
    m_progreso.setN2(QString());
    m_progreso.pump();

    ListReader completa;
    if (!completa.abre(m_st.resuelve(emu.sArchivoConROMS))) {
        m_msg.muestra(mensajeNoEncontrado(emu.sArchivoConROMS));
        return 0;
    }
    std::vector<Juego> juegos;
    bool actual = false;
    if (!leeCompleta(completa, juegos, actual)) {
        rechaza(emu.sArchivoConROMS);
        return 0;
    }
    ListReader clones;
    const bool hayClones = clones.abre(m_st.resuelve(emu.sArchivoConClones));
    std::vector<Clon> parejas;
    if (hayClones && !leeClones(clones, parejas)) {
        rechaza(emu.sArchivoConClones);
        return 0;
    }

    m_st.lMameActual = actual;
    aplicaCompleta(juegos);
    if (!hayClones) {
        // The full list stays applied; every game is a parent until the next import.
        m_msg.muestra(mensajeNoEncontrado(emu.sArchivoConClones));
        return 0;
    }
    aplicaClones(parejas);
    return 1;
}

bool ListImport::leeCompleta(ListReader &lineas, std::vector<Juego> &juegos, bool &actual)
{
    do {
        juegos.clear();
        QStringView vista;
        const QString primera = lineas.siguiente(vista) ? vista.toString() : QString();
        actual = esFormatoActual(primera);
        bool ancho = false;
        const int columna = columnaDe(primera, kDescripcion, kColumnaNombreCompleto, ancho);
        const qint32 maximo = qMax(0, m_st.lMaxJuegos);
        juegos.reserve(size_t(qMin(maximo, qint32(GameCatalogue::kMaxJuegos))));
        // Reading stops at the line that gives the last game taken.
        QStringView linea;
        while (qint32(juegos.size()) < maximo && lineas.siguiente(linea)) {
            QString corto, pieza;
            partes(linea, columna, ancho, corto, pieza);
            // A piece of one character holds no name between its delimiters.
            if (corto.isEmpty() || pieza.size() < 2)
                continue;
            m_progreso.setN2(QStringLiteral("C") + NumberText::conBlanco(qint32(juegos.size()) + 1));
            m_progreso.pump();
            juegos.push_back({corto, nombreDe(pieza, ancho)});
        }
        m_progreso.pumpNow();
    } while (lineas.reinicio());
    return !lineas.conNul() && !juegos.empty();
}

bool ListImport::leeClones(ListReader &lineas, std::vector<Clon> &clones)
{
    do {
        clones.clear();
        QStringView vista;
        const QString primera = lineas.siguiente(vista) ? vista.toString() : QString();
        bool ancho = false;
        const int columna = columnaDe(primera, kClonDe, kColumnaPadre, ancho);
        QStringView linea;
        while (lineas.siguiente(linea)) {
            QString clon, padre;
            partes(linea, columna, ancho, clon, padre);
            if (clon.isEmpty() || padre.isEmpty()
                || padre.compare(QLatin1String("neogeo"), Qt::CaseInsensitive) == 0)
                continue;
            clones.push_back({clon, padre});
        }
    } while (lineas.reinicio());
    return !lineas.conNul();
}

void ListImport::aplicaCompleta(const std::vector<Juego> &juegos)
{
    tEmulador &emu = m_st.emu();
    // The records as they were, and the first record of each short name:
    // what the user keeps about a game follows its short name.
    const qint32 antes = qBound(0, emu.lCantidad, GameCatalogue::kMaxJuegos);
    std::vector<tJuego> viejos;
    viejos.reserve(size_t(antes));
    QHash<QString, int> porNombre;
    porNombre.reserve(antes);
    for (int i = 1; i <= antes; ++i)
        viejos.push_back(m_st.juegos[i]);
    // QHash::insert replaces: walk backwards so that the first record wins.
    for (int i = antes; i >= 1; --i)
        porNombre.insert(viejos[size_t(i - 1)].sIdent, i - 1);

    qint32 n = 1;
    for (const Juego &nuevo : juegos) {
        tJuego j;
        auto it = porNombre.constFind(nuevo.corto);
        if (it != porNombre.cend())
            j = viejos[size_t(it.value())];
        j.sIdent = nuevo.corto;
        j.sNombre = nuevo.nombre;
        j.sClonDe.clear();
        j.iExiste = 0;
        m_st.juegos.assign(n, j);
        ++n;
    }
    emu.lCantidad = n - 1;
}

void ListImport::aplicaClones(const std::vector<Clon> &clones)
{
    qint32 m = 0;
    QString ultimo; // clone names are never empty
    for (const Clon &c : clones) {
        m_progreso.setN2(NumberText::conBlanco(m));
        m_progreso.pump();
        if (c.clon != ultimo) {
            m = m_st.GetPosOfROM(c.clon);
            ultimo = c.clon;
        }
        if (m > 0)
            m_st.juegos[m].sClonDe = c.padre;
    }
    m_progreso.pumpNow();
}
