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
struct Field {
    enum Kind { TextAsIs, TextTrimmed, Int16, Int32 } kind;
    QString tJuego::*s = nullptr;
    qint16 tJuego::*i16 = nullptr;
    qint32 tJuego::*i32 = nullptr;
};

constexpr Field T(QString tJuego::*m) { return {Field::TextAsIs, m, nullptr, nullptr}; }
constexpr Field R(QString tJuego::*m) { return {Field::TextTrimmed, m, nullptr, nullptr}; }
constexpr Field C(qint16 tJuego::*m) { return {Field::Int16, nullptr, m, nullptr}; }
constexpr Field L(qint32 tJuego::*m) { return {Field::Int32, nullptr, nullptr, m}; }

constexpr Field kFields[47] = {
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

const QChar kSeparatorChar = QLatin1Char('~');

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

CatalogueFiles::CatalogueFiles(AppState &st, Messenger &msg, ProgressSink &progress, Wording words)
    : m_st(st), m_msg(msg), m_progress(progress), m_words(words)
{
}

QString CatalogueFiles::escape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('~') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            for (const Escape &e : kEscapes)
                if (e.c == c)
                    out += e.seq;
            continue;
        }
        if (c == QLatin1Char('&')) {
            // Escaped only where it would otherwise read as an escape.
            const QStringView rest = QStringView(text).mid(i);
            bool ambiguous = false;
            for (const Escape &e : kEscapes)
                ambiguous = ambiguous || rest.startsWith(e.seq);
            out += ambiguous ? QStringLiteral("&#38;") : QStringLiteral("&");
            continue;
        }
        out += c;
    }
    return out;
}

QString CatalogueFiles::unescape(const QString &text)
{
    if (!text.contains(QLatin1String("&#")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        bool done = false;
        if (text.at(i) == QLatin1Char('&')) {
            const QStringView rest = QStringView(text).mid(i);
            for (const Escape &e : kEscapes) {
                if (rest.startsWith(e.seq)) {
                    out += e.c;
                    i += e.seq.size();
                    done = true;
                    break;
                }
            }
        }
        if (!done)
            out += text.at(i++);
    }
    return out;
}

namespace {

// A text field as written: trimmed, escaped, UTF-8. Plain ASCII, the usual
// case, is copied as it is. Writes at most 6 bytes per character.
char *writeText(char *d, const QString &text)
{
    const QStringView v = trimBlanks(QStringView(text));
    const char16_t *const end = v.utf16() + v.size();
    char *written = d;
    bool special = false;
    const char16_t *p = v.utf16();
    if (p == end)
        return d;
#ifdef __SSE2__
    // Eight characters at a time while they are plain; the loop below finds
    // what stopped them.
    const __m128i tildeChar = _mm_set1_epi16(u'~'), cr = _mm_set1_epi16(u'\r'), lf = _mm_set1_epi16(u'\n'),
                  amp = _mm_set1_epi16(u'&'), heightPx = _mm_set1_epi16(short(0xFF80));
    while (end - p >= 8) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i escapes = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(c, tildeChar), _mm_cmpeq_epi16(c, cr)),
                                             _mm_or_si128(_mm_cmpeq_epi16(c, lf), _mm_cmpeq_epi16(c, amp)));
        const __m128i isAsciiText = _mm_cmpeq_epi16(_mm_and_si128(c, heightPx), _mm_setzero_si128());
        if (_mm_movemask_epi8(escapes) != 0 || _mm_movemask_epi8(isAsciiText) != 0xFFFF)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i *>(written), _mm_packus_epi16(c, c));
        p += 8;
        written += 8;
    }
#endif
    for (; p < end; ++p) {
        const char16_t c = *p;
        if (c >= 0x80 || c == u'~' || c == u'\r' || c == u'\n' || c == u'&') {
            special = true;
            break;
        }
        *written++ = char(c);
    }
    if (!special)
        return written;
    // Escapes or characters beyond ASCII: written again from the start.
    const QByteArray b = v.contains(u'~') || v.contains(u'\r') || v.contains(u'\n') || v.contains(u'&')
                             ? CatalogueFiles::escape(v.toString()).toUtf8()
                             : v.toUtf8();
    std::memcpy(d, b.constData(), size_t(b.size()));
    return d + b.size();
}

template <typename T>
char *writeNumber(char *d, T n)
{
    if (n >= 0 && n < 10) { // most option fields
        *d = char('0' + n);
        return d + 1;
    }
    return NumberText::writePlain(d, n);
}

