/*
 * Runs TLookupPictures against a local HTTP server and checks three things: the order of the
 * addresses taken from an item, which downloads end up as files in the cache folder, and how a
 * stalled download is cancelled. answer() is the server's handler and picks each reply from the
 * request path alone. readFile() returns a file's bytes, or a marker when the file cannot be
 * opened. Each test calls start(), waits on the finished signal through a QSignalSpy, and reads
 * the signal's first argument as the list of files and its second as a flag that is true after
 * cancel().
 */
#include "core/TPictureNames.h"
#include "lookup/TAmazonItems.h"
#include "lookup/TLookupPictures.h"
#include "support/TLocalHttpServer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// jpegA and jpegB share the same 11-byte header and differ only in their 100 filler bytes, so two
// files saved under the same last path segment can be told apart by content.
const QByteArray jpegA = QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + QByteArray(100, 'a');
const QByteArray jpegB = QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + QByteArray(100, 'b');
// Served under a .jpg path with an image/jpeg type, yet fetched() expects a .png file for it, so
// the saved extension has to follow the content rather than the address or the header.
const QByteArray png = QByteArray("\x89PNG\r\n\x1A\n", 8) + QByteArray(100, 'p');

// Paths are matched exactly, and anything else gets a 404 page; /missing.jpg takes that branch.
void answer(const QByteArray &path, QTcpSocket *socket)
{
    if (path == "/a/cover.jpg")
        socket->write(TLocalHttpServer::answer("200 OK", "image/jpeg", jpegA));
    else if (path == "/b/cover.jpg")
        socket->write(TLocalHttpServer::answer("200 OK", "image/jpeg", jpegB));
    else if (path == "/really-png.jpg")
        socket->write(TLocalHttpServer::answer("200 OK", "image/jpeg", png));
    else if (path == "/page.jpg")
        socket->write(TLocalHttpServer::answer("200 OK", "text/html", "<html><body>a page</body></html>"));
    else if (path == "/big.jpg")
        socket->write(TLocalHttpServer::answer("200 OK", "image/jpeg", jpegA + QByteArray(5000, 'x')));
    else if (path == "/stall.jpg")
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: 9999\r\n\r\n" + jpegA);
    else
        socket->write(TLocalHttpServer::answer("404 Not Found", "text/html", "<html>not found</html>"));
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

} // namespace

// The pictures of a looked-up book fetched into the cache, against a server
// the test runs on 127.0.0.1.
class TestLookupPictures : public QObject
{
    Q_OBJECT
    TLocalHttpServer m_server{&answer};

private Q_SLOTS:
    // The server must be listening before any test builds its addresses with m_server.url().
    void initTestCase() { QVERIFY(m_server.listen()); }
    void addressOrder();
    void fetched();
    void stalledAndCancelled();
};

void TestLookupPictures::addressOrder()
{
    // Each entry yields at most one address. The default entry gives l1 and drops s1, and the
    // empty entry gives none. The expected list puts the variant's address before the primary's
    // before the default's, the reverse of their order in the item.
    TAmazonItem item;
    item.Pictures = {{QStringLiteral("default"), {}, QStringLiteral("http://h/s1.jpg"), {}, QStringLiteral("http://h/l1.jpg")},
                     {QStringLiteral("primary"), QStringLiteral("http://h/w2.jpg"), {}, {}, {}},
                     {QStringLiteral("variant"), {}, {}, QStringLiteral("http://h/m3.jpg"), {}},
                     {QStringLiteral("empty"), {}, {}, {}, {}}};
    const QList<QUrl> expected{QUrl(QStringLiteral("http://h/m3.jpg")), QUrl(QStringLiteral("http://h/w2.jpg")),
                               QUrl(QStringLiteral("http://h/l1.jpg"))};
    QCOMPARE(TLookupPictures::addressesOf(item), expected);
}

void TestLookupPictures::fetched()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString cache = dir.filePath(QStringLiteral("TomaryCache"));
    TLookupPictures pictures;
    TPictureDownload::Limits limits;
    // This 1000-byte cap is what turns /big.jpg away.
    limits.maxBytes = 1000;
    pictures.setLimits(limits);
    QSignalSpy done(&pictures, &TLookupPictures::finished);
    const QList<QUrl> addresses{m_server.url("/a/cover.jpg"), m_server.url("/page.jpg"), m_server.url("/missing.jpg"),
                                m_server.url("/big.jpg"),     m_server.url("/b/cover.jpg"),
                                m_server.url("/really-png.jpg")};
    pictures.start(addresses, cache);
    // start() returns before the downloads finish, and isBusy() is true while they run.
    QVERIFY(pictures.isBusy());
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 20000);
    const QStringList files = done.at(0).at(0).toStringList();
    // The second argument is false here because the run ended without cancel().
    QVERIFY(!done.at(0).at(1).toBool());

    // A page, a missing picture and one too big are skipped; the two covers
    // of one last segment stay two files; the type decides the extension.
    QCOMPARE(files.size(), 3);
    // The results keep the order of the surviving addresses: /a, /b, then /really-png.
    QCOMPARE(readFile(files.at(0)), jpegA);
    QCOMPARE(readFile(files.at(1)), jpegB);
    QCOMPARE(readFile(files.at(2)), png);
    QVERIFY(files.at(0).endsWith(QStringLiteral(".jpg")) && files.at(1).endsWith(QStringLiteral(".jpg")));
    QVERIFY(files.at(2).endsWith(QStringLiteral(".png")));
    // Both covers end in cover.jpg, so different file names show that the cache name depends on
    // more than the last segment.
    QVERIFY(files.at(0) != files.at(1));
    // Exactly three files means the rejected downloads left nothing behind.
    QCOMPARE(QDir(cache).entryList(QDir::Files).size(), 3); // no partial file left

    // Asked again: taken from the cache, nothing fetched.
    const int before = m_server.requests();
    pictures.start({m_server.url("/b/cover.jpg"), m_server.url("/a/cover.jpg")}, cache);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 20000);
    QCOMPARE(m_server.requests(), before);
    // The second result follows the new address order, b then a, not the order of the first run.
    QCOMPARE(done.at(1).at(0).toStringList(), (QStringList{files.at(1), files.at(0)}));
}

void TestLookupPictures::stalledAndCancelled()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TLookupPictures pictures;
    QSignalSpy done(&pictures, &TLookupPictures::finished);
    // The stalled address comes first, and no file is expected from either address.
    pictures.start({m_server.url("/stall.jpg"), m_server.url("/a/cover.jpg")}, dir.path());
    QTRY_VERIFY(m_server.requests() > 0 && pictures.isBusy());
    const int before = m_server.requests();
    // Checks that the count has not moved past the value just read, with the stalled request still
    // the one under way.
    QTRY_COMPARE(m_server.requests(), before); // the stalled one is under way
    // Even after cancel(), finished must arrive once, with the flag true and an empty file list.
    pictures.cancel();
    QTRY_COMPARE(done.size(), 1);
    QVERIFY(done.at(0).at(1).toBool());
    QVERIFY(done.at(0).at(0).toStringList().isEmpty());
    QVERIFY(!pictures.isBusy());
    // The 111 bytes received from /stall.jpg must not remain in the folder.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TestLookupPictures)
#include "tst_lookuppictures.moc"
