#include "ListImport.h"

#include "AppState.h"
#include "MessageTexts.h"
#include "Messenger.h"
#include "NumberText.h"
#include "ProgressSink.h"
#include "TextFiles.h"

#include <QHash>
#include <vector>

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

// The lines of a list file (CR LF or LF ends), walked one by one without
// copying: the full list that a current MAME writes has tens of thousands
// of lines, of which the import may take only the first ones.
class ListImport::Lineas
{
public:
    bool abre(const QString &ruta) { return TextFiles::leeTexto(ruta, m_texto); }
    bool siguiente(QStringView &linea) { return TextFiles::siguienteLinea(m_texto, m_pos, linea); }

private:
    QString m_texto;
    qsizetype m_pos = 0;
};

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

bool ListImport::fuera(const QString &corto) const
{
    return dejaFuera && dejaFuera(corto);
}

qint16 ListImport::mame_ImportaLista()
{
    tEmulador &emu = m_st.emu();
    QString cabecera = MessageTexts::texto(MessageTexts::Id::ExplorandoLista, m_st.iLenguaje);
    if (!cabecera.isEmpty())
        cabecera = cabecera.arg(emu.sArchivoConROMS);
    emu.lEncontrados = 0;
    m_progreso.setInfo(cabecera);
    m_progreso.setN1(QString());
    m_progreso.setN2(QString());
    m_progreso.pump();

    Lineas completa;
    if (!completa.abre(m_st.resuelve(emu.sArchivoConROMS))) {
        m_msg.muestra(mensajeNoEncontrado(emu.sArchivoConROMS));
        return 0;
    }
    importaCompleta(completa);

    Lineas clones;
    if (!clones.abre(m_st.resuelve(emu.sArchivoConClones))) {
        m_msg.muestra(mensajeNoEncontrado(emu.sArchivoConClones));
        return 0;
    }
    importaClones(clones);
    return 1;
}

void ListImport::importaCompleta(Lineas &lineas)
{
    tEmulador &emu = m_st.emu();
    QStringView vista;
    const QString primera = lineas.siguiente(vista) ? vista.toString() : QString();
    m_st.lMameActual = esFormatoActual(primera);
    bool ancho = false;
    const int columna = columnaDe(primera, kDescripcion, kColumnaNombreCompleto, ancho);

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
    QStringView linea;
    while (n <= m_st.lMaxJuegos && lineas.siguiente(linea)) {
        QString corto, pieza;
        partes(linea, columna, ancho, corto, pieza);
        // A piece of one character holds no name between its delimiters.
        if (corto.isEmpty() || pieza.size() < 2 || fuera(corto))
            continue;
        m_progreso.setN2(QStringLiteral("C") + NumberText::conBlanco(n));
        m_progreso.pump();

        tJuego j;
        auto it = porNombre.constFind(corto);
        if (it != porNombre.cend())
            j = viejos[size_t(it.value())];
        j.sIdent = corto;
        j.sNombre = pieza.mid(1, pieza.size() - 2);
        j.sClonDe.clear();
        j.iExiste = 0;
        m_st.juegos.assign(n, j);
        ++n;
    }
    m_progreso.pumpNow();
    emu.lCantidad = n - 1;
}

void ListImport::importaClones(Lineas &lineas)
{
    QStringView vista;
    const QString primera = lineas.siguiente(vista) ? vista.toString() : QString();
    bool ancho = false;
    const int columna = columnaDe(primera, kClonDe, kColumnaPadre, ancho);

    qint32 m = 0;
    QString ultimo; // clone names are never empty
    QStringView linea;
    while (lineas.siguiente(linea)) {
        QString clon, padre;
        partes(linea, columna, ancho, clon, padre);
        if (clon.isEmpty() || padre.isEmpty()
            || padre.toLower() == QLatin1String("neogeo") || fuera(padre))
            continue;
        m_progreso.setN2(NumberText::conBlanco(m));
        m_progreso.pump();
        if (clon != ultimo) {
            m = m_st.GetPosOfROM(clon);
            ultimo = clon;
        }
        if (m > 0)
            m_st.juegos[m].sClonDe = padre;
    }
    m_progreso.pumpNow();
}
