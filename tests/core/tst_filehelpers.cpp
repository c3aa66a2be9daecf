/*
 * Exercises the file and text helpers used around links and the database file: telling relative
 * from absolute paths and converting between them, folder checks and copies, link repair through
 * search folders and drive substitution, old copies, the file header version, small formatting
 * helpers, progress, opening with the desktop, ratings, drop-down choice lists and menu tidying.
 * Each file test builds its tree in a QTemporaryDir with touch. Tests that need other drives
 * install a lambda through setLocalDriveRootsProvider listing temporary folders, and clear it with
 * an empty provider at the end. Opening and messages go through TFakeOpener and
 * TScriptedInteraction, so nothing is launched or shown.
 */
#include "core/TChoiceList.h"
#include "core/TConfiguration.h"
#include "core/TDesktopOpener.h"
#include "core/TLinkRepair.h"
#include "core/TMenuTidy.h"
#include "core/TOldCopy.h"
#include "core/TPaths.h"
#include "core/TProgress.h"
#include "core/TRatings.h"
#include "core/TTextFormat.h"
#include "support/TScriptedInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Creates the parent folders, then writes size bytes of 'x'. WriteOnly truncates, so rewriting an
// existing file gives it exactly the new size, which oldCopy relies on. Returns true only when
// opening and the full write both succeed.
bool touch(const QString &path, int size = 1)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(size, 'x')) == size;
}

// Records every target it is asked to open and returns the preset result, so openWithSystem can be
// driven through each outcome.
class TFakeOpener : public TDesktopOpener
{
public:
    Result result = Result::Opened;
    QStringList opened;
    Result open(const QString &target) override
    {
        opened << target;
        return result;
    }
};
} // namespace

class TestFileHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void relative_data();
    void relative();
    void makeRelative_data();
    void makeRelative();
    void makeAbsolute();
    void environment();
    void folders();
    void copyMatching();
    void repairLink_data();
    void repairLink();
    void folderListings();
    void repairFolder();
    void convertStorage_data();
    void convertStorage();
    void oldCopy();
    void formatVersion_data();
    void formatVersion();
    void smallTexts();
    void progress();
    void openWithSystem_data();
    void openWithSystem();
    void ratingChoices();
    void choiceList();
    void ratingDisplay_data();
    void ratingDisplay();
    void menuTidy_data();
    void menuTidy();
    void addressesAreNoPaths_data();
    void addressesAreNoPaths();
};

// Dot forms and bare names are relative; a leading slash, a drive letter or a double backslash are
// not, and neither is empty text.
void TestFileHelpers::relative_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("relative");
    QTest::newRow("dot") << QStringLiteral(".") << true;
    QTest::newRow("dot slash") << QStringLiteral("./a.jpg") << true;
    QTest::newRow("dot dot") << QStringLiteral("../a.jpg") << true;
    QTest::newRow("bare name") << QStringLiteral("img/a.jpg") << true;
    QTest::newRow("absolute") << QStringLiteral("/home/a.jpg") << false;
    QTest::newRow("windows drive") << QStringLiteral("C:\\Images\\a.jpg") << false;
    QTest::newRow("windows network") << QStringLiteral("\\\\serveur\\partage\\a.jpg") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestFileHelpers::relative()
{
    QFETCH(QString, path);
    QFETCH(bool, relative);
    QCOMPARE(isRelativePath(path), relative);
}

void TestFileHelpers::makeRelative_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");
    QTest::newRow("below") << QStringLiteral("/opt/tomary/img/a.jpg") << QStringLiteral("./img/a.jpg");
    QTest::newRow("beside") << QStringLiteral("/opt/autre/a.jpg") << QStringLiteral("../autre/a.jpg");
    QTest::newRow("the base itself") << QStringLiteral("/opt/tomary/") << QStringLiteral("./");
    QTest::newRow("already relative") << QStringLiteral("img/a.jpg") << QStringLiteral("img/a.jpg");
    QTest::newRow("other drive") << QStringLiteral("D:\\a.jpg") << QStringLiteral("D:\\a.jpg");
}

void TestFileHelpers::makeRelative()
{
    QFETCH(QString, path);
    QFETCH(QString, result);
    // Every row shares the base /opt/tomary/: below it a path becomes ./..., beside it ../..., and
    // relative or other-drive paths come back unchanged.
    QCOMPARE(makeRelativePath(QStringLiteral("/opt/tomary/"), path), result);
    // Only results starting with a dot were produced by the conversion, so only those are turned
    // back and must give the input again; the base itself, ./, is left out of that round trip.
    if (result.startsWith(u'.') && result != QLatin1String("./"))
        QCOMPARE(makeAbsolutePath(QStringLiteral("/opt/tomary/"), result), path);
}

