/*
 * Looks for an executable named "mame" on the search path and then in other directories. It writes
 * what it finds into the profile only while the profile still holds the default executable and
 * that name is not a file in the start directory.
 */
#include "MameLocator.h"

#include "AppState.h"

#include <QFileInfo>
#include <QStandardPaths>

QString MameLocator::find(const QStringList &others)
{
    const QString name = QStringLiteral("mame");
    const QString onPath = QStandardPaths::findExecutable(name);
    if (!onPath.isEmpty())
        return onPath;
    return others.isEmpty() ? QString() : QStandardPaths::findExecutable(name, others);
}

bool MameLocator::adoptFound(AppState &st, const QStringList &others)
{
    tEmulador defaultButton;
    defaultButton.setDefaults();
    tEmulador &emu = st.emu();
    // A path the user changed, or a default name that exists as a file in the start directory, is
    // kept untouched.
    if (emu.sRutaEXE != defaultButton.sRutaEXE || QFileInfo(st.resolve(emu.sRutaEXE)).isFile())
        return false;
    const QString mame = find(others);
    if (mame.isEmpty())
        return false;
    emu.sRutaEXE = mame;
    return true;
}
