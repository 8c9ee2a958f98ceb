#include "CatalogueFiles.h"

#include "AppState.h"
#include "Blanks.h"
#include "FileMessages.h"
#include "Messenger.h"
#include "NumberText.h"
#include "PathHelpers.h"
#include "ProgressSink.h"
#include "SettingsStore.h"
#include "TextFiles.h"

#include <QDir>
#include <QFile>

namespace {

// One field of a catalogue line, in file order.
struct Campo {
    enum Tipo { TextoTalCual, TextoRecortado, N16, N32 } tipo;
    QString tJuego::*s = nullptr;
    qint16 tJuego::*i16 = nullptr;
    qint32 tJuego::*i32 = nullptr;
};

constexpr Campo T(QString tJuego::*m) { return {Campo::TextoTalCual, m, nullptr, nullptr}; }
constexpr Campo R(QString tJuego::*m) { return {Campo::TextoRecortado, m, nullptr, nullptr}; }
constexpr Campo C(qint16 tJuego::*m) { return {Campo::N16, nullptr, m, nullptr}; }
constexpr Campo L(qint32 tJuego::*m) { return {Campo::N32, nullptr, nullptr, m}; }

const Campo kCampos[47] = {
    T(&tJuego::sIdent),          T(&tJuego::sNombre),         T(&tJuego::sInfo),
    C(&tJuego::iNoScanlines),    C(&tJuego::iVesa),           C(&tJuego::iResolucion),
    R(&tJuego::sResX),           R(&tJuego::sResY),           C(&tJuego::iSkipLines),
    C(&tJuego::iNoDouble),       C(&tJuego::iVgaFreq),        C(&tJuego::iVSync),
    C(&tJuego::iRor),            C(&tJuego::iRol),            C(&tJuego::iFlipX),
    C(&tJuego::iFlipY),          C(&tJuego::iSoundCard),      C(&tJuego::iReservado1),
    C(&tJuego::iReservado2),     C(&tJuego::iLog),            C(&tJuego::iNoMouse),
    C(&tJuego::iReservado3),     C(&tJuego::iFrameSkip),      C(&tJuego::iAntiAlias),
    C(&tJuego::iCheat),          C(&tJuego::idGrupo),         L(&tJuego::lVecesJugadas),
    C(&tJuego::iSampleRate),     C(&tJuego::iSampleBits),     R(&tJuego::sJoy),
    L(&tJuego::lDepth),          C(&tJuego::iExiste),         L(&tJuego::lBeam),
    L(&tJuego::lFlicker),        C(&tJuego::iNoRotate),       R(&tJuego::sClonDe),
    C(&tJuego::iReservado4),     C(&tJuego::iYm3812),         C(&tJuego::iTweak),
    C(&tJuego::iAlwaysSynced),   C(&tJuego::iTripleBuffer),   R(&tJuego::sMonitor),
    C(&tJuego::iWaitInterlace),  C(&tJuego::iNoStretch),      C(&tJuego::iNoTranslucency),
    C(&tJuego::iNoStereo),       C(&tJuego::iVolumen),
};

const QChar kSep = QLatin1Char('~');

struct Escape {
    QChar c;
    QLatin1String seq;
};
const Escape kEscapes[] = {
    {QLatin1Char('~'), QLatin1String("&#126;")},
    {QLatin1Char('\r'), QLatin1String("&#13;")},
    {QLatin1Char('\n'), QLatin1String("&#10;")},
    {QLatin1Char('&'), QLatin1String("&#38;")},
};

} // namespace

CatalogueFiles::CatalogueFiles(AppState &st, Messenger &msg, ProgressSink &progreso)
    : m_st(st), m_msg(msg), m_progreso(progreso)
{
}

QString CatalogueFiles::escapa(const QString &texto)
{
    QString out;
    out.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('~') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            for (const Escape &e : kEscapes)
                if (e.c == c)
                    out += e.seq;
            continue;
        }
        if (c == QLatin1Char('&')) {
            // Escaped only where it would otherwise read as an escape.
            const QStringView resto = QStringView(texto).mid(i);
            bool ambiguo = false;
            for (const Escape &e : kEscapes)
                ambiguo = ambiguo || resto.startsWith(e.seq);
            out += ambiguo ? QStringLiteral("&#38;") : QStringLiteral("&");
            continue;
        }
        out += c;
    }
    return out;
}

QString CatalogueFiles::desescapa(const QString &texto)
{
    if (!texto.contains(QLatin1String("&#")))
        return texto;
    QString out;
    out.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size();) {
        bool hecho = false;
        if (texto.at(i) == QLatin1Char('&')) {
            const QStringView resto = QStringView(texto).mid(i);
            for (const Escape &e : kEscapes) {
                if (resto.startsWith(e.seq)) {
                    out += e.c;
                    i += e.seq.size();
                    hecho = true;
                    break;
                }
            }
        }
        if (!hecho)
            out += texto.at(i++);
    }
    return out;
}

QString CatalogueFiles::lineaJuego(const tJuego &j)
{
    QString linea;
    linea.reserve(160);
    for (const Campo &c : kCampos) {
        switch (c.tipo) {
        case Campo::TextoTalCual:
        case Campo::TextoRecortado:
            linea += escapa(recortaBlancos(j.*c.s));
            break;
        case Campo::N16:
            linea += NumberText::plano(j.*c.i16);
            break;
        case Campo::N32:
            linea += NumberText::plano(j.*c.i32);
            break;
        }
        linea += kSep;
    }
    return linea;
}