void TestFileHelpers::makeAbsolute()
{
    // A base without its trailing slash still joins, and the .. segment is collapsed; an absolute
    // link ignores the base.
    QCOMPARE(makeAbsolutePath(QStringLiteral("/opt/tomary"), QStringLiteral("./img/../a.jpg")),
             QStringLiteral("/opt/tomary/a.jpg"));
    QCOMPARE(makeAbsolutePath(QStringLiteral("/opt/tomary/"), QStringLiteral("/x/a.jpg")), QStringLiteral("/x/a.jpg"));
    QCOMPARE(withTrailingSeparator(QStringLiteral("/a")), QStringLiteral("/a/"));
    QCOMPARE(withTrailingSeparator(QStringLiteral("/a/")), QStringLiteral("/a/"));
    // Drive letters and server names compare without regard to case; a Unix path shares no drive
    // with a drive-letter path.
    QVERIFY(isSameDrive(QStringLiteral("C:\\a"), QStringLiteral("c:\\b")));
    QVERIFY(!isSameDrive(QStringLiteral("C:\\a"), QStringLiteral("D:\\a")));
    QVERIFY(isSameDrive(QStringLiteral("\\\\srv\\x"), QStringLiteral("\\\\SRV\\y")));
    QVERIFY(!isSameDrive(QStringLiteral("/a"), QStringLiteral("C:\\a")));
}

void TestFileHelpers::environment()
{
    // Only %NAME% of a variable that is set is replaced; an unset name and a lone percent sign
    // stay as written.
    qputenv("TOMARY_TEST_VAR", "/data");
    QCOMPARE(expandEnvironment(QStringLiteral("%TOMARY_TEST_VAR%/img")), QStringLiteral("/data/img"));
    QCOMPARE(expandEnvironment(QStringLiteral("%TOMARY_UNSET_VAR%/img")), QStringLiteral("%TOMARY_UNSET_VAR%/img"));
    QCOMPARE(expandEnvironment(QStringLiteral("100%")), QStringLiteral("100%"));
}

void TestFileHelpers::folders()
{
    QTemporaryDir dir;
    // A file of the user's named test.txt is never touched by the test.
    QVERIFY(touch(dir.filePath(QStringLiteral("test.txt")), 3));
    // Probing a writable folder must leave the existing file at its 3 bytes and no other file
    // behind, as the next two checks show; a missing folder is not writable.
    QVERIFY(isWritableFolder(dir.path()));
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("test.txt"))).size(), 3);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("test.txt")});
    QVERIFY(!isWritableFolder(dir.filePath(QStringLiteral("absent"))));

    const QString empty = dir.filePath(QStringLiteral("vide"));
    QVERIFY(QDir().mkpath(empty));
    QVERIFY(isEmptyFolder(empty));
    // A hidden file is enough for a folder not to count as empty.
    QVERIFY(touch(empty + QStringLiteral("/.cache")));
    QVERIFY(!isEmptyFolder(empty));
    // deleteFolderTree removes nested folders and files along with the folder itself.
    QVERIFY(touch(empty + QStringLiteral("/a/b/c.jpg")));
    QVERIFY(deleteFolderTree(empty));
    QVERIFY(!QFileInfo::exists(empty));
}

void TestFileHelpers::copyMatching()
{
    QTemporaryDir dir;
    QVERIFY(touch(dir.filePath(QStringLiteral("src/a.jpg"))));
    QVERIFY(touch(dir.filePath(QStringLiteral("src/b.jpg"))));
    QVERIFY(touch(dir.filePath(QStringLiteral("src/c.gif"))));
    QVERIFY(touch(dir.filePath(QStringLiteral("dst/a.jpg")), 5));
    // Only names matching *.jpg are copied; the existing 5-byte a.jpg is replaced by the 1-byte
    // source, and c.gif stays behind.
    QVERIFY(copyMatchingFiles(dir.filePath(QStringLiteral("src/*.jpg")), dir.filePath(QStringLiteral("dst"))));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("dst"))).entryList(QDir::Files),
             (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("dst/a.jpg"))).size(), 1);
    // A missing destination two levels deep is created by the copy.
    QVERIFY(copyMatchingFiles(dir.filePath(QStringLiteral("src/*.gif")), dir.filePath(QStringLiteral("new/sub"))));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("new/sub/c.gif"))));
}

