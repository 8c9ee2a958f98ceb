#include "CatalogueFiles.h"

#include "AppState.h"
#include "Blanks.h"
#include "CatalogueFallback.h"
#include "FileDecoder.h"
#include "FileLines.h"
#include "HugePages.h"
#include "Messenger.h"
#include "NumberText.h"
#include "ProgressSink.h"
#include "SettingsStore.h"
#include "TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <iterator>
#include <utility>
#include <vector>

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

constexpr Campo kCampos[47] = {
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

CatalogueFiles::CatalogueFiles(AppState &st, Messenger &msg, ProgressSink &progreso, Wording palabras)
    : m_st(st), m_msg(msg), m_progreso(progreso), m_palabras(palabras)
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

namespace {

// A text field as written: trimmed, escaped, UTF-8. Plain ASCII, the usual
// case, is copied as it is. Writes at most 6 bytes per character.
char *escribeTexto(char *d, const QString &texto)
{
    const QStringView v = recortaBlancos(QStringView(texto));
    const char16_t *const fin = v.utf16() + v.size();
    char *escrito = d;
    bool especial = false;
    const char16_t *p = v.utf16();
    if (p == fin)
        return d;
#ifdef __SSE2__
    // Eight characters at a time while they are plain; the loop below finds
    // what stopped them.
    const __m128i tilde = _mm_set1_epi16(u'~'), cr = _mm_set1_epi16(u'\r'), lf = _mm_set1_epi16(u'\n'),
                  amp = _mm_set1_epi16(u'&'), alto = _mm_set1_epi16(short(0xFF80));
    while (fin - p >= 8) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i escapes = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(c, tilde), _mm_cmpeq_epi16(c, cr)),
                                             _mm_or_si128(_mm_cmpeq_epi16(c, lf), _mm_cmpeq_epi16(c, amp)));
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(c, alto), _mm_setzero_si128());
        if (_mm_movemask_epi8(escapes) != 0 || _mm_movemask_epi8(ascii) != 0xFFFF)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i *>(escrito), _mm_packus_epi16(c, c));
        p += 8;
        escrito += 8;
    }
#endif
    for (; p < fin; ++p) {
        const char16_t c = *p;
        if (c >= 0x80 || c == u'~' || c == u'\r' || c == u'\n' || c == u'&') {
            especial = true;
            break;
        }
        *escrito++ = char(c);
    }
    if (!especial)
        return escrito;
    // Escapes or characters beyond ASCII: written again from the start.
    const QByteArray b = v.contains(u'~') || v.contains(u'\r') || v.contains(u'\n') || v.contains(u'&')
                             ? CatalogueFiles::escapa(v.toString()).toUtf8()
                             : v.toUtf8();
    std::memcpy(d, b.constData(), size_t(b.size()));
    return d + b.size();
}

template <typename T>
char *escribeNumero(char *d, T n)
{
    if (n >= 0 && n < 10) { // most option fields
        *d = char('0' + n);
        return d + 1;
    }
    return NumberText::escribePlano(d, n);
}

template <size_t I>
char *escribeCampo(char *d, const tJuego &j)
{
    constexpr Campo c = kCampos[I];
    if constexpr (c.tipo == Campo::N16)
        return escribeNumero(d, j.*c.i16);
    else if constexpr (c.tipo == Campo::N32)
        return escribeNumero(d, j.*c.i32);
    else
        return escribeTexto(d, j.*c.s);
}

qsizetype textos(const tJuego &j)
{
    return j.sIdent.size() + j.sNombre.size() + j.sInfo.size() + j.sResX.size() + j.sResY.size()
           + j.sJoy.size() + j.sClonDe.size() + j.sMonitor.size();
}

// A line's size when its texts are plain, and the most it can take.
qsizetype tamanoLinea(const tJuego &j)
{
    return textos(j) + 47 + 44 * 2 + 2;
}
qsizetype maximoLinea(const tJuego &j)
{
    return textos(j) * 6 + 47 + 44 * 20 + 2;
}

// Cuts the next field of a line at p: up to the next separator, or the rest
// of the line when there is none. Past the end of the line (p > fin) every
// field is empty. Most fields are empty or one digit long: those are told at
// a glance, the others looked for.
QByteArrayView siguienteCampo(const char *&p, const char *fin)
{
    if (p > fin)
        return {};
    const char *s;
    if (p < fin && *p == '~')
        s = p;
    else if (fin - p >= 2 && p[1] == '~')
        s = p + 1;
    else
        s = static_cast<const char *>(std::memchr(p, '~', size_t(fin - p)));
    const char *const hasta = s ? s : fin;
    const QByteArrayView campo(p, hasta - p);
    p = hasta + 1;
    return campo;
}