void CatalogueFiles::leeJuego(const FieldSplitter &campos, tJuego &j)
{
    for (int p = 1; p <= 47; ++p) {
        const Campo &c = kCampos[p - 1];
        const QString &t = campos.campo(p);
        switch (c.tipo) {
        case Campo::TextoTalCual:
            j.*c.s = desescapa(t);
            break;
        case Campo::TextoRecortado:
            j.*c.s = recortaBlancos(desescapa(t));
            break;
        case Campo::N16:
            j.*c.i16 = NumberText::lee16(t);
            break;
        case Campo::N32:
            j.*c.i32 = NumberText::lee32(t);
            break;
        }
    }
}

bool CatalogueFiles::abreParaLeer(QString &ruta, const QString &nombreFijo, QStringList &lineas)
{
    if (TextFiles::leeLineas(m_st.resuelve(ruta), lineas))
        return true;
    m_msg.muestra(QStringLiteral("Necesito tener el '%1' en el mismo directorio en que está la apliación.")
                      .arg(nombreFijo));
    ruta = nombreFijo;
    QString error;
    if (TextFiles::leeLineas(m_st.resuelve(ruta), lineas, &error))
        return true;
    m_msg.muestra(QStringLiteral("No se puede leer '%1': %2").arg(m_st.resuelve(ruta), error));
    lineas.clear();
    return false;
}

void CatalogueFiles::CargaCatalogo()
{
    QStringList lineas;
    abreParaLeer(m_st.sArchivoDataJuegos, QStringLiteral("tarvelg.dat"), lineas);
    lineas.removeAll(QString()); // blank lines are no records
    const int total = int(qMin<qsizetype>(lineas.size(), GameCatalogue::kMaxJuegos));
    int i = 1;
    for (; i <= total; ++i) {
        m_campos.limpia(); // a short line leaves its missing fields empty
        m_campos.SeparaCampos(lineas.at(i - 1), kSep);
        if (i % 32 == 0) {
            m_progreso.setN1(NumberText::conBlanco(total - i + 1));
            m_progreso.pump();
        }
        tJuego j = m_st.juegos[i];
        leeJuego(m_campos, j);
        m_st.juegos.assign(i, j);
    }
    m_st.emu().lCantidad = i - 1;
    m_progreso.setN1(QString());
    m_progreso.pumpNow();

    abreParaLeer(m_st.sArchivoDataGrupos, QStringLiteral("tarvelp.dat"), lineas);
    lineas.removeAll(QString());
    const int grupos = int(qMin<qsizetype>(lineas.size(), m_st.lMaxGrupos));
    for (int g = 1; g <= grupos; ++g) {
        m_campos.limpia();
        m_campos.SeparaCampos(lineas.at(g - 1), kSep);
        tGrupo &fila = m_st.grupos[static_cast<size_t>(g)];
        qint32 id = 0;
        NumberText::estricto32(m_campos.campo(1), id); // not a whole number: 0
        fila.idGrupo = id;
        fila.setNombre(desescapa(m_campos.campo(2)));
    }
    m_st.lGruposCantidad = grupos;
}

bool CatalogueFiles::escribe(QString &ruta, const QStringList &lineas)
{
    QString error;
    if (TextFiles::escribeLineas(m_st.resuelve(ruta), lineas, &error))
        return true;
    // The home directory takes the place of the root of drive C.
    const QString nombre = QDir::isAbsolutePath(ruta) ? PathHelpers::NombreDeRuta(ruta) : ruta;
    const QString otra = QDir::homePath() + QLatin1Char('/') + nombre;
    QString error2;
    if (TextFiles::escribeLineas(otra, lineas, &error2)) {
        ruta = otra;
        return true;
    }
    m_msg.muestra(FileMessages::texto(FileMessages::Mensaje::GuardadoFallido, m_st.iLenguaje)
                      .arg(m_st.resuelve(ruta), error, otra, error2));
    return false;
}

bool CatalogueFiles::GuardaCatalogo(SettingsStore &settings)
{
    QStringList juegos;
    const int n = qBound(0, m_st.cantidad(), GameCatalogue::kMaxJuegos);
    juegos.reserve(n);
    for (int i = 1; i <= n; ++i)
        juegos.append(lineaJuego(m_st.juegos[i]));
    // Both files are tried, so that a failure of one loses nothing of the other.
    const bool juegosOk = escribe(m_st.sArchivoDataJuegos, juegos);

    QStringList grupos;
    const int g = qBound(0, m_st.lGruposCantidad, AppState::kMaxGrupos);
    for (int r = 1; r <= g; ++r) {
        const tGrupo &fila = m_st.grupos[static_cast<size_t>(r)];
        grupos.append(NumberText::plano(fila.idGrupo) + kSep + escapa(recortaBlancos(fila.sNombre)) + kSep);
    }
    const bool gruposOk = escribe(m_st.sArchivoDataGrupos, grupos);
    if (!juegosOk || !gruposOk)
        return false;

    if (!settings.datos_escribe(m_st)) {
        m_msg.muestra(FileMessages::texto(FileMessages::Mensaje::AjustesNoGuardados, m_st.iLenguaje)
                          .arg(settings.archivo(), settings.error()));
        return false;
    }
    return true;
}

void CatalogueFiles::GruposPorDefecto()
{
    static const char *const kNombres[9] = {
        "Todos / All", "Del Espacio, Disparos", "Plataformas", "Williams", "Plataformas, lucha",
        "Disparos",    "Deportes",              "Preferidos",  "Otros",
    };
    for (int r = 1; r <= 9; ++r) {
        m_st.grupos[static_cast<size_t>(r)].idGrupo = r - 1;
        m_st.grupos[static_cast<size_t>(r)].setNombre(QString::fromUtf8(kNombres[r - 1]));
    }
    m_st.lGruposCantidad = 9;
}
