/*
 * Runs the built program with /upgrade in a child process against a local TLS site that serves a
 * feed and a zip archive, then inspects the program folder the child rewrote. The feed's sha256 is
 * computed from the archive built here, so the download check can pass. Whether the site's
 * certificate is trusted is set only through SSL_CERT_FILE and SSL_CERT_DIR in the child's
 * environment. The test holds the single-instance lock so the child waits after extraction, then
 * releases it and waits for the child to exit. Messages the child would show are read back from
 * its standard error.
 */
#include "support/TLocalHttpServer.h"
#include "support/TTestZip.h"

#include "core/TSingleInstance.h"
#include "library/TBackup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Returns the file's bytes, or a marker when it cannot be opened, so a comparison with a missing
// file fails and shows a readable value.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Hex SHA-256 of the file, or a marker when it cannot be read. Comparing digests tells whether the
// executable was replaced without keeping its bytes.
QByteArray digestOf(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return "<unreadable>";
    return hash.result().toHex();
}

// Creates the parent folders first. Any failure stops the whole run through qFatal, not just this
// test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

// "tomary /upgrade" run as the program runs it: a copy of the program in a
// program folder of the test's own, its site on 127.0.0.1 over https, the
// authority that signed the site's certificate named the way OpenSSL's own
// tools are told of one (SSL_CERT_FILE), and the program that started the
// upgrade still running (this test holds its single-instance lock).
class TestUpgradeProcess : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The current row's program folder, named after its data tag so each row gets its own folder
    // inside m_dir.
    QString m_program;
    // Feed and archive served by answer. The test sets both before the server starts, and the
    // server callback reads them.
    QByteArray m_feed;
    QByteArray m_archive;

    // Serves the two paths the upgrade asks for, the feed and the archive, and answers 404 to
    // anything else.
    void answer(const QByteArray &path, QTcpSocket *socket)
    {
        if (path == "/rss/news.xml")
            socket->write(TLocalHttpServer::answer("200 OK", "application/rss+xml", m_feed));
        else if (path == "/download/tomary.zip")
            socket->write(TLocalHttpServer::answer("200 OK", "application/zip", m_archive));
        else
            socket->write(TLocalHttpServer::answer("404 Not Found", "text/plain", "none"));
    }

