#pragma once

#include "MachineTextIndex.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <memory>

class AppState;
class QThread;

// The history, machine info and commands of the current game, beside a
// current MAME: finds history.xml, mameinfo.dat and command.dat where the
// user's MAME looks for them (MameDataPaths), keeps them in the index
// (MachineTextIndex), built in a thread with progress when a file is new or
// changed, and looks a game's texts up, the parent's when it has none.
class MachineTexts : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSources = 3;
    static const char *fileName(MachineTextIndex::Source source); // "history.xml", ...

    explicit MachineTexts(AppState &st, const QString &databaseFile = MachineTextIndex::defaultFile(),
                          QObject *parent = nullptr);
    ~MachineTexts() override; // stops a build and waits for it

    // Finds the files again and starts a build when one is not in the
    // index as it is on disk. Nothing with classic lists.
    void refresh();
    // The files found (empty where none), by source.
    QString file(MachineTextIndex::Source source) const { return m_files[size_t(source)]; }
    bool anyFile() const;
    bool building() const { return m_thread != nullptr; }
    // The source being read and how far, while building.
    MachineTextIndex::Source buildingSource() const { return m_buildingSource; }
    int percent() const { return m_percent; }
    // Why the index could not be opened or written, or "".
    QString failure() const { return m_failure; }
    // What the last build of a source met.
    MachineTextOutcome outcome(MachineTextIndex::Source source) const;

    struct Text
    {
        QString text;
        bool cut = false;
        QString parent; // the parent's short name when the text is the parent's
    };
    // History, machine info (with its driver's section), commands of game n.
    enum class Part : int { History = 0, MachineInfo = 1, Commands = 2 };
    std::array<Text, 3> forGame(qint32 n) const;
    // The same for a short name and its parent's ("" for none).
    std::array<Text, 3> forName(const QString &name, const QString &parent) const;

    // Waits for a build to end (tests, and the program's end).
    void wait();

Q_SIGNALS:
    void progressed(int percent);
    void ready(); // a build ended: the texts may differ

private:
    void startBuild();
    void buildEnded();

    AppState &m_st;
    QString m_databaseFile;
    std::unique_ptr<MachineTextIndex> m_index;
    std::array<QString, 3> m_files;
    QThread *m_thread = nullptr;
    std::atomic<bool> m_stop{false};
    MachineTextIndex::Source m_buildingSource = MachineTextIndex::Source::History;
    int m_percent = 0;
    QString m_failure;
    QString m_threadFailure;
};