// A text field as read: trimmed when asked, escapes undone (only a field
// holding "&" can hold one).
QString leeTexto(QByteArrayView campo, bool recortar, FileDecoder &dec)
{
    if (recortar) {
        while (!campo.isEmpty() && campo.front() == ' ')
            campo = campo.sliced(1);
        while (!campo.isEmpty() && campo.back() == ' ')
            campo.chop(1);
    }
    if (campo.isEmpty())
        return QString();
    const QString texto = dec.texto(campo);
    return std::memchr(campo.data(), '&', size_t(campo.size())) ? CatalogueFiles::desescapa(texto) : texto;
}

template <typename T>
T leeNumero(QByteArrayView campo, FileDecoder &dec, T (*lee)(QStringView))
{
    // A single digit, the usual option value, reads as itself; other short
    // ASCII fields without a string of their own.
    if (campo.size() == 1 && unsigned(campo.front() - '0') <= 9)
        return T(campo.front() - '0');
    char16_t ancho[32];
    if (campo.size() <= qsizetype(std::size(ancho)) && FileDecoder::esAscii(campo)) {
        for (qsizetype k = 0; k < campo.size(); ++k)
            ancho[k] = char16_t(campo[k]);
        return lee(QStringView(ancho, campo.size()));
    }
    return lee(dec.texto(campo));
}

} // namespace

QString CatalogueFiles::lineaJuego(const tJuego &j)
{
    QByteArray b;
    b.reserve(tamanoLinea(j));
    agregaLineaJuego(b, j);
    // A line whose first text starts with U+FEFF keeps it: fromUtf8 would
    // take it for a byte-order mark and leave it out.
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                    QStringDecoder::Flag::ConvertInitialBom)(b);
}

void CatalogueFiles::agregaLineaJuego(QByteArray &out, const tJuego &j, bool finDeLinea)
{
    // Written in place into room for the longest form, then cut to size.
    const qsizetype antes = out.size();
    out.resize(antes + maximoLinea(j));
    char *const inicio = out.data() + antes;
    char *d = inicio;
    // Field by field in file order, each with its own code.
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((d = escribeCampo<I>(d, j), *d++ = '~'), ...);
    }(std::make_index_sequence<std::size(kCampos)>());
    if (finDeLinea) {
        *d++ = '\r';
        *d++ = '\n';
    }
    out.truncate(antes + (d - inicio));
}

namespace {

// Field I of a line at p into its member of the record.
template <size_t I>
void leeCampo(const char *&p, const char *fin, tJuego &j, FileDecoder &dec)
{
    constexpr Campo c = kCampos[I];
    const QByteArrayView campo = siguienteCampo(p, fin);
    if constexpr (c.tipo == Campo::TextoTalCual)
        j.*c.s = leeTexto(campo, false, dec);
    else if constexpr (c.tipo == Campo::TextoRecortado)
        j.*c.s = leeTexto(campo, true, dec);
    else if constexpr (c.tipo == Campo::N16)
        j.*c.i16 = leeNumero(campo, dec, NumberText::lee16);
    else
        j.*c.i32 = leeNumero(campo, dec, NumberText::lee32);
}

} // namespace

void CatalogueFiles::leeJuego(QByteArrayView linea, tJuego &j, FileDecoder &dec)
{
    // Field by field, in file order; fields a short line does not reach are
    // empty, and what follows the 47th separator is no field.
    const char *p = linea.data();
    const char *const fin = p + linea.size();
    [&]<size_t... I>(std::index_sequence<I...>) {
        (leeCampo<I>(p, fin, j, dec), ...);
    }(std::make_index_sequence<std::size(kCampos)>());
}

