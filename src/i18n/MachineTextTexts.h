#pragma once

#include "ArtworkKind.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Texts of the machines' texts window and of the snapshot window's artwork
// kinds, beside a current MAME, in the three languages (0 English,
// 1 Spanish, 2 Asturian; any other language reads as English).
namespace MachineTextTexts {

enum class Tab : quint8 { History, MachineInfo, Commands };

// "Flyer", "Cabinet", ... as the snapshot window's caption names the kind.
QString kindName(qint32 lang, ArtworkKind kind);
// The caption: the kind, and which of how many kinds of this game it is.
QString caption(qint32 lang, ArtworkKind kind, int position, int count);
QString tabName(qint32 lang, Tab tab);
QString windowTitle(qint32 lang);

// Notes above the texts.
QString fromParent(qint32 lang, const QString &parent);      // the texts are the parent's
QString building(qint32 lang, const QString &file, int percent); // the index is being made
QString damaged(qint32 lang, const QString &file, qint64 line);  // entries up to there are kept
QString cut(qint32 lang, qsizetype characters);
// Entries that name no machine were passed over.
QString nameless(qint32 lang, const QString &file, qint64 count);             // the text is longer than shown
QString indexFailed(qint32 lang, const QString &reason);    // the cache could not be written

// Notes on a picture that cannot be shown.
QString zipUnreadable(qint32 lang, const QString &file, const QString &reason);
QString pictureUnreadable(qint32 lang, const QString &file);

// The properties dialog's part on where these files are: its frame, the
// list's columns (kind, what was found, the user's own folder), "nothing
// found", the field of the chosen kind's folder and the texts' kinds
// ("History (history.xml)").
QString propertiesFrame(qint32 lang);
enum class Column : quint8 { Kind, Found, Folder };
QString column(qint32 lang, Column c);
QString notFound(qint32 lang);
QString folderField(qint32 lang, const QString &kind);
QString textKind(qint32 lang, Tab tab, const QString &file);

// F7 and F8 in the key help.
QStringList helpLines(qint32 lang);

} // namespace MachineTextTexts
