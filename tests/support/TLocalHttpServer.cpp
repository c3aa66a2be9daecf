#include "TLocalHttpServer.h"

#include <QTcpSocket>

TLocalHttpServer::TLocalHttpServer(Handler handler)
    : m_handler(std::move(handler))
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_pending.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

bool TLocalHttpServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost);
}

QUrl TLocalHttpServer::url(const char *path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(path)));
}

QByteArray TLocalHttpServer::answer(const char *status, const char *type, const QByteArray &body,
                                    const QByteArray &extraHeaders)
{
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: " + type + "\r\n" + extraHeaders
           + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

void TLocalHttpServer::read(QTcpSocket *socket)
{
    QByteArray &request = m_pending[socket];
    request += socket->readAll();
    const qsizetype end = request.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    ++m_requests;
    m_lastHead = request.left(end);
    QByteArray path = request.left(end).split(' ').value(1);
    request.remove(0, end + 4);
    if (path.startsWith("http://")) // asked as a proxy
        path = path.mid(path.indexOf('/', 7));
    m_handler(path, socket);
}
