#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Texts of the search field's filter words, shown only beside a current
// MAME, in the three languages (0 English, 1 Spanish, 2 Asturian; any other
// language reads as English).
namespace SearchTexts {

// What is wrong with a word of the search.
enum class Problem : quint8 {
    None,
    UnknownKey, // "colour:red": no such filter
    BadValue,   // "players:many": the filter does not take that value
    NoDetails,  // a filter, and MAME told nothing about its machines
    NoGenres,   // "genre:", and no catver.ini was found
};

// "Unknown filter: colour:red", and so on, naming the word.
QString problem(qint32 lang, Problem p, const QString &word);
// A favourite marked or unmarked could not be saved: the file, the system's reason.
QString favouritesNotSaved(qint32 lang, const QString &path, const QString &reason);
// The filter words, one a line, for the key help and the field's tooltip.
QStringList helpLines(qint32 lang);

} // namespace SearchTexts
