#pragma once

#include "MachineDetails.h"
#include "MachineRoms.h"
#include "MachineTraits.h"

#include <QString>
#include <QXmlStreamReader>
#include <functional>

class QIODevice;

// Reads MAME's -listxml as it streams in, keeping of each machine only
// what MachineDetails (and, when given, MachineTraits and MachineRoms) holds; the text itself is never kept whole (MAME's
// list runs to hundreds of megabytes).
class ListXmlReader
{
public:
    explicit ListXmlReader(MachineDetails &out, MachineTraits *traits = nullptr, MachineRoms *roms = nullptr);

    // Feeds the next piece of the text.
    void feed(const QByteArray &piece);
    // After the last piece: true when the text was a whole, well-formed list.
    bool finish(QString *error = nullptr);

    // Reads a device to its end; a running program's output is waited for
    // (at most stallMs without any output). progress, when set, is called
    // after every piece with the machines and bytes read so far.
    bool read(QIODevice &in, QString *error = nullptr, int stallMs = 120000,
              const std::function<void(qsizetype, qint64)> &progress = {});

    qsizetype machines() const { return m_out.size(); }
    qint64 bytes() const { return m_bytes; }
    // The root element has ended: every machine of the list has been read.
    bool rootClosed() const { return m_closed; }

private:
    enum class Text { None, Year, Manufacturer };
    void parse();
    bool endsWithWholeMarkup() const;
    void readTraits(int depth, QStringView element);
    void readFile(QStringView element);

    MachineDetails &m_out;
    QXmlStreamReader m_xml;
    qint64 m_bytes = 0;
    int m_depth = 0;
    bool m_inMachine = false;
    Text m_text = Text::None;
    QString m_name;
    MachineDetails::Machine m_machine;
    MachineTraits *m_traitsOut;
    MachineTraits::Traits m_traits;
    MachineRoms *m_romsOut;
    MachineRoms::Machine m_roms;
    bool m_screenSeen = false;
    bool m_inInput = false;
    bool m_stalled = false;
    bool m_closed = false; // the root element has ended
    // The last bytes of the text: fed in pieces, the reader may wait for
    // more at a fault after the root where, with the text whole, it would
    // have seen the fault; the end of the text is checked again.
    QByteArray m_recent;
    QByteArray m_rootName; // as its tags spell it
};
