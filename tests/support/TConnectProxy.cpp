/*
 * A local HTTP proxy for tests that accepts only CONNECT requests and tunnels them to a port on
 * the loopback address. Each client socket keeps its partial request head in a dynamic property
 * until the blank line arrives. readHead then checks the method, the m_refuse switch and any Basic
 * credentials set by requireCredentials, and records each opened tunnel's target and the
 * credentials it was given. Once a tunnel starts, the client's readyRead is moved from readHead to
 * a byte relay with an upstream socket the client owns.
 */
#include "TConnectProxy.h"

#include <QHostAddress>
#include <QTcpSocket>

TConnectProxy::TConnectProxy()
{
    connect(&m_server, &QTcpServer::newConnection, this, &TConnectProxy::accept);
}

bool TConnectProxy::listen()
{
    return m_server.listen(QHostAddress::LocalHost);
}

void TConnectProxy::requireCredentials(const QByteArray &user, const QByteArray &password)
{
    m_credentials = user + ':' + password;
}

void TConnectProxy::accept()
{
    // Drains every pending connection; each socket is parented to the proxy and deleted once it
    // disconnects.
    while (QTcpSocket *client = m_server.nextPendingConnection()) {
        client->setParent(this);
        client->setProperty("head", QByteArray());
        connect(client, &QTcpSocket::readyRead, this, [this, client] { readHead(client); });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    }
}

void TConnectProxy::readHead(QTcpSocket *client)
{
    if (client->property("tunnel").toBool())
        return; // the relay has its own connection
    // Bytes are accumulated across readyRead calls until the "\r\n\r\n" ending the head is seen.
    QByteArray head = client->property("head").toByteArray() + client->readAll();
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        client->setProperty("head", head);
        return;
    }
    // Bytes after the blank line already belong to the tunnel and are sent upstream once it
    // connects.
    const QByteArray rest = head.mid(end + 4);
    head.truncate(end);
    client->setProperty("head", QByteArray());
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
    const auto answer = [client](const QByteArray &status, const QByteArray &headers = {}) {
        client->write("HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: 0\r\n\r\n");
    };
    if (request.size() != 3 || request.at(0) != "CONNECT") {
        answer("405 Method Not Allowed");
        client->disconnectFromHost();
        return;
    }
    if (m_refuse) {
        answer("403 Forbidden", "Connection: close\r\n");
        client->disconnectFromHost();
        return;
    }
    QByteArray given;
    for (const QByteArray &line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.toLower().startsWith("proxy-authorization:")) {
            // mid(20) skips the 20 characters of "proxy-authorization:", so "Proxy-Authorization:
            // Basic <token>" splits into "Basic" and the token.
            const QList<QByteArray> parts = trimmed.mid(20).trimmed().split(' ');
            if (parts.size() == 2 && parts.at(0).toLower() == "basic")
                given = QByteArray::fromBase64(parts.at(1));
        }
    }
    // An empty m_credentials means no check. The 407 keeps the connection open, and the head
    // property is already cleared, so a retried request is parsed afresh.
    if (!m_credentials.isEmpty() && given != m_credentials) {
        answer("407 Proxy Authentication Required", "Proxy-Authenticate: Basic realm=\"test\"\r\n");
        return; // the client may ask again on the same connection
    }
    const QByteArray target = request.at(1);
    const qsizetype colon = target.lastIndexOf(':');
    const QByteArray host = target.left(colon);
    bool portOk = false;
    const quint16 port = target.mid(colon + 1).toUShort(&portOk);
    if (colon < 0 || !portOk || (host != "127.0.0.1" && host != "localhost")) {
        answer("403 Forbidden", "Connection: close\r\n");
        client->disconnectFromHost();
        return;
    }
    m_tunnels.append(target);
    m_credentialsSeen.append(given);
    client->setProperty("tunnel", true);
    auto *upstream = new QTcpSocket(client);
    // Stops readHead on this socket; the tunnel property also guards any call already queued.
    disconnect(client, &QTcpSocket::readyRead, this, nullptr);
    connect(upstream, &QTcpSocket::connected, client, [client, upstream, rest] {
        client->write("HTTP/1.1 200 Connection established\r\n\r\n");
        if (!rest.isEmpty())
            upstream->write(rest);
        connect(client, &QTcpSocket::readyRead, upstream, [client, upstream] { upstream->write(client->readAll()); });
        connect(upstream, &QTcpSocket::readyRead, client, [client, upstream] { client->write(upstream->readAll()); });
        connect(upstream, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
        connect(client, &QTcpSocket::disconnected, upstream, [upstream] { upstream->disconnectFromHost(); });
        // Forwards client bytes that arrived while the upstream was still connecting.
        if (client->bytesAvailable() > 0)
            upstream->write(client->readAll());
    });
    // Sends a 502 only when the upstream never connected and the client is still there; the
    // answered flag keeps it to one reply.
    connect(upstream, &QTcpSocket::errorOccurred, client, [client, upstream](QAbstractSocket::SocketError) {
        if (upstream->state() != QAbstractSocket::ConnectedState && client->state() == QAbstractSocket::ConnectedState
            && !client->property("answered").toBool()) {
            client->setProperty("answered", true);
            client->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            client->disconnectFromHost();
        }
    });
    upstream->connectToHost(QHostAddress::LocalHost, port);
}
