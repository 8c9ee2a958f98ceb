#include "BringForward.h"

#include <QLocalServer>
#include <QLocalSocket>

BringForward::BringForward(const QString &nombre, std::function<void()> onRequest, QObject *parent)
    : QObject(parent), m_servidor(new QLocalServer(this)), m_alPedir(std::move(onRequest)), m_name(nombre)
{
    m_servidor->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_servidor, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *s = m_servidor->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (!s->canReadLine())
                    return;
                const bool pedido = s->readLine(64) == kPeticion;
                s->write(pedido ? "ok\n" : "?\n");
                s->disconnectFromServer();
                if (pedido && m_alPedir)
                    m_alPedir();
            });
        }
    });
}

BringForward::~BringForward()
{
    m_servidor->close();
}

bool BringForward::listen()
{
    QLocalServer::removeServer(m_name);
    return m_servidor->listen(m_name);
}

bool BringForward::ask(const QString &nombre, int esperaMs)
{
    QLocalSocket s;
    s.connectToServer(nombre);
    if (!s.waitForConnected(esperaMs))
        return false;
    s.write(kPeticion);
    if (!s.waitForBytesWritten(esperaMs))
        return false;
    // The answer says the first copy read the request (not a stale socket).
    while (!s.canReadLine())
        if (!s.waitForReadyRead(esperaMs))
            return false;
    return s.readLine(64) == "ok\n";
}

QString BringForward::nameFor(const QString &archivoBloqueo)
{
    return archivoBloqueo + QStringLiteral(".front");
}
