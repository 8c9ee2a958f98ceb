#include "ListImport.h"

#include "AppState.h"
#include "MessageTexts.h"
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

// A counter in the progress's second label: a prefix and a number with one
// leading blank, written into the same string each time (no allocation per
// line while nobody else holds the text), and made only when it would be
// shown; the last one is always set before the final pump.
class Contador
{
public:
    Contador(ProgressSink &progreso, const QString &prefijo)
        : m_progreso(progreso), m_prefijo(prefijo.size()), m_texto(prefijo)
    {
    }
    void muestra(qint32 n)
    {
        m_n = n;
        m_pendiente = !m_progreso.due();
        if (m_pendiente)
            return;
        m_progreso.setN2(texto(n));
        m_progreso.pump();
    }
    void termina()
    {
        if (m_pendiente)
            m_progreso.setN2(texto(m_n));
        m_pendiente = false;
        m_progreso.pumpNow();
    }

private:
    const QString &texto(qint32 n)
    {
        char16_t cifras[12];
        int k = 0;
        quint32 v = n < 0 ? 0u - quint32(n) : quint32(n);
        do {
            cifras[k++] = char16_t(u'0' + v % 10);
            v /= 10;
        } while (v != 0);
        m_texto.resize(m_prefijo + 1 + k);
        QChar *d = m_texto.data() + m_prefijo;
        *d++ = n < 0 ? QLatin1Char('-') : QLatin1Char(' ');
        while (k > 0)
            *d++ = QChar(cifras[--k]);
        return m_texto;
    }

    ProgressSink &m_progreso;
    qsizetype m_prefijo;
    QString m_texto;
    qint32 m_n = 0;
    bool m_pendiente = false;
};

QString mensajeNoEncontrado(const QString &archivo, qint32 iLenguaje)
{
    return MessageTexts::textoOIngles(MessageTexts::Id::ListaNoEncontrada, iLenguaje).arg(archivo);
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

void ListImport::partes(QStringView l, int columna, bool ancho, QStringView &corto, QStringView &resto)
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
    corto = recorta(l.left(qMin(finCorto, l.size())));
    resto = inicioResto < l.size() ? recorta(l.mid(inicioResto)) : QStringView();
}

QStringView ListImport::nombreDe(QStringView pieza, bool ancho)
{
    if (!ancho)
        return pieza.mid(1, pieza.size() - 2);
    const QChar comilla = QLatin1Char('"');
    if (pieza.startsWith(comilla))
        pieza = pieza.sliced(1);
    if (pieza.endsWith(comilla))
        pieza.chop(1);
    return pieza;
}

bool ListImport::nombresCortos(const QString &ruta, qsizetype maximo, QStringList &nombres)
{
    ListReader lineas;
    if (!lineas.abre(ruta))
        return false;
    do {
        nombres.clear();
        QStringView vista;
        const QString primera = lineas.siguiente(vista) ? vista.toString() : QString();
        bool ancho = false;
        const int columna = columnaDe(primera, kDescripcion, kColumnaNombreCompleto, ancho);
        QStringView linea;
        while (nombres.size() <= maximo && lineas.siguiente(linea)) {
            QStringView corto, pieza;
            partes(linea, columna, ancho, corto, pieza);
            if (acepta(corto, pieza))
                nombres.append(corto.toString());
        }
    } while (lineas.reinicio());
    return !lineas.conNul() && nombres.size() <= maximo;
}

void ListImport::rechaza(const QString &archivo)
{
    m_msg.muestra(MessageTexts::textoOIngles(MessageTexts::Id::ListaRechazada, m_st.iLenguaje).arg(archivo));
}

bool ListImport::fuera(QStringView corto) const
{
    return dejaFuera && dejaFuera(corto);
}

qint16 ListImport::mame_ImportaLista()
{
    m_aplicada = m_cortada = false;
    tEmulador &emu = m_st.emu();
    QString cabecera = MessageTexts::texto(MessageTexts::Id::ExplorandoLista, m_st.iLenguaje);
    if (!cabecera.isEmpty())
        cabecera = cabecera.arg(emu.sArchivoConROMS);
    emu.lEncontrados = 0;
    m_progreso.setInfo(cabecera);
    m_progreso.setN1(QString());
    m_progreso.setN2(QString());
    m_progreso.pump();

    ListReader completa;
    if (!completa.abre(m_st.resuelve(emu.sArchivoConROMS))) {
        m_msg.muestra(mensajeNoEncontrado(emu.sArchivoConROMS, m_st.iLenguaje));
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
    aplicaCompleta(completa, juegos);
    if (!hayClones) {
        // The full list stays applied; every game is a parent until the next import.
        m_msg.muestra(mensajeNoEncontrado(emu.sArchivoConClones, m_st.iLenguaje));
        return 0;
    }
    aplicaClones(clones, parejas);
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
        const qint32 maximo = qMax(0, actual ? m_st.lMaxJuegosActual : m_st.lMaxJuegos);
        // Reading stops at the line that gives the last game taken.
        QStringView linea;
        Contador contador(m_progreso, QStringLiteral("C"));
        while (qint32(juegos.size()) < maximo && lineas.siguiente(linea)) {
            QStringView corto, pieza;
            partes(linea, columna, ancho, corto, pieza);
            // A piece of one character holds no name between its delimiters.
            if (!acepta(corto, pieza) || fuera(corto))
                continue;
            contador.muestra(qint32(juegos.size()) + 1);
            juegos.push_back({lineas.guarda(corto), lineas.guarda(nombreDe(pieza, ancho))});
        }
        // What follows the last game taken is not read: a list that fills
        // the limit is taken as cut.
        m_cortada = qint32(juegos.size()) >= maximo;
        contador.termina();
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
            QStringView clon, padre;
            partes(linea, columna, ancho, clon, padre);
            if (clon.isEmpty() || padre.isEmpty()
                || padre.compare(QLatin1String("neogeo"), Qt::CaseInsensitive) == 0 || fuera(padre))
                continue;
            clones.push_back({lineas.guarda(clon), lineas.guarda(padre)});
        }
    } while (lineas.reinicio());
    return !lineas.conNul();
}

