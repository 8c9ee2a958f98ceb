#pragma once

#include "MachineRoms.h"

#include <QByteArray>
#include <QStringList>

class ProcessStarter;

// MAME's -listxml writes a machine's BIOS files before its others, while
// MAME checks them in the order of its ROM definitions, where the BIOS
// region may sit anywhere. For the machines with BIOS files that order is
// taken from `mame -listroms NAMES...` (some 3,000 machines, seconds), so
// that the audit's lines come in MAME's order.
namespace RomOrder {

// The machines whose files -listxml may have put out of MAME's order.
QStringList machinesToOrder(const MachineRoms &roms);
// Puts their files in the order of MAME's -listroms text; disks stay last.
void apply(MachineRoms &roms, const QByteArray &listroms);
// Asks the emulator and applies its answer; false when it could not be run.
bool ask(MachineRoms &roms, ProcessStarter &starter, const QString &program, const QString &directory);

} // namespace RomOrder
