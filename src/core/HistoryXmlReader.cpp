/*
 * Streams a history XML file one <entry> at a time. Each entry that has a system name and text is
 * handed to a callback as a MachineText, and the others are counted in a MachineTextOutcome.
 * read() walks the file, takes the version from the first <history> element and passes each
 * <entry> to readEntry. readEntry tracks nesting depth to collect the <system> names and the
 * <text> directly under the entry, and readText appends character data up to kMaxText. Progress is
 * reported about every 256 KiB of input and once at the end.
 */
#include "HistoryXmlReader.h"

#include <QIODevice>
#include <QXmlStreamReader>

namespace {

// Blank lines around a text are the file's layout, not the text.
QString trimmedLines(const QString &s)
{
    // Leading and trailing whitespace is skipped, then the start is moved back to its line start.
    // For example, "\n\n  Foo\n" gives "  Foo".
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).isSpace())
        ++b;
    while (e > b && s.at(e - 1).isSpace())
        --e;
    // Keep the first line's indent: trim back to the start of its line.
    qsizetype lineStart = b;
    while (lineStart > 0 && s.at(lineStart - 1) != QLatin1Char('\n'))
        --lineStart;
    return s.mid(lineStart, e - lineStart);
}

// The text of a <text> element, kept to kMaxText characters.
void readText(QXmlStreamReader &xml, MachineText &out)
{
    // Depth 1 is the <text> element itself. Text inside nested tags is kept too, and the loop ends
    // after the element's own end tag.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference: {
            const QStringView t = xml.text();
            const qsizetype room = MachineText::kMaxText - out.text.size();
            // The text never grows past kMaxText. With 10 characters of room left and a run of 25
            // arriving, 10 are kept and cut is set.
            if (t.size() > room) {
                out.text += t.left(room);
                out.cut = true;
            } else {
                out.text += t;
            }
            break;
        }
        default:
            break;
        }
    }
}

// False when the reader of the entries wants no more.
bool readEntry(QXmlStreamReader &xml, MachineTextOutcome &outcome, const HistoryXmlReader::Each &each)
{
    MachineText entry;
    entry.section = QStringLiteral("history");
    bool software = false;
    bool hasText = false;
    // Depth 1 is the <entry> itself, and each child element raises it. A <text> is read only at
    // depth 1, and readText consumes its own end tag, so depth is not raised for it.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"system") {
            // Names are trimmed and lowercased, and a name already listed is not added again.
            const QString n = xml.attributes().value(QLatin1String("name")).trimmed().toString().toLower();
            if (!n.isEmpty() && !entry.names.contains(n))
                entry.names << n;
            ++depth;
        } else if (name == u"item") {
            software = true;
            ++depth;
        } else if (name == u"text" && depth == 1) {
            readText(xml, entry);
            hasText = true;
        } else {
            ++depth;
        }
    }
    // An entry interrupted by a parse error is dropped without being counted.
    if (xml.hasError())
        return true; // the fault is reported once, for the whole file
    if (entry.names.isEmpty()) {
        if (software)
            ++outcome.software;
        else
            ++outcome.nameless;
        return true;
    }
    if (!hasText)
        return true;
    entry.text = trimmedLines(entry.text);
    ++outcome.entries;
    if (entry.cut)
        ++outcome.cut;
    // The callback's return value decides whether read() goes on.
    return each(std::move(entry));
}

} // namespace

namespace HistoryXmlReader {

MachineTextOutcome read(QIODevice &in, const Each &each, const Progress &progress)
{
    MachineTextOutcome outcome;
    QXmlStreamReader xml(&in);
    qint64 lastReport = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"entry") {
            if (!readEntry(xml, outcome, each))
                break;
            // in.pos() is the device's position, which the parser may have read past.
            if (progress && in.pos() - lastReport >= 256 * 1024) {
                lastReport = in.pos();
                progress(lastReport);
            }
        } else if (xml.name() == u"history" && outcome.version.isEmpty()) {
            outcome.version = xml.attributes().value(QLatin1String("version")).toString();
        }
    }
    // A file cut short or damaged keeps the entries before the fault.
    if (xml.hasError()) {
        outcome.damaged = true;
        outcome.errorLine = xml.lineNumber();
        outcome.error = xml.errorString();
    }
    if (progress)
        progress(in.pos());
    return outcome;
}

QString version(QIODevice &in)
{
    // Only the first start element is examined; if it is not <history>, the result is empty.
    QXmlStreamReader xml(&in);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name() == u"history" ? xml.attributes().value(QLatin1String("version")).toString() : QString();
    }
    return QString();
}

} // namespace HistoryXmlReader