void TestFileHelpers::repairLink_data()
{
    QTest::addColumn<QString>("path");        // {p}: program folder, {d1} {d2}: two drives
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("substitution");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("corrected");
    QTest::addColumn<int>("invalid");
    // An existing link, blank text or checks turned off come back as they are with no count. A
    // missing file found by name in the search folder is rewritten there and counted corrected,
    // from a Windows path too; a relative search folder gives a ./ result. A relative link that is
    // not found is left alone and uncounted, while an absolute one counts as invalid. With
    // substitution a path under d1 moves to d2 where the file exists.
    QTest::newRow("existing") << QStringLiteral("{p}img/a.jpg") << QString() << true << false
                              << QStringLiteral("{p}img/a.jpg") << 0 << 0;
    QTest::newRow("blank") << QStringLiteral("  ") << QString() << true << false << QStringLiteral("  ") << 0 << 0;
    QTest::newRow("checks off") << QStringLiteral("/absent/a.jpg") << QString() << false << false
                                << QStringLiteral("/absent/a.jpg") << 0 << 0;
    QTest::newRow("found in search folder") << QStringLiteral("/ailleurs/a.jpg") << QStringLiteral("{p}img") << true
                                            << false << QStringLiteral("{p}img/a.jpg") << 1 << 0;
    QTest::newRow("windows path found in search folder")
        << QStringLiteral("C:\\Images\\a.jpg") << QStringLiteral("{p}img") << true << false
        << QStringLiteral("{p}img/a.jpg") << 1 << 0;
    QTest::newRow("relative search folder, relative path stays relative")
        << QStringLiteral("old/a.jpg") << QStringLiteral("img") << true << false << QStringLiteral("./img/a.jpg") << 1
        << 0;
    QTest::newRow("relative not found: left alone")
        << QStringLiteral("old/z.jpg") << QStringLiteral("img") << true << false << QStringLiteral("old/z.jpg") << 0
        << 0;
    QTest::newRow("absolute not found") << QStringLiteral("/absent/z.jpg") << QString() << true << false
                                        << QStringLiteral("/absent/z.jpg") << 0 << 1;
    QTest::newRow("found on another drive") << QStringLiteral("{d1}photos/b.jpg") << QString() << true << true
                                            << QStringLiteral("{d2}photos/b.jpg") << 1 << 0;
    QTest::newRow("substitution finds nothing") << QStringLiteral("{d1}photos/z.jpg") << QString() << true << true
                                                << QStringLiteral("{d1}photos/z.jpg") << 0 << 1;
}

void TestFileHelpers::repairLink()
{
    QFETCH(QString, path);
    QFETCH(QString, search);
    QFETCH(bool, check);
    QFETCH(bool, substitution);
    QFETCH(QString, result);
    QFETCH(int, corrected);
    QFETCH(int, invalid);
    QTemporaryDir dir;
    // The program folder holds img/a.jpg and d2 holds photos/b.jpg, while d1 is created empty, so
    // only substitution to d2 can find b.jpg.
    const QString program = dir.filePath(QStringLiteral("prog/"));
    const QString d1 = dir.filePath(QStringLiteral("d1/"));
    const QString d2 = dir.filePath(QStringLiteral("d2/"));
    QVERIFY(touch(program + QStringLiteral("img/a.jpg")));
    QVERIFY(touch(d2 + QStringLiteral("photos/b.jpg")));
    QDir().mkpath(d1);
    setLocalDriveRootsProvider([=] { return QStringList{d1, d2}; });
    // Turns the placeholders of a row into this run's folders; the argument is taken by value so
    // replace works on a copy.
    auto expand = [&](QString s) {
        return s.replace(QStringLiteral("{p}"), program).replace(QStringLiteral("{d1}"), d1).replace(
            QStringLiteral("{d2}"), d2);
    };
    TConfiguration config(program);
    config.CheckExternalLinks = check;
    config.DriveSubstitution = substitution;
    int c = 0;
    int i = 0;
    // The global :: selects the helper rather than this slot of the same name.
    QCOMPARE(::repairLink(config, expand(path), expand(search), true, c, i), expand(result));
    QCOMPARE(c, corrected);
    QCOMPARE(i, invalid);
    // The same with the folders listed once, as a load does.
    TFolderListings listings;
    // The same case again through a search folder that shares one TFolderListings cache; results
    // and counts must match the direct call, so c and i are reset first.
    TLinkSearchFolder listed = makeLinkSearchFolder(config, expand(search), true);
    listed.listings = &listings;
    c = i = 0;
    QCOMPARE(::repairLink(config, expand(path), listed, true, c, i), expand(result));
    QCOMPARE(c, corrected);
    QCOMPARE(i, invalid);
    setLocalDriveRootsProvider({});
}