private Q_SLOTS:
    void upgradeOfAProgramFolder_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::newRow("the site's authority named") << true;
        QTest::newRow("the system's authorities only") << false;
    }
    void upgradeOfAProgramFolder()
    {
        QFETCH(bool, trusted);
        QVERIFY(m_dir.isValid());
        // The data tag with spaces turned into underscores, for example
        // the_site's_authority_named.
        m_program = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
        const QString app = m_program + u"/tomary"_s;
        QVERIFY(QDir().mkpath(m_program + u"/Livre"_s));
        QVERIFY(QDir().mkpath(m_program + u"/Auteur"_s));
        // Copies the built executable, then explicitly gives owner read, write and execute, and
        // group and others read and execute.
        QVERIFY(QFile::copy(QStringLiteral(TOMARY_APP_PATH), app));
        QVERIFY(QFile::setPermissions(app, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        // Digest of the old executable, compared later with the live file and with the backup
        // copy.
        const QByteArray oldProgram = digestOf(app);
        writeFile(m_program + u"/tomary_fr.qm"_s, "old translation");
        writeFile(m_program + u"/Livres.LIV"_s, "books");

        // Three entries: a 12 000-byte program (the 12-byte "new program " repeated 1000 times), a
        // replacement translation, and a file new to the folder. Mode 0100755 marks a regular
        // executable file, 0100644 a regular one.
        const QList<TTestZipEntry> entries{
            {u"tomary"_s, QByteArray("new program ").repeated(1000), true, 0100755, {}},
            {u"tomary_fr.qm"_s, "new translation", true, 0100644, {}},
            {u"NOTES.txt"_s, "new notes", true, 0100644, {}},
        };
        m_archive = TTestZip::archive(entries);
        // The feed carries the digest of these exact archive bytes, so any change to the entries
        // changes the digest with it.
        m_feed = "<?xml version=\"1.0\"?><rss><channel><item><title>Tomary v99.0</title><sha256>"
                 + QCryptographicHash::hash(m_archive, QCryptographicHash::Sha256).toHex()
                 + "</sha256></item></channel></rss>";
        TLocalHttpServer server([this](const QByteArray &path, QTcpSocket *socket) { answer(path, socket); });
        QVERIFY(server.listenTls());
        // The settings point the site at the local server. They are read back at once to compare
        // with the copy kept in the backup.
        writeFile(m_program + u"/Tomary.ini"_s, "[DIVERS]\nWebSite=" + server.url("").toString().toUtf8() + "\n");
        const QByteArray iniBefore = readAll(m_program + u"/Tomary.ini"_s);

        // Starts from the test's own environment, minus anything that could redirect the program
        // folder or the certificate store.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(u"TOMARY_PROGRAM_FOLDER"_s);
        env.remove(u"SSL_CERT_FILE"_s);
        env.remove(u"SSL_CERT_DIR"_s);
        // In the trusted row, SSL_CERT_FILE names the test authority and SSL_CERT_DIR an empty
        // folder, so that authority is the only one added. The other row keeps the system
        // defaults, under which the feed is expected to be unreadable.
        if (trusted) {
            env.insert(u"SSL_CERT_FILE"_s, QStringLiteral(TOMARY_TEST_DATA "/tls/ca.crt"));
            const QString noFolder = m_dir.filePath(u"no-other-authority"_s);
            QVERIFY(QDir().mkpath(noFolder));
            env.insert(u"SSL_CERT_DIR"_s, noFolder); // the test's authority alone
        }
        // With this set, messages come out as MESSAGE lines on standard error, with | in place of
        // line breaks, which the checks below search for.
        env.insert(u"TOMARY_TEST_ACCEPT_MESSAGES"_s, u"1"_s);
        // Offscreen platform, so the child needs no display.
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);

        // The program that asked for the upgrade still runs.
        auto running = std::make_unique<TSingleInstance>();
        // acquire must succeed: nothing else in this test holds the lock.
        QVERIFY(running->acquire());

        QProcess upgrade;
        upgrade.setProcessEnvironment(env);
        upgrade.setProcessChannelMode(QProcess::SeparateChannels);
        upgrade.start(app, {u"/upgrade"_s});
        QVERIFY(upgrade.waitForStarted());
        QByteArray err;
        // Only the trusted row reaches extraction. The wait also ends if the child exits early,
        // and the Running check then reports its standard error.
        if (trusted) {
            // Downloaded, checked and extracted, it waits: nothing is replaced yet.
            QTRY_VERIFY_WITH_TIMEOUT((QFileInfo::exists(m_program + u"/Upgrade/NOTES.txt"_s)
                                      && !QFileInfo::exists(m_program + u"/Upgrade/tomary.zip"_s))
                                         || upgrade.state() == QProcess::NotRunning,
                                     120000);
            err += upgrade.readAllStandardError();
            QVERIFY2(upgrade.state() == QProcess::Running, err.constData());
            // Before the lock is released nothing in the folder has changed: the executable digest
            // is the same and NOTES.txt is absent.
            QCOMPARE(digestOf(app), oldProgram);
            QVERIFY(!QFileInfo::exists(m_program + u"/NOTES.txt"_s));
        }
        running.reset(); // the program ends

        // The site answers from this test's event loop: waited for while it runs.
        QTRY_VERIFY2_WITH_TIMEOUT(upgrade.state() == QProcess::NotRunning,
                                  (err += upgrade.readAllStandardError()).constData(), 120000);
        // A final read picks up what was written after the last poll.
        err += upgrade.readAllStandardError();
        QCOMPARE(upgrade.exitStatus(), QProcess::NormalExit);
        const QString backup = m_program + u"/BackupUpgrade"_s;
        // The Upgrade working folder is gone in both rows.
        QVERIFY(!QFileInfo::exists(m_program + u"/Upgrade"_s));
        // Untrusted row: exit code 1, the feed error reported, nothing replaced and no backup
        // made.
        if (!trusted) {
            QCOMPARE(upgrade.exitCode(), 1);
            QVERIFY2(err.contains("MESSAGE La mise à jour de Tomary a été interrompue suite à l'erreur suivante :|"
                                  "Le flux d'actualités du site n'a pas pu être lu"),
                     err.constData());
            QCOMPARE(digestOf(app), oldProgram);
            QCOMPARE(readAll(m_program + u"/tomary_fr.qm"_s), QByteArray("old translation"));
            QVERIFY(!QFileInfo::exists(m_program + u"/NOTES.txt"_s));
            QVERIFY(!QFileInfo::exists(backup));
            return;
        }
        QCOMPARE(upgrade.exitCode(), 0);
        // The success message, with | for line breaks and the backup folder path spelled out in
        // full.
        const QString done = u"MESSAGE La mise à jour de Tomary en version 99.0 est maintenant terminée.|"
                             u"Une copie de la version précédente (4.3b) a été conservée dans le répertoire suivant :|"_s
                             + backup + u"|Les bases de données qui ont pu être localisées y ont été également copiées."_s;
        QVERIFY2(err.contains(done.toUtf8()), err.constData());

        // The new version in place, still executable; what the archive adds is there.
        QCOMPARE(readAll(app), QByteArray("new program ").repeated(1000));
        QVERIFY(QFileInfo(app).permissions() & QFileDevice::ExeOwner);
        QCOMPARE(readAll(m_program + u"/tomary_fr.qm"_s), QByteArray("new translation"));
        QCOMPARE(readAll(m_program + u"/NOTES.txt"_s), QByteArray("new notes"));

        // The old version, the database and the configuration kept beside, with the read-me and a manifest.
        QCOMPARE(digestOf(backup + u"/tomary"_s), oldProgram);
        QVERIFY(QFileInfo(backup + u"/tomary"_s).permissions() & QFileDevice::ExeOwner);
        QCOMPARE(readAll(backup + u"/tomary_fr.qm"_s), QByteArray("old translation"));
        QCOMPARE(readAll(backup + u"/Livres.LIV"_s), QByteArray("books"));
        QCOMPARE(readAll(backup + u"/Tomary.ini"_s), iniBefore);
        // The read-me inside the backup is named @Upgrade.txt and names both the old and the new
        // version.
        const QString readMe = QString::fromUtf8(readAll(backup + u"/@Upgrade.txt"_s));
        QVERIFY2(readMe.startsWith(u"Ce répertoire contient une copie de Tomary version 4.3b\n"_s), qPrintable(readMe));
        QVERIFY2(readMe.contains(u"pendant la mise à jour du logiciel en version 99.0\n"_s), qPrintable(readMe));
        // The backup passes TBackup's own verification.
        QVERIFY(TBackup::verify(backup).ok);
    }
};

QTEST_MAIN(TestUpgradeProcess)
#include "tst_upgradeprocess.moc"
