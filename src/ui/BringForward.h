#pragma once

#include <QObject>
#include <functional>

class QLocalServer;

// A running copy listens beside its start directory's lock; a second copy
// started in the same directory asks it to come forward instead of
// leaving the user before a window that has not the keyboard.
class BringForward : public QObject
{
public:
    // onRequest runs, from the event loop, for every request.
    BringForward(const QString &name, std::function<void()> onRequest, QObject *parent = nullptr);
    ~BringForward() override;
    // Starts listening; only the lock's holder calls it, so that a socket
    // left by a copy that crashed is replaced. False when that failed.
    bool listen();

    // The second copy's side: true once the first copy has the request.
    static bool ask(const QString &name, int waitMs = 3000);
    // The name used for the start directory whose lock is at lockFile.
    static QString nameFor(const QString &lockFile);

    static constexpr char kRequest[] = "front\n";

private:
    QLocalServer *m_server;
    std::function<void()> m_onRequest;
    QString m_name;
};
