#pragma once

#include "MachineText.h"

#include <functional>

class QIODevice;

// history.xml, read as a stream: <history version=".." date=".."> holding
// <entry> elements, each with <systems><system name=".."/></systems> and/or
// <software><item list=".." name=".."/></software>, and a <text>. Entries
// of software only are passed over. The reader never holds more than one
// entry, so a file of any size is read in little memory.
namespace HistoryXmlReader {

// Returns false to stop reading.
using Each = std::function<bool(MachineText &&)>;
// done: bytes read so far, now and then.
using Progress = std::function<void(qint64 done)>;

MachineTextOutcome read(QIODevice &in, const Each &each, const Progress &progress = {});

// The version attribute of the file's <history> element ("" when none), read
// from its start only.
QString version(QIODevice &in);

} // namespace HistoryXmlReader