template <size_t I>
char *writeField(char *d, const tJuego &j)
{
    constexpr Field c = kFields[I];
    if constexpr (c.kind == Field::Int16)
        return writeNumber(d, j.*c.i16);
    else if constexpr (c.kind == Field::Int32)
        return writeNumber(d, j.*c.i32);
    else
        return writeText(d, j.*c.s);
}

qsizetype texts(const tJuego &j)
{
    return j.sIdent.size() + j.sNombre.size() + j.sInfo.size() + j.sResX.size() + j.sResY.size()
           + j.sJoy.size() + j.sClonDe.size() + j.sMonitor.size();
}

// A line's size when its texts are plain, and the most it can take.
qsizetype lineSize(const tJuego &j)
{
    return texts(j) + 47 + 44 * 2 + 2;
}
qsizetype longestLine(const tJuego &j)
{
    return texts(j) * 6 + 47 + 44 * 20 + 2;
}

// Cuts the next field of a line at p: up to the next separator, or the rest
// of the line when there is none. Past the end of the line (p > end) every
// field is empty. Most fields are empty or one digit long: those are told at
// a glance, the others looked for.
QByteArrayView nextField(const char *&p, const char *end)
{
    if (p > end)
        return {};
    const char *s;
    if (p < end && *p == '~')
        s = p;
    else if (end - p >= 2 && p[1] == '~')
        s = p + 1;
    else
        s = static_cast<const char *>(std::memchr(p, '~', size_t(end - p)));
    const char *const to = s ? s : end;
    const QByteArrayView field(p, to - p);
    p = to + 1;
    return field;
}

// A text field as read: trimmed when asked, escapes undone (only a field
// holding "&" can hold one).
QString readText(QByteArrayView field, bool trimmed, FileDecoder &dec)
{
    if (trimmed) {
        while (!field.isEmpty() && field.front() == ' ')
            field = field.sliced(1);
        while (!field.isEmpty() && field.back() == ' ')
            field.chop(1);
    }
    if (field.isEmpty())
        return QString();
    const QString text = dec.text(field);
    return std::memchr(field.data(), '&', size_t(field.size())) ? CatalogueFiles::unescape(text) : text;
}

template <typename T>
T readNumber(QByteArrayView field, FileDecoder &dec, T (*read)(QStringView))
{
    // A single digit, the usual option value, reads as itself; other short
    // ASCII fields without a string of their own.
    if (field.size() == 1 && unsigned(field.front() - '0') <= 9)
        return T(field.front() - '0');
    char16_t widthPx[32];
    if (field.size() <= qsizetype(std::size(widthPx)) && FileDecoder::isAscii(field)) {
        for (qsizetype k = 0; k < field.size(); ++k)
            widthPx[k] = char16_t(field[k]);
        return read(QStringView(widthPx, field.size()));
    }
    return read(dec.text(field));
}

} // namespace

QString CatalogueFiles::gameLine(const tJuego &j)
{
    QByteArray b;
    b.reserve(lineSize(j));
    appendGameLine(b, j);
    // A line whose first text starts with U+FEFF keeps it: fromUtf8 would
    // take it for a byte-order mark and leave it out.
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                    QStringDecoder::Flag::ConvertInitialBom)(b);
}

void CatalogueFiles::appendGameLine(QByteArray &out, const tJuego &j, bool withLineEnd)
{
    // Written in place into room for the longest form, then cut to size.
    const qsizetype before = out.size();
    out.resize(before + longestLine(j));
    char *const start = out.data() + before;
    char *d = start;
    // Field by field in file order, each with its own code.
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((d = writeField<I>(d, j), *d++ = '~'), ...);
    }(std::make_index_sequence<std::size(kFields)>());
    if (withLineEnd) {
        *d++ = '\r';
        *d++ = '\n';
    }
    out.truncate(before + (d - start));
}

namespace {

// Field I of a line at p into its member of the record.
template <size_t I>
void readField(const char *&p, const char *end, tJuego &j, FileDecoder &dec)
{
    constexpr Field c = kFields[I];
    const QByteArrayView field = nextField(p, end);
    if constexpr (c.kind == Field::TextAsIs)
        j.*c.s = readText(field, false, dec);
    else if constexpr (c.kind == Field::TextTrimmed)
        j.*c.s = readText(field, true, dec);
    else if constexpr (c.kind == Field::Int16)
        j.*c.i16 = readNumber(field, dec, NumberText::read16);
    else
        j.*c.i32 = readNumber(field, dec, NumberText::read32);
}

} // namespace

void CatalogueFiles::readGame(QByteArrayView line, tJuego &j, FileDecoder &dec)
{
    // Field by field, in file order; fields a short line does not reach are
    // empty, and what follows the 47th separator is no field.
    const char *p = line.data();
    const char *const end = p + line.size();
    [&]<size_t... I>(std::index_sequence<I...>) {
        (readField<I>(p, end, j, dec), ...);
    }(std::make_index_sequence<std::size(kFields)>());
}