void TestFileHelpers::folderListings()
{
    // The listings answer as the file system does, for every kind of entry.
    QTemporaryDir dir;
    // Entries of every kind: plain and hidden files, a sub-folder, a working and a broken symbolic
    // link, an upper-case spelling, missing names and paths with .., . or a trailing slash. Each
    // answer must equal QFileInfo::exists, whatever the file system's case rules are.
    const QString root = dir.path() + u'/';
    QVERIFY(touch(root + QStringLiteral("a.jpg")));
    QVERIFY(touch(root + QStringLiteral(".cachée.jpg")));
    QVERIFY(touch(root + QStringLiteral("sous/b.jpg")));
    QVERIFY(QFile::link(root + QStringLiteral("a.jpg"), root + QStringLiteral("lien.jpg")));
    QVERIFY(QFile::link(root + QStringLiteral("absent.jpg"), root + QStringLiteral("cassé.jpg")));
    TFolderListings listings;
    for (const QString &name :
         {QStringLiteral("a.jpg"), QStringLiteral("A.JPG"), QStringLiteral(".cachée.jpg"), QStringLiteral("sous"),
          QStringLiteral("sous/b.jpg"), QStringLiteral("sous/a.jpg"), QStringLiteral("lien.jpg"),
          QStringLiteral("cassé.jpg"), QStringLiteral("absent.jpg"), QStringLiteral("absent/a.jpg"),
          QStringLiteral("sous/../a.jpg"), QStringLiteral("sous/."), QStringLiteral("sous/")}) {
        const QString path = root + name;
        QVERIFY2(listings.exists(path) == QFileInfo::exists(path), qPrintable(name));
    }
    QVERIFY(listings.exists(QStringLiteral("/")));
    // As a base and a path under it, twice over so that the folder asked
    // about last answers, mixed with whole paths and with other bases.
    const QStringList relatives = {QStringLiteral("sous/b.jpg"), QStringLiteral("sous/a.jpg"),
                                   QStringLiteral("a.jpg"),      QStringLiteral("./a.jpg"),
                                   QStringLiteral("sous/b.jpg"), QStringLiteral("absent/a.jpg"),
                                   QStringLiteral("sous/.."),    QStringLiteral("sous/b.jpg")};
    const QString otherBase = root + QStringLiteral("sous/");
    for (const QString &base : {root, otherBase, root, otherBase}) {
        for (const QString &relative : relatives)
            QVERIFY2(listings.exists(base, relative) == QFileInfo::exists(base + relative), qPrintable(relative));
    }
    // After all those lookups the cache still reports a missing file in a listed folder as absent
    // and a listed file as present.
    QVERIFY(!listings.exists(root + QStringLiteral("sous/absent.jpg")));
    QVERIFY(listings.exists(root, QStringLiteral("sous/b.jpg")));
}

void TestFileHelpers::repairFolder()
{
    QTemporaryDir dir;
    const QString d1 = dir.filePath(QStringLiteral("d1/"));
    const QString d2 = dir.filePath(QStringLiteral("d2/"));
    // Only d2 has docs; d1 exists but is empty.
    QVERIFY(QDir().mkpath(d2 + QStringLiteral("docs")));
    QDir().mkpath(d1);
    setLocalDriveRootsProvider([=] { return QStringList{d1, d2}; });
    TConfiguration config(dir.path());
    int c = 0;
    int i = 0;
    // Without substitution the missing folder is kept and counted invalid.
    QCOMPARE(repairFolderLink(config, d1 + QStringLiteral("docs"), c, i), d1 + QStringLiteral("docs"));
    QCOMPARE(i, 1);
    config.DriveSubstitution = true;
    // With substitution the same folder is found under d2 and counted corrected; the counters are
    // not reset between calls, so c and i keep adding up.
    QCOMPARE(repairFolderLink(config, d1 + QStringLiteral("docs"), c, i), d2 + QStringLiteral("docs"));
    QCOMPARE(c, 1);
    // A relative folder is returned as it is and adds to neither counter: the sum stays at the 1 +
    // 1 of the first two calls.
    QCOMPARE(repairFolderLink(config, QStringLiteral("docs"), c, i), QStringLiteral("docs"));
    QCOMPARE(c + i, 2);
    setLocalDriveRootsProvider({});
}

void TestFileHelpers::convertStorage_data()
{
    QTest::addColumn<int>("storage");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("outcome"); // 0 converted, 1 not convertible, 2 conforming, -1 nothing
    // Each row expects exactly one of the three counters to rise by one, or none for empty text.
    QTest::newRow("absolute storage, relative path") << 0 << QStringLiteral("./img/a.jpg")
                                                     << QStringLiteral("{p}img/a.jpg") << 0;
    QTest::newRow("absolute storage, absolute path") << 0 << QStringLiteral("/x/a.jpg") << QStringLiteral("/x/a.jpg")
                                                     << 2;
    QTest::newRow("relative storage, absolute path") << 1 << QStringLiteral("{p}img/a.jpg")
                                                     << QStringLiteral("./img/a.jpg") << 0;
    QTest::newRow("relative storage, other drive") << 1 << QStringLiteral("D:\\a.jpg") << QStringLiteral("D:\\a.jpg")
                                                   << 1;
    QTest::newRow("relative storage, relative path") << 1 << QStringLiteral("./a.jpg") << QStringLiteral("./a.jpg")
                                                     << 2;
    QTest::newRow("empty") << 1 << QString() << QString() << -1;
}

