#pragma once

#include <QString>
#include <QStringList>

class AppState;

// Finds the MAME the user has installed, for a profile that still names the
// executable every new profile starts with, which no Linux system has.
class MameLocator
{
public:
    // Debian installs its games there, outside the search path of many sessions.
    static QStringList otherDirectories() { return {QStringLiteral("/usr/games")}; }

    // "mame" on the PATH, else in one of others; empty when there is none.
    static QString find(const QStringList &others = otherDirectories());

    // When the profile's executable is still the start value and is not in
    // the start directory, takes the MAME found into the profile, so that the
    // list script and the play start the same one. True when it did.
    static bool adoptFound(AppState &st, const QStringList &others = otherDirectories());
};
