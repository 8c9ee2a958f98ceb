#pragma once

#include "StartProblem.h"

#include <QByteArray>
#include <QString>

// The start directory of a start from the desktop menu:
// $XDG_DATA_HOME/tarvel (normally ~/.local/share/tarvel). It is made on
// first use with the list script in it, so that the first start can have
// MAME write its lists there.
class UserDirectory
{
public:
    static constexpr const char *kScript = "tarvelcreatefiles.sh";

    static QString path();
    // Makes dir and writes the list script into it when it is not there (a
    // script the user changed stays). No problem when done, else what went wrong.
    static StartProblem prepare(const QString &dir);
    // The list script this program ships.
    static QByteArray script();
};