bool CatalogueFiles::openForReading(QString &path, const QString &fixedName, FileLines &file)
{
    const QString plain = m_st.resolve(path);
    const QString place = CatalogueFallback::toRead(m_st, path);
    if (place != plain) {
        // A catalogue an earlier run had to keep in the fallback place.
        if (file.open(place)) {
            if (!m_st.fallbacks.contains(plain)) {
                const QString reason = QString::fromLocal8Bit(std::strerror(CatalogueFallback::unusedNumber(plain)));
                m_st.fallbacks.insert(plain, {place, reason});
                warnOnce({CatalogueProblem::Reason::ReadFromFallback, plain, reason, place, {}});
            }
            return true;
        }
        m_st.fallbacks.remove(plain);
    }
    if (file.open(plain))
        return true;
    m_msg.display(m_words({CatalogueProblem::Reason::NotBesideProgram, fixedName, {}, {}, {}}, m_st.iLenguaje));
    path = fixedName;
    QString error;
    const QString resolvedPath = m_st.resolve(path);
    if (file.open(resolvedPath, &error))
        return true;
    const bool exists = QFileInfo::exists(resolvedPath);
    if (exists)
        m_st.unread.insert(resolvedPath, error);
    using Reason = CatalogueProblem::Reason;
    m_msg.display(m_words({exists ? Reason::UnreadableKept : Reason::Unreadable, resolvedPath, error, {}, {}},
                             m_st.iLenguaje));
    return false;
}

bool CatalogueFiles::unread(const QString &path, QString &error) const
{
    const auto i = m_st.unread.constFind(path);
    if (i == m_st.unread.cend() || !QFileInfo::exists(path))
        return false;
    error = i.value();
    return true;
}

void CatalogueFiles::CargaCatalogo()
{
    m_gathering = true;
    loadGamesFile();
    loadGroupsFile();
    m_gathering = false;
    reportPending();
}

void CatalogueFiles::loadGamesFile()
{
    // Read in place: the fields of a line are decoded into their records.
    FileLines file;
    openForReading(m_st.sArchivoDataJuegos, QStringLiteral("tarvelg.dat"), file);
    FileDecoder &dec = file.decoder();
    const QByteArrayView mark(kSeparateMark);
    QByteArrayView line;
    // Blank lines are no records. The lines of the table are counted first:
    // the progress counts them down, and the table takes its room at once.
    int total = 0;
    while (total < GameCatalogue::kMaxGames && file.next(line)) {
        if (line == mark)
            break;
        if (!line.isEmpty())
            ++total;
    }
    file.rewind();
    m_st.games.reserve(total + 1);
    // Records are filled in place; the short-name index is made again after.
    std::vector<tJuego> separate;
    bool afterMark = false;
    int i = 0;
    while (file.next(line)) {
        if (line.isEmpty())
            continue;
        if (!afterMark && line == mark) {
            afterMark = true;
        } else if (!afterMark && i < total) {
            ++i;
            if (i % 32 == 0) {
                m_progress.setN1(NumberText::withBlank(total - i + 1));
                m_progress.pump();
            }
            readGame(line, m_st.games[i], dec);
        } else {
            readGame(line, separate.emplace_back(), dec);
        }
    }
    m_st.games.reindex();
    m_st.emu().lCantidad = total;
    m_st.parked = std::move(separate);
    m_progress.setN1(QString());
    m_progress.pumpNow();
    reportPending();
}

void CatalogueFiles::loadGroupsFile()
{
    FileLines file;
    QByteArrayView line;
    openForReading(m_st.sArchivoDataGrupos, QStringLiteral("tarvelp.dat"), file);
    int groups = 0;
    while (groups < m_st.lMaxGrupos && file.next(line)) {
        if (line.isEmpty())
            continue;
        ++groups;
        m_fields.clean();
        m_fields.SeparaCampos(file.text(line).toString(), kSeparatorChar);
        tGrupo &row = m_st.groups[static_cast<size_t>(groups)];
        qint32 id = 0;
        NumberText::strict32(m_fields.field(1), id); // not a whole number: 0
        row.idGrupo = id;
        row.setName(unescape(m_fields.field(2)));
    }
    m_st.lGruposCantidad = groups;
    reportPending();
}

