// The whole start-up and close of a data set, without a window: the files a
// real run reads at start and writes at close.
#include "support/TCliRun.h"
#include "support/TScriptedInteraction.h"
#include "library/TLibrary.h"
#include "core/TProgramFlags.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TBorrower.h"
#include "core/TPaths.h"
#include "data/TLoan.h"
#include "data/TLoanCollection.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QScopeGuard>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QFileInfo>
#include <QRegularExpression>

// Each slot runs on a data set that init() generates again in the temporary folder, so what one
// test writes never reaches the next; the folder doubles as the program folder of every TLibrary
// built here.
class TestLibrary : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void startUpReadsTheWholeDataSet();
    void startUpWarnsOnceAboutADamagedLoanFile();
    void quitWithoutSavingLeavesEveryFileAndTheLock();
    void saveOnCloseWritesWhatChanged();
    void portableInstallKeepsItsRelativeDatabase();
    void mergeIntoItselfAddsNoBookButItsLoans();
    void closeStopsAtAFileThatCannotBeWritten_data();
    void closeStopsAtAFileThatCannotBeWritten();
    void cancelAtFewerRecordsCancelsTheWholeClose();
    void lostCharactersAskedBeforeWriting_data();
    void lostCharactersAskedBeforeWriting();
    void systemCloseAsksNothing();
    void systemCloseKeepsNeverSavedBooks();

private:
    void startUp(TLibrary &library);
    // The steps of a close that saves.
    static void closeSaving(TLibrary &library);
    QByteArray digest(const QString &name) const;

    // Shared by all tests and removed with the test object; init() empties and refills it rather
    // than making a new one.
    QTemporaryDir m_dir;
    // Absolute path of the generated book file, passed as the command-line database to
    // openFirstDatabase.
    QString m_book;
};

// Runs before every test: resets global state, rebuilds the folder and generates 300 books with
// seed 7 into Bib.LIV; the exact counts checked later (300 books, 100 authors, 6 borrowers, 60
// loans) come from this data set.
void TestLibrary::init()
{
    // programFlags() is process-wide, so a flag set by one test would otherwise still be set in
    // the next.
    programFlags() = TProgramFlags();
    // removeRecursively deletes the folder itself too, which is why the subfolders are created
    // again with mkpath.
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path() + QStringLiteral("/Livre"));
    QDir().mkpath(m_dir.path() + QStringLiteral("/Auteur"));
    m_book = m_dir.path() + QStringLiteral("/Bib.LIV");
    // A failing generator fails init, and with it the test about to run, instead of leaving later
    // checks to fail on a half-built folder.
    QCOMPARE(runCli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("300"),
                     QStringLiteral("--seed"), QStringLiteral("7"), m_book})
                 .code,
             0);
}

// Same order as the start of a real run: the configuration first, since it names the files, and
// the loans last, after the books and borrowers they point to. A failed QVERIFY here returns only
// from this helper; the failure is still recorded for the calling test.
void TestLibrary::startUp(TLibrary &library)
{
    QVERIFY(library.loadConfiguration());
    library.loadAuthorFile();
    library.openFirstDatabase(m_book);
    library.loadBorrowerFile();
    library.loadLoanFile();
}

// The close only goes on once saveDatabasesOnClose reports success; the use time is added before
// the configuration is written so the saved file holds it, and clear() comes last.
void TestLibrary::closeSaving(TLibrary &library)
{
    QVERIFY(library.saveDatabasesOnClose());
    library.emptyCacheFolder();
    library.accumulateUseTime();
    library.saveConfiguration();
    library.clear();
}

