/*
 * Starts scripts/recorded-lookups.py, reads the address and the settings block it prints, and
 * turns them into a configuration and a key file that point tomary-cli at it. Each answers row
 * runs a lookup with those files, checks the exit code, counts the items by their ASIN lines and
 * looks for expected lines. For rows naming a picture prefix, the first matching picture address
 * must lie on the same server and is downloaded with TPictureDownload to check it is a picture.
 */
#include "core/TPictureDownload.h"
#include "support/TCliRun.h"
#include "support/TTestText.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

// scripts/recorded-lookups.py, the server of recorded answers a user tries
// the lookups with: tomary-cli pointed at it by the lines it prints gets one
// answer of each kind, and the picture addresses of the answers point at the
// server and download as pictures.
class TestRecordedLookups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();

private:
    QProcess m_server;
    // Server address from its output, without a trailing slash.
    QString m_base;
    // Tomary.ini built from the printed settings.
    QString m_config;
    // Key file given to the lookups with --keys.
    QString m_keys;
    QTemporaryDir m_dir;
};

void TestRecordedLookups::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server.setProgram(s("python3"));
    // Port argument 0 and the shared test data folder; the address actually used is read back from
    // the output.
    m_server.setArguments({QStringLiteral(TOMARY_SOURCE_DIR "/scripts/recorded-lookups.py"), s("0"), s("--shared"),
                           QStringLiteral(TOMARY_SHARED_TESTDATA "/..")});
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start();
    QVERIFY(m_server.waitForStarted());
    // What it prints before serving: its address, then the settings to use.
    QByteArray printed;
    // QTRY_VERIFY re-evaluates the whole expression, so each try appends whatever is readable
    // until the text holds the Ctrl-C hint, for up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT((printed += m_server.readAll()).contains("Ctrl-C"), 30000);
    const QString text = QString::fromUtf8(printed);
    const QRegularExpressionMatch base = QRegularExpression(u"sur (http://127\\.0\\.0\\.1:\\d+)\\n"_s).match(text);
    QVERIFY2(base.hasMatch(), printed.constData());
    m_base = base.captured(1);
    const qsizetype from = text.indexOf(u"[WEBSERVICES]\n"_s);
    // The block runs from the [WEBSERVICES] header to the end of the RatesAddress= line, newline
    // included; the check fails if either is absent or out of order.
    const qsizetype to = text.indexOf(u'\n', text.indexOf(u"RatesAddress="_s));
    QVERIFY(from >= 0 && to > from);
    QString settings = text.mid(from, to - from + 1);
    // Appended after the block, so these keys fall in its WEBSERVICES section.
    settings += u"WebService=1\nLastRates=1\n"_s;
    m_config = m_dir.filePath(u"Tomary.ini"_s);
    QFile config(m_config);
    QVERIFY(config.open(QIODevice::WriteOnly));
    // Line breaks become CRLF, as in the other configuration files the tests write.
    config.write(settings.replace(u"\n"_s, u"\r\n"_s).toUtf8());
    config.close();
    m_keys = m_dir.filePath(u"keys"_s);
    QFile keys(m_keys);
    QVERIFY(keys.open(QIODevice::WriteOnly));
    keys.write("AccessKeyId=AKTRY\nSecretKey=any\n");
    keys.close();
    // Set after closing: the key file is readable and writable by its owner only.
    keys.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

void TestRecordedLookups::cleanupTestCase()
{
    m_server.kill();
    m_server.waitForFinished();
}

