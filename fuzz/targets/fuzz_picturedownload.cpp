// The web answer of a picture download (TPictureDownload): the input is the
// whole answer of the server, status line, headers and body, as a peer on
// 127.0.0.1 sends it to the download of a book's picture, redirects
// included. Any address the answer sends to that is not the peer goes
// through a proxy that refuses at once (127.0.0.1, port 9), so nothing
// leaves the computer.
// Reaches: TPictureDownload
#include "support/TFuzzEnvironment.h"

#include "editing/TPictureDownload.h"

#include <QNetworkProxyFactory>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

class LoopbackOnly : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        if (query.peerHostName() == u"127.0.0.1")
            return {QNetworkProxy::NoProxy};
        return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9)};
    }
};

// Answers every request with the current input, then closes the connection.
class Peer : public QTcpServer
{
public:
    Peer()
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

    QByteArray answer;

private:
    QHash<QTcpSocket *, QByteArray> m_request;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    static Peer *peer = [] {
        QNetworkProxyFactory::setApplicationProxyFactory(new LoopbackOnly);
        return new Peer;
    }();
    const QString folder = environment.freshProgramFolder();
    peer->answer = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));

    TPictureDownload download;
    TPictureDownload::Limits limits;
    limits.timeoutMs = 1000;
    limits.maxBytes = 1024 * 1024;
    download.setLimits(limits);
    const QUrl address(QStringLiteral("http://127.0.0.1:%1/couverture.jpg").arg(peer->serverPort()));
    download.run(address, folder + QStringLiteral("/couverture.jpg"));
    return 0;
}
