#pragma once

#include "AuditSummary.h"

#include <QByteArray>
#include <QHash>
#include <QString>

class AppState;

// The verdicts of the last ROM audit run from the window, by short name, so
// that the present and missing views follow them across a refresh and a
// restart. Kept in the user's cache, one file per start directory (never
// beside the catalogue); see docs/file-formats.md#audit-verdicts.
class AuditVerdicts
{
public:
    bool isEmpty() const { return m_byName.isEmpty(); }
    qsizetype size() const { return m_byName.size(); }
    void clear() { m_byName.clear(); }
    void set(const QByteArray &name, const AuditSummary &s) { m_byName.insert(name, s); }
    // Null when the last audit did not judge that machine.
    const AuditSummary *find(QStringView name) const;

    // A verdict a player can trust: good, best available or needing no
    // files is present; an empty, damaged or wrong set is missing.
    static bool present(AuditSummary::Verdict v);

    QByteArray toText() const;
    // False (and nothing kept) for a text that is not such a file.
    bool parse(const QByteArray &text);
    bool read(const QString &path);
    bool write(const QString &path, QString *error = nullptr) const;
    // Where the verdicts of the start directory startDir are kept.
    static QString pathFor(const QString &startDir);

    // The games the verdicts judged are present or missing as they say;
    // the others keep what the ROM search found. The found count follows.
    void applyPresence(AppState &st) const;

private:
    QHash<QByteArray, AuditSummary> m_byName;
};
