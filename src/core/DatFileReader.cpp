#include "DatFileReader.h"

#include "TextFiles.h"

namespace {

struct Block
{
    QStringList names;
    bool named = false;   // an "$info=" line came
    bool open = false;    // a section line came: the text runs
    MachineText text;
};

// False when the reader of the texts wants no more.
bool finish(Block &b, MachineTextOutcome &outcome, const DatFileReader::Each &each)
{
    bool more = true;
    if (b.open) {
        if (b.names.isEmpty()) {
            ++outcome.nameless;
        } else {
            // The layout's blank lines at either end are not the text's.
            while (b.text.text.endsWith(QLatin1Char('\n')))
                b.text.text.chop(1);
            qsizetype lead = 0;
            while (lead < b.text.text.size() && b.text.text.at(lead) == QLatin1Char('\n'))
                ++lead;
            b.text.text.remove(0, lead);
            b.text.names = b.names;
            ++outcome.entries;
            if (b.text.cut)
                ++outcome.cut;
            more = each(std::move(b.text));
        }
    }
    b = Block();
    return more;
}

} // namespace

namespace DatFileReader {

MachineTextOutcome read(const QByteArray &bytes, const Each &each)
{
    MachineTextOutcome outcome;
    const QString all = TextFiles::decode(bytes);
    Block b;
    qsizetype pos = 0;
    qint64 lineNumber = 0;
    const qsizetype n = all.size();
    while (pos < n) {
        ++lineNumber;
        qsizetype eol = all.indexOf(QLatin1Char('\n'), pos);
        if (eol < 0)
            eol = n;
        QStringView line = QStringView(all).mid(pos, eol - pos);
        pos = eol + 1;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringView head = line.trimmed();
        if (head.startsWith(u"$info=", Qt::CaseInsensitive)) {
            if (!finish(b, outcome, each))
                return outcome;
            b.named = true;
            for (QStringView name : head.mid(6).split(QLatin1Char(','))) {
                const QString s = name.trimmed().toString().toLower();
                if (!s.isEmpty() && !b.names.contains(s))
                    b.names << s;
            }
            continue;
        }
        if (head.compare(u"$end", Qt::CaseInsensitive) == 0) {
            if (!finish(b, outcome, each))
                return outcome;
            continue;
        }
        if (!b.open) {
            // A section line opens the text of the names just read.
            if (b.named && head.startsWith(QLatin1Char('$')) && head.size() > 1 && !head.contains(QLatin1Char('='))) {
                b.open = true;
                b.text.section = head.mid(1).toString().toLower();
            }
            continue; // comments and anything between blocks
        }
        if (b.text.cut)
            continue;
        const qsizetype room = MachineText::kMaxText - b.text.text.size();
        if (line.size() + 1 > room) {
            b.text.text += line.left(qMax<qsizetype>(0, room));
            b.text.cut = true;
            continue;
        }
        b.text.text += line;
        b.text.text += QLatin1Char('\n');
    }
    // A last block without "$end" is kept: the file was cut short.
    if (b.open) {
        outcome.damaged = true;
        outcome.errorLine = lineNumber;
    }
    finish(b, outcome, each);
    return outcome;
}

} // namespace DatFileReader