void TestRecordedLookups::answers_data()
{
    QTest::addColumn<QStringList>("query");
    QTest::addColumn<int>("code");
    // How many ASIN lines the output must hold, one per item found.
    QTest::addColumn<int>("items");
    QTest::addColumn<QStringList>("lines");  // lines among the output
    QTest::addColumn<QString>("picture"); // the start of the first picture line, to fetch
    QTest::newRow("catalogue, a code") << QStringList{s("--isbn"), s("0-439-78454-9")} << 0 << 1
                                       << QStringList{s("Volume\t6"), s("Weight\t1066 g"),
                                                      s("Rates\ttaux BCE du 11/06/2018")}
                                       << QString();
    QTest::newRow("catalogue, an author") << QStringList{s("--author"), s("Aaronovitch"), s("--title"), QString()}
                                          << 0 << 10 << QStringList{s("ASIN\t3423217332")} << s("Picture\t");
    QTest::newRow("catalogue, Japanese ASINs")
        << QStringList{s("--isbn"), s("B01LDFK76M")} << 0 << 1 << QStringList{s("ASIN\tB01LDFK76M")}
        << s("Picture\t");
    // A code with no recorded answer gives exit code 1 and no item.
    QTest::newRow("catalogue, nothing") << QStringList{s("--isbn"), s("2-07-058514-0")} << 1 << 0 << QStringList()
                                        << QString();
    QTest::newRow("bnf, a code") << QStringList{s("--source"), s("bnf"), s("--isbn"), s("0439784549")} << 0 << 1
                                 << QStringList{s("ASIN\tbnf:ark:/12148/cb40171390w"), s("Volume\t6")} << QString();
    QTest::newRow("bnf, an author") << QStringList{s("--source"), s("bnf"), s("--author"), s("Goscinny"),
                                                   s("--title"), s("Astérix")}
                                    << 0 << 2 << QStringList{s("Creator\tIllustrateur: Albert Uderzo")} << QString();
    QTest::newRow("google books, a code")
        << QStringList{s("--source"), s("googlebooks"), s("--isbn"), s("0439784549")} << 0 << 1
        << QStringList{s("ASIN\tgooglebooks:R7YsowJI9-IC")} << s("Picture\t");
    QTest::newRow("open library, a code")
        << QStringList{s("--source"), s("openlibrary"), s("--isbn"), s("0439784549")} << 0 << 1
        << QStringList{s("ASIN\topenlibrary:ISBN:0439784549")} << s("Picture\t");
    QTest::newRow("open library, an author") << QStringList{s("--source"), s("openlibrary"), s("--author"),
                                                            s("Rowling"), s("--title"), s("Harry Potter")}
                                             << 0 << 9 // one of the ten has neither an ISBN nor an edition
                                             << QStringList{s("Author\tJ. K. Rowling")} << QString();
}

void TestRecordedLookups::answers()
{
    QFETCH(QStringList, query);
    QFETCH(int, code);
    QFETCH(int, items);
    QFETCH(QStringList, lines);
    QFETCH(QString, picture);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Each row gets its own cache folder named after its data tag, so what one row caches cannot
    // answer another.
    environment.insert(u"XDG_CACHE_HOME"_s, m_dir.filePath(u"cache-"_s + QString::fromLatin1(QTest::currentDataTag())));
    // Runs in the temporary folder with a longer limit of 120000 and the changed environment.
    const TCliRun run = runCli(QStringList{s("lookup")} + query
                                   + QStringList{s("--config"), m_config, s("--keys"), m_keys},
                               m_dir.path(), 120000, environment);
    QCOMPARE(run.code, code);
    // Split without dropping empty lines; only whole lines are matched below.
    const QStringList out = run.outText().split(u'\n');
    QCOMPARE(out.filter(QRegularExpression(u"^ASIN\\t"_s)).size(), items);
    for (const QString &line : std::as_const(lines))
        QVERIFY2(out.contains(line), qPrintable(line + u"\n  in\n"_s + run.outText()));
    // Rows without a picture prefix end here.
    if (picture.isEmpty())
        return;
    // The prefix is used as a regular expression anchored at the line start.
    const QStringList pictures = out.filter(QRegularExpression(u"^"_s + picture));
    QVERIFY2(!pictures.isEmpty(), run.out.constData());
    // "Picture<TAB>name: address"
    const QUrl address(pictures.first().section(u": "_s, 1));
    // The address must point at the recording server.
    QVERIFY2(address.toString().startsWith(m_base + u'/'), qPrintable(pictures.first()));
    TPictureDownload download;
    const QString target = m_dir.filePath(u"picture-"_s + QString::fromLatin1(QTest::currentDataTag()));
    // Named after the row, so downloads do not overwrite each other.
    QCOMPARE(download.run(address, target), TPictureDownload::Outcome::Done);
    QVERIFY(TPictureDownload::looksLikePicture(target));
}

QTEST_GUILESS_MAIN(TestRecordedLookups)
#include "tst_recordedlookups.moc"
