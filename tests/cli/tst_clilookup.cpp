/*
 * Runs the lookup command against a local catalogue server that is started as a Python script. The
 * script prints its port as its first line, then one line for each request it receives.
 * initTestCase starts the server and reads the port. writeConfig and writeKeys write a settings
 * file aimed at that port and a keys file with chosen permissions. Most tests run the program as a
 * separate process; keysFromSecretStore instead calls TCliLookupCommands::lookupWith in this
 * process with an in-memory secret store. The server lives for the whole class, so its output
 * carries lines from every test in turn.
 */
#include "TCliLookupCommands.h"
#include "support/TCliRun.h"
#include "support/TMemorySecretStore.h"
#include "support/TTestText.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// tomary-cli lookup against the stand-in catalogue service on 127.0.0.1
// (tests/data/lookup/catalogue_server.py, which serves the recorded answers).
class TestCliLookup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void recordedBook();
    void outcomes_data();
    void outcomes();
    void keysFromSecretStore_data();
    void keysFromSecretStore();

private:
    QString writeConfig(const QString &tag, const QString &extra = QString());
    QString writeKeys(QFile::Permissions permissions);

    QProcess m_server;
    QString m_port;
    QTemporaryDir m_dir;
};

void TestCliLookup::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server.setProgram(QStringLiteral("python3"));
    // The script is given the key it checks request signatures with and the folder of recorded
    // answers it serves.
    m_server.setArguments({QStringLiteral(TOMARY_TEST_DATA "/lookup/catalogue_server.py"), s("clé-secrète"),
                           QStringLiteral(TOMARY_SHARED_TESTDATA "/catalogue")});
    // The server's standard error goes to the test's own. Its standard output stays readable for
    // the port line and the request lines.
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start();
    QVERIFY(m_server.waitForStarted());
    // Waits up to 30 seconds for the first line, "port N". mid(5) drops the five characters of
    // "port ".
    QTRY_VERIFY_WITH_TIMEOUT(m_server.canReadLine(), 30000);
    const QByteArray first = m_server.readLine().trimmed();
    QVERIFY2(first.startsWith("port "), first.constData());
    m_port = QString::fromLatin1(first.mid(5));
}

void TestCliLookup::cleanupTestCase()
{
    m_server.kill();
    m_server.waitForFinished();
}

QString TestCliLookup::writeConfig(const QString &tag, const QString &extra)
{
    // The name comes from the tag and a hash of the extra text. Each distinct pair gets its own
    // file, and writing the same pair again rewrites the same file.
    const QString path = m_dir.filePath(tag + QString::number(qHash(extra)) + s(".ini"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringLiteral("[WEBSERVICES]\r\nWebService=1\r\nHostUS=http://127.0.0.1:%1\r\nAssociateTagUS=%2\r\n")
                       .arg(m_port, tag)
                       .toUtf8()
                   + extra.toLatin1()); // a file without a byte-order mark is read as Windows-1252
    return path;
}

QString TestCliLookup::writeKeys(QFile::Permissions permissions)
{
    // The file name carries the permission bits, so each permission set gets its own keys file.
    const QString path = m_dir.filePath(s("keys-%1").arg(int(permissions)));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QString(s("AccessKeyId=AKCLI\nSecretKey=clé-secrète\n")).toUtf8());
    file.close();
    // Permissions are set only after writing, so the owner could still write the file. Adding
    // ReadOther makes the command refuse the file.
    file.setPermissions(permissions);
    return path;
}

void TestCliLookup::recordedBook()
{
    const QString config = writeConfig(s("isbn"));
    QFile before(config);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray settings = before.readAll();
    const TCliRun run = runCli({s("lookup"), s("--isbn"), s("0-439-78454-9"), s("--config"), config, s("--keys"),
                                writeKeys(QFile::ReadOwner | QFile::WriteOwner)},
                               m_dir.path());
    QCOMPARE(run.code, 0);
    const QStringList lines = run.outText().split(u'\n');
    QVERIFY2(lines.contains(s("Volume\t6")), run.out.constData());
    QVERIFY(lines.contains(s("Weight\t1066 g")));
    QVERIFY(lines.contains(s("Title\tHarry Potter and the Half-Blood Prince")));
    QVERIFY(lines.contains(s("Creator\tIllustrator: Mary GrandPré")));
    // The cost is accepted with either a point or a comma as the decimal separator.
    QVERIFY(lines.contains(s("Cost\t29.99 USD")) || lines.contains(s("Cost\t29,99 USD")));
    QVERIFY(!run.outText().contains(s("\n\n"))); // one item
    QFile after(config);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), settings); // read, never written
}

