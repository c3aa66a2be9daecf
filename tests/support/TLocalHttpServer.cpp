#include "TLocalHttpServer.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpSocket>

namespace {

// A missing or unreadable file stops the whole test program through qFatal, so a server never
// starts without its certificate or key.
QByteArray readTlsFile(const char *name)
{
    QFile file(QStringLiteral(TOMARY_TEST_DATA "/tls/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the test certificate %s", name);
    return file.readAll();
}

} // namespace

TLocalHttpServer::TLocalHttpServer(Handler handler)
    : m_handler(std::move(handler))
{
}

void TLocalHttpServer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // With the server as parent, a socket still open goes when the server goes.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

bool TLocalHttpServer::listen()
{
    m_server = std::make_unique<QTcpServer>();
    connect(m_server.get(), &QTcpServer::newConnection, this, &TLocalHttpServer::accept);
    return m_server->listen(QHostAddress::LocalHost);
}

QList<QSslCertificate> TLocalHttpServer::testAuthority()
{
    return QSslCertificate::fromData(readTlsFile("ca.crt"), QSsl::Pem);
}

bool TLocalHttpServer::listenTls()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(readTlsFile("server.crt"), QSsl::Pem));
    tls.setPrivateKey(QSslKey(readTlsFile("server.key"), QSsl::Rsa, QSsl::Pem));
    // Clients are not asked for a certificate of their own.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(tls);
    m_tls = true;
    // Connections are handed over once their handshake is done.
    connect(server.get(), &QTcpServer::pendingConnectionAvailable, this, &TLocalHttpServer::accept);
    m_server = std::move(server);
    return m_server->listen(QHostAddress::LocalHost);
}

QUrl TLocalHttpServer::url(const char *path) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(port())
                    .arg(QLatin1String(path)));
}

QByteArray TLocalHttpServer::answer(const char *status, const char *type, const QByteArray &body,
                                    const QByteArray &extraHeaders)
{
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: " + type + "\r\n" + extraHeaders
           + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

void TLocalHttpServer::read(QTcpSocket *socket)
{
    // operator[] makes an empty buffer on a socket's first read. Bytes after the blank line stay
    // in the buffer for later. For example, "GET /a HTTP/1.1\r\nHost: x\r\n\r\n" gives the head up
    // to the blank line and the path "/a".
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