// SHA-1 of a file in the data folder, used only to compare its bytes before and after a run; a
// file that cannot be opened gives an empty array, so two missing files compare equal.
QByteArray TestLibrary::digest(const QString &name) const
{
    QFile f(m_dir.path() + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

void TestLibrary::startUpReadsTheWholeDataSet()
{
    TScriptedInteraction ui;
    TLibrary library(m_dir.path(), ui);
    startUp(library);
    TCollections &c = library.collections();
    // All four counts come from the generator call in init().
    QCOMPARE(c.books().count(), 300);
    QCOMPARE(c.authors().count(), 100);
    QCOMPARE(c.borrowers().count(), 6);
    // Read once, not once for the open and again after the borrowers.
    QCOMPARE(c.loans().count(), 60);
    // Counts loans whose book and borrower are both set; every one of the 60 must be linked.
    int linked = 0;
    for (int i = 0; i < c.loans().count(); ++i)
        linked += (c.loans().at(i)->Book && c.loans().at(i)->Borrower()) ? 1 : 0;
    QCOMPARE(linked, 60);
    // The command-line path becomes the configured book database name.
    QCOMPARE(library.configuration().NomBaseLivres, m_book);
    // A load alone leaves nothing to save.
    QVERIFY(!library.books().isModified());
    library.clear();
}

void TestLibrary::startUpWarnsOnceAboutADamagedLoanFile()
{
    // Cutting the loan file to nine tenths, e.g. 1000 bytes down to 900, makes it end before its
    // last records.
    QFile loans(m_dir.path() + QStringLiteral("/Bib.PRE"));
    QVERIFY(loans.resize(loans.size() * 9 / 10));
    TScriptedInteraction ui;
    TLibrary library(m_dir.path(), ui);
    startUp(library);
    // Exactly one message may name Bib.PRE: reading the loans a second time would warn twice.
    QCOMPARE(ui.messages.filter(QStringLiteral("Bib.PRE")).size(), 1);
    // The records before the cut are still loaded.
    QVERIFY(library.collections().loans().count() > 0);
    library.clear();
}

void TestLibrary::quitWithoutSavingLeavesEveryFileAndTheLock()
{
    // The files whose bytes must come out of the run unchanged.
    const QStringList files = {QStringLiteral("Bib.LIV"), QStringLiteral("Bib.PRE"), QStringLiteral("Tomary.aut"),
                               QStringLiteral("Tomary.emp")};
    QList<QByteArray> before;
    for (const QString &f : files)
        before << digest(f);
    {
        TScriptedInteraction ui;
        TLibrary library(m_dir.path(), ui);
        startUp(library);
        // The borrower file is locked for as long as the library runs.
        QVERIFY(QFile::exists(m_dir.path() + QStringLiteral("/Tomary.emp.lck"))); // held while running
        // A change marked as unsaved, so a close that wrote the databases would alter Bib.LIV; the
        // steps below are closeSaving without its saveDatabasesOnClose.
        library.books().at(0)->SetTitle(QStringLiteral("Changé"));
        library.books().setModified(true);
        // Quit without saving: no database file, only the configuration.
        library.emptyCacheFolder();
        library.accumulateUseTime();
        library.saveConfiguration();
        library.clear();
    }
    // Each file is compared with its digest from before the run; the file name is printed on
    // failure.
    for (int i = 0; i < files.size(); ++i)
        QVERIFY2(digest(files.at(i)) == before.at(i), qPrintable(files.at(i)));
    // The configuration is still written when the databases are not.
    QVERIFY(QFile::exists(m_dir.path() + QStringLiteral("/Tomary.ini")));
    // The borrower file is not left locked.
    const QStringList left = QDir(m_dir.path()).entryList(QDir::Files);
    // No file name containing "lock" or ending in ".lck" may be left, so clear() released the lock
    // seen at the start.
    for (const QString &name : left)
        QVERIFY2(!name.contains(QLatin1String("lock"), Qt::CaseInsensitive) && !name.endsWith(QLatin1String(".lck")),
                 qPrintable(name));
}

void TestLibrary::saveOnCloseWritesWhatChanged()
{
    {
        TScriptedInteraction ui;
        TLibrary library(m_dir.path(), ui);
        startUp(library);
        library.books().at(0)->SetTitle(QStringLiteral("Titre changé à la main"));
        library.books().setModified(true);
        // Only the databases and the configuration are written here, the other close steps are
        // left out.
        QVERIFY(library.saveDatabasesOnClose());
        library.saveConfiguration();
        library.clear();
    }
    // Reset again because the first run may have changed the global flags.
    programFlags() = TProgramFlags();
    TScriptedInteraction ui;
    TLibrary again(m_dir.path(), ui);
    // The configuration now names the database: no command-line path needed.
    QVERIFY(again.loadConfiguration());
    again.loadAuthorFile();
    // An empty path makes the start take the database named by the configuration the first run
    // saved.
    again.openFirstDatabase(QString());
    again.loadBorrowerFile();
    again.loadLoanFile();
    QCOMPARE(again.books().count(), 300);
    QCOMPARE(again.books().at(0)->Title(), QStringLiteral("Titre changé à la main"));
    QCOMPARE(again.collections().loans().count(), 60);
    // Saving keeps the previous book file beside the new one as Bib.LIV.old.
    QVERIFY(QFile::exists(m_book + QStringLiteral(".old")));
    again.clear();
}

void TestLibrary::portableInstallKeepsItsRelativeDatabase()
{
    // A program folder carried from one machine to another: its
    // configuration names the database relative to the program folder.
    {
        QFile ini(m_dir.path() + QStringLiteral("/Tomary.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // A configuration with CRLF line ends, links stored relative (LinksStorage=1) and both the
        // book database and the first recent entry given as ./Bib.LIV.
        ini.write("[LIENS]\r\nLinksStorage=1\r\n[INTERNE]\r\nNomBaseLivres=./Bib.LIV\r\n"
                  "[RECENT]\r\nDatabase1=./Bib.LIV\r\n");
    }
    const QString relative = QStringLiteral("./Bib.LIV");
    // A cover stored relative to the program folder, as this storage does.
    const QString picture = QStringLiteral("./Livre/couverture.jpg");
    {
        QFile cover(m_dir.path() + QStringLiteral("/Livre/couverture.jpg"));
        QVERIFY(cover.open(QIODevice::WriteOnly));
        cover.write("jpg");
    }
    // Run 0 changes the first book and saves; run 1 reads that change back and saves again, so the
    // relative names must survive two saves.
    for (int run = 0; run < 2; ++run) {
        programFlags() = TProgramFlags();
        TScriptedInteraction ui;
        TLibrary library(m_dir.path(), ui);
        QVERIFY(library.loadConfiguration());
        library.loadAuthorFile();
        library.openFirstDatabase(QString());
        library.loadBorrowerFile();
        library.loadLoanFile();
        // Any message, such as a warning about a file not found, makes this comparison fail.
        QCOMPARE(ui.messages, QStringList());
        QCOMPARE(library.books().count(), 300);
        QCOMPARE(library.collections().loans().count(), 60);
        const TConfiguration &config = library.configuration();
        QCOMPARE(config.NomBaseLivres, relative);
        // The loan file is derived from the database name, keeping its relative form.
        QCOMPARE(config.loanFile(), QStringLiteral("./Bib.PRE"));
        QCOMPARE(config.Recent.first().path(), relative);
        // Only the first recent slot is in use.
        QVERIFY(config.Recent.at(1).isEmptySlot());
        if (run == 0) {
            library.books().at(0)->SetTitle(QStringLiteral("Titre changé loin de chez soi"));
            library.books().at(0)->Pictures.assign({picture});
            library.books().setModified(true);
        } else {
            QCOMPARE(library.books().at(0)->Title(), QStringLiteral("Titre changé loin de chez soi"));
            QCOMPARE(library.books().at(0)->Pictures.toStringList(), QStringList{picture});
        }
        closeSaving(library);
    }
    QFile ini(m_dir.path() + QStringLiteral("/Tomary.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    ini.close();
    // After two saves the configuration still names the database in relative form.
    QVERIFY(text.contains("NomBaseLivres=./Bib.LIV"));
    QVERIFY(text.contains("Database1=./Bib.LIV"));

    // The whole folder carried elsewhere (nothing left where it was) and
    // started from a third current folder: the database, its loans and the
    // picture link are those of the copy.
    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(QStringLiteral("Tomary portable"));
    // Copies every file, hidden ones and those in subfolders included; the target replaces the
    // m_dir prefix with the copy's path, e.g. m_dir/Livre/couverture.jpg becomes
    // copy/Livre/couverture.jpg.
    QDirIterator files(m_dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString to = copy + from.mid(m_dir.path().size());
        QVERIFY(QDir().mkpath(QFileInfo(to).path()));
        QVERIFY2(QFile::copy(from, to), qPrintable(from));
    }
    // The original is removed, so any read or write that still went to it would fail or recreate
    // it.
    QVERIFY(QDir(m_dir.path()).removeRecursively());
    const QString current = elsewhere.filePath(QStringLiteral("ailleurs"));
    QVERIFY(QDir().mkpath(current));
    // The current folder is moved to a third, empty folder so that a relative name resolved
    // against it instead of the program folder would miss the files; the scope guard restores it
    // however the test ends.
    const QString startFolder = QDir::currentPath();
    const auto restore = qScopeGuard([&] { QDir::setCurrent(startFolder); });
    QVERIFY(QDir::setCurrent(current));
    // Hash of the copy's Bib.LIV, empty if it cannot be opened, so the check below also proves the
    // copy exists.
    auto copyDigest = [&] {
        QFile f(copy + QStringLiteral("/Bib.LIV"));
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1)
                                           : QByteArray();
    };
    const QByteArray writtenBefore = copyDigest();
    QVERIFY(!writtenBefore.isEmpty());
    programFlags() = TProgramFlags();
    TScriptedInteraction ui;
    TLibrary library(copy, ui);
    QVERIFY(library.loadConfiguration());
    library.loadAuthorFile();
    library.openFirstDatabase(QString());
    library.loadBorrowerFile();
    library.loadLoanFile();
    QCOMPARE(ui.messages, QStringList());
    const TConfiguration &config = library.configuration();
    QCOMPARE(config.NomBaseLivres, relative);
    // The relative name resolved against the program folder must be the copy's file; canonical
    // paths are compared so links in the temporary path do not matter.
    QCOMPARE(QFileInfo(makeAbsolutePath(config.programFolder(), config.NomBaseLivres)).canonicalFilePath(),
             QFileInfo(copy + QStringLiteral("/Bib.LIV")).canonicalFilePath());
    QCOMPARE(library.books().count(), 300);
    QCOMPARE(library.books().at(0)->Title(), QStringLiteral("Titre changé loin de chez soi"));
    const TLoanCollection &loans = library.collections().loans();
    QCOMPARE(loans.count(), 60);
    for (int i = 0; i < loans.count(); ++i)
        QVERIFY(loans.at(i)->Book && loans.at(i)->Borrower());
    QCOMPARE(library.books().at(0)->Pictures.toStringList(), QStringList{picture});
    QCOMPARE(QFileInfo(makeAbsolutePath(config.programFolder(), picture)).canonicalFilePath(),
             QFileInfo(copy + QStringLiteral("/Livre/couverture.jpg")).canonicalFilePath());
    // What it writes lands in the copy too.
    library.books().at(1)->SetTitle(QStringLiteral("Changé dans la copie"));
    library.books().setModified(true);
    closeSaving(library);
    // The save changed the copy's book file.
    QVERIFY(copyDigest() != writtenBefore);
    // Nothing recreated the original folder.
    QVERIFY(!QFileInfo::exists(m_dir.path()));
    // Nothing was written relative to the current folder.
    QCOMPARE(QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestLibrary::mergeIntoItselfAddsNoBookButItsLoans()
{
    TScriptedInteraction ui;
    TLibrary library(m_dir.path(), ui);
    startUp(library);
    const QByteArray books = digest(QStringLiteral("Bib.LIV"));
    const QByteArray loans = digest(QStringLiteral("Bib.PRE"));
    // The scripted answer picks the open database itself as the one to merge.
    ui.expectChoice(m_book);
    QVERIFY(library.databases().merge());
    QVERIFY(ui.done());
    const TLoanCollection &all = library.collections().loans();
    QCOMPARE(library.books().count(), 300);
    // The 60 loans read again from Bib.PRE join the 60 already loaded: 120 in all, while the book
    // count stays 300.
    QCOMPARE(all.count(), 120);
    // Loan 60, the first merged one, points to the same book object as loan 0, so the merge reused
    // that book instead of adding a copy.
    QVERIFY(all.at(60)->Book && all.at(60)->Book == all.at(0)->Book);
    // A new database: nothing is written until Save as.
    QCOMPARE(library.configuration().NomBaseLivres, QString());
    QVERIFY(library.books().isModified());
    // The merge wrote neither file.
    QCOMPARE(digest(QStringLiteral("Bib.LIV")), books);
    QCOMPARE(digest(QStringLiteral("Bib.PRE")), loans);
    library.clear();
}

// One row for each of the four files a saving close writes.
void TestLibrary::closeStopsAtAFileThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("authors") << QStringLiteral("Tomary.aut");
    QTest::newRow("books") << QStringLiteral("Bib.LIV");
    QTest::newRow("loans") << QStringLiteral("Bib.PRE");
    QTest::newRow("borrowers") << QStringLiteral("Tomary.emp");
}

void TestLibrary::closeStopsAtAFileThatCannotBeWritten()
{
    // A folder stands where the file should be written: the user is told,
    // the close is refused and everything stays in memory.
    QFETCH(QString, file);
    TScriptedInteraction ui;
    TLibrary library(m_dir.path(), ui);
    startUp(library);
    library.books().at(0)->SetTitle(QStringLiteral("Changé"));
    library.books().setModified(true);
    const QString blocked = m_dir.path() + QLatin1Char('/') + file;
    // A folder of the same name makes the write fail whatever the file permissions are.
    QVERIFY(QFile::remove(blocked));
    QVERIFY(QDir().mkdir(blocked));
    QVERIFY(!library.saveDatabasesOnClose());
    // The messages are joined with '|' so one search covers all of them; the "E:" prefix marks an
    // error.
    QVERIFY2(ui.messages.join(u'|').contains(QStringLiteral("E:Le fichier")), qPrintable(ui.messages.join(u'|')));
    QVERIFY(ui.messages.join(u'|').contains(QStringLiteral("n'a pas pu être enregistré")));
    QCOMPARE(library.books().count(), 300);
    QCOMPARE(library.books().at(0)->Title(), QStringLiteral("Changé"));
    QCOMPARE(library.collections().loans().count(), 60);
    // The books stay to be saved unless their own file was written.
    if (file == u"Tomary.aut" || file == u"Bib.LIV")
        QVERIFY(library.books().isModified());
    // The close left the folder in place.
    QVERIFY(QFileInfo(blocked).isDir());
    library.clear();
}

void TestLibrary::cancelAtFewerRecordsCancelsTheWholeClose()
{
    const QStringList files = {QStringLiteral("Bib.LIV"), QStringLiteral("Bib.PRE"), QStringLiteral("Tomary.emp")};
    QList<QByteArray> before;
    for (const QString &f : files)
        before << digest(f);
    TScriptedInteraction ui;
    TLibrary library(m_dir.path(), ui);
    startUp(library);
    // A book without loan, so the loans change only by being written.
    TBook *gone = nullptr;
    for (int i = 0; i < library.books().count() && !gone; ++i) {
        if (!library.books().at(i)->Lent)
            gone = library.books().at(i);
    }
    QVERIFY(gone);
    // Removing one book gives 299 in memory against 300 in the file, which raises the question
    // expected below.
    library.books().remove({gone});
    // A borrower change, so the borrower file would be written as well.
    library.collections().borrowers().at(0)->SetComments(QStringLiteral("changé"));
    library.books().setModified(true);
    ui.expect(QStringLiteral("contient plus d'entrées (300) que la base courante en mémoire (299)"),
              TUserInteraction::Answer::Cancel);
    QVERIFY(!library.saveDatabasesOnClose());
    QVERIFY(ui.done());
    // All three files are unchanged, so the Cancel came before any file was written.
    for (int i = 0; i < files.size(); ++i)
        QVERIFY2(digest(files.at(i)) == before.at(i), qPrintable(files.at(i)));
    library.clear();
}

void TestLibrary::lostCharactersAskedBeforeWriting_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancel") << false;
    QTest::newRow("continue") << true;
}

void TestLibrary::lostCharactersAskedBeforeWriting()
{
    QFETCH(bool, accept);
    const QByteArray before = digest(QStringLiteral("Bib.LIV"));
    TScriptedInteraction ui;
    TLibrary library(m_dir.path(), ui);
    startUp(library);
    library.books().at(3)->SetTitle(QStringLiteral("東京 et Dvořák"));
    library.books().setModified(true);
    ui.expect(QStringLiteral("le livre « 東京 et Dvořák » : « 東京 et Dvořák » deviendra « ?? et Dvo?ák » (perdus : 東京ř)"),
              accept ? TUserInteraction::Answer::Yes : TUserInteraction::Answer::No);
    // The save succeeds only if the answer is Yes.
    QCOMPARE(library.saveDatabasesOnClose(), accept);
    QVERIFY(ui.done());
    if (!accept) {
        QCOMPARE(digest(QStringLiteral("Bib.LIV")), before);
        QVERIFY(library.books().isModified());
    } else {
        // Reads the file back detached into a separate collection, so the check sees what was
        // written, not the library's memory.
        TConfiguration config(m_dir.path());
        TBookCollection books(config, ui);
        books.LoadFile(m_book, TBookFile::LoadMode::Detached);
        QCOMPARE(books.at(3)->Title(), QStringLiteral("?? et Dvo?ák"));
    }
    library.clear();
}

void TestLibrary::systemCloseAsksNothing()
{
    // Fewer books than the file and characters the file cannot hold: no
    // question (the script has none: any would fail), the file is written,
    // the loss is logged and the previous file kept as the ".old" copy.
    const QByteArray before = digest(QStringLiteral("Bib.LIV"));
    TScriptedInteraction ui;
    TLibrary library(m_dir.path(), ui);
    startUp(library);
    TBook *gone = nullptr;
    for (int i = 0; i < library.books().count() && !gone; ++i) {
        if (!library.books().at(i)->Lent)
            gone = library.books().at(i);
    }
    library.books().remove({gone});
    library.books().at(0)->SetTitle(QStringLiteral("Dvořák"));
    library.books().setModified(true);
    // The loss must be logged as a warning showing the replaced title; ignoreMessage also fails
    // the test if that warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Dvo\\?ák")));
    // In System mode the close asks nothing, even with fewer books and lost characters.
    QVERIFY(library.saveDatabasesOnClose(TLibrary::CloseMode::System));
    QVERIFY(ui.questions.isEmpty());
    // The bytes from before the save are now the .old copy.
    QCOMPARE(digest(QStringLiteral("Bib.LIV.old")), before);
    TConfiguration config(m_dir.path());
    TBookCollection books(config, ui);
    books.LoadFile(m_book, TBookFile::LoadMode::Detached);
    // The written file holds the 299 books left after the removal.
    QCOMPARE(books.count(), 299);
    QCOMPARE(books.at(0)->Title(), QStringLiteral("Dvo?ák"));
    library.clear();
}

void TestLibrary::systemCloseKeepsNeverSavedBooks()
{
    TScriptedInteraction ui;
    TLibrary library(m_dir.path(), ui);
    startUp(library);
    // The books become a new database that was never saved.
    library.configuration().NomBaseLivres.clear();
    library.configuration().computeDatabasePaths(false);
    library.books().setModified(true);
    // The close must log that the books were never saved.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("never saved")));
    QVERIFY(library.saveDatabasesOnClose(TLibrary::CloseMode::System));
    QVERIFY(ui.questions.isEmpty());
    // The close writes them into a recovery file, with "récupérée" in its name, makes it the
    // database and puts it first among the recent ones.
    const QString recovery = library.configuration().NomBaseLivres;
    QVERIFY(recovery.contains(QStringLiteral("récupérée")));
    QVERIFY(QFileInfo(recovery).isFile());
    // peek reads the record count from the file without loading the books.
    QCOMPARE(TBookFile::peek(recovery).count, 300);
    QCOMPARE(library.configuration().Recent.first().path(), recovery);
    library.clear();
}

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestLibrary)
#include "tst_library.moc"
