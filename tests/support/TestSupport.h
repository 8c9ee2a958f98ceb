#pragma once

#include "Messenger.h"
#include "ProgressSink.h"

#include <QList>
#include <QString>
#include <QStringList>

// Recording fakes for the seams of the lowest layer and helpers, shared by the tests
// (RecordingStarter.h and RecordingViewer.h hold the fakes of the higher seams).

class RecordingMessenger : public Messenger
{
public:
    struct Message {
        QString text, title;
        Buttons buttons;
        bool question;
        Answer defaultButton;
        bool noWait = false; // shown through warn()
    };
    RecordingMessenger() = default;
    RecordingMessenger(const RecordingMessenger &) = delete;
    RecordingMessenger &operator=(const RecordingMessenger &) = delete;
    // Answers queued and never asked for fail the running test.
    ~RecordingMessenger() override;
    // A message with only OK is answered OK. A question (a choice of
    // buttons) takes the next queued answer; with none queued, or one that
    // is not among its buttons, the test fails and the question gets its
    // default button.
    Answer display(const QString &text, const QString &title, Buttons buttons, bool question,
                      Answer defaultButton) override;
    void warn(const QString &text, const QString &title) override
    {
        messages.append({text, title, Buttons::Ok, false, Answer::Ok, true});
    }
    // The user's answer to the next question, queued before the action that asks it.
    void setNextAnswer(Answer r) { m_answers.append(r); }
    // Queued answers no question has taken yet.
    int answersLeft() const { return int(m_answers.size()); }
    QList<Message> messages;

private:
    QList<Answer> m_answers;
};

class RecordingProgress : public ProgressSink
{
public:
    void setInfo(const QString &t) override { info = t; infos << t; }
    void setN1(const QString &t) override { n1 = t; n1s << t; }
    void setN2(const QString &t) override { n2 = t; n2s << t; }
    void pump() override { ++pumps; }
    QString info, n1, n2;
    QStringList infos, n1s, n2s;
    int pumps = 0;
};

class AppState;

namespace TestSupport {
// Puts a fresh record with these identity fields at catalogue index i.
void putGame(AppState &st, int i, const QString &ident, const QString &name, qint16 exists,
              qint16 group = 1, const QString &parent = QString());
// Points the settings store (and the runtime directory, where saves lock
// their files) at a temporary place for the whole test program.
void isolateSettings();
QByteArray readFile(const QString &path);

// Fails the test function running now, from code it called (a fake, a
// helper), which cannot return from the test itself; the test goes on.
// Outside any test function the failure is only logged.
void failRunningTest(const QString &what);

// Lets every event already due be handled, and what those cause, until a
// round delivers none: then whatever was coming has come. False when the
// events never ran dry (something keeps posting), which a test treats as a
// failure. Timers not yet due are not waited for.
bool processEventsUntilIdle();
void writeFile(const QString &path, const QByteArray &content);

// A small file system of its own (tmpfs) mounted on an empty directory, seen
// by this thread only and gone when the process ends. Needs the right to
// mount (root); otherwise the reason, for QSKIP.
QString mountDisk(const QString &dir, int kib);
void unmountDisk(const QString &dir);
// Fills the file system that holds dir until at most `freeSlots` bytes are left.
void fillDisk(const QString &dir, qint64 freeSlots);

// While alive, files written by this process cannot grow beyond `bytes`:
// writes past it fail ("File too large") as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    quint64 m_before[2];
};

// While alive, the file at `path` exists and can be written but not read by
// this process, also when it runs as root (the capabilities that pass over
// file permissions are put aside, and given back at the end).
class NoRead
{
public:
    explicit NoRead(const QString &path);
    ~NoRead();
    NoRead(const NoRead &) = delete;
    NoRead &operator=(const NoRead &) = delete;

private:
    QString m_path;
    quint32 m_effective[2] = {0, 0};
    bool m_capabilities = false;
};
// While alive, the directory `dir` can be read and entered but nothing can
// be made or replaced in it by this process, also as root (as NoRead);
// files already in it keep their own permissions.
class NoWrite
{
public:
    explicit NoWrite(const QString &dir);
    ~NoWrite();
    NoWrite(const NoWrite &) = delete;
    NoWrite &operator=(const NoWrite &) = delete;

private:
    QString m_dir;
    quint32 m_effective[2] = {0, 0};
    bool m_capabilities = false;
};
} // namespace TestSupport
