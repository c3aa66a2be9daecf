#include "TSingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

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
        connect(m_server, &QLocalServer::newConnection, this, &TSingleInstance::acceptConnections);
    return true;
}

void TSingleInstance::acceptConnections()
{
    // A message is the whole of what a peer sends before it disconnects: one
    // path per line, UTF-8. Nothing is handed on while the socket code runs;
    // each socket owns its buffer and is only ever deleted later.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            QByteArray message = socket->property("message").toByteArray();
            message += socket->readAll();
            // Paths are short: a peer that sends more is not one of ours.
            if (message.size() > MaxMessageBytes) {
                message.clear();
                socket->setProperty("finished", true);
                socket->abort();
                socket->deleteLater();
            }
            socket->setProperty("message", message);
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { finishConnection(socket); });
        connect(socket, &QLocalSocket::errorOccurred, this, [this, socket](QLocalSocket::LocalSocketError error) {
            // The end of the peer is the normal end of a message.
            if (error != QLocalSocket::PeerClosedError)
                socket->abort();
            finishConnection(socket);
        });
        // The socket's own timer: it goes with the socket, instead of
        // outliving a connection that ended in time.
        auto *timeout = new QTimer(socket);
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, socket, [socket] {
            // Whatever came is incomplete: dropped without being handed on.
            socket->setProperty("message", QByteArray());
            socket->setProperty("finished", true);
            socket->abort();
            socket->deleteLater();
        });
        timeout->start(ConnectionTimeoutMs);
        if (socket->state() != QLocalSocket::ConnectedState)
            finishConnection(socket); // the peer was quicker than us
    }
}

void TSingleInstance::finishConnection(QLocalSocket *socket)
{
    if (socket->property("finished").toBool())
        return;
    socket->setProperty("finished", true);
    QByteArray message = socket->property("message").toByteArray();
    if (socket->bytesAvailable() > 0)
        message += socket->readAll();
    socket->setProperty("message", QByteArray());
    socket->deleteLater();
    // Only whole lines count: what follows the last newline was cut short.
    message.truncate(message.lastIndexOf('\n') + 1);
    bool added = false;
    for (const QByteArray &line : message.split('\n')) {
        const QString path = QString::fromUtf8(line).trimmed();
        if (!path.isEmpty()) {
            m_pending << path;
            added = true;
        }
    }
    if (added && !m_delivering && !m_deliveryQueued) {
        m_deliveryQueued = true;
        QMetaObject::invokeMethod(this, &TSingleInstance::deliverPending, Qt::QueuedConnection);
    }
}

void TSingleInstance::deliverPending()
{
    m_deliveryQueued = false;
    if (m_delivering)
        return; // the running delivery goes on with the rest
    m_delivering = true;
    while (!m_pending.isEmpty()) {
        const QString path = m_pending.takeFirst();
        Q_EMIT pathReceived(path);
    }
    m_delivering = false;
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
