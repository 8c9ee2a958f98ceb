/*
 * Finds the history, machine info and commands files through MachineDataLookup, keeps an index
 * open on the main thread for lookups, and rebuilds that index in a low-priority thread. refresh
 * decides whether a build is needed and startBuild runs it. The worker opens its own
 * MachineTextIndex on the same database file and posts the source being read, its progress and its
 * end back to this object's thread through queued calls guarded by a QPointer. buildEnded, reached
 * only through wait, frees the thread, takes over the worker's failure and emits ready unless the
 * build was stopped. m_stop is shared with the worker's index, which is handed a pointer to it.
 */
#include "MachineTexts.h"

#include "AppState.h"
#include "MachineDataLookup.h"
#include "MameIni.h"

#include <QDir>
#include <QPointer>
#include <QThread>

namespace {
using Source = MachineTextIndex::Source;
using Kind = MachineTextIndex::Kind;
} // namespace

const char *MachineTexts::fileName(Source source)
{
    switch (source) {
    case Source::History:
        return "history.xml";
    case Source::MameInfo:
        return "mameinfo.dat";
    case Source::Commands:
        return "command.dat";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

MachineTexts::MachineTexts(AppState &st, const QString &databaseFile, QObject *parent)
    : QObject(parent), m_st(st), m_databaseFile(databaseFile)
{
}

MachineTexts::~MachineTexts()
{
    // Setting m_stop first lets a running build end early; wait then joins the thread before the
    // members it writes go away.
    m_stop = true;
    wait();
}

void MachineTexts::wait()
{
    // A second call, such as the queued one after an explicit wait, finds m_thread null and does
    // nothing.
    if (m_thread) {
        m_thread->wait();
        buildEnded();
    }
}

bool MachineTexts::anyFile() const
{
    for (const QString &f : m_files)
        if (!f.isEmpty())
            return true;
    return false;
}

void MachineTexts::refresh()
{
    // Without a current MAME the files are forgotten and nothing is built; an existing index is
    // kept as it is.
    if (!m_st.mameIsCurrent) {
        m_files = {};
        return;
    }
    const MameIni ini = MachineDataLookup::userIni(m_st);
    for (int s = 0; s < kSources; ++s)
        m_files[size_t(s)] = MachineDataLookup::found(m_st, ini, m_st.dataFolders, s);
    // The index is created only once some file is found; once it exists, a refresh with no file
    // still compares each source against it.
    if (!anyFile() && !m_index)
        return; // no file: no cache either
    if (!m_index) {
        m_index = std::make_unique<MachineTextIndex>(m_databaseFile);
        // An index that fails to open is kept, so later refreshes neither reopen it nor, at the
        // check below, start a build.
        if (!m_index->isOpen())
            m_failure = m_index->error();
    }
    // A running build is not restarted; changes made meanwhile are caught by a later refresh.
    if (!m_index->isOpen() || m_thread)
        return;
    // One stale source is enough: the worker updates all three.
    for (int s = 0; s < kSources; ++s)
        if (!m_index->isCurrent(Source(s), m_files[size_t(s)])) {
            startBuild();
            return;
        }
}

void MachineTexts::startBuild()
{
    m_stop = false;
    m_percent = 0;
    // Copies, so the worker never reads m_files or m_databaseFile while the main thread refreshes
    // them.
    const std::array<QString, 3> files = m_files;
    const QString db = m_databaseFile;
    // self turns null once this object is destroyed, so queued calls arriving afterwards do
    // nothing.
    QPointer<MachineTexts> self(this);
    m_thread = QThread::create([this, files, db, self] {
        MachineTextIndex index(db);
        index.setStop(&m_stop);
        QString failure = index.isOpen() ? QString() : index.error();
        // Stops at the first failure or as soon as m_stop is set.
        for (int s = 0; s < kSources && failure.isEmpty() && !m_stop; ++s) {
            const Source source = Source(s);
            QMetaObject::invokeMethod(this, [self, source] {
                if (self)
                    self->m_buildingSource = source;
            }, Qt::QueuedConnection);
            int last = -1;
            const bool ok = index.update(source, files[size_t(s)], [&](qint64 done, qint64 total) {
                // Example: 512 of 2048 bytes gives 25; a total of 0 gives 100. Equal values are
                // not posted again, so each source posts at most 101 updates.
                const int p = total > 0 ? int(done * 100 / total) : 100;
                if (p == last)
                    return;
                last = p;
                QMetaObject::invokeMethod(this, [self, p] {
                    // The m_thread check drops progress that arrives after wait already ended the
                    // build.
                    if (self && self->m_thread) {
                        self->m_percent = p;
                        Q_EMIT self->progressed(p);
                    }
                }, Qt::QueuedConnection);
            });
            if (!ok)
                failure = index.error();
        }
        m_threadFailure = failure; // read once the thread is joined
        QMetaObject::invokeMethod(this, [self] {
            if (self)
                self->wait();
        }, Qt::QueuedConnection);
    });
    m_thread->start(QThread::LowPriority);
}

void MachineTexts::buildEnded()
{
    // wait has joined the thread, so it can be deleted here.
    delete m_thread;
    m_thread = nullptr;
    // Set to 100 even when the build failed or was stopped.
    m_percent = 100;
    m_failure = m_threadFailure;
    // A stopped build, as in the destructor, emits no ready.
    if (!m_stop)
        Q_EMIT ready();
}

MachineTextOutcome MachineTexts::outcome(Source source) const
{
    return m_index ? m_index->outcome(source) : MachineTextOutcome();
}

std::array<MachineTexts::Text, 3> MachineTexts::forGame(qint32 n) const
{
    // n is a 1-based index; a clone passes its parent's short name so that missing texts fall back
    // to the parent's.
    if (n < 1 || n > m_st.count())
        return {};
    const tJuego &j = m_st.games[n];
    return forName(j.sIdent, j.isClone() ? j.sClonDe : QString());
}

std::array<MachineTexts::Text, 3> MachineTexts::forName(const QString &name, const QString &parent) const
{
    std::array<Text, 3> out;
    if (!m_index || !m_index->isOpen() || name.isEmpty())
        return out;
    // Each kind is looked up under the name first, then the parent's; the first hit wins, and
    // parent is recorded only when the parent's text is used.
    const auto find = [&](Kind kind, Text &t) {
        for (const QString &n : {name, parent}) {
            if (n.isEmpty())
                continue;
            if (const auto found = m_index->lookup(kind, n)) {
                t.text = found->text;
                t.cut = found->cut;
                if (n != name)
                    t.parent = n;
                return;
            }
        }
    };
    // The order of out follows Part: History, MachineInfo, Commands.
    find(Kind::History, out[0]);
    find(Kind::MachineInfo, out[1]);
    find(Kind::Commands, out[2]);
    return out;
}
