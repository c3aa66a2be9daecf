/*
 * Runs TStartupSwitches::parse over a table of argument lists and checks every field of the
 * result. The rows show its rules: a switch starts with a slash, matches in any letter case but
 * only as a whole argument, and may come in any order; /backup: takes the rest of its argument as
 * the folder, with its case kept; /config and /pictures only count alongside a backup; every
 * argument that is not a switch is joined to the others with single spaces to form the database
 * path.
 */
#include "core/TStartupSwitches.h"

#include <QTest>

class TestStartupSwitches : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
};

void TestStartupSwitches::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("backup");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("upgrade");
    QTest::addColumn<bool>("config");
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<bool>("xml");
    QTest::addColumn<QString>("path");

    QTest::newRow("nothing") << QStringList() << false << QString() << false << false << false << false << QString();
    QTest::newRow("backup in capitals keeps folder case")
        << QStringList{QStringLiteral("/BACKUP:/tmp/Mes Sauvegardes/Lundi")} << true
        << QStringLiteral("/tmp/Mes Sauvegardes/Lundi") << false << false << false << false << QString();
    // Without /backup both switches stay false, yet they are still swallowed, so the path stays
    // empty.
    QTest::newRow("config and pictures need backup")
        << QStringList{QStringLiteral("/config"), QStringLiteral("/PICTURES")} << false << QString() << false
        << false << false << false << QString();
    // Here /Config comes before /backup and still counts.
    QTest::newRow("config alone with backup")
        << QStringList{QStringLiteral("/Config"), QStringLiteral("/backup:Out")} << true << QStringLiteral("Out")
        << false << true << false << false << QString();
    QTest::newRow("pictures alone with backup")
        << QStringList{QStringLiteral("/backup:Out"), QStringLiteral("/pictures")} << true << QStringLiteral("Out")
        << false << false << true << false << QString();
    // Near misses are not switches, so they end up in the path, joined by spaces.
    QTest::newRow("switches match whole arguments")
        << QStringList{QStringLiteral("/configs"), QStringLiteral("/xmlx"), QStringLiteral("/upgrade2")} << false
        << QString() << false << false << false << false
        << QStringLiteral("/configs /xmlx /upgrade2");
    QTest::newRow("upgrade and xml") << QStringList{QStringLiteral("/UPGRADE"), QStringLiteral("/Xml")} << false
                                     << QString() << true << false << false << true << QString();
    QTest::newRow("path with a space split in two")
        << QStringList{QStringLiteral("/home/anne/Mes"), QStringLiteral("livres.LIV")} << false << QString()
        << false << false << false << false << QStringLiteral("/home/anne/Mes livres.LIV");
    // The pieces on either side of /xml are joined as if the switch were not there.
    QTest::newRow("path pieces around switches")
        << QStringList{QStringLiteral("a"), QStringLiteral("/xml"), QStringLiteral("b.liv")} << false << QString()
        << false << false << false << true << QStringLiteral("a b.liv");
    // A bare /backup: turns backup mode on with an empty folder.
    QTest::newRow("empty backup folder") << QStringList{QStringLiteral("/backup:")} << true << QString() << false
                                         << false << false << false << QString();
}

void TestStartupSwitches::parse()
{
    QFETCH(QStringList, arguments);
    const TStartupSwitches s = TStartupSwitches::parse(arguments);
    QTEST(s.backupMode, "backup");
    QTEST(s.backupFolder, "folder");
    QTEST(s.upgradeMode, "upgrade");
    QTEST(s.copyConfiguration, "config");
    QTEST(s.copyPictures, "pictures");
    QTEST(s.xmlTrace, "xml");
    QTEST(s.databasePath, "path");
}

QTEST_GUILESS_MAIN(TestStartupSwitches)
#include "tst_startupswitches.moc"
