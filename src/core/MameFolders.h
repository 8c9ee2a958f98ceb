#pragma once

#include <QString>
#include <QStringList>

class AppState;
class MameIni;

// Beside a current MAME, a profile whose ROM and snapshot folders are still
// the start values ("roms/", "pantallas/") uses the folders the user's MAME
// itself is configured with (rompath, snapshot_directory), so that the
// program finds the ROM sets MAME finds and shows the snapshots MAME saves.
// A folder the user chose stays; classic lists change nothing.
namespace MameFolders {

// Fills AppState::mameRomFolders and mameSnapshotFolder from ini (or clears
// them), and makes the folders of the user's own that are missing (the
// system's, such as /usr/share/games/mame/roms, are left alone).
void adopt(AppState &st, const MameIni &ini);
// The same with the user's mame.ini read from st.mameIniPath.
void adopt(AppState &st);

// Whether the profile's folders are still the start values.
bool romsUnset(const AppState &st);
bool snapshotsUnset(const AppState &st);

} // namespace MameFolders
