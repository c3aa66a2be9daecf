#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

// An HTTP proxy on 127.0.0.1 for tests that speaks CONNECT only, the way
// https goes through a proxy: each tunnel it opens (to 127.0.0.1 alone) is
// counted with its target. It can ask for a user and password (Basic, a
// 407 challenge first), or refuse every tunnel (403).
class TConnectProxy : public QObject
{
public:
    TConnectProxy();
    bool listen();
    quint16 port() const { return m_server.serverPort(); }

    void requireCredentials(const QByteArray &user, const QByteArray &password);
    void refuseAll() { m_refuse = true; }

    // "host:port" of every tunnel opened, in order.
    const QList<QByteArray> &tunnels() const { return m_tunnels; }
    // The credentials given with the accepted tunnels ("user:password").
    const QList<QByteArray> &credentialsSeen() const { return m_credentialsSeen; }

private:
    void accept();
    void readHead(QTcpSocket *client);

    QTcpServer m_server;
    QByteArray m_credentials; // "user:password"; empty: none asked
    bool m_refuse = false;
    QList<QByteArray> m_tunnels;
    QList<QByteArray> m_credentialsSeen;
};