void TestFileHelpers::convertStorage()
{
    QFETCH(int, storage);
    QFETCH(QString, path);
    QFETCH(QString, result);
    QFETCH(int, outcome);
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("prog/"));
    QVERIFY(touch(program + QStringLiteral("img/a.jpg")));
    TConfiguration config(program);
    config.LinksStorage = storage;
    int counts[3] = {0, 0, 0};
    // The three counters are passed by reference in the order converted, not convertible,
    // conforming.
    const QString got = convertLinkStorage(config, QString(path).replace(QStringLiteral("{p}"), program), counts[0],
                                           counts[1], counts[2]);
    QCOMPARE(got, QString(result).replace(QStringLiteral("{p}"), program));
    // counts[outcome] must be 1 and the other two 0; with outcome -1 all three stay 0.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(counts[k], k == outcome ? 1 : 0);
}

void TestFileHelpers::oldCopy()
{
    QTemporaryDir dir;
    TConfiguration config(dir.path());
    const QString file = dir.filePath(QStringLiteral("base.LIV"));
    // With no file there is nothing to copy.
    QVERIFY(!makeOldCopy(config, file)); // no file
    QVERIFY(touch(file, 10 * 1024));
    QVERIFY(makeOldCopy(config, file));
    // The copy keeps the full 10 kB.
    QCOMPARE(QFileInfo(oldCopyPath(file)).size(), 10 * 1024);
    // A 2 kB version does not replace the 10 kB copy; an equal size does.
    QVERIFY(touch(file, 2 * 1024));
    QVERIFY(!makeOldCopy(config, file));
    // The test takes oldCopyPath to be the file name with .old added.
    QCOMPARE(QFileInfo(file + QStringLiteral(".old")).size(), 10 * 1024);
    QVERIFY(touch(file, 10 * 1024));
    QVERIFY(makeOldCopy(config, file));
    // With BackupDatabases off no copy is made, even of a larger 20 kB file, and the 10 kB copy
    // stays.
    config.BackupDatabases = false;
    QVERIFY(touch(file, 20 * 1024));
    QVERIFY(!makeOldCopy(config, file));
    QCOMPARE(QFileInfo(oldCopyPath(file)).size(), 10 * 1024);
}

void TestFileHelpers::formatVersion_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("loose");
    QTest::addColumn<double>("version");
    // Strict reading needs the program's own header before Format de fichier, while loose accepts
    // another prefix. A decimal point is read; a comma, a missing number or nan give 0.0, as does
    // empty text.
    QTest::newRow("current") << QStringLiteral("TOMARY for Windows - Format de fichier 20.0") << false << 20.0;
    QTest::newRow("decimal") << QStringLiteral("TOMARY for Windows - Format de fichier 9.5") << false << 9.5;
    QTest::newRow("comma") << QStringLiteral("TOMARY for Windows - Format de fichier 9,5") << false << 0.0;
    QTest::newRow("other prefix, strict") << QStringLiteral("Autre - Format de fichier 3.0") << false << 0.0;
    QTest::newRow("other prefix, loose") << QStringLiteral("Autre - Format de fichier 3.0") << true << 3.0;
    QTest::newRow("no number") << QStringLiteral("TOMARY for Windows - Format de fichier ") << false << 0.0;
    QTest::newRow("nan") << QStringLiteral("TOMARY for Windows - Format de fichier nan") << false << 0.0;
    QTest::newRow("empty") << QString() << true << 0.0;
}

void TestFileHelpers::formatVersion()
{
    QFETCH(QString, line);
    QFETCH(bool, loose);
    QFETCH(double, version);
    QCOMPARE(fileFormatVersion(line, loose), version);
}

