/*
 * Runs TPictureDownload against a local server whose answers depend on the requested path. For
 * each case it checks the outcome, how many requests reached the server, and that the target
 * folder ends up holding only a complete picture or its old file. Other slots cover cancelling
 * from a progress signal, addresses refused before any request, a TLS server with a self-signed
 * certificate, and a proxy taken from TConfiguration. The request count is shared across rows, so
 * each check measures a difference from the count taken before the run.
 */
#include "core/TConfiguration.h"
#include "core/TPictureDownload.h"
#include "support/TLocalHttpServer.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The body served as a picture: 11 fixed bytes and 200 filler bytes, 211 in all. The stall, big
// and cut answers size themselves from it.
const QByteArray jpeg = QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + QByteArray(200, 'j');

// Builds the status line, Content-Type, any extra header lines and, when length is not negative,
// Content-Length; the final blank line ends the header. With length 0 and a Location line, it
// makes a redirect with no body.
QByteArray head(const char *status, const char *type, qint64 length, const QByteArray &extra = {})
{
    QByteArray h = QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: " + type + "\r\n" + extra;
    if (length >= 0)
        h += "Content-Length: " + QByteArray::number(length) + "\r\n";
    return h + "\r\n";
}

// The canned answers, by path.
void answer(const QByteArray &path, QTcpSocket *socket)
{
    if (path == "/good.jpg") {
        // The whole 211 bytes, with their exact length.
        socket->write(head("200 OK", "image/jpeg", jpeg.size()) + jpeg);
    } else if (path == "/moved.jpg") {
        // A relative Location leads to a second request, so this row counts 2.
        socket->write(head("301 Moved", "text/html", 0, "Location: /good.jpg\r\n"));
    } else if (path == "/missing.jpg") {
        // A 404 must fail and leave any old file in place.
        socket->write(TLocalHttpServer::answer("404 Not Found", "text/html", "<html>not found</html>"));
    } else if (path == "/page.jpg") {
        // Status 200 with an HTML page must still fail for a picture.
        socket->write(
            TLocalHttpServer::answer("200 OK", "text/html", "<html><body>a page, not a picture</body></html>"));
    } else if (path == "/to-file.jpg") {
        // A redirect to a file: address must be refused without a second request.
        socket->write(head("302 Found", "text/html", 0, "Location: file:///etc/hostname\r\n"));
    } else if (path == "/loop.jpg") {
        // Redirects to itself, so only the redirect limit can end the download.
        socket->write(head("302 Found", "text/html", 0, "Location: /loop.jpg\r\n"));
    } else if (path == "/stall.jpg" || path == "/slow.jpg") {
        // Part of the answer, then silence with the connection open.
        socket->write(head("200 OK", "image/jpeg", jpeg.size() * 4) + jpeg);
    } else if (path == "/big.jpg") {
        // Declares and sends 5000 bytes, over the 4000-byte cap that outcomes sets.
        socket->write(head("200 OK", "image/jpeg", 5000) + jpeg + QByteArray(5000 - jpeg.size(), 'x'));
    } else if (path == "/big-unsized.jpg") {
        // No length: the answer ends when the connection closes.
        socket->write(QByteArray("HTTP/1.0 200 OK\r\nContent-Type: image/jpeg\r\n\r\n") + jpeg
                      + QByteArray(5000, 'x'));
        // Closing is the only end marker for an HTTP/1.0 answer with no length.
        socket->disconnectFromHost();
    } else if (path == "/cut.jpg") {
        // Declares 422 bytes, sends 211, then closes, so the body ends short of its length.
        socket->write(head("200 OK", "image/jpeg", jpeg.size() * 2) + jpeg);
        socket->disconnectFromHost();
    } else {
        // Any other path gets a 500.
        socket->write(head("500 Error", "text/plain", 0));
    }
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

} // namespace

// Lets Outcome be a data column and be read back by QFETCH.
Q_DECLARE_METATYPE(TPictureDownload::Outcome)

// Downloads against a server the test runs itself on 127.0.0.1: only a whole
// picture ever reaches the folder, whatever goes wrong.
class TestPictureDownload : public QObject
{
    Q_OBJECT

    TLocalHttpServer m_server{&answer};

private Q_SLOTS:
    // The server must be listening before any row asks it for a URL.
    void initTestCase() { QVERIFY(m_server.listen()); }

