#include "ListXmlReader.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QProcess>

namespace {
constexpr qint64 kChunk = 64 * 1024;
// The end of the text kept for the last check.
constexpr qsizetype kRecent = 4096;

constexpr QLatin1StringView kYes("yes");
} // namespace

ListXmlReader::ListXmlReader(MachineDetails &out, MachineTraits *traits, MachineRoms *roms)
    : m_out(out), m_traitsOut(traits), m_romsOut(roms)
{
}

namespace {

quint8 smallNumber(QStringView v)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok && n > 0 ? quint8(qMin(n, 255)) : 0;
}

} // namespace

// The traits of the elements that describe how a machine is played: its
// first screen, its inputs and their controls, its driver.
void ListXmlReader::readTraits(int depth, QStringView n)
{
    if (depth == 3)
        m_inInput = n == u"input";
    const bool wanted = depth == 3 ? m_inInput || n == u"driver" || (n == u"display" && !m_screenSeen)
                                   : depth == 4 && m_inInput && n == u"control";
    if (!wanted)
        return; // ROMs and chips by the thousand: their attributes are not copied
    const QXmlStreamAttributes a = m_xml.attributes();
    if (depth == 3) {
        if (m_inInput) {
            m_traits.players = smallNumber(a.value(QLatin1StringView("players")));
            m_traits.coins = smallNumber(a.value(QLatin1StringView("coins")));
        } else if (n == u"display" && !m_screenSeen) {
            m_screenSeen = true;
            m_traits.screen = a.value(QLatin1StringView("type")).toString();
            bool ok = false;
            const int r = a.value(QLatin1StringView("rotate")).toInt(&ok);
            m_traits.rotate = ok && r >= 0 && r < 360 ? qint16(r) : 0;
        } else if (n == u"driver") {
            m_traits.emulation = a.value(QLatin1StringView("emulation")).toString();
            m_traits.savestate = a.value(QLatin1StringView("savestate")).toString();
        }
    } else if (depth == 4 && m_inInput && n == u"control") {
        m_traits.buttons = qMax(m_traits.buttons, smallNumber(a.value(QLatin1StringView("buttons"))));
        const QStringView type = a.value(QLatin1StringView("type"));
        if (type.isEmpty())
            return;
        const QString word = MachineTraits::controlWord(type, a.value(QLatin1StringView("ways")));
        // Each word once: "joy8 joy8" of two players says no more than "joy8".
        for (QStringView w : QStringView(m_traits.controls).tokenize(u' '))
            if (w == word)
                return;
        if (!m_traits.controls.isEmpty())
            m_traits.controls += u' ';
        m_traits.controls += word;
    }
}

// A ROM or disk the machine needs, a BIOS set it offers or a device it is
// built from.
void ListXmlReader::readFile(QStringView n)
{
    const QXmlStreamAttributes a = m_xml.attributes();
    const auto bytes = [&a](const char *key) { return a.value(QLatin1StringView(key)).toUtf8(); };
    if (n == u"rom" || n == u"disk") {
        MachineRoms::File f;
        f.disk = n == u"disk";
        f.name = bytes("name");
        if (f.name.isEmpty())
            return;
        f.merge = bytes("merge");
        f.bios = bytes("bios");
        f.size = a.value(QLatin1StringView("size")).toULongLong();
        const QStringView crc = a.value(QLatin1StringView("crc"));
        f.crc = crc.toUInt(&f.hasCrc, 16);
        f.hasCrc = f.hasCrc && crc.size() == 8;
        const QByteArray sha1 = QByteArray::fromHex(bytes("sha1"));
        f.hasSha1 = sha1.size() == 20;
        if (f.hasSha1)
            std::copy(sha1.begin(), sha1.end(), f.sha1.begin());
        const QStringView status = a.value(QLatin1StringView("status"));
        f.dump = status == u"nodump" ? MachineRoms::Dump::NoDump
                 : status == u"baddump" ? MachineRoms::Dump::BadDump
                                        : MachineRoms::Dump::Good;
        f.optional = a.value(QLatin1StringView("optional")) == kYes;
        m_roms.files.push_back(std::move(f));
    } else if (n == u"biosset") {
        QByteArray name = bytes("name");
        if (a.value(QLatin1StringView("default")) == kYes)
            m_roms.biosSets.insert(m_roms.biosSets.begin(), std::move(name));
        else
            m_roms.biosSets.push_back(std::move(name));
    } else if (n == u"device_ref") {
        m_roms.devices.push_back(bytes("name"));
    }
}

void ListXmlReader::feed(const QByteArray &piece)
{
    m_bytes += piece.size();
    m_xml.addData(piece);
    parse();
    m_recent = piece.size() >= kRecent ? piece.right(kRecent) : (m_recent + piece).right(kRecent);
}

