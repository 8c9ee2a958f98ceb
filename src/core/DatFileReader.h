#pragma once

#include "MachineText.h"

#include <QByteArray>

#include <functional>

// The .dat files of the MAME community (mameinfo.dat, command.dat): blocks
// of "$info=name,name,..." then a section line ("$mame", "$drv", "$cmd",
// ...), the text, and "$end". A "#" line outside a block is a comment. A
// block that a new "$info=" starts before its "$end" ends there. The bytes
// are UTF-8, or Windows-1252 when they are no valid UTF-8 (older files).
namespace DatFileReader {

// Returns false to stop reading.
using Each = std::function<bool(MachineText &&)>;

MachineTextOutcome read(const QByteArray &bytes, const Each &each);

} // namespace DatFileReader