void TestCliLookup::outcomes_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("query");
    QTest::addColumn<int>("permissions");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // Owner read and write is the set the command accepts; the third row adds read by others.
    // Codes: 1 when nothing is found, 3 for a service error or refused keys, 2 for a usage error
    // such as --page with --isbn.
    const int owner = int(QFile::ReadOwner | QFile::WriteOwner);
    QTest::newRow("nothing found") << s("noexact") << QStringList{s("--author"), s("Personne"), s("--title"), s("Rien")}
                                   << owner << 1 << s("Aucun livre ne correspond à cette recherche.");
    QTest::newRow("service error") << s("status500") << QStringList{s("--isbn"), s("B000TEST")} << owner << 3
                                   << s("Le service a répondu par l'erreur HTTP 500.");
    QTest::newRow("keys others may read") << s("isbn") << QStringList{s("--isbn"), s("0439784549")}
                                          << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther) << 3
                                          << s("Fichier de clés refusé");
    QTest::newRow("page with a code") << s("isbn") << QStringList{s("--isbn"), s("0439784549"), s("--page"), s("2")}
                                      << owner << 2 << s("Usage");
}

void TestCliLookup::outcomes()
{
    QFETCH(QString, tag);
    QFETCH(QStringList, query);
    QFETCH(int, permissions);
    QFETCH(int, code);
    QFETCH(QString, message);
    const TCliRun run = runCli(QStringList{s("lookup")} + query
                                   + QStringList{s("--config"), writeConfig(tag), s("--keys"),
                                                 writeKeys(QFile::Permissions(permissions))},
                               m_dir.path());
    QCOMPARE(run.code, code);
    // Every failing row writes nothing to standard output; the message goes to standard error.
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.errText().contains(message), run.err.constData());
}

// Without --keys the keys come from the keyring (here one in memory), never
// from the settings file, even when it holds some in clear: the command does
// not save the settings, so keys left there would stay in clear for good.
// The stand-in service checks the signature with the right secret key.
void TestCliLookup::keysFromSecretStore_data()
{
    QTest::addColumn<QString>("inFile");
    QTest::addColumn<bool>("keyring"); // the keyring answers
    QTest::addColumn<bool>("stored");  // it holds the right keys
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("asked"); // the service was asked, with a right signature
    const QString wrongInFile = s("AccessKeyId=AKFILE\r\nSecretKey=wrong\r\n");
    const QString rightInFile = s("AccessKeyId=AKCLI\r\nSecretKey=clé-secrète\r\n");
    QTest::newRow("keyring") << QString() << true << true << 0 << true;
    QTest::newRow("keyring, other keys in clear in the file") << wrongInFile << true << true << 0 << true;
    QTest::newRow("keys only in clear in the file") << rightInFile << true << false << 3 << false;
    QTest::newRow("no keyring, keys in clear in the file") << rightInFile << false << false << 3 << false;
}

void TestCliLookup::keysFromSecretStore()
{
    QFETCH(QString, inFile);
    QFETCH(bool, keyring);
    QFETCH(bool, stored);
    QFETCH(int, code);
    QFETCH(bool, asked);
    // available decides whether the keyring answers at all. reads counts how often it was read.
    TMemorySecretStore store;
    store.available = keyring;
    if (stored) {
        store.values.insert(s("AccessKeyId"), s("AKCLI"));
        store.values.insert(s("SecretKey"), s("clé-secrète"));
    }
    // A copy taken to prove afterwards that nothing was written to the store.
    const auto kept = store.values;
    const QString config = writeConfig(s("isbn"), inFile);
    QFile before(config);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray settings = before.readAll();
    // Drains the request lines left by earlier tests, with a zero timeout so it never blocks.
    // Without this, the readLine below could return an older request.
    while (m_server.waitForReadyRead(0)) { } // the requests of the earlier tests
    m_server.readAll();

    // Called in this process rather than through runCli, so the test can hand over the store and
    // inspect it afterwards.
    QCOMPARE(TCliLookupCommands::lookupWith({s("--isbn"), s("0439784549"), s("--config"), config}, &store), code);

    if (asked) {
        QTRY_VERIFY(m_server.canReadLine());
        // Fields are split on spaces. value() yields an empty array for a missing field, so a
        // short line fails the comparison instead of reading out of range.
        const QList<QByteArray> request = m_server.readLine().trimmed().split(' ');
        QCOMPARE(request.value(0), QByteArray("request"));
        QCOMPARE(request.value(2), QByteArray("1")); // signed with the keyring's secret key
    } else {
        QVERIFY(!m_server.waitForReadyRead(0) && !m_server.canReadLine()); // a request is told before its answer
    }
    // If the keyring answers, it must have been read at least once. Without a keyring no read is
    // required.
    QVERIFY(store.reads > 0 || !keyring);
    QCOMPARE(store.values, kept); // the keyring is read, never written
    QFile after(config);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), settings);
}

QTEST_GUILESS_MAIN(TestCliLookup)
#include "tst_clilookup.moc"
