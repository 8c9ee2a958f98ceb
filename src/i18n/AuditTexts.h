#pragma once

#include "AuditSummary.h"

#include <QString>
#include <QtGlobal>

// A machine's ROM audit in plain words, in the three languages (0 English,
// 1 Spanish, 2 Asturian; another number gets English): its verdict, then why
// ("4 of 10 files missing; 3 of them belong to the parent set puckman, which
// is not present"; "needs the BIOS set neogeo").
namespace AuditTexts {

QString verdict(qint32 lang, AuditSummary::Verdict v);
QString reasons(qint32 lang, const AuditSummary &s);

// The audit in the window: the command's name, its progress on the count
// line, the line beside the current game's details, and its log.
QString command(qint32 lang);
QString progress(qint32 lang, qsizetype done, qsizetype total);
QString detailsLine(qint32 lang, const AuditSummary &s);
QString logTitle(qint32 lang);
QString logFolders(qint32 lang, const QString &folders);
QString logCount(qint32 lang, qsizetype bad, qsizetype best, qsizetype machines);
QString failed(qint32 lang, const QString &why);

} // namespace AuditTexts
