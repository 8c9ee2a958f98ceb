#pragma once

#include "ArtworkKind.h"

#include <QString>
#include <QStringList>

class MameIni;

// Where the MAME community's files about machines are looked for, as MAME
// itself looks: the folders its mame.ini/ui.ini name (";"-separated, $HOME
// and "~" expanded by MameIni), or MAME's default folders when the key is
// not set; then the start directory's own folders of those names. Relative
// folders are taken from the start directory.
namespace MameDataPaths {

// MAME's key of a kind's folders ("flyers_directory"), and the older
// spelling some ini files hold ("" when none).
const char *iniKey(ArtworkKind kind);
const char *otherIniKey(ArtworkKind kind);
// MAME's default folders of a kind when its ini does not set them.
QStringList defaultFolders(ArtworkKind kind);

// The folders of a kind's pictures, absolute, without repeats, in search
// order. userFolder, when set, is searched first (the user's own choice).
QStringList artworkFolders(const MameIni &ini, ArtworkKind kind, const QString &startDir,
                           const QString &userFolder = QString());

// The folders of history.xml, mameinfo.dat and command.dat ("historypath",
// MAME's default "history;dats;."), then the start directory.
QStringList textFolders(const MameIni &ini, const QString &startDir);

// The first existing file of that name in folders, or "".
QString firstFile(const QStringList &folders, const QString &fileName);

} // namespace MameDataPaths