void TestFileHelpers::smallTexts()
{
    // fileHeaderLine writes the same line that fileFormatVersion reads back as 20.0.
    QCOMPARE(fileHeaderLine(20), QStringLiteral("TOMARY for Windows - Format de fichier 20.0"));
    // One decimal is kept with rounding, 2.26 becoming 2.3, and whole numbers gain .0, sign
    // included.
    QCOMPARE(oneDecimalText(2.26), QStringLiteral("2.3"));
    QCOMPARE(oneDecimalText(20), QStringLiteral("20.0"));
    QCOMPARE(oneDecimalText(-1), QStringLiteral("-1.0"));
    // fixedWidthText pads with blanks or cuts to the width; a width of 0 gives empty text.
    QCOMPARE(fixedWidthText(QStringLiteral("abc"), 5), QStringLiteral("abc  "));
    QCOMPARE(fixedWidthText(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    QCOMPARE(fixedWidthText(QStringLiteral("abc"), 0), QString());
}

void TestFileHelpers::progress()
{
    TScriptedInteraction ui;
    {
        // A range of 1 to 3 shows the progress at once.
        TProgress p(ui, QStringLiteral("Travail"), 1, 3);
        QVERIFY(ui.progressVisible);
        p.step(1);
        p.step(2);
    } // hidden when the loop ends early
    // Leaving the scope after two of the three steps hides it again, so the destructor does the
    // hiding.
    QVERIFY(!ui.progressVisible);
    QCOMPARE(ui.progressSteps, 2);
    // An empty range, 1 to 0, never shows anything.
    TProgress none(ui, QStringLiteral("Rien"), 1, 0);
    QVERIFY(!ui.progressVisible);
}

void TestFileHelpers::openWithSystem_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("messages");
    // Each opener result maps to what the user is told: nothing on success, a line marked W when
    // no application is associated, and a line marked E on failure.
    QTest::newRow("opened") << int(TDesktopOpener::Result::Opened) << QStringList();
    QTest::newRow("no application")
        << int(TDesktopOpener::Result::NoApplication)
        << QStringList{QStringLiteral("W:Aucune application n'est associée à ce type de lien.\r\nOuverture impossible.")};
    QTest::newRow("failure") << int(TDesktopOpener::Result::Failed)
                             << QStringList{QStringLiteral("E:Une erreur est intervenue lors de l'ouverture du lien")};
}

void TestFileHelpers::openWithSystem()
{
    QFETCH(int, result);
    QFETCH(QStringList, messages);
    TFakeOpener opener;
    opener.result = TDesktopOpener::Result(result);
    TScriptedInteraction ui;
    // openWithSystem reports success only when no message was given, and the opener receives the
    // target exactly once in every row.
    QCOMPARE(::openWithSystem(opener, ui, QStringLiteral("https://example.org")), messages.isEmpty());
    QCOMPARE(opener.opened, QStringList{QStringLiteral("https://example.org")});
    QCOMPARE(ui.messages, messages);
}

void TestFileHelpers::ratingChoices()
{
    TConfiguration config;
    // Word ratings: seven choices, the second with four stars, the sixth with the Nul picture and
    // the last undefined, and the list is not editable. With NoteEtoile off the first choice has
    // no picture.
    config.RatingType = 0;
    TRatingChoices list = ::ratingChoices(config);
    QCOMPARE(list.items.size(), 7);
    QCOMPARE(list.items[1].text, QStringLiteral("Très bien"));
    QCOMPARE(list.items[1].stars, 4);
    QCOMPARE(list.items[5].picture, TRatingPicture::Nul);
    QCOMPARE(list.items[6].picture, TRatingPicture::Undefined);
    QVERIFY(!list.editable);
    config.NoteEtoile = false;
    QCOMPARE(::ratingChoices(config).items[0].picture, TRatingPicture::None);

    // Marks give 22 choices: 20/20 down to 0/20 at index 20, then Non défini.
    config.RatingType = 1;
    list = ::ratingChoices(config);
    QCOMPARE(list.items.size(), 22);
    QCOMPARE(list.items.first().text, QStringLiteral("20/20"));
    QCOMPARE(list.items[20].text, QStringLiteral("0/20"));
    QCOMPARE(list.items.last().text, QStringLiteral("Non défini"));

    config.RatingType = 2;
    // Free ratings come from the values passed: blanks are trimmed, empty text is dropped and a
    // value met twice after trimming is kept once, giving A lire and bien; this list is editable.
    list = ::ratingChoices(config, {QStringLiteral(" bien "), QStringLiteral("A lire"), QString(),
                                    QStringLiteral("bien")});
    QVERIFY(list.editable);
    QCOMPARE(list.items.size(), 2);
    QCOMPARE(list.items[0].text, QStringLiteral("A lire"));
    QCOMPARE(list.items[1].text, QStringLiteral("bien"));
}

// The values of a drop-down: trimmed, non-empty, once each; spellings that
// differ in case both kept; many values (the table grows); the order of the
// interface's language.
void TestFileHelpers::choiceList()
{
    TChoiceList list;
    // Leading or trailing spaces, a tab and a trailing no-break space all trim to one value, and
    // empty or all-blank text is dropped. That leaves five: the trimmed first value, both case
    // spellings of the next one, and two more.
    for (const char *v : {" Gallimard", "Gallimard ", "\tGallimard", "", "   ", "actes sud", "Actes Sud", "Éditions",
                          "Zulma", "Gallimard\u00A0"})
        list.add(QString::fromUtf8(v));
    // 5000 additions of v0 to v2499, each twice, add 2500 values, for 2505 in all.
    for (int k = 0; k < 5000; ++k)
        list.add(QStringLiteral("v%1").arg(k % 2500));
    QCOMPARE(list.size(), 2500 + 5);
    const QLocale saved;
    // values() sorts under the default locale, so French is set just for that call; the accented É
    // sorts with E before G, and upper case comes first between the two spellings.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QStringList sorted = list.values();
    QLocale::setDefault(saved);
    QCOMPARE(sorted.mid(0, 5), QStringList({QStringLiteral("Actes Sud"), QStringLiteral("actes sud"),
                                            QStringLiteral("Éditions"), QStringLiteral("Gallimard"),
                                            QStringLiteral("v0")}));
    QCOMPARE(sorted.last(), QStringLiteral("Zulma"));
    // No value appears twice in the sorted list.
    QCOMPARE(QSet<QString>(sorted.begin(), sorted.end()).size(), sorted.size());

    // Values of every length up to 40 that differ from each other in one
    // character, wherever it is (values are compared a few characters at a
    // time), each met twice: every one is kept, once.
    TChoiceList lengths;
    // expected counts only the first pass: 1 + length per length, 860 for lengths 1 to 40; the
    // second pass must add nothing.
    qsizetype expected = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int length = 1; length <= 40; ++length) {
            const QString plain(length, u'a');
            lengths.add(plain);
            for (int at = 0; at < length; ++at) {
                QString one = plain;
                // Each variant differs from the plain run at one position, from the first to the
                // last.
                one[at] = u'é';
                lengths.add(one);
            }
            if (pass == 0)
                expected += 1 + length;
        }
    }
    QCOMPARE(lengths.size(), expected);
}