void ListImport::aplicaCompleta(ListReader &lineas, const std::vector<Juego> &juegos)
{
    tEmulador &emu = m_st.emu();
    const qint32 antes = qBound(0, emu.lCantidad, GameCatalogue::kMaxJuegos);
    const qint32 nuevos = qint32(juegos.size());
    const std::vector<tJuego> &aparte = m_st.parked;
    const int aparcados = int(aparte.size());
    // What the user keeps about a game follows its short name: each new game
    // takes the first old record of its name, in the catalogue or else among
    // the parked ones (0: none, a fresh record; parked record k is -(k + 1)).
    QHash<QString, int> porNombre;
    porNombre.reserve(antes + aparcados);
    for (int k = aparcados - 1; k >= 0; --k) // insert replaces: the first record wins
        porNombre.insert(aparte[size_t(k)].sIdent, -(k + 1));
    for (int i = antes; i >= 1; --i)
        porNombre.insert(m_st.juegos[i].sIdent, i);
    std::vector<char> primero(size_t(antes) + 1, 0);
    std::vector<char> primeroAparte(size_t(aparcados), 0);
    for (auto it = porNombre.cbegin(); it != porNombre.cend(); ++it) {
        if (it.value() > 0)
            primero[size_t(it.value())] = 1;
        else
            primeroAparte[size_t(-it.value() - 1)] = 1;
    }
    std::vector<int> fuente(size_t(nuevos) + 1, 0);
    std::vector<char> movido(size_t(antes) + 1, 0); // needed at another place
    std::vector<char> usado(size_t(antes) + 1, 0), usadoAparte(size_t(aparcados), 0);
    for (qint32 n = 1; n <= nuevos; ++n) {
        const ListReader::Pieza &corto = juegos[size_t(n - 1)].corto;
        int &de = fuente[size_t(n)];
        // A list in the same order finds each game where it stands.
        if (n <= antes && primero[size_t(n)] && lineas.es(corto, m_st.juegos[n].sIdent))
            de = n;
        else if (!porNombre.isEmpty())
            de = porNombre.value(lineas.texto(corto), 0);
        if (de > 0) {
            usado[size_t(de)] = 1;
            if (de != n)
                movido[size_t(de)] = 1;
        } else if (de < 0) {
            usadoAparte[size_t(-de - 1)] = 1;
        }
    }
    // The games that lost their place to the limit keep what the user keeps
    // about them; without a cut the list no longer holds them.
    std::vector<tJuego> nuevosAparte;
    // The table and its index take their room at once; records not held in
    // memory before are fresh already.
    const int frescos = m_st.juegos.enMemoria();
    m_st.juegos.reserva(nuevos + 1);
    if (m_cortada) {
        for (int i = 1; i <= antes; ++i)
            if (primero[size_t(i)] && !usado[size_t(i)] && m_st.juegos[i].holdsUserData())
                nuevosAparte.push_back(m_st.juegos[i]);
        for (int k = 0; k < aparcados; ++k)
            if (primeroAparte[size_t(k)] && !usadoAparte[size_t(k)] && aparte[size_t(k)].holdsUserData())
                nuevosAparte.push_back(aparte[size_t(k)]);
    }
    // Only the records that change place are copied before being overwritten.
    QHash<int, tJuego> copias;
    for (int i = 1; i <= antes; ++i)
        if (movido[size_t(i)])
            copias.insert(i, m_st.juegos[i]);

    for (qint32 n = 1; n <= nuevos; ++n) {
        const int de = fuente[size_t(n)];
        if (de != n && !(de == 0 && n >= frescos))
            m_st.juegos.assign(n, de == 0 ? tJuego{} : de < 0 ? aparte[size_t(-de - 1)] : copias.value(de));
        const Juego &nuevo = juegos[size_t(n - 1)];
        if (!lineas.es(nuevo.corto, m_st.juegos[n].sIdent))
            m_st.juegos.setIdent(n, lineas.texto(nuevo.corto));
        tJuego &j = m_st.juegos[n];
        if (!lineas.es(nuevo.nombre, j.sNombre))
            j.sNombre = lineas.texto(nuevo.nombre);
        j.sClonDe.clear();
        j.iExiste = 0;
    }
    emu.lCantidad = nuevos;
    m_st.parked = std::move(nuevosAparte);
    m_aplicada = true;
}

void ListImport::aplicaClones(ListReader &lineas, const std::vector<Clon> &clones)
{
    qint32 m = 0;
    QString ultimo, padre; // clone names are never empty
    Contador contador(m_progreso, QString());
    for (const Clon &c : clones) {
        contador.muestra(m);
        if (!lineas.es(c.clon, ultimo)) {
            lineas.ponEn(ultimo, c.clon);
            m = m_st.GetPosOfROM(ultimo);
        }
        if (m > 0) {
            if (!lineas.es(c.padre, padre)) // clones of one parent share its name
                padre = lineas.texto(c.padre);
            m_st.juegos[m].sClonDe = padre;
        }
    }
    contador.termina();
}
