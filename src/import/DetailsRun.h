#pragma once

#include "CurrentMameTexts.h"

#include <QString>
#include <QStringList>

class AppState;
class ProcessStarter;
class ProgressSink;

// Keeps the machine details (AppState::details) in step with the current
// MAME's lists: read from the details file in the start directory, or, when
// that is missing or older than the full game list, taken from MAME's
// -listxml as it streams in and saved for later starts. Without a starter
// only the file is read. Whatever fails leaves no details, and says why.
//
// A full list of up to kByName machines is asked for by name: MAME then
// writes those machines and the devices they use, in a fraction of the time
// its whole list takes (some 45,000 machines, 260 MB).
class DetailsRun
{
public:
    // A run that makes no progress for this long is given up.
    static constexpr int kSilenceMs = 120000;
    static constexpr int kByName = 5000;

    DetailsRun(AppState &st, ProcessStarter *starter, ProgressSink &progress);

    // True when the details are there afterwards. The genres are read from
    // the first catver.ini in categoryPath (MAME's "categorypath"; its
    // default when empty) or the start directory.
    bool update(const QStringList &categoryPath = {});
    CurrentMameTexts::Failure failure() const { return m_failure; }
    QString detail() const { return m_detail; }

    // Whether the full game list is in the current MAME's layout.
    static bool currentLists(const AppState &st);
    static QString path(const AppState &st);
    static QString traitsPath(const AppState &st);
    static QString romsPath(const AppState &st);
    // Where catver.ini is looked for, in order (relative to the start directory).
    static QStringList categoryDirectories(const QStringList &categoryPath);
    // Beside the details: the machines and bytes of the last full run, so
    // that the next one shows how far it has come against them.
    static QString totalsPath(const AppState &st);
    // Details missing, or older than the list they describe.
    static bool stale(const QString &details, const QString &list);

    // The arguments that make MAME list the details of the full list's
    // machines: their names after -listxml for a short list, else none.
    static QStringList arguments(const AppState &st);

private:
    bool run();
    void readCategories(const QStringList &categoryPath);
    bool fail(CurrentMameTexts::Failure f, const QString &subject = QString());

    AppState &m_st;
    ProcessStarter *m_starter;
    ProgressSink &m_progress;
    CurrentMameTexts::Failure m_failure = CurrentMameTexts::Failure::None;
    QString m_detail;
};
