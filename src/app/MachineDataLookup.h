#pragma once

#include <QString>
#include <QStringList>

class AppState;
class MachineDataFolders;
class MameIni;

// Where each kind of the machines' texts and pictures (an entry of
// MachineDataFolders) is looked for: the user's own folder first, then the
// folders of MAME's ini (MameDataPaths); and what is found there.
namespace MachineDataLookup {

// The folders of an entry, absolute, in search order; the snapshots' own
// folder of the profile comes right after the user's.
QStringList folders(const AppState &st, const MameIni &ini, const MachineDataFolders &user, int entry);
// The file found for a text entry; for an artwork entry the first folder
// that exists, or else the first zip of those folders. "" when none.
QString found(const AppState &st, const MameIni &ini, const MachineDataFolders &user, int entry);
// The same with the user's MAME's ini read.
QString found(const AppState &st, const MachineDataFolders &user, int entry);
MameIni userIni(const AppState &st);

} // namespace MachineDataLookup