void TestFileHelpers::ratingDisplay_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("stars");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("starCount");
    // Word ratings with stars: the top word gives 5 stars and Bof 1, Nul has its own picture, the
    // three-dot value shows as it is without a picture, and an unknown value reads Non défini with
    // the undefined picture.
    QTest::newRow("Génial, stars") << 0 << true << QStringLiteral("Génial") << QStringLiteral("Génial")
                                   << int(TRatingPicture::Stars) << 5;
    QTest::newRow("Bof, stars") << 0 << true << QStringLiteral("Bof") << QStringLiteral("Bof")
                                << int(TRatingPicture::Stars) << 1;
    QTest::newRow("Nul, stars") << 0 << true << QStringLiteral("Nul") << QStringLiteral("Nul")
                                << int(TRatingPicture::Nul) << 0;
    QTest::newRow("marker, stars") << 0 << true << QStringLiteral("...") << QStringLiteral("...")
                                   << int(TRatingPicture::None) << 0;
    QTest::newRow("other, stars") << 0 << true << QStringLiteral("12") << QStringLiteral("Non défini")
                                  << int(TRatingPicture::Undefined) << 0;
    // Without stars these rows get no picture, and an unknown word still reads Non défini.
    QTest::newRow("Moyen, words") << 0 << false << QStringLiteral("Moyen") << QStringLiteral("Moyen")
                                  << int(TRatingPicture::None) << 0;
    QTest::newRow("other, words") << 0 << false << QStringLiteral("x") << QStringLiteral("Non défini")
                                  << int(TRatingPicture::None) << 0;
    // Marks keep a valid x/20 and turn 21/20 into Non défini; the free rating shows its text
    // unchanged with no picture.
    QTest::newRow("mark") << 1 << true << QStringLiteral("14/20") << QStringLiteral("14/20")
                          << int(TRatingPicture::None) << 0;
    QTest::newRow("bad mark") << 1 << true << QStringLiteral("21/20") << QStringLiteral("Non défini")
                              << int(TRatingPicture::None) << 0;
    QTest::newRow("free") << 2 << true << QStringLiteral("culte") << QStringLiteral("culte")
                          << int(TRatingPicture::None) << 0;
}

void TestFileHelpers::ratingDisplay()
{
    QFETCH(int, type);
    QFETCH(bool, stars);
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(int, picture);
    QFETCH(int, starCount);
    TConfiguration config;
    config.RatingType = type;
    config.NoteEtoile = stars;
    const TRatingChoice shown = ::ratingDisplay(config, value);
    QCOMPARE(shown.text, text);
    QCOMPARE(int(shown.picture), picture);
    QCOMPARE(shown.stars, starCount);
}

void TestFileHelpers::menuTidy_data()
{
    // A menu as a string: i visible item, h hidden item, s separator,
    // [..] a sub-menu. The result: the visible entries.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("visible");
    // Separators at the end, two in a row, or with only hidden items between are dropped. A
    // sub-menu with nothing visible is hidden, which can leave its separator last, so that
    // separator goes too. A sub-menu with a visible child stays.
    QTest::newRow("plain") << QStringLiteral("isi") << QStringLiteral("isi");
    QTest::newRow("nothing after") << QStringLiteral("iss") << QStringLiteral("i");
    QTest::newRow("hidden after") << QStringLiteral("ishh") << QStringLiteral("i");
    QTest::newRow("two in a row") << QStringLiteral("issi") << QStringLiteral("isi");
    QTest::newRow("hidden between") << QStringLiteral("ishsi") << QStringLiteral("isi");
    QTest::newRow("empty sub-menu hidden") << QStringLiteral("is[hsh]") << QStringLiteral("i");
    QTest::newRow("sub-menu with an item") << QStringLiteral("is[hsi]") << QStringLiteral("is[]");
}

