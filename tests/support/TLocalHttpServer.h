#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslServer>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <memory>

class QTcpSocket;

// An HTTP server on 127.0.0.1 for tests: each request's path (also when it is
// asked as a proxy, with the whole address) goes to the handler, which
// writes whatever answer the test needs on the socket, or nothing (a stall).
// listenTls() serves https instead, with a certificate of 127.0.0.1 signed by
// an authority that only the tests trust (tests/data/tls, testAuthority()).
class TLocalHttpServer : public QObject
{
public:
    using Handler = std::function<void(const QByteArray &path, QTcpSocket *socket)>;

    explicit TLocalHttpServer(Handler handler);
    bool listen();
    bool listenTls();
    QUrl url(const char *path) const;
    quint16 port() const { return m_server ? m_server->serverPort() : 0; }
    // The authority to trust for listenTls().
    static QList<QSslCertificate> testAuthority();
    int requests() const { return m_requests; }
    // The request line and headers of the last request.
    QByteArray lastHead() const { return m_lastHead; }

    // A whole answer: status line, type, length and body.
    static QByteArray answer(const char *status, const char *type, const QByteArray &body,
                             const QByteArray &extraHeaders = {});

private:
    void read(QTcpSocket *socket);

    Handler m_handler;
    void accept();

    std::unique_ptr<QTcpServer> m_server; // a QSslServer after listenTls()
    bool m_tls = false;
    QHash<QTcpSocket *, QByteArray> m_pending;
    int m_requests = 0;
    QByteArray m_lastHead;
};
