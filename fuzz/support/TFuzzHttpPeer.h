#pragma once

// A web server on 127.0.0.1 for the targets that read a web answer: every
// request gets the current answer, then the connection closes. Installing
// TFuzzLoopbackOnly sends any other address through a proxy that refuses at
// once (127.0.0.1, port 9), so nothing leaves the computer.

#include <QHash>
#include <QNetworkProxyFactory>
#include <QTcpServer>
#include <QTcpSocket>

class TFuzzLoopbackOnly : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        if (query.peerHostName() == u"127.0.0.1")
            return {QNetworkProxy::NoProxy};
        return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9)};
    }
};

class TFuzzHttpPeer : public QTcpServer
{
public:
    TFuzzHttpPeer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_request[socket] += socket->readAll();
                    if (!m_request[socket].contains("\r\n\r\n"))
                        return;
                    m_request.remove(socket);
                    socket->write(answer);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                    m_request.remove(socket);
                    socket->deleteLater();
                });
            }
        });
    }

    // Started once per process, with the loopback-only proxy installed.
    static TFuzzHttpPeer &instance()
    {
        static TFuzzHttpPeer *peer = [] {
            QNetworkProxyFactory::setApplicationProxyFactory(new TFuzzLoopbackOnly);
            return new TFuzzHttpPeer;
        }();
        return *peer;
    }

    QByteArray answer;

private:
    QHash<QTcpSocket *, QByteArray> m_request;
};
