#include "TSingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

TSingleInstance::TSingleInstance(const QString &key, QObject *parent)
    : QObject(parent)
    , m_key(key)
{
}

TSingleInstance::~TSingleInstance() = default;

QString TSingleInstance::runtimeFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && QDir(xdg).exists())
        return xdg;
    const QString own = QDir::tempPath() + QStringLiteral("/tomary-") + QString::number(getuid());
    QDir().mkpath(own);
    QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return own;
}

QString TSingleInstance::lockPath() const
{
    return runtimeFolder() + QStringLiteral("/tomary-") + m_key + QStringLiteral(".lock");
}

QString TSingleInstance::socketPath() const
{
    return runtimeFolder() + QStringLiteral("/tomary-") + m_key + QStringLiteral(".socket");
}

bool TSingleInstance::acquire()
{
    if (m_primary)
        return true;
    m_lock = std::make_unique<QLockFile>(lockPath());
    // A lock left by a process that died is taken over by QLockFile itself.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return false;
    }
    m_primary = true;
    // We hold the lock, so any socket file left behind is stale.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server->listen(socketPath()))
        connect(m_server, &QLocalServer::newConnection, this, &TSingleInstance::readConnection);
    return true;
}

void TSingleInstance::readConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // One path per line, UTF-8; a peer may send several. Everything is
            // read before anyone is told: opening a database may run a nested
            // event loop in which the socket goes away.
            QStringList paths;
            while (socket->canReadLine()) {
                const QString path = QString::fromUtf8(socket->readLine()).trimmed();
                if (!path.isEmpty())
                    paths << path;
            }
            for (const QString &path : std::as_const(paths))
                Q_EMIT pathReceived(path);
        });
    }
}

bool TSingleInstance::sendPath(const QString &path, int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(path.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}
