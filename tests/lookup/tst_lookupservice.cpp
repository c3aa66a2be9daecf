/*
 * Tests the catalogue lookup service and its transports against a local Python server that
 * initTestCase starts, which prints its port first and then one "request" line for each request it
 * receives. Each line gives the arrival time, whether the signature checked out, the AssociateTag
 * and the escaped value. readRequests parses that output into m_requests as it arrives, and
 * waitForRequests and run poll it with timeouts. Each test can then compare what the service
 * reports (status, error text, items, trace files) with what the server actually received. The
 * shared m_service is reconfigured by each test and put back afterwards. Slots run in declaration
 * order, so requestsSpaced sees every earlier request, and the French locale fixes the wording and
 * number format of the expected error texts.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TProgramFlags.h"
#include "lookup/TAmazonWebService.h"
#include "lookup/TCurlLookupTransport.h"
#include "lookup/TLookupTrace.h"
#include "support/TMemorySecretStore.h"
#include "support/TTestText.h"

#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The catalogue source against a stand-in service on 127.0.0.1
// (tests/data/lookup/catalogue_server.py): it checks every signature with
// Python's own hmac, notes when each request arrives and serves the recorded
// answers. The AssociateTag of a request tells it what to answer.
class TestLookupService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Starts the server, reads its port and builds the shared service; every later slot depends on
    // m_endpoint and m_service set here.
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();
    void valuesReachTheServiceWhole();
    void newCallCancelsTheRunningOne();
    void secondTransportTakesOverAndGivesBack();
    void refusedAtOnce_data();
    void refusedAtOnce();
    void traceMasksTheKeys();
    void curlTransport_data();
    void curlTransport();
    void requestsSpaced();
    // After requestsSpaced: its services of their own are not spaced from the shared one.
    void xmlSwitchChoosesTheTraceFolder_data();
    void xmlSwitchChoosesTheTraceFolder();

private:
    // One parsed "request" line of the server's output.
    struct Request
    {
        // Arrival time as the server wrote it; only differences between requests are used, in
        // requestsSpaced.
        qint64 ms = 0;
        // True when the server's third field is "1", meaning the server accepted the signature.
        bool signatureOk = false;
        // The request's AssociateTag, which picks the answer, and its value after unicode_escape
        // decoding.
        QString tag, value;
    };
    // Runs one call and waits for its end.
    TLookupSource::Status run(const std::function<void()> &call);
    // Parses any new server output into m_requests and returns the whole list, so its size counts
    // every request since the server started.
    QList<Request> readRequests();
    // Waits until the server has seen count requests in all.
    bool waitForRequests(int count);

    // Its standard output is read by readRequests; its error channel goes straight to the test's
    // own stderr.
    QProcess m_server;
    QString m_endpoint;
    // Keeps a partial line between reads, since readAllStandardOutput may stop in the middle of a
    // line.
    QByteArray m_serverOut;
    QList<Request> m_requests;
    // Created with this as parent, but deleted explicitly in cleanupTestCase before the server is
    // killed.
    TAmazonWebService *m_service = nullptr;
    // Holds the trace folders written by traceMasksTheKeys.
    QTemporaryDir m_dir;
};

void TestLookupService::initTestCase()
{
    // All expected error texts are French, and the number in them uses the locale's decimal comma,
    // as in "0,7 secondes".
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QVERIFY(m_dir.isValid());
    m_server.setProgram(QStringLiteral("python3"));
    // The server gets the same secret that setKeys gives the service, so it can check signatures,
    // plus the folder of recorded answers it serves.
    m_server.setArguments({QStringLiteral(TOMARY_TEST_DATA "/lookup/catalogue_server.py"), s("sécret-key"),
                           QStringLiteral(TOMARY_SHARED_TESTDATA "/catalogue")});
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start();
    QVERIFY(m_server.waitForStarted());
    // The first line may take a while because the Python interpreter has to start first.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.canReadLine(), 30000);
    const QByteArray first = m_server.readLine().trimmed();
    QVERIFY2(first.startsWith("port "), first.constData());
    m_endpoint = s("http://127.0.0.1:") + QString::fromLatin1(first.mid(5));

    m_service = new TAmazonWebService(this);
    m_service->setWebSite(TWebSite::FR);
    // The FR site is pointed at the local server, so no request leaves the machine.
    m_service->setEndpoint(TWebSite::FR, m_endpoint);
    m_service->setKeys(s("AKTEST"), s("sécret-key"));
    // The table tests the primary transport alone; the second one has tests of its own.
    m_service->setTransports(new TQtLookupTransport, nullptr);
}

void TestLookupService::cleanupTestCase()
{
    delete m_service;
    m_server.kill();
    // Waiting after kill reaps the process before the test object goes away.
    m_server.waitForFinished();
}

QList<TestLookupService::Request> TestLookupService::readRequests()
{
    // Appends to the buffer rather than replacing it, so a line split across two reads is joined.
    m_serverOut += m_server.readAllStandardOutput();
    qsizetype end;
    // Only complete lines are consumed; text after the last newline stays buffered for the next
    // call.
    while ((end = m_serverOut.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_serverOut.left(end));
        m_serverOut.remove(0, end + 1);
        const QStringList parts = line.split(u' ');
        // Skips the port line and any other line that is not a "request" with at least four
        // fields.
        if (parts.size() < 4 || parts.first() != u"request")
            continue;
        Request r;
        r.ms = parts.at(1).toLongLong();
        r.signatureOk = parts.at(2) == u"1";
        r.tag = parts.at(3);
        // The value as Python's unicode_escape wrote it.
        const QString escaped = parts.mid(4).join(u' ');
        QString value;
        for (qsizetype i = 0; i < escaped.size(); ++i) {
            if (escaped.at(i) == u'\\' && i + 1 < escaped.size() && (escaped.at(i + 1) == u'u' || escaped.at(i + 1) == u'x')) {
                const int len = escaped.at(i + 1) == u'u' ? 4 : 2;
                value += QChar(escaped.mid(i + 2, len).toUShort(nullptr, 16));
                i += 1 + len;
            } else {
                value += escaped.at(i);
            }
        }
        r.value = value;
        m_requests << r;
    }
    // Returns the accumulated list and not just the new entries, so callers index it by earlier
    // counts.
    return m_requests;
}

bool TestLookupService::waitForRequests(int count)
{
    // QTRY macros return from the enclosing function when they fail; the lambda keeps that return
    // inside, so the failure is recorded and the caller still gets a bool.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(readRequests().size() >= count, 30000); }();
    return readRequests().size() >= count;
}

TLookupSource::Status TestLookupService::run(const std::function<void()> &call)
{
    QSignalSpy spy(m_service, &TLookupSource::finished);
    call();
    // Same lambda trick, with a 60 s limit for the slowest answers.
    [&] { QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 60000); }();
    // A missing finished signal counts as Failed; by then the timeout has already failed the test.
    if (spy.isEmpty())
        return TLookupSource::Status::Failed;
    // The status is the first argument of the first finished emission.
    return spy.first().first().value<TLookupSource::Status>();
}

void TestLookupService::answers_data()
{
    // tag picks the server's answer, secret is the signing key, silenceMs is the transport's
    // silence limit, and items is how many books GetItems must return.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<int>("silenceMs");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("items");
    using S = TLookupSource::Status;
    const QString key = s("sécret-key");
    QTest::newRow("recorded book") << s("isbn") << key << 30000 << int(S::Found) << QString() << 1;
    QTest::newRow("recorded Japanese") << s("jp") << key << 30000 << int(S::Found) << QString() << 10;
    // Before: refused for want of an XML declaration.
    QTest::newRow("French error answer") << s("fr-error") << key << 30000 << int(S::NothingFound)
                                         << s("Le service refuse une valeur de la demande : 1234567890123 is not a "
                                              "valid value for ItemId. Please change this value and retry your request.")
                                         << 0;
    QTest::newRow("no match") << s("noexact") << key << 30000 << int(S::NothingFound)
                              << s("Aucun livre ne correspond à cette recherche.") << 0;
    QTest::newRow("malformed XML") << s("malformed") << key << 30000 << int(S::Failed)
                                   << s("Problem on XML file received") << 0;
    QTest::newRow("empty body") << s("empty") << key << 30000 << int(S::Failed) << s("Problem on XML file received")
                                << 0;
    // Before: passed, having "<?xml version".
    QTest::newRow("XHTML page") << s("html") << key << 30000 << int(S::Failed) << s("Problem on XML file received")
                                << 0;
    QTest::newRow("HTTP 403") << s("status403") << key << 30000 << int(S::Failed)
                              << s("Le service a répondu par l'erreur HTTP 403.") << 0;
    QTest::newRow("HTTP 500") << s("status500") << key << 30000 << int(S::Failed)
                              << s("Le service a répondu par l'erreur HTTP 500.") << 0;
    QTest::newRow("HTTP 503") << s("status503") << key << 30000 << int(S::Failed)
                              << s("Le service a répondu par l'erreur HTTP 503.") << 0;
    // Before (these three): "nothing found".
    QTest::newRow("throttled") << s("throttle") << key << 30000 << int(S::Failed)
                               << s("Le service refuse des demandes trop rapprochées ; réessayez dans un moment.") << 0;
    // Same recorded answer as the first row, but signed with another key, so the server logs
    // signatureOk false.
    QTest::newRow("wrong signature") << s("isbn") << s("autre-clé") << 30000 << int(S::Failed)
                                     << s("Le service refuse la signature de la demande : vérifiez la clé secrète du "
                                          "service.")
                                     << 0;
    QTest::newRow("expired") << s("expired") << key << 30000 << int(S::Failed)
                             << s("Le service refuse une demande périmée : vérifiez la date et l'heure de "
                                  "l'ordinateur.")
                             << 0;
    // A 700 ms silence limit shows up in the message as "0,7 secondes".
    QTest::newRow("stall") << s("stall") << key << 700 << int(S::Failed)
                           << s("Le service ne répond plus depuis 0,7 secondes.") << 0;
    QTest::newRow("redirect to a file") << s("redirect-file") << key << 30000 << int(S::Failed)
                                        << s("Redirection refusée vers une adresse non sûre : file:///etc/passwd") << 0;
    QTest::newRow("too many redirects") << s("redirect-loop") << key << 30000 << int(S::Failed)
                                        << s("Trop de redirections.") << 0;
    QTest::newRow("over the cap") << s("big") << key << 30000 << int(S::Failed)
                                  << s("La réponse du service dépasse la taille permise (16 Mio).") << 0;
    // answers cancels this row once the server has logged it, so the cancel meets a request in
    // flight.
    QTest::newRow("cancel") << s("cancel") << key << 30000 << int(S::Cancelled) << s("Recherche annulée.") << 0;
}

void TestLookupService::answers()
{
    QFETCH(QString, tag);
    QFETCH(QString, secret);
    QFETCH(int, silenceMs);
    QFETCH(int, status);
    QFETCH(QString, error);
    QFETCH(int, items);
    // Counting first means this row's request is found at index before, however many rows ran
    // earlier.
    const int before = int(readRequests().size());
    m_service->setAssociateTag(TWebSite::FR, tag);
    m_service->setKeys(s("AKTEST"), secret);
    TLookupTransport::Limits limits;
    limits.silenceMs = silenceMs;
    // The silence limit is set on the primary transport for this row only and reset after the
    // call.
    m_service->primaryTransport()->setLimits(limits);
    const auto result = run([&] {
        m_service->LookupByCode(s("0439784549"), TIdType::ISBN);
        // Cancelling waits for the server to log the request; cancelling earlier would not test a
        // running request.
        if (tag == u"cancel") {
            waitForRequests(before + 1);
            m_service->cancel();
        }
    });
    // Keys and limits are restored before any QCOMPARE, since a failing comparison returns early
    // and would leave the wrong secret for later rows.
    m_service->setKeys(s("AKTEST"), s("sécret-key"));
    m_service->primaryTransport()->setLimits(TLookupTransport::Limits());
    QCOMPARE(int(result), status);
    QCOMPARE(m_service->errorText(), error);
    // The list starts with one default book, so a count of 0 shows that GetItems cleared it.
    QList<TAmazonBook> books{TAmazonBook()};
    m_service->GetItems(books);
    QCOMPARE(books.size(), items);
    if (items == 0) {
        QCOMPARE(m_service->totalResults(), 0);
        QCOMPARE(m_service->totalPages(), 0);
        // A failed lookup must leave no formatted XML behind.
        QVERIFY(result != TLookupSource::Status::Failed || m_service->formattedXml().isEmpty());
    }
    QVERIFY(waitForRequests(before + 1));
    const Request &request = m_requests.at(before);
    QCOMPARE(request.tag, tag);
    // The server's verdict must match whether this row signed with the server's key.
    QCOMPARE(request.signatureOk, secret == u"sécret-key");
}

void TestLookupService::valuesReachTheServiceWhole()
{
    const int before = int(readRequests().size());
    // The "noexact" answer ends in NothingFound, but the server still logs the value it received.
    m_service->setAssociateTag(TWebSite::FR, s("noexact"));
    // Before: "&", "+", "=", "#", "%" went raw; the query broke, the signature was refused.
    QCOMPARE(run([&] { m_service->SearchByAuthorTitle(s("Hergé & Cie"), s("L'Île + = # % 東京")); }),
             TLookupSource::Status::NothingFound);
    QVERIFY(waitForRequests(before + 1));
    QVERIFY(m_requests.at(before).signatureOk);
    // As expected here, accents are dropped and the apostrophe becomes a space, author and title
    // are joined by one space, and "&", "+", "=", "#" and "%" arrive unchanged.
    QCOMPARE(m_requests.at(before).value, s("Herge & Cie L Ile + = # % 東京"));
}

void TestLookupService::newCallCancelsTheRunningOne()
{
    const int before = int(readRequests().size());
    m_service->setAssociateTag(TWebSite::FR, s("isbn"));
    QSignalSpy spy(m_service, &TLookupSource::finished);
    // This first lookup is still running when the second call starts.
    m_service->LookupByCode(s("1"), TIdType::ASIN);
    m_service->LookupByCode(s("0439784549"), TIdType::ISBN);
    // The first lookup's Cancelled signal comes synchronously, inside the second call, before the
    // event loop runs.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).first().value<TLookupSource::Status>(), TLookupSource::Status::Cancelled);
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 2, 60000);
    QCOMPARE(spy.at(1).first().value<TLookupSource::Status>(), TLookupSource::Status::Found);
    QVERIFY(waitForRequests(before + 1));
    // The last request the server logged carries the second call's code.
    QCOMPARE(m_requests.last().value, s("0439784549"));
}

namespace {

// A second transport that answers every request with a given body at once.
class CannedTransport final : public TLookupTransport
{
public:
    // The body sent for every get; the test changes it between lookups.
    QByteArray body;
    // Counts how many requests reached this transport.
    int gets = 0;
    void setProxy(const Proxy &) override {}
    void get(const QUrl &) override
    {
        ++gets;
        // The zero-delay timer makes finished arrive after get returns; the arguments are success,
        // HTTP status, body, error text and the cancelled flag.
        QTimer::singleShot(0, this, [this] { Q_EMIT finished(true, 200, body, QString(), false); });
    }
    void cancel() override {}
};

} // namespace

void TestLookupService::secondTransportTakesOverAndGivesBack()
{
    // canned becomes the second transport, next to a fresh primary transport.
    auto *canned = new CannedTransport;
    canned->body = "<html><body>proxy</body></html>";
    m_service->setTransports(new TQtLookupTransport, canned);
    m_service->setAssociateTag(TWebSite::FR, s("html"));
    // The server answers "html" with an XHTML page and canned also returns HTML, so both
    // transports fail and canned is asked once.
    QCOMPARE(run([&] { m_service->LookupByCode(s("1"), TIdType::ASIN); }), TLookupSource::Status::Failed);
    QCOMPARE(canned->gets, 1);
    // The expected text differs from the primary's "Problem on XML file received" seen in answers.
    QCOMPARE(m_service->errorText(), s("Incorrect XML file received"));
    // A failed second transport leaves alternative mode off.
    QVERIFY(!m_service->AlternativeMode());

    QFile file(QStringLiteral(TOMARY_SHARED_TESTDATA "/catalogue/us-itemlookup-isbn-trimmed.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A recorded valid answer, so the second transport now succeeds.
    canned->body = file.readAll();
    QCOMPARE(run([&] { m_service->LookupByCode(s("1"), TIdType::ASIN); }), TLookupSource::Status::Found);
    QVERIFY(m_service->AlternativeMode()); // lasts
    QCOMPARE(run([&] { m_service->LookupByCode(s("1"), TIdType::ASIN); }), TLookupSource::Status::Found);
    // canned was called on each of the three lookups, including the one after alternative mode
    // came on.
    QCOMPARE(canned->gets, 3);
    // Puts back the single primary transport that the remaining tests expect.
    m_service->setTransports(new TQtLookupTransport, nullptr);
}

void TestLookupService::refusedAtOnce_data()
{
    // An empty endpoint keeps the service's default address for FR.
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("access");
    QTest::addColumn<QString>("error");
    // With both keys empty, the lookup is refused before any request is built.
    QTest::newRow("no keys") << QString() << QString()
                             << s("Les clés du service ne sont pas renseignées : saisissez-les dans les options "
                                  "(Services Web, « Clés du service »).");
    QTest::newRow("plain http") << s("http://webservices.amazon.fr") << s("AK")
                                << s("L'adresse du service doit être de la forme https://hôte : "
                                     "http://webservices.amazon.fr");
    QTest::newRow("with a path") << s("https://webservices.amazon.fr/onca") << s("AK")
                                 << s("L'adresse du service doit être de la forme https://hôte : "
                                      "https://webservices.amazon.fr/onca");
}

void TestLookupService::refusedAtOnce()
{
    QFETCH(QString, endpoint);
    QFETCH(QString, access);
    QFETCH(QString, error);
    const int before = int(readRequests().size());
    // A local service, so its endpoint and keys do not affect the shared one.
    TAmazonWebService service;
    if (!endpoint.isEmpty())
        service.setEndpoint(TWebSite::FR, endpoint);
    service.setKeys(access, s("secret"));
    QSignalSpy spy(&service, &TLookupSource::finished);
    service.LookupByCode(s("1"), TIdType::ASIN);
    // The refusal is reported through the event loop, never inside LookupByCode itself.
    QCOMPARE(spy.size(), 0); // never inside the call
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().value<TLookupSource::Status>(), TLookupSource::Status::Failed);
    QCOMPARE(service.errorText(), error);
    // The server's log has not grown, so no request was sent.
    QCOMPARE(int(readRequests().size()), before);
}

void TestLookupService::traceMasksTheKeys()
{
    const QString folder = m_dir.filePath(s("trace"));
    QVERIFY(QDir().mkpath(folder));
    m_service->setTraceFolder(folder);
    m_service->setAssociateTag(TWebSite::FR, s("isbn"));
    QCOMPARE(run([&] { m_service->LookupByCode(s("0439784549"), TIdType::ISBN); }), TLookupSource::Status::Found);
    m_service->setTraceFolder(QString());
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    // The names sort as format_, raw_ and then url_, which fixes the indexes checked below.
    QCOMPARE(files.size(), 3);
    QVERIFY(files.at(0).startsWith(s("format_m1_")));
    QVERIFY(files.at(1).startsWith(s("raw_m1_")));
    QVERIFY(files.at(2).startsWith(s("url_")));
    QFile url(QDir(folder).filePath(files.at(2)));
    QVERIFY(url.open(QIODevice::ReadOnly));
    const QByteArray text = url.readAll();
    // In the URL trace, both the access key and the signature appear as XXXX.
    QVERIFY(text.contains("AWSAccessKeyId=XXXX&") && text.contains("&Signature=XXXX"));
    QVERIFY(!text.contains("AKTEST"));
    // A folder that cannot be written only warns.
    m_service->setTraceFolder(m_dir.filePath(s("missing/folder")));
    // One expected warning per trace file; QTest fails the test if any of the three is missing.
    for (int file = 0; file < 3; ++file)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(s("Catalogue trace not written")));
    // The lookup still succeeds even though its traces cannot be written.
    QCOMPARE(run([&] { m_service->LookupByCode(s("0439784549"), TIdType::ISBN); }), TLookupSource::Status::Found);
    m_service->setTraceFolder(QString());
}

void TestLookupService::xmlSwitchChoosesTheTraceFolder_data()
{
    QTest::addColumn<bool>("xmlSwitch");
    QTest::addColumn<bool>("programWritable");
    QTest::addColumn<QString>("expected"); // "program", "user" or "" (no trace)
    QTest::newRow("no switch") << false << true << QString();
    QTest::newRow("program folder") << true << true << s("program");
    QTest::newRow("program folder read-only") << true << false << s("user");
}

// The settings bring the /xml switch to the service: a lookup leaves its
// three files in the chosen folder and nowhere else.
void TestLookupService::xmlSwitchChoosesTheTraceFolder()
{
    QFETCH(bool, xmlSwitch);
    QFETCH(bool, programWritable);
    QFETCH(QString, expected);
    // A fresh root for each row holds both the program folder and the configuration home.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString program = root.filePath(s("prog"));
    QVERIFY(QDir().mkpath(program));
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME is redirected only while TConfiguration is built, then restored two lines
    // later.
    qputenv("XDG_CONFIG_HOME", root.filePath(s("config")).toLocal8Bit());
    const QString current = QDir::currentPath(); // the configuration moves into its program folder
    TMemorySecretStore store;
    TConfiguration config(program);
    QDir::setCurrent(current);
    qputenv("XDG_CONFIG_HOME", configHome);
    // Keeps the configuration's secrets in memory.
    config.secrets().setSecretStore(&store);
    // A test running as root cannot make a folder read-only.
    config.setWritableFolderTest([&](const QString &folder) {
        // With programWritable false, only the program folder is reported as not writable; every
        // other folder passes.
        return programWritable || QDir::cleanPath(folder) != QDir::cleanPath(program);
    });
    // The configuration points the service at the local server with the recorded "isbn" answer and
    // the server's keys.
    config.hostFR = m_endpoint;
    config.associateTagFR = s("isbn");
    config.catalogueAccessKey = s("AKTEST");
    config.catalogueSecretKey = s("sécret-key");

    // The folder must be the program folder, the user folder, or empty when there is no switch,
    // depending on the row.
    const QString chosen = catalogueTraceFolder(config, xmlSwitch);
    const QString userFolder = config.userFolder();
    QCOMPARE(chosen, expected == u"program" ? config.programFolder() : expected == u"user" ? userFolder : QString());

    // The switch is set only around applySettings and then restored, so the service must take it
    // at that point.
    const TStartupSwitches before = programFlags().switches;
    programFlags().switches.xmlTrace = xmlSwitch;
    TAmazonWebService service;
    service.applySettings(config);
    programFlags().switches = before;
    QSignalSpy spy(&service, &TLookupSource::finished);
    service.LookupByCode(s("0439784549"), TIdType::ISBN);
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 60000);
    QCOMPARE(spy.first().first().value<TLookupSource::Status>(), TLookupSource::Status::Found);

    const QStringList traces{s("url_*.xml"), s("raw_*.xml"), s("format_*.xml")};
    const int inProgram = int(QDir(program).entryList(traces, QDir::Files).size());
    const int inUser = int(QDir(userFolder).entryList(traces, QDir::Files).size());
    // Exactly three trace files in the chosen folder and none in the other; the no-switch row
    // expects none in either.
    QCOMPARE(inProgram, expected == u"program" ? 3 : 0);
    QCOMPARE(inUser, expected == u"user" ? 3 : 0);
}

void TestLookupService::curlTransport_data()
{
    // ok is the transport's own success flag; status is the HTTP status, compared only when ok is
    // true.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("silenceMs");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::newRow("recorded book") << s("isbn") << 30000 << true << 200 << QString();
    // An HTTP error is still a completed transfer at transport level, so ok is true with status
    // 503.
    QTest::newRow("HTTP 503") << s("status503") << 30000 << true << 503 << QString();
    QTest::newRow("redirect to a file") << s("redirect-file") << 30000 << false << 302
                                        << s("Redirection refusée vers une adresse non sûre : file:///etc/passwd");
    QTest::newRow("too many redirects") << s("redirect-loop") << 30000 << false << 302 << s("Trop de redirections.");
    QTest::newRow("over the cap") << s("big") << 30000 << false << 200
                                  << s("La réponse du service dépasse la taille permise (16 Mio).");
    // A limit of 1000 ms is written as "1 secondes".
    QTest::newRow("stall") << s("stall") << 1000 << false << 0 << s("Le service ne répond plus depuis 1 secondes.");
    QTest::newRow("cancel") << s("cancel") << 30000 << false << 0 << s("Recherche annulée.");
}

void TestLookupService::curlTransport()
{
    QFETCH(QString, tag);
    QFETCH(int, silenceMs);
    QFETCH(bool, ok);
    QFETCH(int, status);
    QFETCH(QString, error);
    // Spaced like the service's own requests, for the spacing check below.
    const int before = int(readRequests().size());
    // A 1 s pause before each row keeps these requests at least 1000 ms apart for requestsSpaced.
    QTest::qWait(1000);
    TAmazonRequest request;
    request.endpoint = m_endpoint;
    request.accessKey = s("AKTEST");
    request.secretKey = s("sécret-key");
    request.associateTag = tag;
    request.code = s("0439784549");
    request.timestamp = QDateTime::currentDateTimeUtc();
    TCurlLookupTransport transport;
    TLookupTransport::Limits limits;
    limits.silenceMs = silenceMs;
    transport.setLimits(limits);
    QSignalSpy spy(&transport, &TLookupTransport::finished);
    // The signed URL is parsed in StrictMode, so a malformed URL is not silently repaired.
    transport.get(QUrl(TAmazonSigning::requestUrl(request), QUrl::StrictMode));
    if (tag == u"cancel") {
        // As in answers, the cancel waits until the server has logged the request.
        QVERIFY(waitForRequests(before + 1));
        transport.cancel();
    }
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 60000);
    const QList<QVariant> end = spy.first();
    QCOMPARE(end.at(0).toBool(), ok);
    if (ok)
        QCOMPARE(end.at(1).toInt(), status);
    QCOMPARE(end.at(3).toString(), error);
    // The fifth argument is true only for the cancelled row.
    QCOMPARE(end.at(4).toBool(), tag == u"cancel");
    if (tag == u"isbn")
        QVERIFY(end.at(2).toByteArray().contains("<ASIN>0439784549</ASIN>"));
    else
        QVERIFY(!ok ? end.at(2).toByteArray().isEmpty() : true);
}

// Runs after every test of the shared service: every request of this run left at
// least 1000 ms after the one before.
void TestLookupService::requestsSpaced()
{
    // The whole log since the server started, including the requests of curlTransport.
    const QList<Request> requests = readRequests();
    // More than ten requests shows that the earlier tests really ran against this server.
    QVERIFY(requests.size() > 10);
    qint64 previous = requests.first().ms;
    for (qsizetype i = 1; i < requests.size(); ++i) {
        // The redirects of a request belong to it: the spacing counts from its first.
        if (requests.at(i).tag.startsWith(u"redirect") && requests.at(i - 1).tag == requests.at(i).tag)
            continue;
        // 20 ms for the two processes' clocks and Python's start of handling.
        QVERIFY2(requests.at(i).ms - previous >= 980, qPrintable(QString::number(i) + u' ' + requests.at(i).tag));
        previous = requests.at(i).ms;
    }
}

// Runs the tests without a GUI application, but still with the event loop the QTRY macros and
// timers need.
QTEST_GUILESS_MAIN(TestLookupService)
#include "tst_lookupservice.moc"