bool CatalogueFiles::abreParaLeer(QString &ruta, const QString &nombreFijo, FileLines &archivo)
{
    const QString plano = m_st.resuelve(ruta);
    const QString lugar = CatalogueFallback::aLeer(m_st, ruta);
    if (lugar != plano) {
        // A catalogue an earlier run had to keep in the fallback place.
        if (archivo.abre(lugar)) {
            if (!m_st.respaldos.contains(plano)) {
                const QString motivo = QString::fromLocal8Bit(std::strerror(CatalogueFallback::sinUso(plano)));
                m_st.respaldos.insert(plano, {lugar, motivo});
                avisaUnaVez({CatalogueProblem::Reason::ReadFromFallback, plano, motivo, lugar, {}});
            }
            return true;
        }
        m_st.respaldos.remove(plano);
    }
    if (archivo.abre(plano))
        return true;
    m_msg.muestra(m_palabras({CatalogueProblem::Reason::NotBesideProgram, nombreFijo, {}, {}, {}}, m_st.iLenguaje));
    ruta = nombreFijo;
    QString error;
    const QString fijo = m_st.resuelve(ruta);
    if (archivo.abre(fijo, &error))
        return true;
    const bool existe = QFileInfo::exists(fijo);
    if (existe)
        m_st.sinLeer.insert(fijo, error);
    using Reason = CatalogueProblem::Reason;
    m_msg.muestra(m_palabras({existe ? Reason::UnreadableKept : Reason::Unreadable, fijo, error, {}, {}},
                             m_st.iLenguaje));
    return false;
}

bool CatalogueFiles::sinLeer(const QString &ruta, QString &error) const
{
    const auto i = m_st.sinLeer.constFind(ruta);
    if (i == m_st.sinLeer.cend() || !QFileInfo::exists(ruta))
        return false;
    error = i.value();
    return true;
}

void CatalogueFiles::CargaCatalogo()
{
    m_juntando = true;
    CargaJuegos();
    CargaGrupos();
    m_juntando = false;
    dicePendientes();
}

void CatalogueFiles::CargaJuegos()
{
    // Read in place: the fields of a line are decoded into their records.
    FileLines archivo;
    abreParaLeer(m_st.sArchivoDataJuegos, QStringLiteral("tarvelg.dat"), archivo);
    FileDecoder &dec = archivo.decodificador();
    const QByteArrayView marca(kMarcaAparte);
    QByteArrayView linea;
    // Blank lines are no records. The lines of the table are counted first:
    // the progress counts them down, and the table takes its room at once.
    int total = 0;
    while (total < GameCatalogue::kMaxJuegos && archivo.siguiente(linea)) {
        if (linea == marca)
            break;
        if (!linea.isEmpty())
            ++total;
    }
    archivo.rebobina();
    m_st.juegos.reserva(total + 1);
    // Records are filled in place; the short-name index is made again after.
    std::vector<tJuego> aparte;
    bool trasMarca = false;
    int i = 0;
    while (archivo.siguiente(linea)) {
        if (linea.isEmpty())
            continue;
        if (!trasMarca && linea == marca) {
            trasMarca = true;
        } else if (!trasMarca && i < total) {
            ++i;
            if (i % 32 == 0) {
                m_progreso.setN1(NumberText::conBlanco(total - i + 1));
                m_progreso.pump();
            }
            leeJuego(linea, m_st.juegos[i], dec);
        } else {
            leeJuego(linea, aparte.emplace_back(), dec);
        }
    }
    m_st.juegos.reindex();
    m_st.emu().lCantidad = total;
    m_st.parked = std::move(aparte);
    m_progreso.setN1(QString());
    m_progreso.pumpNow();
    dicePendientes();
}

void CatalogueFiles::CargaGrupos()
{
    FileLines archivo;
    QByteArrayView linea;
    abreParaLeer(m_st.sArchivoDataGrupos, QStringLiteral("tarvelp.dat"), archivo);
    int grupos = 0;
    while (grupos < m_st.lMaxGrupos && archivo.siguiente(linea)) {
        if (linea.isEmpty())
            continue;
        ++grupos;
        m_campos.limpia();
        m_campos.SeparaCampos(archivo.texto(linea).toString(), kSep);
        tGrupo &fila = m_st.grupos[static_cast<size_t>(grupos)];
        qint32 id = 0;
        NumberText::estricto32(m_campos.campo(1), id); // not a whole number: 0
        fila.idGrupo = id;
        fila.setNombre(desescapa(m_campos.campo(2)));
    }
    m_st.lGruposCantidad = grupos;
    dicePendientes();
}