// After the root's end only blanks, comments and processing instructions
// may come, each of which the reader has seen whole when its "-->" or "?>"
// is there: taken off the end one by one, what is left must end with the
// root's last tag, whole: from its last '<' on, one '>' outside quotes, the
// last byte.
bool ListXmlReader::endsWithWholeMarkup() const
{
    QByteArrayView rest(m_recent);
    for (;;) {
        // XML's blanks only: a vertical tab or a form feed is text.
        while (!rest.isEmpty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r' || rest.back() == '\n'))
            rest.chop(1);
        qsizetype open = -1;
        if (rest.endsWith("-->"))
            open = rest.lastIndexOf("<!--");
        else if (rest.endsWith("?>"))
            open = rest.lastIndexOf("<?");
        else
            break;
        if (open < 0) // begun before the bytes kept, or never begun
            return m_bytes > kRecent;
        rest.truncate(open);
    }
    const qsizetype tag = rest.lastIndexOf('<');
    if (tag < 0)
        return rest.size() == m_recent.size() && m_bytes > kRecent; // begun before the bytes kept
    char quote = 0;
    int ends = 0;
    for (const char c : rest.sliced(tag)) {
        if (quote)
            quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            ++ends;
    }
    if (ends != 1 || !rest.endsWith('>'))
        return false;
    // The root's own end tag, or the root itself when it is empty.
    const QByteArrayView last = rest.sliced(tag);
    const auto named = [this](QByteArrayView from) {
        if (!from.startsWith(m_rootName))
            return false;
        const char after = from.size() > m_rootName.size() ? from[m_rootName.size()] : '\0';
        return after == '>' || after == '/' || after == ' ' || after == '\t' || after == '\r' || after == '\n';
    };
    return last.startsWith("</") ? named(last.sliced(2)) : last.endsWith("/>") && named(last.sliced(1));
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
            if (m_depth == 1)
                m_rootName = m_xml.qualifiedName().toUtf8();
            if (m_depth == 2) {
                m_inMachine = n == u"machine";
                if (!m_inMachine)
                    break;
                m_name.clear();
                m_machine = MachineDetails::Machine();
                m_machine.flags = MachineDetails::NoRoms;
                m_traits = MachineTraits::Traits();
                m_screenSeen = m_inInput = false;
                m_roms = MachineRoms::Machine();
                const QXmlStreamAttributes attributes = m_xml.attributes();
                for (const QXmlStreamAttribute &a : attributes) {
                    const QStringView an = a.name(), v = a.value();
                    if (an == u"name")
                        m_name = v.toString();
                    else if (an == u"romof")
                        m_roms.romof = v.toUtf8();
                    else if (an == u"cloneof")
                        m_roms.cloneof = v.toUtf8();
                    else if (an == u"isdevice" && v == kYes)
                        m_machine.flags |= MachineDetails::Device;
                    else if (an == u"isbios" && v == kYes)
                        m_machine.flags |= MachineDetails::Bios;
                    else if (an == u"ismechanical" && v == kYes)
                        m_machine.flags |= MachineDetails::Mechanical;
                    else if (an == u"runnable" && v == u"no")
                        m_machine.flags |= MachineDetails::NotRunnable;
                }
            } else if (m_depth >= 3 && m_inMachine && m_traitsOut) {
                readTraits(m_depth, n);
            }
            if (m_depth == 3 && m_inMachine && m_romsOut)
                readFile(n);
            if (m_depth == 3 && m_inMachine) {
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
            if (m_depth == 3) {
                m_text = Text::None;
                m_inInput = false;
            } else if (m_depth == 2 && m_inMachine) {
                if (!m_name.isEmpty()) {
                    m_out.add(m_name, m_machine);
                    if (m_traitsOut)
                        m_traitsOut->add(m_name, m_traits);
                    if (m_romsOut) {
                        m_roms.name = m_name.toUtf8();
                        m_roms.isBios = m_machine.flags & MachineDetails::Bios;
                        m_roms.isDevice = m_machine.flags & MachineDetails::Device;
                        m_romsOut->add(std::move(m_roms));
                        m_roms = MachineRoms::Machine();
                    }
                }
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
    const bool xmlFailure = m_xml.hasError() && m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError;
    const bool textAfterRoot = !xmlFailure && m_closed && !endsWithWholeMarkup();
    const bool failure = xmlFailure || textAfterRoot;
    if (!m_stalled && !failure && m_closed)
        return true;
    if (error) {
        if (m_stalled)
            *error = QStringLiteral("no output for too long");
        else if (textAfterRoot)
            *error = QStringLiteral("more text after the list's end");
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
