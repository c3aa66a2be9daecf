// The answer of the online catalogue (TAmazonWebService): a peer on
// 127.0.0.1 answers the catalogue's request, and the answer is read into
// items, their prices, units, pictures and reviews, and written again as
// indented XML. An input whose first byte is even is the body of a "200 OK"
// answer; odd, the bytes after it are the whole answer of the server, status
// line and headers included (redirects, sizes, cut answers). Any address a
// redirect sends to that is not the peer goes through a proxy that refuses at
// once (127.0.0.1, port 9), so nothing leaves the computer.
// Reaches: TLookupTransport TAmazonWebService TAmazonAnswer TXmlNode TAmazonItems TAmazonCurrency
#include "support/TFuzzEnvironment.h"

#include "lookup/TAmazonWebService.h"

#include <QEventLoop>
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

// Answers every request with the current answer, then closes the connection.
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
    TFuzzEnvironment::instance();
    static Peer *peer = [] {
        QNetworkProxyFactory::setApplicationProxyFactory(new LoopbackOnly);
        return new Peer;
    }();
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    if (data[0] % 2 == 0)
        peer->answer = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: "
                       + QByteArray::number(bytes.size()) + "\r\n\r\n" + bytes;
    else
        peer->answer = bytes;

    TAmazonWebService service;
    service.setSpacingMs(0);
    // The primary alone: libcurl would not go through the loopback-only proxy.
    service.setTransports(new TQtLookupTransport, nullptr);
    service.setEndpoint(TWebSite::FR, QStringLiteral("http://127.0.0.1:%1").arg(peer->serverPort()));
    service.setKeys(QStringLiteral("AK"), QStringLiteral("SK"));
    TLookupTransport::Limits limits;
    limits.silenceMs = 1000;
    limits.maxBytes = 1024 * 1024;
    service.primaryTransport()->setLimits(limits);
    QEventLoop loop;
    QObject::connect(&service, &TLookupSource::finished, &loop, &QEventLoop::quit);
    service.LookupByCode(QStringLiteral("2070612759"), TIdType::ISBN);
    loop.exec();
    QList<TAmazonBook> books;
    service.GetItems(books);
    for (const TAmazonBook &b : books) {
        (void)b.DimensionsText();
        (void)b.MainCostText();
        (void)b.LengthUnitSymbol();
        (void)b.WeightUnitSymbol();
    }
    (void)service.formattedXml();
    return 0;
}
