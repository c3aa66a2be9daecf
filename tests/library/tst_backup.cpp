/*
 * Exercises the backup of a library: a throw-away folder tree and an in-memory configuration feed
 * TBackup::sources, whose result TBackup::run copies into a target folder while reporting through
 * a scripted interaction. Each test then reads the copied files, the origins list, the read-me and
 * the SHA-256 manifest, or damages the copy and checks TBackup::verify. The manifest reader and
 * writer are tested on their own, and the last two tests run the same backup through the
 * command-line program in a child process.
 */
#include "support/TCliRun.h"
#include "support/TScriptedInteraction.h"
#include "core/TConfiguration.h"
#include "core/TIniFile.h"
#include "core/TProgramFlags.h"
#include "library/TBackup.h"
#include "library/TBackupManifest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Creates the missing parent folders first, so a test can write into nested paths; if opening
// fails, QVERIFY records the failure and returns from this helper without writing.
void touch(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// An unreadable or absent file yields the text "<missing>" rather than an empty array, so a
// comparison against expected contents fails with a readable value.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A program folder with its configuration, two database folders that both
// hold "livres.liv", a fixed folder with the authors, borrowers and price
// codes, and a picture folder shared by books and authors.
struct Library
{
    // The temporary directory deletes its whole tree when the fixture is destroyed; every path
    // below is derived from it, so nothing outlives a test.
    QTemporaryDir tmp;
    QString root = tmp.path();
    QString program = root + u"/Programme"_s;
    // The lower-case "bases B" makes the sort order telling: ignoring case it falls before
    // "Programme", while a case-sensitive sort would put 'P' before 'b'.
    QString first = root + u"/Bases A"_s;
    QString second = root + u"/bases B"_s;
    QString pictures = root + u"/Images"_s;
    std::unique_ptr<TConfiguration> config;

    Library()
    {
        touch(program + u"/Tomary.ini"_s, "[DIVERS]\n");
        touch(program + u"/tomary.xml"_s, "<x/>");
        touch(program + u"/Tomary.aut"_s, "authors");
        touch(program + u"/Tomary.emp"_s, "borrowers");
        touch(program + u"/Tomary.prx"_s, "prices");
        touch(first + u"/livres.liv"_s, "first books");
        touch(first + u"/livres.pre"_s, "first loans");
        touch(first + u"/notes.txt"_s, "not a database");
        touch(second + u"/livres.liv"_s, "second books");
        QDir().mkpath(pictures);
        // The program folder is given at construction; the Recent slots then hold the second
        // database, the empty-slot text and a path in a folder that was never created.
        config = std::make_unique<TConfiguration>(program);
        config->NomBaseLivres = first + u"/livres.liv"_s;
        config->FixedFolder = QString();
        config->Recent[0] = config->makeDatabase(second + u"/livres.liv"_s);
        config->Recent[1] = config->makeDatabase(TDatabase::emptySlotText());
        config->Recent[2] = config->makeDatabase(root + u"/nowhere/x.liv"_s);
        // Book and author pictures point at the same folder, which sources() reports once, as the
        // book picture folder.
        config->RepertImages = pictures;
        config->RepertImagesAuteur = pictures;
        config->computeDatabasePaths(false);
    }
    // The sources are computed afresh on each call, so a test that edits config afterwards, as
    // configurationAndPictures does, sees its change.
    TBackup::Sources sources() const { return TBackup::sources(*config); }
};

// Builds one line of the origins list as the tests expect it: the name left-justified to 35
// characters (cut if longer), the folder in native separators, then a newline; "livres.liv" takes
// 10 characters and 25 spaces.
QString origin(const QString &name, const QString &folder)
{
    return name.leftJustified(35, u' ', true) + QDir::toNativeSeparators(folder) + u'\n';
}

} // namespace

class TestBackup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sourcesFollowTheConfiguration();
    void databasesOfEveryFolderWithOrigins();
    void readMeAndManifestDescribeTheCopy();
    void configurationAndPictures();
    void configurationNotYetWrittenIsCopiedAsItStands();
    void emptyPictureFolderAddsNothing();
    void failedCopyLeavesThePreviousBackupWhole_data();
    void failedCopyLeavesThePreviousBackupWhole();
    void folderHoldingASourceIsRefused();
    void verifyFindsMissingAndAlteredFiles();
    void manifestRoundTripsOddNames();
    void manifestRefusesHostileLines_data();
    void manifestRefusesHostileLines();
    void cliBacksUpAndVerifies();
    void cliRefusesAFolderThatIsNoBackup();
};