void TestFileHelpers::menuTidy()
{
    QFETCH(QString, menu);
    QFETCH(QString, visible);
    // Recursive parser of the menu string; std::function lets the lambda call itself. A [ reads
    // children up to the matching ] and the ++pos steps over it; separators and sub-menus count as
    // visible, only h is hidden.
    std::function<QList<TMenuEntry>(const QString &, int &)> parse = [&](const QString &m, int &pos) {
        QList<TMenuEntry> entries;
        while (pos < m.size() && m[pos] != u']') {
            TMenuEntry e;
            const QChar c = m[pos++];
            e.separator = c == u's';
            e.visible = c != u'h';
            if (c == u'[') {
                e.submenu = true;
                e.children = parse(m, pos);
                ++pos;
            }
            entries << e;
        }
        return entries;
    };
    int pos = 0;
    QList<TMenuEntry> entries = parse(menu, pos);
    tidyMenu(entries);
    QString shown;
    // Only top-level visible entries are written, a sub-menu as [] without its children.
    for (const TMenuEntry &e : std::as_const(entries)) {
        if (e.visible)
            shown += e.submenu ? QStringLiteral("[]") : (e.separator ? QStringLiteral("s") : QStringLiteral("i"));
    }
    QCOMPARE(shown, visible);
}

void TestFileHelpers::addressesAreNoPaths_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("address");
    QTest::newRow("https") << QStringLiteral("https://example.org/x.jpg") << true;
    QTest::newRow("http, upper case") << QStringLiteral("HTTP://Example.org/x.jpg") << true;
    QTest::newRow("mail") << QStringLiteral("mailto:anne@example.org") << true;
    QTest::newRow("ftp") << QStringLiteral("ftp://example.org/pub/x.jpg") << true;
    QTest::newRow("scheme with digits, plus and dot") << QStringLiteral("svn+ssh.2://example.org/x.jpg") << true;
    QTest::newRow("file address") << QStringLiteral("file:///srv/x.jpg") << true;
    QTest::newRow("www without scheme") << QStringLiteral("WWW.example.org/x.jpg") << true;
    QTest::newRow("blanks first") << QStringLiteral("  https://example.org/x.jpg") << true;
    QTest::newRow("windows drive") << QStringLiteral("C:\\Images\\x.jpg") << false;
    QTest::newRow("windows drive, slashes") << QStringLiteral("c:/Images/x.jpg") << false;
    QTest::newRow("relative") << QStringLiteral("img/x.jpg") << false;
    QTest::newRow("dot relative") << QStringLiteral("./x.jpg") << false;
    QTest::newRow("colon past a slash") << QStringLiteral("img/a:b.jpg") << false;
    QTest::newRow("digit first") << QStringLiteral("2024:x.jpg") << false;
    QTest::newRow("absolute") << QStringLiteral("/srv/x.jpg") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestFileHelpers::addressesAreNoPaths()
{
    QFETCH(QString, link);
    QFETCH(bool, address);
    QCOMPARE(isAddressLink(link), address);
    if (!address)
        return;
    // Every path rule has something to find (a search folder holding a
    // file of the address's name, another drive, both storages) and must
    // still leave the address as it is, counting nothing.
    QTemporaryDir dir;
    // img/x.jpg matches the file name of the web addresses, a file named after the mail address
    // sits beside it, and other is a second drive root, so every rule has something it could
    // rewrite.
    const QString program = dir.filePath(QStringLiteral("prog/"));
    const QString other = dir.filePath(QStringLiteral("other/"));
    QVERIFY(touch(program + QStringLiteral("img/x.jpg")));
    QVERIFY(touch(program + QStringLiteral("img/anne@example.org")));
    QVERIFY(QDir().mkpath(other));
    setLocalDriveRootsProvider([=] { return QStringList{program, other}; });
    TConfiguration config(program);
    config.CheckExternalLinks = true;
    config.DriveSubstitution = true;
    // An address is not relative, and neither path conversion changes it.
    QVERIFY(!isRelativePath(link));
    QCOMPARE(makeAbsolutePath(program, link), link);
    QCOMPARE(makeRelativePath(program, link), link);
    // Both storages leave the address unchanged, with all three counters at zero.
    for (int storage : {0, 1}) {
        config.LinksStorage = storage;
        int counts[3] = {0, 0, 0};
        QCOMPARE(convertLinkStorage(config, link, counts[0], counts[1], counts[2]), link);
        QCOMPARE(counts[0] + counts[1] + counts[2], 0);
    }
    int corrected = 0;
    int invalid = 0;
    QCOMPARE(::repairLink(config, link, program + QStringLiteral("img"), true, corrected, invalid), link);
    TFolderListings listings;
    TLinkSearchFolder listed = makeLinkSearchFolder(config, program + QStringLiteral("img"), true);
    listed.listings = &listings;
    // found starts true so that the check proves repairLink wrote false into it.
    bool found = true;
    QCOMPARE(::repairLink(config, link, listed, false, corrected, invalid, &found), link);
    QVERIFY(!found);
    // corrected and invalid gather over the three repair calls and must still be zero at the end.
    QCOMPARE(repairFolderLink(config, link, corrected, invalid), link);
    QCOMPARE(corrected, 0);
    QCOMPARE(invalid, 0);
    setLocalDriveRootsProvider({});
}

QTEST_GUILESS_MAIN(TestFileHelpers)
#include "tst_filehelpers.moc"
