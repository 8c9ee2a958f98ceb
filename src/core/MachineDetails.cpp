#include "MachineDetails.h"

#include "TextFiles.h"

#include <QFile>

#include <cstring>

namespace {

constexpr char kTab = '\t';

struct FlagLetter {
    MachineDetails::Flag flag;
    char letter;
};
constexpr FlagLetter kLetters[] = {
    {MachineDetails::Device, 'd'},      {MachineDetails::Bios, 'b'},
    {MachineDetails::Mechanical, 'm'},  {MachineDetails::NotRunnable, 'x'},
    {MachineDetails::NoRoms, 'n'},
};

// A field never holds the file's separators.
QByteArray field(const QString &s)
{
    QByteArray b = s.toUtf8();
    for (char &c : b)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return b;
}

// The next piece of [p, end) up to sep (or end); p moves past the separator.
QByteArrayView cut(const char *&p, const char *end, char sep)
{
    const char *s = static_cast<const char *>(std::memchr(p, sep, size_t(end - p)));
    const char *e = s ? s : end;
    QByteArrayView v(p, e - p);
    p = s ? s + 1 : end;
    return v;
}

quint8 marksOf(QByteArrayView field)
{
    quint8 flags = 0;
    for (char c : field)
        for (const FlagLetter &l : kLetters)
            if (c == l.letter)
                flags |= l.flag;
    return flags;
}

// A line's name as the table keeps it: a BOM at its start is no character
// (QString::fromUtf8 reads it so); none when what is left would not be
// written back as itself (empty, a CR, a second BOM).
QByteArrayView storedName(QByteArrayView name)
{
    constexpr QByteArrayView kBom("\xEF\xBB\xBF");
    if (name.startsWith(kBom))
        name = name.sliced(kBom.size());
    if (name.isEmpty() || name.contains('\r') || name.startsWith(kBom))
        return {};
    return name;
}

// The name of a machine line, and the rest of the line into m, each field
// through text (bytes to QString).
template <typename Text>
QByteArrayView readMachine(QByteArrayView line, MachineDetails::Machine &m, Text &&text)
{
    const char *q = line.data();
    const char *const lineEnd = q + line.size();
    const QByteArrayView name = cut(q, lineEnd, kTab);
    if (name.isEmpty())
        return name;
    m.year = text(cut(q, lineEnd, kTab));
    m.manufacturer = text(cut(q, lineEnd, kTab));
    m.status = text(cut(q, lineEnd, kTab));
    m.flags |= marksOf(cut(q, lineEnd, kTab));
    return name;
}

// A line of the file without its line end, or false at the end of text.
bool next(const char *&p, const char *end, QByteArrayView &line)
{
    if (p >= end)
        return false;
    line = cut(p, end, '\n');
    if (line.endsWith('\r'))
        line.chop(1);
    return true;
}

bool isAscii(const QString &s)
{
    for (const QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

void MachineDetails::clear()
{
    m_file.clear();
    m_orphans.clear();
    m_marks.reset();
    m_names.clear();
    m_machines.clear();
    m_index.clear();
}

qsizetype MachineDetails::size() const
{
    load();
    return qsizetype(m_names.size());
}

bool MachineDetails::storableName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QChar(0xFEFF)) && !name.contains(u'\t') && !name.contains(u'\r')
           && !name.contains(u'\n');
}

void MachineDetails::add(const QString &name, const Machine &m)
{
    if (!storableName(name))
        return;
    load();
    insertMachine(name, m);
}

void MachineDetails::insertMachine(const QString &name, const Machine &m) const
{
    const qsizetype before = m_index.size();
    int &machineIndex = m_index[name]; // one look-up, whether or not it is there
    if (m_index.size() == before)
        return;
    machineIndex = int(m_names.size());
    m_names.push_back(name);
    m_machines.push_back(m);
}

const MachineDetails::Machine *MachineDetails::find(const QString &name) const
{
    if (!m_file.isEmpty()) {
        for (const Orphan &s : m_orphans)
            if (s.first == name)
                return s.second ? &*s.second : nullptr;
        if (m_orphans.size() < kOrphans && isAscii(name)) {
            const Orphan &s = m_orphans.emplace_back(name, findInFile(name));
            return s.second ? &*s.second : nullptr;
        }
        load();
    }
    const auto it = m_index.constFind(name);
    return it == m_index.cend() ? nullptr : &m_machines[size_t(it.value())];
}

bool MachineDetails::leftOut(QStringView name) const
{
    return (flagsOf(name) & (Device | Bios | NotRunnable)) != 0;
}

bool MachineDetails::needsNoRoms(QStringView name) const
{
    return (flagsOf(name) & NoRoms) != 0;
}

quint8 MachineDetails::flagsOf(QStringView name) const
{
    if (!m_file.isEmpty() && (m_marks || mark()))
        return m_marks->flags(name);
    load();
    if (m_index.isEmpty())
        return 0;
    const auto it = m_index.constFind(name.toString());
    return it == m_index.cend() ? 0 : m_machines[size_t(it.value())].flags;
}

bool MachineDetails::mark() const
{
    QFile f(m_file);
    MachineFlags &marks = m_marks.emplace();
    // A file gone or changed since it was read leaves no details.
    if (!f.open(QIODevice::ReadOnly)) {
        marks.keep(0);
        return true;
    }
    QByteArray readCount;
    QByteArrayView bytes;
    const qint64 size = f.size();
    if (const uchar *p = size > 0 ? f.map(0, size) : nullptr)
        bytes = QByteArrayView(reinterpret_cast<const char *>(p), qsizetype(size));
    else
        bytes = readCount = f.readAll();
    if (!marks.start(bytes)) {
        m_marks.reset();
        return false;
    }
    // Line by line and field by field as readDocument() reads them; only the name and the flags are kept.
    const char *p = bytes.data();
    const char *const end = p + bytes.size();
    QByteArrayView line;
    if (next(p, end, line) && line == heading()) {
        while (next(p, end, line)) {
            const char *q = line.data();
            const char *const lineEnd = q + line.size();
            const QByteArrayView name = storedName(cut(q, lineEnd, kTab));
            if (name.isEmpty())
                continue;
            for (int field = 0; field < 3; ++field) // year, manufacturer, status
                cut(q, lineEnd, kTab);
            marks.add(name.data() - bytes.data(), name.size(), marksOf(cut(q, lineEnd, kTab)));
        }
    }
    marks.keep(Device | Bios | NotRunnable | NoRoms);
    return true;
}

QByteArray MachineDetails::heading()
{
    return QByteArrayLiteral("name\tyear\tmanufacturer\tstatus\tflags");
}

QByteArray MachineDetails::toText() const
{
    load();
    QByteArray out = heading() + "\r\n";
    out.reserve(qsizetype(m_names.size()) * 48);
    for (size_t i = 0; i < m_names.size(); ++i) {
        const Machine &m = m_machines[i];
        out += field(m_names[i]);
        out += kTab;
        out += field(m.year);
        out += kTab;
        out += field(m.manufacturer);
        out += kTab;
        out += field(m.status);
        out += kTab;
        for (const FlagLetter &l : kLetters)
            if (m.is(l.flag))
                out += l.letter;
        out += "\r\n";
    }
    return out;
}

bool MachineDetails::parse(const QByteArray &text)
{
    clear();
    return readDocument(text);
}

bool MachineDetails::readDocument(const QByteArray &text) const
{
    const char *p = text.constData();
    const char *const end = p + text.size();
    QByteArrayView line;
    if (!next(p, end, line) || line != heading())
        return false;

    // Years, makers and statuses repeat all over the list (MAME 0.251: 98
    // years and 3,247 makers for 45,294 machines): one string each.
    QHash<QByteArray, QString> commonTexts;
    const auto common = [&commonTexts](QByteArrayView v) {
        auto it = commonTexts.constFind(QByteArray::fromRawData(v.data(), v.size()));
        if (it == commonTexts.cend())
            it = commonTexts.insert(v.toByteArray(), QString::fromUtf8(v));
        return it.value();
    };

    const qsizetype estimated = text.size() / 48;
    m_names.reserve(size_t(estimated));
    m_machines.reserve(size_t(estimated));
    m_index.reserve(estimated);
    while (next(p, end, line)) {
        Machine m;
        const QByteArrayView name = storedName(readMachine(line, m, common));
        if (!name.isEmpty())
            insertMachine(QString::fromUtf8(name), m);
    }
    return true;
}

void MachineDetails::load() const
{
    if (m_file.isEmpty())
        return;
    QFile f(std::exchange(m_file, QString()));
    m_marks.reset();
    // A file gone or changed since it was read leaves no details.
    if (f.open(QIODevice::ReadOnly))
        readDocument(f.readAll());
}

std::optional<MachineDetails::Machine> MachineDetails::findInFile(const QString &name) const
{
    QFile f(m_file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray wanted = name.toLatin1();
    constexpr qsizetype kChunk = 64 * 1024;
    QByteArray chunk; // the lines not looked at yet
    bool header = true;
    for (bool end = false; !end;) {
        const qsizetype before = chunk.size();
        chunk.resize(before + kChunk);
        const qint64 n = f.read(chunk.data() + before, kChunk);
        chunk.resize(before + qsizetype(qMax<qint64>(n, 0)));
        end = n <= 0;
        // Whole lines only: the last one may go on in the next piece.
        const char *p = chunk.constData();
        qsizetype to = chunk.size();
        if (!end && (to = QByteArrayView(chunk).lastIndexOf('\n') + 1) == 0)
            continue;
        QByteArrayView line;
        while (next(p, chunk.constData() + to, line)) {
            if (std::exchange(header, false))
                continue;
            const char *q = line.data();
            const QByteArrayView name = storedName(cut(q, line.data() + line.size(), kTab));
            if (name.isEmpty() || name != QByteArrayView(wanted))
                continue;
            Machine m;
            readMachine(line, m, [](QByteArrayView v) { return QString::fromUtf8(v); });
            return m;
        }
        chunk.remove(0, to);
    }
    return std::nullopt;
}

bool MachineDetails::read(const QString &path, QString *error)
{
    clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // The heading, and whether a machine follows it.
    const auto nextLine = [&f] {
        QByteArray l = f.readLine();
        if (l.endsWith('\n'))
            l.chop(1);
        if (l.endsWith('\r'))
            l.chop(1);
        return l;
    };
    if (nextLine() != heading()) {
        if (error)
            *error = QStringLiteral("not a machine details file");
        return false;
    }
    while (!f.atEnd()) {
        const QByteArray l = nextLine();
        if (!l.isEmpty() && !l.startsWith(kTab)) {
            m_file = path;
            break;
        }
    }
    return true;
}

bool MachineDetails::write(const QString &path, QString *error) const
{
    return TextFiles::writeBytes(path, toText(), error);
}
