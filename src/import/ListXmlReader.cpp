#include "ListXmlReader.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QProcess>

namespace {
constexpr qint64 kChunk = 64 * 1024;

constexpr QLatin1StringView kYes("yes");
} // namespace

ListXmlReader::ListXmlReader(MachineDetails &out) : m_out(out) {}

void ListXmlReader::feed(const QByteArray &piece)
{
    m_bytes += piece.size();
    m_xml.addData(piece);
    parse();
}

// Walks the tokens that the text read so far holds. Machines are the
// children of the root; what is kept of them sits one level further down.
void ListXmlReader::parse()
{
    for (;;) {
        const QXmlStreamReader::TokenType t = m_xml.readNext();
        switch (t) {
        case QXmlStreamReader::StartElement: {
            ++m_depth;
            const QStringView n = m_xml.name();
            if (m_depth == 2) {
                m_inMachine = n == u"machine";
                if (!m_inMachine)
                    break;
                m_name.clear();
                m_machine = MachineDetails::Machine();
                m_machine.flags = MachineDetails::NoRoms;
                const QXmlStreamAttributes attributes = m_xml.attributes();
                for (const QXmlStreamAttribute &a : attributes) {
                    const QStringView an = a.name(), v = a.value();
                    if (an == u"name")
                        m_name = v.toString();
                    else if (an == u"isdevice" && v == kYes)
                        m_machine.flags |= MachineDetails::Device;
                    else if (an == u"isbios" && v == kYes)
                        m_machine.flags |= MachineDetails::Bios;
                    else if (an == u"ismechanical" && v == kYes)
                        m_machine.flags |= MachineDetails::Mechanical;
                    else if (an == u"runnable" && v == u"no")
                        m_machine.flags |= MachineDetails::NotRunnable;
                }
            } else if (m_depth == 3 && m_inMachine) {
                if (n == u"rom" || n == u"disk")
                    m_machine.flags &= quint8(~MachineDetails::NoRoms);
                else if (n == u"year")
                    m_text = Text::Year;
                else if (n == u"manufacturer")
                    m_text = Text::Manufacturer;
                else if (n == u"driver")
                    m_machine.status = m_xml.attributes().value(QLatin1StringView("status")).toString();
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (m_depth == 3)
                m_text = Text::None;
            else if (m_depth == 2 && m_inMachine) {
                if (!m_name.isEmpty())
                    m_out.add(m_name, m_machine);
                m_inMachine = false;
            }
            if (--m_depth == 0)
                m_closed = true;
            break;
        case QXmlStreamReader::Characters:
            if (m_text == Text::Year)
                m_machine.year += m_xml.text();
            else if (m_text == Text::Manufacturer)
                m_machine.manufacturer += m_xml.text();
            break;
        case QXmlStreamReader::Invalid:
        case QXmlStreamReader::EndDocument:
            return; // more text is needed, or the list is done or broken
        default:
            break;
        }
    }
}

bool ListXmlReader::finish(QString *error)
{
    // The reader cannot know that no text follows the root's end tag and
    // may still be waiting for more: that is no fault.
    const bool failure = m_xml.hasError() && m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError;
    if (!m_stalled && !failure && m_closed)
        return true;
    if (error) {
        if (m_stalled)
            *error = QStringLiteral("no output for too long");
        else if (failure)
            *error = QStringLiteral("%1 (line %2)").arg(m_xml.errorString()).arg(m_xml.lineNumber());
        else
            *error = QStringLiteral("the list ends before its end");
    }
    return false;
}

bool ListXmlReader::read(QIODevice &in, QString *error, int stallMs,
                         const std::function<void(qsizetype, qint64)> &progress)
{
    QElapsedTimer silence;
    silence.start();
    for (;;) {
        const QByteArray chunk = in.read(kChunk);
        if (!chunk.isEmpty()) {
            feed(chunk);
            silence.restart();
            if (progress)
                progress(machines(), bytes());
            if (m_xml.hasError() && m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                break; // the rest cannot mend it
            continue;
        }
        // A program's output has ended when the program has and nothing
        // is left; a sequential device would look at its end whenever it
        // waits for more.
        const auto *program = qobject_cast<const QProcess *>(&in);
        if (program ? program->state() == QProcess::NotRunning && in.bytesAvailable() == 0
                     : in.atEnd())
            break;
        if (silence.hasExpired(stallMs)) {
            m_stalled = true;
            break;
        }
        in.waitForReadyRead(100);
        if (progress)
            progress(machines(), bytes());
    }
    return finish(error);
}
