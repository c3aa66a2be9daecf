/*
 * Tests the update check of tomary-cli against a local Python server serving a temporary folder of
 * RSS feeds. initTestCase writes one feed folder per case, starts the server and reads its port
 * from the first output line; cleanupTestCase kills it. Each check row writes a configuration
 * whose WebSite names one feed folder, runs update --check and compares exit code and whole
 * output. Other tests give the site on the command line, give none at all, or give malformed
 * arguments.
 */
#include "support/TCliRun.h"
#include "support/TTestText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// tomary-cli update --check against a stand-in web site on 127.0.0.1
// (tests/data/update/feed_server.py, serving a folder of this test).
class TestCliUpdate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void check_data();
    void check();
    void siteArgument();
    void noSite();
    void wrongArguments();

private:
    // Started once for all tests, so its port stays valid until cleanupTestCase.
    QProcess m_server;
    QString m_site;
    QTemporaryDir m_dir;
};

void TestCliUpdate::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString local = QStringLiteral(TOMARY_VERSION_TEXT);
    // Writes site/rss/news.xml with two items; the first title is the same in every feed, and the
    // expected outputs show the version is taken from the second.
    auto write = [this](const QString &site, const QByteArray &title) {
        QVERIFY(QDir().mkpath(m_dir.filePath(site + u"/rss"_s)));
        QFile feed(m_dir.filePath(site + u"/rss/news.xml"_s));
        QVERIFY(feed.open(QIODevice::WriteOnly));
        feed.write("<?xml version=\"1.0\"?><rss><channel><item><title>Tomaryx v99</title></item><item><title>"
                   + title + "</title></item></channel></rss>");
    };
    // newer carries a higher version, same the local version text, older a lower one, and none a
    // title naming no version.
    write(u"newer"_s, "Tomary v99.0");
    write(u"same"_s, "Tomary v" + local.toUtf8());
    write(u"older"_s, "Tomary v0.1");
    write(u"none"_s, "Nouvelles du site");
    m_server.setProgram(QStringLiteral("python3"));
    m_server.setArguments({QStringLiteral(TOMARY_TEST_DATA "/update/feed_server.py"), m_dir.path()});
    // The server's errors go straight to the test's error output, while its standard output stays
    // readable for the port line.
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start();
    QVERIFY(m_server.waitForStarted());
    // Waits up to 30 seconds for the first line.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.canReadLine(), 30000);
    const QByteArray first = m_server.readLine().trimmed();
    QVERIFY2(first.startsWith("port "), first.constData());
    // The text after "port " is the number the server listens on.
    m_site = u"http://127.0.0.1:"_s + QString::fromLatin1(first.mid(5));
}

void TestCliUpdate::cleanupTestCase()
{
    m_server.kill();
    m_server.waitForFinished();
}

void TestCliUpdate::check_data()
{
    // The expected outputs hold the local version in lower case.
    const QString local = QStringLiteral(TOMARY_VERSION_TEXT).toLower();
    QTest::addColumn<QString>("site");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    // A newer version on the site gives exit code 1; the same or an older one gives 0.
    QTest::newRow("newer") << u"newer"_s << 1
                           << u"local\t%1\nsite\t99.0\nVous utilisez actuellement la version %1 de Tomary.\n"
                              u"La version 99.0 est disponible sur le site du logiciel.\n"_s.arg(local);
    QTest::newRow("same") << u"same"_s << 0
                          << u"local\t%1\nsite\t%1\nVous utilisez actuellement la version %1 de Tomary.\n"
                             u"Il s'agit de la version la plus récente du logiciel.\n"_s.arg(local);
    QTest::newRow("older") << u"older"_s << 0
                           << u"local\t%1\nsite\t0.1\nVous utilisez actuellement la version %1 de Tomary.\n"
                              u"Cette version n'a pas encore été publiée sur le site du logiciel.\n"_s.arg(local);
    // No version title, or no feed at all in the missing folder, leaves the site line empty and
    // gives code 3.
    QTest::newRow("no version named") << u"none"_s << 3 << u"local\t%1\nsite\t\n"_s.arg(local);
    QTest::newRow("no feed") << u"missing"_s << 3 << u"local\t%1\nsite\t\n"_s.arg(local);
}

void TestCliUpdate::check()
{
    QFETCH(QString, site);
    QFETCH(int, code);
    QFETCH(QString, out);
    // The site comes from the configuration's WebSite.
    const QString ini = m_dir.filePath(site + u".ini"_s);
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // CRLF lines and a trailing slash after the feed folder; the text is written as Latin-1.
    file.write("[DIVERS]\r\nWebSite=" + (m_site + u'/' + site + u'/').toLatin1() + "\r\n");
    file.close();
    // No working folder is given, only the configuration file.
    const TCliRun run = runCli({u"update"_s, u"--check"_s, u"--config"_s, ini});
    QCOMPARE(run.code, code);
    QCOMPARE(run.outText(), out);
    // The error output is checked only for failures.
    if (code == 3)
        QVERIFY2(run.errText().startsWith(u"La recherche d'une nouvelle version de Tomary a échoué :\n"_s),
                 run.err.constData());
}

void TestCliUpdate::siteArgument()
{
    // The site is given directly, with no configuration file.
    const TCliRun run = runCli({u"update"_s, u"--check"_s, u"--site"_s, m_site + u"/older"_s});
    QCOMPARE(run.code, 0);
    QVERIFY2(run.outText().startsWith(u"local\t%1\nsite\t0.1\n"_s.arg(QStringLiteral(TOMARY_VERSION_TEXT).toLower())),
             run.out.constData());
}

void TestCliUpdate::noSite()
{
    // The user's configuration has no web site: no check at all.
    const TCliRun run = runCli({u"update"_s, u"--check"_s});
    QCOMPARE(run.code, 3);
    QVERIFY2(run.errText().contains(u"Aucun site n'est indiqué pour la recherche des mises à jour."_s),
             run.err.constData());
}

void TestCliUpdate::wrongArguments()
{
    // Missing --check, --site without a value, and an unknown option: each must give code 2 with
    // the usage text on the error output.
    for (const QStringList &arguments : {QStringList{u"update"_s}, QStringList{u"update"_s, u"--site"_s},
                                         QStringList{u"update"_s, u"--check"_s, u"--verbose"_s}}) {
        const TCliRun run = runCli(arguments);
        QCOMPARE(run.code, 2);
        QVERIFY2(run.errText().contains(u"1 version plus récente publiée"_s), run.err.constData());
    }
}

QTEST_GUILESS_MAIN(TestCliUpdate)
#include "tst_cliupdate.moc"
