#pragma once

#include <QString>
#include <QtGlobal>

// What the mark at the start of a game list line means, for its tooltip:
// interface texts in the three languages (0 English, 1 Spanish, 2
// Asturian); a language outside 0 to 2 gets the English text.
namespace ListPresenceTexts {

enum class Presence { Missing, Present, AltDir };

// The presence of a game by its iExiste (0 missing, 1 present, 2 only in
// the alternative zip directory; any other value counts as missing).
Presence of(qint16 iExiste);
QString tooltip(qint32 lang, Presence p);

} // namespace ListPresenceTexts
