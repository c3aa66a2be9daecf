// The answer of the online catalogue (TAmazonWebService): a peer on
// 127.0.0.1 answers the catalogue's request, and the answer is read into
// items, their prices, units, pictures and reviews, and written again as
// indented XML. An input whose first byte is even is the body of a "200 OK"
// answer; odd, the bytes after it are the whole answer of the server, status
// line and headers included (redirects, sizes, cut answers). Any address a
// redirect sends to that is not the peer goes through a proxy that refuses at
// once (127.0.0.1, port 9), so nothing leaves the computer. One service
// answers every input, as the lookup window's source does every lookup.
// Reaches: TLookupTransport TAmazonWebService TAmazonAnswer TXmlNode TAmazonItems TAmazonCurrency
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzHttpPeer.h"

#include "lookup/TAmazonWebService.h"

#include <QEventLoop>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment::instance();
    TFuzzHttpPeer *peer = &TFuzzHttpPeer::instance();
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    if (data[0] % 2 == 0)
        peer->answer = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: "
                       + QByteArray::number(bytes.size()) + "\r\n\r\n" + bytes;
    else
        peer->answer = bytes;

    // One service for the process, as the lookup window keeps its source for
    // every lookup it makes: its transport's network access (and the thread
    // behind it) is set up once, not at each input.
    static TAmazonWebService *shared = [peer] {
        auto *s = new TAmazonWebService;
        s->setSpacingMs(0);
        // The primary alone: libcurl would not go through the loopback-only proxy.
        s->setTransports(new TQtLookupTransport, nullptr);
        s->setEndpoint(TWebSite::FR, QStringLiteral("http://127.0.0.1:%1").arg(peer->serverPort()));
        s->setKeys(QStringLiteral("AK"), QStringLiteral("SK"));
        TLookupTransport::Limits limits;
        limits.silenceMs = 1000;
        limits.maxBytes = 1024 * 1024;
        s->primaryTransport()->setLimits(limits);
        return s;
    }();
    TAmazonWebService &service = *shared;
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
