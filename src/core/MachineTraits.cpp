/*
 * Keeps a table of traits for each machine in two parallel vectors (names and traits, in the order
 * they were added) plus a hash from name to position, and converts the table to and from a
 * tab-separated text with a fixed heading. read() only checks the heading and stores the bytes.
 * isEmpty(), size(), find(), toText() and add() all call settle() first, which hands those bytes
 * to parse() once. parse() clears the table and rebuilds it through add(), so repeated and
 * unstorable names are filtered the same way as entries added directly.
 */
#include "MachineTraits.h"

#include "MachineDetails.h"

#include "TextFiles.h"

#include <QFile>

#include <utility>

namespace {

constexpr char kTab = '\t';
constexpr int kFields = 9;

// Turns one value into a single UTF-8 field: tabs and line breaks become blanks so they cannot
// split the line or shift later columns on reading back. For example, "a\tb" is written as "a b".
QByteArray field(const QString &s)
{
    QByteArray b = s.toUtf8();
    for (char &c : b)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return b;
}

// A small count as the file holds it; anything else is not known (0).
quint8 count(QByteArrayView v)
{
    bool ok = false;
    const int n = QByteArray::fromRawData(v.data(), v.size()).toInt(&ok);
    // For example, "4" gives 4, while "300", "-1", "" and "x" all give 0.
    return ok && n >= 0 && n <= 255 ? quint8(n) : 0;
}

} // namespace

void MachineTraits::clear()
{
    m_unparsed.clear();
    m_names.clear();
    m_traits.clear();
    m_index.clear();
}

// Parses a text kept by read() the first time the table is needed; it does nothing once m_unparsed
// is empty.
void MachineTraits::settle() const
{
    if (m_unparsed.isEmpty())
        return;
    // The table is never const where it is made (AppState owns it), only
    // where it is read; parsing is how it gets what read() promised.
    auto *self = const_cast<MachineTraits *>(this);
    // The text is moved out before parsing so that the add() calls inside parse() find m_unparsed
    // empty and do not start parsing again; parse() also begins with clear(), which would
    // otherwise drop the text.
    const QByteArray text = std::exchange(self->m_unparsed, QByteArray());
    self->parse(text);
}

void MachineTraits::add(const QString &name, const Traits &t)
{
    // Such a name would not be written back as itself, and two of them
    // could become one.
    if (!MachineDetails::storableName(name))
        return;
    settle();
    // m_index[name] inserts a new entry when the name is unknown; if the hash size did not change,
    // the name was already there, so its first entry is kept and nothing is appended.
    const qsizetype before = m_index.size();
    int &at = m_index[name];
    if (m_index.size() == before)
        return;
    // The index is the position the name is about to take, which keeps m_index, m_names and
    // m_traits in step.
    at = int(m_names.size());
    m_names.push_back(name);
    m_traits.push_back(t);
}

const MachineTraits::Traits *MachineTraits::find(const QString &name) const
{
    settle();
    const auto it = m_index.constFind(name);
    // The pointer points into m_traits, so a later add() that makes the vector grow can move it.
    return it == m_index.cend() ? nullptr : &m_traits[size_t(it.value())];
}

// Joins type with the first blank-separated word of ways and removes any blank left. For example,
// "joy" and "8 way" give "joy8", and an empty ways gives the type alone.
QString MachineTraits::controlWord(QStringView type, QStringView ways)
{
    const qsizetype blank = ways.indexOf(u' ');
    QString w = type.toString();
    w += (blank < 0 ? ways : ways.first(blank)).toString();
    w.remove(u' ');
    return w;
}

QByteArray MachineTraits::heading()
{
    return QByteArrayLiteral("name\tplayers\tbuttons\tcoins\tcontrols\trotate\tscreen\temulation\tsavestate");
}

QByteArray MachineTraits::toText() const
{
    settle();
    // Every output starts with the heading that read() and parse() require, and every line ends in
    // CR LF.
    QByteArray out = heading() + "\r\n";
    // 48 bytes per machine is only an estimate to spare repeated growth, not a limit.
    out.reserve(qsizetype(m_names.size()) * 48);
    for (size_t i = 0; i < m_names.size(); ++i) {
        const Traits &t = m_traits[i];
        out += field(m_names[i]);
        out += kTab;
        out += QByteArray::number(t.players);
        out += kTab;
        out += QByteArray::number(t.buttons);
        out += kTab;
        out += QByteArray::number(t.coins);
        out += kTab;
        out += field(t.controls);
        out += kTab;
        // Without a screen the field stays empty, and parse() reads an empty field back as
        // kNoScreen because toInt fails on it.
        if (t.rotate != kNoScreen)
            out += QByteArray::number(t.rotate);
        out += kTab;
        out += field(t.screen);
        out += kTab;
        out += field(t.emulation);
        out += kTab;
        out += field(t.savestate);
        out += "\r\n";
    }
    return out;
}

