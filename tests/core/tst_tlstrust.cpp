/*
 * Feeds TTlsTrust::choose a table of SSL_CERT_FILE and SSL_CERT_DIR values and checks each part of
 * the Choice it returns: whether anything changes, which files and folders are added, and whether
 * the system store is kept beside them. A value that only names the system's own file or folder,
 * even when written with .. or a trailing slash, counts as unset. SSL_CERT_DIR may list several
 * folders separated by colons, and only the ones that are not the system's are added.
 */
#include "core/TTlsTrust.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Which authorities SSL_CERT_FILE and SSL_CERT_DIR ask the program to trust,
// as OpenSSL reads them: each takes the place of its own half of the system's
// store, a half left unset or naming the system's own keeps the system's.
class TestTlsTrust : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void choose_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<bool>("change");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<bool>("withSystem");
        const QString own = u"/srv/pki/entreprise.pem"_s;
        const QString ownDir = u"/srv/pki/autorites"_s;
        // When nothing points away from the system's store, change is false and the lists stay
        // empty.
        QTest::newRow("neither set") << QString() << QString() << false << QStringList() << QStringList() << false;
        QTest::newRow("both the system's") << u"/etc/ssl/certs/ca-certificates.crt"_s << u"/etc/ssl/certs"_s << false
                                           << QStringList() << QStringList() << false;
        QTest::newRow("the system's, written otherwise") << u"/etc/ssl/certs/../certs/ca-certificates.crt"_s
                                                         << u"/etc/ssl/certs/"_s << false << QStringList()
                                                         << QStringList() << false;
        QTest::newRow("own file, no folder") << own << QString() << true << QStringList{own} << QStringList() << true;
        QTest::newRow("own file, the system's folder")
            << own << u"/etc/ssl/certs"_s << true << QStringList{own} << QStringList() << true;
        // Both halves are replaced, so nothing of the system's store is kept.
        QTest::newRow("own file and own folder alone")
            << own << ownDir << true << QStringList{own} << QStringList{ownDir} << false;
        QTest::newRow("the system's file, own folder")
            << u"/etc/ssl/certs/ca-certificates.crt"_s << ownDir << true << QStringList() << QStringList{ownDir} << true;
        // The system's folder in the list keeps the system's store but is not added itself.
        QTest::newRow("own file, own folder beside the system's")
            << own << (ownDir + u":/etc/ssl/certs"_s) << true << QStringList{own} << QStringList{ownDir} << true;
        // A file that does not exist is still passed on as given; choose does not check it.
        QTest::newRow("own file missing") << u"/nowhere/ca.pem"_s << ownDir << true << QStringList{u"/nowhere/ca.pem"_s}
                                          << QStringList{ownDir} << false;
    }
    void choose()
    {
        QFETCH(QString, file);
        QFETCH(QString, dir);
        const TTlsTrust::Choice choice = TTlsTrust::choose(file, dir);
        QTEST(choice.change, "change");
        QTEST(choice.files, "files");
        QTEST(choice.folders, "folders");
        QTEST(choice.withSystem, "withSystem");
    }
};

QTEST_GUILESS_MAIN(TestTlsTrust)
#include "tst_tlstrust.moc"