    void outcomes_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<TPictureDownload::Outcome>("outcome");
        QTest::addColumn<int>("requests");
        using O = TPictureDownload::Outcome;
        QTest::newRow("good jpeg") << QByteArray("/good.jpg") << false << O::Done << 1;
        // An existing file is replaced only by a whole picture.
        QTest::newRow("good jpeg over an existing file") << QByteArray("/good.jpg") << true << O::Done << 1;
        QTest::newRow("one redirect") << QByteArray("/moved.jpg") << false << O::Done << 2;
        QTest::newRow("redirect to a file") << QByteArray("/to-file.jpg") << true << O::Failed << 1;
        QTest::newRow("404") << QByteArray("/missing.jpg") << true << O::Failed << 1;
        QTest::newRow("html for an image") << QByteArray("/page.jpg") << true << O::Failed << 1;
        // The limit is 3 redirects: the first request and three more.
        QTest::newRow("redirect loop") << QByteArray("/loop.jpg") << true << O::Failed << 4;
        QTest::newRow("stalled answer") << QByteArray("/stall.jpg") << true << O::Failed << 1;
        QTest::newRow("larger than the cap") << QByteArray("/big.jpg") << true << O::Failed << 1;
        // No file existed before, and none may be created.
        QTest::newRow("larger, no length") << QByteArray("/big-unsized.jpg") << false << O::Failed << 1;
        // 0: not counted; the network layer may ask again when a connection it
        // kept open closes early.
        QTest::newRow("cut short") << QByteArray("/cut.jpg") << true << O::Failed << 0;
    }
    void outcomes()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, existing);
        QFETCH(TPictureDownload::Outcome, outcome);
        QFETCH(int, requests);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("cover.jpg"));
        if (existing) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("OLD");
        }
        TPictureDownload download;
        // A short silence only where the silence is what is tested; a server
        // slowed down by the sanitizers gets its time everywhere else.
        download.setLimits({path == "/stall.jpg" ? 1500 : 30000, 4000, 3});
        const int before = m_server.requests();
        const auto result = download.run(m_server.url(path.constData()), target);
        // When the outcome differs, the download's failure text is printed.
        QVERIFY2(result == outcome, qPrintable(download.failure()));
        // Rows with 0 skip the count.
        if (requests > 0)
            QCOMPARE(m_server.requests() - before, requests);
        if (outcome == TPictureDownload::Outcome::Done)
            QCOMPARE(readFile(target), jpeg);
        else
            QCOMPARE(readFile(target), existing ? QByteArray("OLD") : QByteArray("<none>"));
        // Nothing else is left in the folder: no partial file.
        const bool kept = existing || outcome == TPictureDownload::Outcome::Done;
        // One file remains when the old one was kept or the download finished, otherwise none; no
        // temporary file may be left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), kept ? 1 : 0);
    }

    void cancelled()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("cover.jpg"));
        TPictureDownload download;
        // A 60-second limit and a 1 MiB cap, so only the cancel can end this download.
        download.setLimits({60000, 1 << 20, 3});
        QSignalSpy progress(&download, &TPictureDownload::progress);
        // Runs on each progress signal. The total must be the declared 844 bytes, and the download
        // is cancelled as soon as any bytes have arrived.
        connect(&download, &TPictureDownload::progress, &download, [&download](qint64 received, qint64 total) {
            QVERIFY(total == 4 * jpeg.size());
            if (received > 0)
                download.cancel();
        });
        QCOMPARE(download.run(m_server.url("/slow.jpg"), target), TPictureDownload::Outcome::Cancelled);
        QVERIFY(progress.count() >= 1);
        // The folder must be entirely empty, hidden entries included.
        QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    void refusedAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("file scheme") << "file:///etc/hostname";
        // Without a scheme, QUrl takes the text as a relative address.
        QTest::newRow("no scheme") << "www.example.org/a.jpg";
        QTest::newRow("empty") << "";
    }
    void refusedAddresses()
    {
        QFETCH(QString, address);
        QTemporaryDir dir;
        const int before = m_server.requests();
        TPictureDownload download;
        QCOMPARE(download.run(QUrl(address), dir.filePath(QStringLiteral("a.jpg"))),
                 TPictureDownload::Outcome::Failed);
        // The unchanged count shows the address was refused before any request reached the server.
        QCOMPARE(m_server.requests(), before);
        QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // A server whose certificate no one vouches for is refused: the picture
    // never arrives, whatever it answers.
    void untrustedCertificate()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS library");
        QTemporaryDir dir;
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        const QString cert = dir.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                       QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                       QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                       QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
        // Skipped when openssl is missing or fails, rather than reported as a failure.
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            QSKIP("openssl could not make a certificate");
        QFile keyFile(key);
        QFile certFile(cert);
        QVERIFY(keyFile.open(QIODevice::ReadOnly) && certFile.open(QIODevice::ReadOnly));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
        tls.setLocalCertificate(QSslCertificate(certFile.readAll()));
        QSslServer server;
        server.setSslConfiguration(tls);
        int answered = 0;
        // Every read on an accepted connection counts as one request and is answered with the
        // picture.
        connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [&] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [&answered, socket] {
                    socket->readAll();
                    ++answered;
                    socket->write(head("200 OK", "image/jpeg", jpeg.size()) + jpeg);
                });
            }
        });
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString target = dir.filePath(QStringLiteral("cover.jpg"));
        TPictureDownload download;
        const QUrl address(QStringLiteral("https://127.0.0.1:%1/good.jpg").arg(server.serverPort()));
        QCOMPARE(download.run(address, target), TPictureDownload::Outcome::Failed);
        // No request was ever read, because the handshake was refused first.
        QCOMPARE(answered, 0);
        // The failure text is expected to mention self-signed, ignoring case.
        QVERIFY2(download.failure().contains(QStringLiteral("self-signed"), Qt::CaseInsensitive),
                 qPrintable(download.failure()));
        QVERIFY(!QFile::exists(target));
    }

    // Through a proxy named in the settings: the request goes to the proxy
    // (here the same local server, which answers as the origin would).
    void throughProxy()
    {
        QTemporaryDir dir;
        TConfiguration config(dir.path());
        // The proxy host and port are given as strings; the port is the local server's.
        config.ProxyServer = QStringLiteral("127.0.0.1");
        config.ProxyPort = QString::number(m_server.port());
        TPictureDownload download;
        // The proxy is taken from the configuration before run is called.
        download.setProxy(config);
        const int before = m_server.requests();
        // The host does not exist: only the proxy can answer.
        const auto result = download.run(QUrl(QStringLiteral("http://pictures.invalid/good.jpg")),
                                         dir.filePath(QStringLiteral("a.jpg")));
        QVERIFY2(result == TPictureDownload::Outcome::Done, qPrintable(download.failure()));
        // Exactly one request reached the local server acting as proxy.
        QCOMPARE(m_server.requests(), before + 1);
    }
};

// Runs the slots under a QCoreApplication, which is enough for the sockets and their event loop.
QTEST_GUILESS_MAIN(TestPictureDownload)
#include "tst_picturedownload.moc"
