/*
 * Lets a second copy of the program ask the running one to come forward, over a QLocalServer whose
 * name is taken from the lock file. The server reads one line from each connection, answers "ok"
 * when it is kRequest and "?" otherwise, disconnects, and only then runs the callback. ask() is
 * the other end: it connects, sends kRequest and waits for that answer.
 */
#include "BringForward.h"

#include <QLocalServer>
#include <QLocalSocket>

BringForward::BringForward(const QString &name, std::function<void()> onRequest, QObject *parent)
    : QObject(parent), m_server(new QLocalServer(this)), m_onRequest(std::move(onRequest)), m_name(name)
{
    // Restricts the socket to the same user.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *s = m_server->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (!s->canReadLine())
                    return;
                // At most 64 bytes are read, and the line must equal "front\n" exactly, newline
                // included.
                const bool requested = s->readLine(64) == kRequest;
                s->write(requested ? "ok\n" : "?\n");
                s->disconnectFromServer();
                if (requested && m_onRequest)
                    m_onRequest();
            });
        }
    });
}

BringForward::~BringForward()
{
    m_server->close();
}

bool BringForward::listen()
{
    // Removes a socket file left behind so that listen() can take the name.
    QLocalServer::removeServer(m_name);
    return m_server->listen(m_name);
}

bool BringForward::ask(const QString &name, int waitMs)
{
    QLocalSocket s;
    s.connectToServer(name);
    // Each wait gets its own waitMs, so the whole exchange can take up to three times that.
    if (!s.waitForConnected(waitMs))
        return false;
    s.write(kRequest);
    if (!s.waitForBytesWritten(waitMs))
        return false;
    // The answer says the first copy read the request (not a stale socket).
    while (!s.canReadLine())
        if (!s.waitForReadyRead(waitMs))
            return false;
    return s.readLine(64) == "ok\n";
}

QString BringForward::nameFor(const QString &lockFile)
{
    return lockFile + QStringLiteral(".front");
}
