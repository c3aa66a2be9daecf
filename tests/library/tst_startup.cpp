/*
 * Tests the start-up helpers of TStartup as plain static functions: the screen size check,
 * preparation of a backup folder, emptying of the picture cache folder, and adding this run's time
 * to the total use time kept in the configuration. The folder tests each work in their own
 * temporary folder. The use-time test puts a manual clock in place of the application clock and
 * restores it before comparing, because accumulateUseTime reads the current time from that clock.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "library/TStartup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void screenSize_data();
    void screenSize();
    void backupFolderIsCreatedAndOnlyABackupReplaced();
    void backupFolderUnderAFileFails();
    void cacheFolderKeepsWhatIsNotAPicture();
    void emptyCacheFolderIsRemovedUnlessProgramFolder();
    void useTimeAccumulates();
};

void TestStartup::screenSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("tooSmall");
    // The screen is too small only when both sides are below 800x600. One side large enough is
    // enough to pass: 1024x500 and 640x900 pass, 799x599 does not.
    QTest::newRow("800x600") << 800 << 600 << false;
    QTest::newRow("wide but low") << 1024 << 500 << false;
    QTest::newRow("narrow but high") << 640 << 900 << false;
    QTest::newRow("both smaller") << 799 << 599 << true;
    QTest::newRow("640x480") << 640 << 480 << true;
}

void TestStartup::screenSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QTEST(TStartup::screenTooSmall(width, height), "tooSmall");
}

// Creates the file along with its parent folders. A QVERIFY inside this void helper only returns
// from the helper, so the calling test carries on after a failure here.
static void touch(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

void TestStartup::backupFolderIsCreatedAndOnlyABackupReplaced()
{
    QTemporaryDir tmp;
    const QString folder = tmp.path() + QStringLiteral("/Sauvegardes/Lundi Matin");
    // An empty string means success. Failures come back as an error text, as the checks below
    // show.
    QCOMPARE(TStartup::prepareBackupFolder(folder), QString());
    QVERIFY(QDir(folder).exists());

    // A folder of other files is refused and keeps them all.
    touch(folder + QStringLiteral("/old.LIV"));
    touch(folder + QStringLiteral("/Images/a.jpg"));
    // A folder holding files other than a backup is refused with the delete error. Nothing in it
    // is removed, including files in subfolders.
    QCOMPARE(TStartup::prepareBackupFolder(folder), QStringLiteral("Deltree error"));
    QVERIFY(QFile::exists(folder + QStringLiteral("/old.LIV")));
    QVERIFY(QFile::exists(folder + QStringLiteral("/Images/a.jpg")));

    // A previous backup is accepted; it is replaced only by a whole new one.
    touch(folder + QStringLiteral("/@Backup.sha256"), QByteArray());
    QCOMPARE(TStartup::prepareBackupFolder(folder), QString());
    // Accepting the folder does not delete the old files at this point.
    QVERIFY(QFile::exists(folder + QStringLiteral("/old.LIV")));
}

void TestStartup::backupFolderUnderAFileFails()
{
    QTemporaryDir tmp;
    touch(tmp.path() + QStringLiteral("/plain"));
    // A folder under a plain file cannot be created, and an empty path fails with the same error
    // text.
    QCOMPARE(TStartup::prepareBackupFolder(tmp.path() + QStringLiteral("/plain/sub")),
             QStringLiteral("ForceDirectories error"));
    QCOMPARE(TStartup::prepareBackupFolder(QString()), QStringLiteral("ForceDirectories error"));
}

void TestStartup::cacheFolderKeepsWhatIsNotAPicture()
{
    QTemporaryDir tmp;
    const QString cache = tmp.path() + QStringLiteral("/TomaryCache");
    // Picture extensions are matched without regard to case, and Thumbs.db goes too. PNG files,
    // text files and anything inside a subfolder are kept.
    const QStringList removed = {QStringLiteral("a.jpg"), QStringLiteral("b.JPEG"), QStringLiteral("c.Gif"),
                                 QStringLiteral("Thumbs.db")};
    const QStringList kept = {QStringLiteral("d.png"), QStringLiteral("notes.txt"), QStringLiteral("sub/e.jpg")};
    for (const QString &name : removed + kept)
        touch(cache + QLatin1Char('/') + name);
    TStartup::emptyCacheFolder(cache, tmp.path());
    for (const QString &name : removed)
        QVERIFY2(!QFile::exists(cache + QLatin1Char('/') + name), qPrintable(name));
    for (const QString &name : kept)
        QVERIFY2(QFile::exists(cache + QLatin1Char('/') + name), qPrintable(name));
}

void TestStartup::emptyCacheFolderIsRemovedUnlessProgramFolder()
{
    QTemporaryDir tmp;
    const QString cache = tmp.path() + QStringLiteral("/TomaryCache");
    touch(cache + QStringLiteral("/a.jpg"));
    TStartup::emptyCacheFolder(cache, tmp.path());
    // Once no file is left in it, the cache folder itself is removed.
    QVERIFY(!QDir(cache).exists());

    // The program folder itself is never removed, even when empty of pictures.
    const QString program = tmp.path() + QStringLiteral("/prog");
    touch(program + QStringLiteral("/b.gif"));
    // The program folder is passed with a trailing slash while the cache path has none, and the
    // two are still recognised as the same folder.
    TStartup::emptyCacheFolder(program, program + QLatin1Char('/'));
    QVERIFY(QDir(program).exists());
    QVERIFY(!QFile::exists(program + QStringLiteral("/b.gif")));
}

void TestStartup::useTimeAccumulates()
{
    TManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    setAppClock(&clock);
    TConfiguration configuration(QDir::tempPath());
    // DureeUtilisation is counted in days. Six hours are 0.25 of a day, so 1.5 becomes 1.75. The
    // configuration is made before the clock moves, so the run counts as those six hours.
    configuration.DureeUtilisation = 1.5;
    clock.advanceMs(6 * 3600 * 1000); // six hours
    TStartup::accumulateUseTime(configuration);
    setAppClock(nullptr);
    QCOMPARE(configuration.DureeUtilisation, 1.75);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
