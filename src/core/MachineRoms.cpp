/*
 * Writes and reads the machine ROMs table as tab-separated lines: a heading, then for each machine
 * an M line followed by its R (ROM) and D (disk) lines. read() only checks the heading and keeps
 * the bytes, and each public accessor calls settle(), which parses them on first use. parse()
 * passes each machine through add(), so duplicates and unwritable names are dropped the same way
 * as for machines added in code. words() interns repeated device and BIOS names, and toText()
 * writes fields in the order parse() expects.
 */
#include "MachineRoms.h"

#include "TextFiles.h"

#include <QFile>

#include <utility>

namespace {

constexpr char kTab = '\t';

// Names and list words must come back unchanged from a line split at tabs and blanks, so any
// blank, tab or line end rejects a word, and so does an empty name.
bool writable(QByteArrayView name)
{
    for (const char c : name)
        if (c == '\t' || c == '\r' || c == '\n' || c == ' ')
            return false;
    return !name.isEmpty();
}

// A field as the file holds it: no tab and no line end inside.
QByteArray field(QByteArrayView v)
{
    QByteArray b = v.toByteArray();
    // add() does not check file names, so here a tab inside "a\tb" becomes "a b" instead of
    // splitting the line into an extra field.
    for (char &c : b)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return b;
}

QByteArray joined(const std::vector<QByteArray> &words)
{
    QByteArray out;
    for (const QByteArray &w : words) {
        if (!out.isEmpty())
            out += ' ';
        out += w;
    }
    return out;
}

// Device and BIOS names repeat by the hundred thousand: one copy of each.
std::vector<QByteArray> words(QByteArrayView v, QHash<QByteArray, QByteArray> &common)
{
    std::vector<QByteArray> out;
    qsizetype from = 0;
    while (from < v.size()) {
        // Runs of blanks give empty spans that are skipped, so "a  b" yields two words.
        qsizetype end = v.indexOf(' ', from);
        if (end < 0)
            end = v.size();
        if (end > from) {
            // The lookup key borrows the text. Only a word seen for the first time is copied, and
            // later hits return the stored copy, which Qt's implicit sharing lets every machine
            // share.
            const QByteArray key = QByteArray::fromRawData(v.data() + from, end - from);
            auto it = common.constFind(key);
            if (it == common.cend()) {
                const QByteArray copy(v.data() + from, end - from);
                it = common.insert(copy, copy);
            }
            out.push_back(it.value());
        }
        from = end + 1;
    }
    return out;
}

const char *dumpWord(MachineRoms::Dump d)
{
    // Good writes an empty field, and dumpOf reads any word other than the two known ones back as
    // Good.
    return d == MachineRoms::Dump::NoDump ? "nodump" : d == MachineRoms::Dump::BadDump ? "baddump" : "";
}

MachineRoms::Dump dumpOf(QByteArrayView w)
{
    return w == "nodump" ? MachineRoms::Dump::NoDump
           : w == "baddump" ? MachineRoms::Dump::BadDump
                            : MachineRoms::Dump::Good;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Forty hex digits, as the file holds a SHA-1 (without a copy: there are
// hundreds of thousands).
bool sha1Of(QByteArrayView hex, std::array<quint8, 20> &out)
{
    if (hex.size() != 40)
        return false;
    // Each byte is two digits, high first: "1f" gives 1*16+15 = 31. Any other length or any
    // non-hex digit leaves hasSha1 false.
    for (int i = 0; i < 20; ++i) {
        const int high = hexDigit(hex[2 * i]), low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        out[size_t(i)] = quint8(high * 16 + low);
    }
    return true;
}

} // namespace

QByteArray MachineRoms::heading()
{
    return QByteArrayLiteral("tarvel machine roms 1");
}

void MachineRoms::clear()
{
    m_unparsed.clear();
    m_machines.clear();
    m_index.clear();
}

void MachineRoms::settle() const
{
    // There is nothing to parse once settled, or when the table was filled directly by add() or
    // parse().
    if (m_unparsed.isEmpty())
        return;
    // Parsing is how a table read from a file gets what read() promised.
    auto *self = const_cast<MachineRoms *>(this);
    // The text is moved out first for two reasons. parse() begins with clear(), which would
    // otherwise empty the very bytes being parsed. Also, add() inside parse() calls settle()
    // again, which must then return at once.
    const QByteArray text = std::exchange(self->m_unparsed, QByteArray());
    self->parse(text);
}

int MachineRoms::indexOf(QByteArrayView name) const
{
    settle();
    // fromRawData wraps the view for the lookup without copying it.
    const auto it = m_index.constFind(QByteArray::fromRawData(name.data(), name.size()));
    return it == m_index.cend() ? -1 : it.value();
}

const MachineRoms::Machine *MachineRoms::find(QByteArrayView name) const
{
    const int i = indexOf(name);
    // The pointer stays valid only until an add() that makes m_machines reallocate, or until the
    // table is cleared.
    return i < 0 ? nullptr : &m_machines[size_t(i)];
}

void MachineRoms::add(Machine m)
{
    if (!writable(m.name))
        return;
    settle();
    // operator[] inserts the name with 0 when it is absent. An unchanged size means the name was
    // already there, so the first entry stays and this one is dropped.
    const qsizetype before = m_index.size();
    int &at = m_index[m.name];
    if (m_index.size() == before)
        return;
    // The reserved index equals the position that push_back gives the machine below.
    at = int(m_machines.size());
    // Words the file separates by blanks lose theirs.
    for (auto *list : {&m.biosSets, &m.devices})
        std::erase_if(*list, [](const QByteArray &w) { return !writable(w); });
    if (!writable(m.romof))
        m.romof.clear();
    if (!writable(m.cloneof))
        m.cloneof.clear();
    m_machines.push_back(std::move(m));
}

QByteArray MachineRoms::hashText(const File &f)
{
    QByteArray out;
    // The CRC is written as lowercase hex padded to eight digits: 0x1a2b gives "CRC(00001a2b)".
    // Each part ends in a blank that the final chop removes, and with no hash and a good dump the
    // text is empty.
    if (f.hasCrc)
        out += "CRC(" + QByteArray::number(f.crc, 16).rightJustified(8, '0') + ") ";
    if (f.hasSha1)
        out += "SHA1(" + QByteArray(reinterpret_cast<const char *>(f.sha1.data()), 20).toHex() + ") ";
    if (f.dump == Dump::NoDump)
        out += "NO_DUMP ";
    if (f.dump == Dump::BadDump)
        out += "BAD_DUMP ";
    out.chop(out.endsWith(' ') ? 1 : 0);
    return out;
}

QByteArray MachineRoms::toText() const
{
    settle();
    QByteArray out = heading() + "\r\n";
    for (const Machine &m : m_machines) {
        QByteArray flags;
        if (m.isBios)
            flags += 'b';
        if (m.isDevice)
            flags += 'd';
        // The field order here must match parse(): M, name, romof, cloneof, flags, BIOS sets,
        // devices. A disk line has no size, CRC or BIOS field.
        out += "M\t" + m.name + kTab + m.romof + kTab + m.cloneof + kTab + flags + kTab + joined(m.biosSets)
               + kTab + joined(m.devices) + "\r\n";
        for (const File &f : m.files) {
            const QByteArray sha1 = f.hasSha1 ? QByteArray(reinterpret_cast<const char *>(f.sha1.data()), 20).toHex()
                                              : QByteArray();
            if (f.disk) {
                out += "D\t" + field(f.name) + kTab + sha1 + kTab + field(f.merge) + kTab + dumpWord(f.dump) + kTab
                       + (f.optional ? "o" : "") + "\r\n";
            } else {
                out += "R\t" + field(f.name) + kTab + QByteArray::number(f.size) + kTab
                       + (f.hasCrc ? QByteArray::number(f.crc, 16).rightJustified(8, '0') : QByteArray()) + kTab
                       + sha1 + kTab + field(f.merge) + kTab + dumpWord(f.dump) + kTab + (f.optional ? "o" : "")
                       + kTab + field(f.bios) + "\r\n";
            }
        }
    }
    return out;
}

bool MachineRoms::parse(const QByteArray &text)
{
    clear();
    qsizetype pos = 0;
    const auto nextLine = [&](QByteArrayView &line) {
        if (pos >= text.size())
            return false;
        // Lines end at LF and a CR before it is dropped, so files with CR LF and with bare LF both
        // read.
        qsizetype end = text.indexOf('\n', pos);
        if (end < 0)
            end = text.size();
        line = QByteArrayView(text).sliced(pos, end - pos);
        if (line.endsWith('\r'))
            line.chop(1);
        pos = end + 1;
        return true;
    };
    QByteArrayView line;
    // clear() has already run, so a wrong heading leaves an empty table.
    if (!nextLine(line) || line != heading())
        return false;
    QHash<QByteArray, QByteArray> common;
    Machine current;
    bool open = false; // a machine line was read and its files follow
    const auto close = [&] {
        if (open)
            add(std::move(current));
        current = Machine();
        open = false;
    };
    constexpr int kFields = 9;
    while (nextLine(line)) {
        QByteArrayView f[kFields];
        int n = 0;
        // At most nine fields are taken, the count of an R line. Text after a ninth tab is
        // ignored, and missing fields stay empty views that read as absent values.
        for (qsizetype from = 0; n < kFields;) {
            const qsizetype tab = line.indexOf(kTab, from);
            f[n++] = line.sliced(from, (tab < 0 ? line.size() : tab) - from);
            if (tab < 0)
                break;
            from = tab + 1;
        }
        if (f[0] == "M") {
            // The previous machine is added only now, once all its file lines have been collected.
            close();
            if (f[1].isEmpty())
                continue; // a machine without a name: its files go with it
            current.name = f[1].toByteArray();
            current.romof = f[2].toByteArray();
            current.cloneof = f[3].toByteArray();
            current.isBios = f[4].contains('b');
            current.isDevice = f[4].contains('d');
            current.biosSets = words(f[5], common);
            current.devices = words(f[6], common);
            open = true;
        } else if (open && (f[0] == "R" || f[0] == "D") && !f[1].isEmpty()) {
            File file;
            file.name = f[1].toByteArray();
            file.disk = f[0] == "D";
            if (file.disk) {
                file.hasSha1 = sha1Of(f[2], file.sha1);
                file.merge = f[3].toByteArray();
                file.dump = dumpOf(f[4]);
                file.optional = f[5] == "o";
            } else {
                bool ok = false;
                // A size that does not parse gives 0.
                file.size = QByteArray::fromRawData(f[2].data(), f[2].size()).toULongLong(&ok);
                const uint crc = QByteArray::fromRawData(f[3].data(), f[3].size()).toUInt(&file.hasCrc, 16);
                // Only exactly eight hex digits count as a CRC, the width toText writes.
                file.hasCrc = file.hasCrc && f[3].size() == 8;
                file.crc = file.hasCrc ? crc : 0;
                file.hasSha1 = sha1Of(f[4], file.sha1);
                // A merge name equal to the file's own name reuses that buffer instead of making a
                // second copy.
                file.merge = f[5] == f[1] ? file.name : f[5].toByteArray();
                file.dump = dumpOf(f[6]);
                file.optional = f[7] == "o";
                // One word, as it is written back (a line end inside is a blank).
                if (const std::vector<QByteArray> bios = words(field(f[8]), common); !bios.empty())
                    file.bios = bios.front();
            }
            current.files.push_back(std::move(file));
        }
    }
    // The last machine has no following M line to close it.
    close();
    return true;
}

bool MachineRoms::read(const QString &path, QString *error)
{
    clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // Only the first line is checked here. A file with a correct heading but broken lines still
    // returns true, and its bad lines are skipped at the later parse.
    QByteArray text = f.readAll();
    QByteArrayView first(text);
    if (const qsizetype end = first.indexOf('\n'); end >= 0)
        first.truncate(end);
    if (first.endsWith('\r'))
        first.chop(1);
    if (first != heading()) {
        if (error)
            *error = QStringLiteral("not a machine ROMs file");
        return false;
    }
    // The bytes wait here until the first accessor's settle(). Because clear() ran at the start,
    // any failure above leaves the table empty.
    m_unparsed = std::move(text);
    return true;
}

bool MachineRoms::write(const QString &path, QString *error) const
{
    // toText() settles a pending read first, so a table that was read and never used is written
    // back parsed.
    return TextFiles::writeBytes(path, toText(), error);
}