void TestBackup::sourcesFollowTheConfiguration()
{
    Library lib;
    const TBackup::Sources s = lib.sources();
    // Sorted ignoring case; "<Aucune>" and a missing folder add nothing; the
    // program folder stands for the empty fixed folder.
    QCOMPARE(s.databaseFolders,
             QStringList({lib.first + u'/', lib.second + u'/', lib.program + u'/'}));
    QCOMPARE(s.configurationFile, lib.program + u"/Tomary.ini"_s);
    // Only the price codes count as an extra file; the authors and borrowers files come in through
    // the program folder among the database folders, as the origins in the next test show.
    QCOMPARE(s.extraFiles, QStringList({lib.program + u"/Tomary.prx"_s}));
    QCOMPARE(s.bookPictureFolder, lib.pictures + u'/');
    QVERIFY(s.authorPictureFolder.isEmpty()); // the same folder is copied once
}

void TestBackup::databasesOfEveryFolderWithOrigins()
{
    Library lib;
    const QString target = lib.root + u"/Sauvegarde"_s;
    TScriptedInteraction ui;
    TBackup backup(ui);
    QVERIFY(backup.run(target, lib.sources(), {}));

    // Same-named files of two folders both survive, the later one in "2".
    QCOMPARE(contents(target + u"/livres.liv"_s), QByteArray("first books"));
    QCOMPARE(contents(target + u"/2/livres.liv"_s), QByteArray("second books"));
    QCOMPARE(contents(target + u"/livres.pre"_s), QByteArray("first loans"));
    QCOMPARE(contents(target + u"/Tomary.aut"_s), QByteArray("authors"));
    QCOMPARE(contents(target + u"/Tomary.prx"_s), QByteArray("prices"));
    // Only database files are taken from a folder; the text file beside them stays behind.
    QVERIFY(!QFile::exists(target + u"/notes.txt"_s));
    QVERIFY(!QFile::exists(target + u"/Tomary.ini"_s)); // no configuration flag
    QVERIFY(!QDir(target + u"/MainPictures"_s).exists());

    // Lines follow the order of the database folders, with each folder's files together, and the
    // price codes come last among the program folder's files.
    QCOMPARE(backup.origins(), origin(u"livres.liv"_s, lib.first) + origin(u"livres.pre"_s, lib.first)
                                   + origin(u"2/livres.liv"_s, lib.second) + origin(u"Tomary.aut"_s, lib.program)
                                   + origin(u"Tomary.emp"_s, lib.program) + origin(u"Tomary.prx"_s, lib.program));
    // The price codes are copied but are no database.
    QCOMPARE(backup.databaseCount(), 5);
    // Without the quiet option exactly one message is shown, an information one marked by the "I:"
    // prefix, naming the count and the target in native separators.
    QCOMPARE(ui.messages,
             QStringList({u"I:L'opération de sauvegarde est terminée. Elle a permis de copier 5 bases de données "
                          "dans le répertoire suivant : \n"_s
                          + QDir::toNativeSeparators(target)}));
    // Nothing is left beside the folder.
    QCOMPARE(QDir(lib.root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(u"Sauvegarde"_s),
             QStringList({u"Sauvegarde"_s}));
}

void TestBackup::readMeAndManifestDescribeTheCopy()
{
    Library lib;
    const QString target = lib.root + u"/Sauvegarde"_s;
    TScriptedInteraction ui;
    TBackup backup(ui);
    TBackup::Options options;
    options.pictures = true;
    options.quiet = true;
    QVERIFY(backup.run(target, lib.sources(), options));
    QVERIFY(ui.messages.isEmpty()); // quiet

    // Only the start, a middle passage and the end are compared, so whatever follows "créé le" is
    // left unchecked; the end must be the origins list followed by one blank line.
    const QString readMe = QString::fromUtf8(contents(target + u"/@Backup.txt"_s));
    QVERIFY(readMe.startsWith(u"Ce répertoire contient une sauvegarde des base de données utilisées par Tomary\n"
                              "Il a été créé le "_s));
    QVERIFY(readMe.contains(u"après l'utilisation de la fonction de sauvegarde du logiciel\n"
                            "ATTENTION : Si vous utilisez plusieurs bases distinctes dans des répertoires\n"
                            "différents, il est possible que certaines d'entre elles n'aient pas été copiées.\n"
                            "Si tel est le cas, il est fortement recommandé d'en faire une copie de sauvegarde.\n"
                            "De plus, seules les images présentes dans les répertoires de stockage par défaut des "
                            "images\n"_s));
    QVERIFY(readMe.endsWith(u"emplacements, il est fortement recommandé de faire une copie de sauvegarde des images "
                            "concernées.\n\nEn cas de besoin de restauration de toute ou partie des éléments ainsi "
                            "sauvegardés, la méthode\nla plus sûre est de le faire dans leur dossier d'origine. Vous "
                            "le trouverez dans cette liste :\n"_s
                            + backup.origins() + u'\n'));

    // The manifest names every file of the folder but itself.
    const TBackupManifest::ReadResult manifest =
        TBackupManifest::read(contents(target + u'/' + QLatin1String(TBackupManifest::FileName)));
    QVERIFY2(manifest.error.isEmpty(), qPrintable(manifest.error));
    QStringList listed;
    // Each entry's digest is the raw 32-byte SHA-256 of the copied file, compared with a hash
    // taken afresh.
    for (const TBackupManifest::Entry &e : manifest.entries) {
        listed << e.path;
        QCOMPARE(e.digest, QCryptographicHash::hash(contents(target + u'/' + e.path), QCryptographicHash::Sha256));
    }
    listed.sort();
    QStringList present;
    // Every file under the target, hidden ones and those in subfolders included, is gathered by
    // relative path, so the comparison fails on an unlisted file as well as on a listed one that
    // is absent.
    QDirIterator it(target, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        present << QDir(target).relativeFilePath(it.next());
    present.removeAll(QLatin1String(TBackupManifest::FileName));
    present.sort();
    QCOMPARE(listed, present);
}

void TestBackup::configurationAndPictures()
{
    Library lib;
    touch(lib.pictures + u"/a.JPG"_s, "a");
    touch(lib.pictures + u"/b.png"_s, "b");
    touch(lib.pictures + u"/c.txt"_s, "c");
    touch(lib.pictures + u"/sub/d.jpg"_s, "d");
    const QString authors = lib.root + u"/Portraits"_s;
    touch(authors + u"/e.gif"_s, "e");
    lib.config->RepertImagesAuteur = authors;
    const QString target = lib.root + u"/Sauvegarde"_s;
    TScriptedInteraction ui;
    TBackup backup(ui);
    TBackup::Options options;
    options.pictures = true;
    options.configuration = true;
    QVERIFY(backup.run(target, lib.sources(), options));

    QCOMPARE(contents(target + u"/Tomary.ini"_s), QByteArray("[DIVERS]\n"));
    QCOMPARE(contents(target + u"/tomary.xml"_s), QByteArray("<x/>"));
    QCOMPARE(contents(target + u"/MainPictures/a.JPG"_s), QByteArray("a"));
    QCOMPARE(contents(target + u"/MainPictures/b.png"_s), QByteArray("b"));
    // Of the picture folder, the jpg, png and gif files are taken whatever the case of their
    // extension; the text file and the file in a subfolder are not, and a distinct author folder
    // lands in ArtistPictures.
    QVERIFY(!QFile::exists(target + u"/MainPictures/c.txt"_s));
    QVERIFY(!QFile::exists(target + u"/MainPictures/sub/d.jpg"_s));
    QCOMPARE(contents(target + u"/ArtistPictures/e.gif"_s), QByteArray("e"));
    // Configuration lines follow the databases in the origins list, and the picture folders come
    // last.
    QVERIFY(backup.origins().endsWith(origin(u"Tomary.ini"_s, lib.program) + origin(u"tomary.xml"_s, lib.program)
                                      + origin(u"MainPictures"_s, lib.pictures)
                                      + origin(u"ArtistPictures"_s, authors)));
    QCOMPARE(backup.databaseCount(), 5); // the configuration and pictures are not counted
}

// On a first run the settings exist only in memory until the program ends:
// asked for the configuration, the copy holds them as they stand, and the
// user's own file is still not written.
void TestBackup::configurationNotYetWrittenIsCopiedAsItStands()
{
    Library lib;
    QVERIFY(QFile::remove(lib.program + u"/Tomary.ini"_s));
    lib.config->WebSite = u"https://exemple.org"_s;
    const QString target = lib.root + u"/Sauvegarde"_s;
    TScriptedInteraction ui;
    TBackup backup(ui);
    TBackup::Options options;
    options.configuration = true;
    QVERIFY(backup.run(target, lib.sources(), options));

    // The copy is parsed rather than compared byte for byte: it must carry both a value set only
    // in memory and the database path under INTERNE.
    const TIniFile copy = TIniFile::parse(contents(target + u"/Tomary.ini"_s));
    QCOMPARE(copy.readString(u"DIVERS"_s, u"WebSite"_s, {}), u"https://exemple.org"_s);
    QCOMPARE(copy.readString(u"INTERNE"_s, u"NomBaseLivres"_s, {}), lib.first + u"/livres.liv"_s);
    QVERIFY(backup.origins().contains(origin(u"Tomary.ini"_s, lib.program)));
    // Verification passes, so the written file is listed in the manifest like a copied one.
    QVERIFY(TBackup::verify(target).ok);
    QVERIFY(!QFile::exists(lib.program + u"/Tomary.ini"_s));
}

void TestBackup::emptyPictureFolderAddsNothing()
{
    Library lib;
    const QString target = lib.root + u"/Sauvegarde"_s;
    TScriptedInteraction ui;
    TBackup backup(ui);
    TBackup::Options options;
    options.pictures = true;
    QVERIFY(backup.run(target, lib.sources(), options));
    QVERIFY(!QDir(target + u"/MainPictures"_s).exists());
    QVERIFY(!backup.origins().contains(u"MainPictures"_s));
}

void TestBackup::failedCopyLeavesThePreviousBackupWhole_data()
{
    QTest::addColumn<int>("failing");
    // The first file, one in the middle, the picture and the configuration.
    for (int n : {1, 3, 6, 7, 8})
        QTest::addRow("copy %d", n) << n;
}

void TestBackup::failedCopyLeavesThePreviousBackupWhole()
{
    QFETCH(int, failing);
    Library lib;
    touch(lib.pictures + u"/a.jpg"_s, "a");
    const QString target = lib.root + u"/Sauvegarde"_s;
    TBackup::Options options;
    options.pictures = true;
    options.configuration = true;
    {
        TScriptedInteraction ui;
        // A first, complete backup sets the state that the failing run must leave untouched.
        QVERIFY(TBackup(ui).run(target, lib.sources(), options));
    }
    const QByteArray manifest = contents(target + u"/@Backup.sha256"_s);
    // The databases change; the next backup fails on its n-th copy.
    touch(lib.first + u"/livres.liv"_s, "changed");

    TScriptedInteraction ui;
    TBackup backup(ui);
    // failCopyNumber makes the n-th copy fail, and the single error message, marked "E:", must
    // quote the disk-full error.
    backup.failCopyNumber(failing);
    QVERIFY(!backup.run(target, lib.sources(), options));
    QCOMPARE(ui.messages.size(), 1);
    QVERIFY2(ui.messages.first().startsWith(u"E:La sauvegarde des bases de données a été interrompue suite à "
                                            "l'erreur suivante :\nCopyFile error (No space left on device : "_s),
             qPrintable(ui.messages.first()));
    // The old manifest and the old copy of the changed database are still byte for byte the same,
    // and verify accepts them, so the failing run changed nothing in the previous backup.
    QCOMPARE(contents(target + u"/@Backup.sha256"_s), manifest);
    QCOMPARE(contents(target + u"/livres.liv"_s), QByteArray("first books"));
    QVERIFY(TBackup::verify(target).ok);
    QCOMPARE(QDir(lib.root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(u"Sauvegarde"_s),
             QStringList({u"Sauvegarde"_s}));
}

void TestBackup::folderHoldingASourceIsRefused()
{
    Library lib;
    for (const QString &target : {lib.root, lib.first, lib.program}) {
        TScriptedInteraction ui;
        // Each of the root, a database folder and the program folder contains a source, so the run
        // refuses before copying, with one message, and no read-me is written into the database
        // folder.
        QVERIFY(TBackup::holdsSource(target, lib.sources()));
        QVERIFY(!TBackup(ui).run(target, lib.sources(), {}));
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY(ui.messages.first().contains(u"contient des fichiers à sauvegarder"_s));
    }
    QCOMPARE(contents(lib.first + u"/livres.liv"_s), QByteArray("first books"));
    QVERIFY(!QFile::exists(lib.first + u"/@Backup.txt"_s));
    QVERIFY(!TBackup::holdsSource(lib.root + u"/Sauvegarde"_s, lib.sources()));
}

void TestBackup::verifyFindsMissingAndAlteredFiles()
{
    Library lib;
    const QString target = lib.root + u"/Sauvegarde"_s;
    TScriptedInteraction ui;
    QVERIFY(TBackup(ui).run(target, lib.sources(), {}));
    const TBackup::Verification whole = TBackup::verify(target);
    QVERIFY(whole.ok);
    QCOMPARE(whole.checked, 7); // six databases and the read-me

    // Changing one character is enough to count as altered; the expected problem list puts the
    // missing file before the altered one.
    touch(target + u"/2/livres.liv"_s, "second bookz");
    QVERIFY(QFile::remove(target + u"/livres.pre"_s));
    const TBackup::Verification damaged = TBackup::verify(target);
    QVERIFY(!damaged.ok);
    QCOMPARE(damaged.problems, QStringList({u"livres.pre : manquant"_s, u"2/livres.liv : altéré"_s}));

    // Without the manifest there is nothing to check against, and verification fails.
    QVERIFY(QFile::remove(target + u"/@Backup.sha256"_s));
    QVERIFY(!TBackup::verify(target).ok);
}

void TestBackup::manifestRoundTripsOddNames()
{
    // The paths hold a non-ASCII letter, a backslash and a newline, and the digests byte values
    // from zero to 0xfe, so both escaping and hex encoding are exercised.
    const QList<TBackupManifest::Entry> entries = {
        {u"livres.liv"_s, QByteArray(32, '\x01')},
        {u"2/Mes livres é.liv"_s, QByteArray(32, '\xfe')},
        {u"back\\slash.liv"_s, QByteArray(32, '\x7f')},
        {u"line\nbreak.liv"_s, QByteArray(32, '\0')},
    };
    const QByteArray text = TBackupManifest::write(entries);
    // A plain name gives a line of 64 lowercase hex digits, two spaces and the path; a name with a
    // backslash starts its line with a backslash and doubles the one inside, the convention
    // sha256sum uses.
    QVERIFY(text.startsWith("0101010101010101010101010101010101010101010101010101010101010101  livres.liv\n"));
    QVERIFY(text.contains("\n\\7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f  back\\\\slash.liv\n"));
    const TBackupManifest::ReadResult back = TBackupManifest::read(text);
    QVERIFY(back.error.isEmpty());
    QCOMPARE(back.entries.size(), entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        QCOMPARE(back.entries.at(i).path, entries.at(i).path);
        QCOMPARE(back.entries.at(i).digest, entries.at(i).digest);
    }
}

void TestBackup::manifestRefusesHostileLines_data()
{
    QTest::addColumn<QByteArray>("line");
    // Each line is refused for its path (parent steps, absolute, an empty part, no name), its
    // digest (63 digits, a non-hex digit), its separator (one space) or an unknown escape in an
    // escaped line.
    const QByteArray digest(64, 'a');
    QTest::newRow("parent") << digest + "  ../Tomary.ini";
    QTest::newRow("inner parent") << digest + "  2/../../x";
    QTest::newRow("absolute") << digest + "  /etc/passwd";
    QTest::newRow("empty part") << digest + "  a//b";
    QTest::newRow("no name") << digest + "  ";
    QTest::newRow("short digest") << QByteArray(63, 'a') + "  x";
    QTest::newRow("not hex") << QByteArray(63, 'a') + "g  x";
    QTest::newRow("one space") << digest + " x";
    QTest::newRow("bad escape") << "\\" + digest + "  a\\tb";
}

void TestBackup::manifestRefusesHostileLines()
{
    QFETCH(QByteArray, line);
    const QByteArray good = QByteArray(64, 'b') + "  livres.liv\n";
    const TBackupManifest::ReadResult result = TBackupManifest::read(good + line + '\n');
    QVERIFY(result.entries.isEmpty());
    QVERIFY(result.error.startsWith(u"ligne 2 : "_s));
}

void TestBackup::cliBacksUpAndVerifies()
{
    Library lib;
    // A configuration as the program writes it.
    touch(lib.program + u"/Tomary.ini"_s,
          QString(u"[INTERNE]\nNomBaseLivres="_s + lib.first + u"/livres.liv\n[RECENT]\nDatabase1="_s + lib.second
                  + u"/livres.liv\n[GRAPHISMES]\nRepertImages="_s + lib.pictures + u"\nRepertImagesAuteur="_s
                  + lib.pictures + u"\n[LIENS]\nFixedFolder="_s + lib.program + u"\n"_s)
              .toUtf8());
    touch(lib.pictures + u"/a.jpg"_s, "a");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The environment variable points the child program at the fixture's program folder, where the
    // configuration just written sits.
    env.insert(u"TOMARY_PROGRAM_FOLDER"_s, lib.program);
    const QString target = lib.root + u"/Sauvegarde"_s;
    const TCliRun run = runCli({u"backup"_s, target, u"--config"_s, u"--pictures"_s}, lib.root, 120000, env);
    QCOMPARE(run.code, 0);
    QVERIFY2(run.errText().contains(u"Elle a permis de copier 5 bases de données"_s), run.err.constData());
    QCOMPARE(contents(target + u"/2/livres.liv"_s), QByteArray("second books"));
    QVERIFY(QFile::exists(target + u"/Tomary.ini"_s));
    QVERIFY(QFile::exists(target + u"/MainPictures/a.jpg"_s));

    TCliRun verify = runCli({u"backup"_s, u"--verify"_s, target}, lib.root);
    QCOMPARE(verify.code, 0);
    // Ten files: the six copied database files, Tomary.ini, tomary.xml, the one picture and the
    // read-me.
    QCOMPARE(verify.outText(), u"10 fichiers vérifiés, 0 problèmes\n"_s);

    // The manifest is sha256sum's own format.
    const QString sha256sum = QStandardPaths::findExecutable(u"sha256sum"_s);
    // The sha256sum check runs only when the tool is on the search path; with --quiet it prints
    // only failures, and exit code 0 means every line matched.
    if (!sha256sum.isEmpty()) {
        QProcess p;
        p.setWorkingDirectory(target);
        p.start(sha256sum, {u"-c"_s, u"--quiet"_s, u"@Backup.sha256"_s});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
    }

    touch(target + u"/livres.liv"_s, "damaged");
    verify = runCli({u"backup"_s, u"--verify"_s, target}, lib.root);
    // One altered file makes the exit code 1 and is listed on standard output before the count.
    QCOMPARE(verify.code, 1);
    QCOMPARE(verify.outText(), u"livres.liv : altéré\n10 fichiers vérifiés, 1 problèmes\n"_s);

    // A second backup replaces the first, manifest and all.
    QCOMPARE(runCli({u"backup"_s, target}, lib.root, 120000, env).code, 0);
    // The rerun without --config copies the sources again, so the damaged file is back to its
    // source content and the configuration from the earlier run is gone.
    QCOMPARE(contents(target + u"/livres.liv"_s), QByteArray("first books"));
    QVERIFY(!QFile::exists(target + u"/Tomary.ini"_s));
}

void TestBackup::cliRefusesAFolderThatIsNoBackup()
{
    Library lib;
    // The target exists and holds an unrelated file, so the command refuses it with exit code 1
    // and leaves the folder exactly as it was.
    const QString target = lib.root + u"/Documents"_s;
    touch(target + u"/lettre.odt"_s, "precious");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"TOMARY_PROGRAM_FOLDER"_s, lib.program);
    const TCliRun run = runCli({u"backup"_s, target}, lib.root, 120000, env);
    QCOMPARE(run.code, 1);
    QCOMPARE(contents(target + u"/lettre.odt"_s), QByteArray("precious"));
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({u"lettre.odt"_s}));
}

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
