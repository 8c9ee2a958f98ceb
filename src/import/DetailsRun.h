#pragma once

#include "CurrentMameTexts.h"

#include <QString>

class AppState;
class ProcessStarter;
class ProgressSink;

// Keeps the machine details (AppState::detalles) in step with the current
// MAME's lists: read from the details file in the start directory, or, when
// that is missing or older than the full game list, taken from MAME's
// -listxml as it streams in and saved for later starts. Without a starter
// only the file is read. Whatever fails leaves no details, and says why.
class DetailsRun
{
public:
    // A run that makes no progress for this long is given up.
    static constexpr int kSilencioMs = 120000;

    DetailsRun(AppState &st, ProcessStarter *starter, ProgressSink &progreso);

    // True when the details are there afterwards.
    bool update();
    CurrentMameTexts::Failure failure() const { return m_fallo; }
    QString detail() const { return m_dato; }

    // Whether the full game list is in the current MAME's layout.
    static bool currentLists(const AppState &st);
    static QString path(const AppState &st);
    // Details missing, or older than the list they describe.
    static bool stale(const QString &details, const QString &list);

private:
    bool run();
    bool falla(CurrentMameTexts::Failure f, const QString &dato = QString());

    AppState &m_st;
    ProcessStarter *m_starter;
    ProgressSink &m_progreso;
    CurrentMameTexts::Failure m_fallo = CurrentMameTexts::Failure::None;
    QString m_dato;
};