bool CatalogueFiles::write(QString &path, const QByteArray &data)
{
    using Reason = CatalogueProblem::Reason;
    QString error;
    const QString plain = m_st.resolve(path);
    const auto used = m_st.fallbacks.constFind(plain);
    if (used == m_st.fallbacks.cend()) {
        if (!unread(plain, error)) {
            if (!isFree(plain))
                return false;
            if (TextFiles::writeBytes(plain, data, &error))
                return true;
        }
    } else {
        error = used->reason; // this run writes the fallback from the start
    }
    // The fallback serves this run only: the settings keep naming the
    // user's file. It is this start directory's own, so that other start
    // directories keep theirs.
    const QString other = CatalogueFallback::file(m_st.sRutaInicial, plain);
    QString error2;
    if (!other.isEmpty()) {
        if (!isFree(other))
            return false;
        QDir().mkpath(QFileInfo(other).absolutePath());
        if (!unread(other, error2) && TextFiles::writeBytes(other, data, &error2)) {
            if (used == m_st.fallbacks.cend()) {
                m_st.fallbacks.insert(plain, {other, error});
                warnOnce({Reason::SavedInFallback, plain, error, other, {}});
            }
            return true;
        }
    }
    m_msg.display(m_words({Reason::SaveFailed, plain, error, other, error2}, m_st.iLenguaje));
    return false;
}

bool CatalogueFiles::isFree(const QString &file)
{
    if (m_st.locks.take(file) != StartLock::State::OtherCopy)
        return true;
    warnOnce({CatalogueProblem::Reason::InUse, file, {}, {}, {}});
    return false;
}

void CatalogueFiles::warnOnce(const CatalogueProblem &problem)
{
    // Said once per run and file: every save of a run meets the same case.
    const QString key = QString::number(int(problem.reason)) + QLatin1Char(':') + problem.path;
    if (m_st.warnedKeys.contains(key))
        return;
    m_st.warnedKeys.insert(key);
    m_notices << m_words(problem, m_st.iLenguaje);
}

void CatalogueFiles::reportPending()
{
    // Both files of a load or a save in one message.
    if (m_gathering || m_notices.isEmpty())
        return;
    const QString text = m_notices.join(QStringLiteral("\n\n"));
    m_notices.clear();
    m_msg.display(text);
}

bool CatalogueFiles::GuardaCatalogo(SettingsStore &settings)
{
    const int n = qBound(0, m_st.count(), GameCatalogue::kMaxGames);
    const GameCatalogue &table = m_st.games;
    const std::vector<tJuego> &separate = m_st.parked;
    qsizetype size = 0;
    for (int i = 1; i <= n; ++i)
        size += lineSize(table[i]);
    for (const tJuego &j : separate)
        size += lineSize(j);
    QByteArray games;
    games.reserve(size + 47 + 44 * 20 + 16); // and room for the last line at its longest
    HugePages::advise(games.data(), size_t(games.capacity()));
    for (int i = 1; i <= n; ++i)
        appendGameLine(games, table[i], true);
    if (!separate.empty()) {
        games += kSeparateMark;
        games += "\r\n";
        for (const tJuego &j : separate)
            appendGameLine(games, j, true);
    }
    // Both files are tried, so that a failure of one loses nothing of the other.
    const bool gamesOk = write(m_st.sArchivoDataJuegos, games);

    QByteArray groups;
    const int g = qBound(0, m_st.lGruposCantidad, AppState::kMaxGroups);
    groups.reserve(g * 48);
    for (int r = 1; r <= g; ++r) {
        const tGrupo &row = m_st.groups[static_cast<size_t>(r)];
        NumberText::appendPlain(groups, row.idGrupo);
        groups += '~';
        const qsizetype before = groups.size();
        groups.resize(before + row.sNombre.size() * 6);
        char *const d = writeText(groups.data() + before, row.sNombre);
        groups.truncate(d - groups.constData());
        groups += "~\r\n";
    }
    const bool groupsOk = write(m_st.sArchivoDataGrupos, groups);
    reportPending();
    if (!gamesOk || !groupsOk)
        return false;

    if (!settings.datos_escribe(m_st)) {
        m_msg.display(m_words({CatalogueProblem::Reason::SettingsNotSaved, settings.file(), settings.error(),
                                  {}, {}},
                                 m_st.iLenguaje));
        return false;
    }
    return true;
}

void CatalogueFiles::GruposPorDefecto()
{
    static const char *const kFieldNames[9] = {
        "Todos / All", "Del Espacio, Disparos", "Plataformas", "Williams", "Plataformas, lucha",
        "Disparos",    "Deportes",              "Preferidos",  "Otros",
    };
    for (int r = 1; r <= 9; ++r) {
        m_st.groups[static_cast<size_t>(r)].idGrupo = r - 1;
        m_st.groups[static_cast<size_t>(r)].setName(QString::fromUtf8(kFieldNames[r - 1]));
    }
    m_st.lGruposCantidad = 9;
}