bool MachineTraits::parse(const QByteArray &text)
{
    clear();
    qsizetype pos = 0;
    // Yields each line without its "\n" and a trailing "\r", so LF and CR LF files both parse; a
    // final "\n" produces no extra empty line because pos then equals the size.
    const auto nextLine = [&](QByteArrayView &line) {
        if (pos >= text.size())
            return false;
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
    if (!nextLine(line) || line != heading())
        return false;
    // Words repeat all over the list: one string each.
    QHash<QByteArray, QString> common;
    // Looks up with a key that does not copy the bytes, and copies and decodes only a word not
    // seen before, so equal words share one QString.
    const auto text16 = [&common](QByteArrayView v) {
        auto it = common.constFind(QByteArray::fromRawData(v.data(), v.size()));
        if (it == common.cend())
            it = common.insert(v.toByteArray(), QString::fromUtf8(v));
        return it.value();
    };
    while (nextLine(line)) {
        QByteArrayView f[kFields];
        int n = 0;
        // At most kFields fields are taken; text after the ninth tab is dropped, and the fields a
        // short line lacks stay empty views, read as 0 or empty text.
        for (qsizetype from = 0; n < kFields;) {
            const qsizetype tab = line.indexOf(kTab, from);
            f[n++] = line.sliced(from, (tab < 0 ? line.size() : tab) - from);
            if (tab < 0)
                break;
            from = tab + 1;
        }
        // Lines with no name, including blank lines, are skipped.
        if (f[0].isEmpty())
            continue;
        Traits t;
        t.players = count(f[1]);
        t.buttons = count(f[2]);
        t.coins = count(f[3]);
        t.controls = text16(f[4]);
        bool ok = false;
        const int r = QByteArray::fromRawData(f[5].data(), f[5].size()).toInt(&ok);
        // Only 0 to 359 counts as a rotation; an empty field, a negative value or other text gives
        // kNoScreen.
        t.rotate = ok && r >= 0 && r < 360 ? qint16(r) : kNoScreen;
        t.screen = text16(f[6]);
        t.emulation = text16(f[7]);
        t.savestate = text16(f[8]);
        // Going through add() means a repeated name keeps its first line and a name that is not
        // storable is dropped.
        add(QString::fromUtf8(f[0]), t);
    }
    return true;
}

bool MachineTraits::read(const QString &path, QString *error)
{
    // A failed read leaves the table empty rather than holding the previous contents.
    clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    QByteArray text = f.readAll();
    QByteArrayView first(text);
    // Only the first line is checked here; the rest waits for settle().
    if (const qsizetype end = first.indexOf('\n'); end >= 0)
        first.truncate(end);
    if (first.endsWith('\r'))
        first.chop(1);
    if (first != heading()) {
        if (error)
            *error = QStringLiteral("not a machine traits file");
        return false;
    }
    m_unparsed = std::move(text);
    return true;
}

bool MachineTraits::write(const QString &path, QString *error) const
{
    return TextFiles::writeBytes(path, toText(), error);
}

// For example, "198?" builds 198 for both bounds from the digits, then the "?" gives 1980 and
// 1989. A digit after a "?" falls to the last branch, so "19?5" is refused, and so is a first
// character that is not a digit.
bool MachineTraits::yearRange(QStringView year, int &from, int &to)
{
    const QStringView y = year.trimmed();
    if (y.size() != 4 || !y.front().isDigit())
        return false;
    int low = 0, high = 0;
    bool unknown = false;
    for (const QChar c : y) {
        // The c.unicode() < 0x80 test refuses non-ASCII digits that isDigit() accepts, so only "0"
        // to "9" are added.
        if (c.isDigit() && !unknown && c.unicode() < 0x80) {
            low = low * 10 + (c.unicode() - u'0');
            high = high * 10 + (c.unicode() - u'0');
        } else if (c == u'?') {
            unknown = true; // every later digit is unknown too
            low = low * 10;
            high = high * 10 + 9;
        } else {
            return false;
        }
    }
    from = low;
    to = high;
    return true;
}
