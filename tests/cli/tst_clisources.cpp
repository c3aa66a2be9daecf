/*
 * Runs lookup with each --source against a small HTTP server on a thread of this process. The
 * server answers with test data files chosen by request path. It needs its own thread because
 * runCli blocks the main thread until the program exits. initTestCase starts the thread, builds
 * the server inside it and waits on a semaphore for the port. m_port and m_ratesAsked are atomic
 * because the server thread writes them and the test thread reads them.
 */
#include "support/TCliRun.h"
#include "support/TLocalHttpServer.h"
#include "support/TTestText.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QSemaphore>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;

// tomary-cli lookup --source against the answers written by hand, served
// on 127.0.0.1 from a thread of the test (the run waits for the program).
class TestCliSources : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void sources_data();
    void sources();
    void unknownSourceIsUsage();

private:
    QString writeConfig(const QString &extra);
    // A cache folder of this run: no rates kept from an earlier one.
    QProcessEnvironment environment() const;

    QTemporaryDir m_dir;
    QThread m_thread;
    std::atomic<int> m_port{0};
    std::atomic<int> m_ratesAsked{0};
};

void TestCliSources::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QSemaphore ready;
    // This object lives on the server thread and owns the server. deleteLater on thread finish
    // destroys both there once cleanupTestCase quits the thread.
    QObject *context = new QObject;
    context->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, context, &QObject::deleteLater);
    m_thread.start();
    // The lambda captures ready by reference. That is valid because the main thread blocks on
    // acquire until the lambda releases it.
    QMetaObject::invokeMethod(context, [this, context, &ready] {
        const auto file = [](const char *name) {
            QFile f(QStringLiteral(TOMARY_TEST_DATA "/lookup/") + QLatin1String(name));
            // A missing data file gives an empty body instead of failing inside the server thread.
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray bnf = file("bnf/isbn-series.xml");
        const QByteArray none = file("bnf/none.xml");
        const QByteArray google = file("googlebooks/isbn-found.json");
        const QByteArray openlibrary = file("openlibrary/books-found.json");
        QFile ecb(QStringLiteral(TOMARY_SHARED_TESTDATA "/ecb/eurofxref-daily-2018-06-11.xml"));
        const QByteArray rates = ecb.open(QIODevice::ReadOnly) ? ecb.readAll() : QByteArray();
        // /sru returns the series record only for requests containing that ISBN, otherwise the
        // empty answer. /ecb counts each request. Any other path, such as covers, gets an empty
        // JSON object.
        auto *server = new TLocalHttpServer([=, this](const QByteArray &path, QTcpSocket *socket) {
            QByteArray body = "{}";
            const char *type = "application/json";
            if (path.startsWith("/sru")) {
                body = path.contains("0439784549") ? bnf : none;
                type = "text/xml";
            } else if (path.startsWith("/gb/")) {
                body = google;
            } else if (path.startsWith("/ol/")) {
                body = openlibrary;
            } else if (path.startsWith("/ecb")) {
                ++m_ratesAsked;
                body = rates;
                type = "text/xml";
            }
            socket->write(TLocalHttpServer::answer("200 OK", type, body));
        });
        server->setParent(context);
        if (server->listen())
            m_port = server->port();
        // Released whether listen succeeded or not, so a failure shows up as m_port 0 instead of a
        // hang.
        ready.release();
    });
    ready.acquire();
    QVERIFY(m_port != 0);
}

void TestCliSources::cleanupTestCase()
{
    m_thread.quit();
    m_thread.wait();
}

QString TestCliSources::writeConfig(const QString &extra)
{
    const QString base = u"http://127.0.0.1:%1"_s.arg(int(m_port));
    // The name comes from a hash of the extra text, so each row's settings get their own file.
    const QString path = m_dir.filePath(u"Tomary-%1.ini"_s.arg(qHash(extra)));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write((u"[WEBSERVICES]\r\nBnfAddress=%1/sru\r\nGoogleBooksAddress=%1/gb\r\nOpenLibraryAddress=%1/ol\r\n"
                   "OpenLibraryCoversAddress=%1/covers\r\nRatesAddress=%1/ecb/eurofxref-daily.xml\r\n"_s.arg(base)
                    + extra)
                       .toUtf8());
    return path;
}

QProcessEnvironment TestCliSources::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The folder is named after the rates-request count. Runs share cache-0 until one fetches
    // rates; later runs then use cache-1, so rates cached by that fetch are never reused.
    env.insert(u"XDG_CACHE_HOME"_s, m_dir.filePath(u"cache-%1"_s.arg(int(m_ratesAsked))));
    return env;
}

void TestCliSources::sources_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("bnf, default rates")
        << s("bnf") << QString()
        << QStringList{s("ASIN\tbnf:ark:/12148/cb40171390w"), s("Title\tHarry Potter and the half-blood prince"),
                       s("Cycle\tHarry Potter"), s("Volume\t6"), s("Creator\tAuteur: J. K. Rowling"),
                       s("NumberOfPages\t652"), s("Publisher\tArthur A. Levine books"), s("PublishedYear\t2005"),
                       s("Rates\ttaux par défaut")};
    QTest::newRow("google, the day's rates")
        << s("googlebooks") << s("LastRates=1\r\n")
        << QStringList{s("ASIN\tgooglebooks:R7YsowJI9-IC"), s("Rates\ttaux BCE du 11/06/2018")};
    QTest::newRow("openlibrary") << s("openlibrary") << QString()
                                 << QStringList{s("ASIN\topenlibrary:ISBN:0439784549"), s("Creator\tDefaultAuthor: J. K. Rowling")};
}

void TestCliSources::sources()
{
    QFETCH(QString, source);
    QFETCH(QString, extra);
    QFETCH(QStringList, lines);
    const int ratesBefore = m_ratesAsked;
    const TCliRun run = runCli({s("lookup"), s("--isbn"), s("0-439-78454-9"), s("--source"), source, s("--config"),
                                writeConfig(extra)},
                               m_dir.path(), 120000, environment());
    QVERIFY2(run.code == 0, run.err.constData());
    const QStringList out = run.outText().split(u'\n');
    for (const QString &line : std::as_const(lines))
        QVERIFY2(out.contains(line), qPrintable(line + u"\n  in\n"_s + run.outText()));
    // The day's rates only when asked for.
    QCOMPARE(m_ratesAsked - ratesBefore, extra.contains(u"LastRates=1"_s) ? 1 : 0);
}

void TestCliSources::unknownSourceIsUsage()
{
    const TCliRun run = runCli({s("lookup"), s("--isbn"), s("0439784549"), s("--source"), s("worldcat")}, m_dir.path());
    // A usage error: not success, not 1 (nothing found) and not 3 (service failure).
    QVERIFY(run.code != 0 && run.code != 1 && run.code != 3);
    // The message lists the valid source names.
    QVERIFY(run.errText().contains(u"--source openlibrary|bnf|googlebooks|catalogue"_s));
}

QTEST_GUILESS_MAIN(TestCliSources)
#include "tst_clisources.moc"
