#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class AppState;
class Messenger;

// The ROM search log: its texts in the report's two languages, the lines it
// is made of, and the file itself (created with the header, then appended
// to section by section; UTF-8 with CR LF after every line).
class SearchLog
{
public:
    // Texts of the report; all empty for a language it does not speak.
    struct Texts {
        QString title, contents, section1, section2, section3, section4, section5;
        QString directoryPrefix, added, notAdded, clone, invalid;
        QString missingPrefix, snapshotPrefix, cloneOf;
    };
    // English for 0, Spanish for 1 and 2 (Asturian shares the Spanish report).
    static Texts texts(qint32 iLenguaje);

    SearchLog(AppState &st, Messenger &msg);

    // Creates the file (replacing one of that name) with the header. When it
    // cannot be created under its own name, the profile's log name moves to
    // the start directory's fallback place for the rest of the run (the user
    // is told once); when that fails too the user is told once and the
    // search goes on without a log. False when there is no log.
    bool create();
    // Appends lines; a failure is reported once and ends the log.
    void append(const QStringList &lines);
    bool isActive() const { return m_active; }
    // The file written, absolute; empty when there is none.
    QString path() const { return m_active ? m_path : QString(); }

    // Lines of the report.
    QStringList header() const;
    QString directoryHeading(const QString &fullPath) const;
    QString lineAdded(const QString &file) const;
    QString lineNotAdded(const QString &file) const;
    QString lineClone(const QString &file, const QString &parent) const;
    QString lineInvalid(const QString &file) const;
    QStringList missingSection(const QStringList &missingCount, qint32 count) const;
    static QString lineMissing(const QString &ident, const QString &name);
    QStringList snapshotsHeading(const QString &picturesPath) const;
    static QString lineOrphanSnapshot(const QString &file);
    QStringList sectionHeading(int section) const; // 4 or 5
    static QString lineParent(const QString &ident, const QString &name);
    QString lineCloneOf(const QString &ident, const QString &name, const QString &parent,
                        const QString &parentName) const;

    static const QChar kMark; // starts every line of a rejected zip file

private:
    void report(const QString &path, const QString &error, const QString &other,
                 const QString &error2);

    AppState &m_st;
    Messenger &m_msg;
    Texts m_t;
    QString m_path;
    bool m_active = false;
};
