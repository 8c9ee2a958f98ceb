#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>

class AppState;

// The search of the window without one: the catalogue, the machine details
// and the settings of the start directory (the working directory) are read,
// nothing is written, and the short names of the games that the words find
// are printed one a line in list order. A parent the window would show only
// as the context of a clone found is not printed.
class FindCommand
{
public:
    enum Exit { Found = 0, NothingFound = 1, BadWord = 2 };

    // all: every game of every group, whatever the view mode of the settings.
    static int run(const QStringList &words, bool all, FILE *out, FILE *err);
    // The same over a loaded state; appends the names found to names, or
    // sets the problem's text in the user's language.
    static int find(const AppState &st, const QStringList &words, bool all, QStringList &names, QString &problem);
};