bool CatalogueFiles::escribe(QString &ruta, const QByteArray &datos)
{
    using Reason = CatalogueProblem::Reason;
    QString error;
    const QString plano = m_st.resuelve(ruta);
    const auto usado = m_st.respaldos.constFind(plano);
    if (usado == m_st.respaldos.cend()) {
        if (!sinLeer(plano, error)) {
            if (!libre(plano))
                return false;
            if (TextFiles::escribeBytes(plano, datos, &error))
                return true;
        }
    } else {
        error = usado->motivo; // this run writes the fallback from the start
    }
    // The fallback serves this run only: the settings keep naming the
    // user's file. It is this start directory's own, so that other start
    // directories keep theirs.
    const QString otra = CatalogueFallback::archivo(m_st.sRutaInicial, plano);
    QString error2;
    if (!otra.isEmpty()) {
        if (!libre(otra))
            return false;
        QDir().mkpath(QFileInfo(otra).absolutePath());
        if (!sinLeer(otra, error2) && TextFiles::escribeBytes(otra, datos, &error2)) {
            if (usado == m_st.respaldos.cend()) {
                m_st.respaldos.insert(plano, {otra, error});
                avisaUnaVez({Reason::SavedInFallback, plano, error, otra, {}});
            }
            return true;
        }
    }
    m_msg.muestra(m_palabras({Reason::SaveFailed, plano, error, otra, error2}, m_st.iLenguaje));
    return false;
}

bool CatalogueFiles::libre(const QString &archivo)
{
    if (m_st.bloqueos.toma(archivo) != StartLock::Estado::OtraCopia)
        return true;
    avisaUnaVez({CatalogueProblem::Reason::InUse, archivo, {}, {}, {}});
    return false;
}

void CatalogueFiles::avisaUnaVez(const CatalogueProblem &problema)
{
    // Said once per run and file: every save of a run meets the same case.
    const QString clave = QString::number(int(problema.reason)) + QLatin1Char(':') + problema.ruta;
    if (m_st.avisados.contains(clave))
        return;
    m_st.avisados.insert(clave);
    m_avisos << m_palabras(problema, m_st.iLenguaje);
}

void CatalogueFiles::dicePendientes()
{
    // Both files of a load or a save in one message.
    if (m_juntando || m_avisos.isEmpty())
        return;
    const QString texto = m_avisos.join(QStringLiteral("\n\n"));
    m_avisos.clear();
    m_msg.muestra(texto);
}

bool CatalogueFiles::GuardaCatalogo(SettingsStore &settings)
{
    const int n = qBound(0, m_st.cantidad(), GameCatalogue::kMaxJuegos);
    const GameCatalogue &tabla = m_st.juegos;
    const std::vector<tJuego> &aparte = m_st.parked;
    qsizetype tam = 0;
    for (int i = 1; i <= n; ++i)
        tam += tamanoLinea(tabla[i]);
    for (const tJuego &j : aparte)
        tam += tamanoLinea(j);
    QByteArray juegos;
    juegos.reserve(tam + 47 + 44 * 20 + 16); // and room for the last line at its longest
    HugePages::aconseja(juegos.data(), size_t(juegos.capacity()));
    for (int i = 1; i <= n; ++i)
        agregaLineaJuego(juegos, tabla[i], true);
    if (!aparte.empty()) {
        juegos += kMarcaAparte;
        juegos += "\r\n";
        for (const tJuego &j : aparte)
            agregaLineaJuego(juegos, j, true);
    }
    // Both files are tried, so that a failure of one loses nothing of the other.
    const bool juegosOk = escribe(m_st.sArchivoDataJuegos, juegos);

    QByteArray grupos;
    const int g = qBound(0, m_st.lGruposCantidad, AppState::kMaxGrupos);
    grupos.reserve(g * 48);
    for (int r = 1; r <= g; ++r) {
        const tGrupo &fila = m_st.grupos[static_cast<size_t>(r)];
        NumberText::agregaPlano(grupos, fila.idGrupo);
        grupos += '~';
        const qsizetype antes = grupos.size();
        grupos.resize(antes + fila.sNombre.size() * 6);
        char *const d = escribeTexto(grupos.data() + antes, fila.sNombre);
        grupos.truncate(d - grupos.constData());
        grupos += "~\r\n";
    }
    const bool gruposOk = escribe(m_st.sArchivoDataGrupos, grupos);
    dicePendientes();
    if (!juegosOk || !gruposOk)
        return false;

    if (!settings.datos_escribe(m_st)) {
        m_msg.muestra(m_palabras({CatalogueProblem::Reason::SettingsNotSaved, settings.archivo(), settings.error(),
                                  {}, {}},
                                 m_st.iLenguaje));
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
