/*
 * Tests TDatabaseSet, which creates, opens, saves, saves as and merges a book database with its
 * loan file, and keeps the recent list in the configuration. Before each test, init() builds a
 * fresh temporary directory, configuration, collections and set. A TScriptedInteraction answers
 * prompts from a script queued with expect and expectChoice, and tests read back its recorded
 * messages. Fixture files are written through a separate configuration and collections, so the
 * object under test meets them only on disk. Digests of those files show whether an operation left
 * them byte for byte untouched.
 */
#include "support/TScriptedInteraction.h"
#include "core/TConfiguration.h"
#include "core/TPaths.h"
#include "library/TDatabaseSet.h"
#include "data/TCollections.h"
#include "data/TRecordId.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using Answer = TUserInteraction::Answer;

class TestDatabaseSet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test function, so no state carries over between tests.
    void init();
    void newResetsTheDatabaseOptions();
    void booksAddedInARowHaveTheirOwnIdentifiers();
    void openMissingFileLeavesANewDatabase();
    void repairsMadeWhileOpeningAreSaved_data();
    void repairsMadeWhileOpeningAreSaved();
    void saveAsThenOpenBringsTheBooksBack();
    void recentListKeepsOneEntryPerDatabaseAndFive();
    void mergeGivesANewModifiedDatabase();
    void mergeOfAnUnreadableFileChangesNothing();
    void countCheckNoKeepsTheFileAndStillSavesLoans();
    void countCheckCancelAbandonsEverything();
    void cancelToKeepingStopsOpen();

private:
    QString path(const QString &name) const { return m_dir->path() + QLatin1Char('/') + name; }
    // Writes a book file of `count` books titled prefix1, prefix2... and,
    // withLoan, its loan file beside it with one returned loan of the first book.
    QString makeFile(const QString &name, int count, const QString &prefix, bool withLoan = false);
    static QByteArray digest(const QString &file);
    static void addLoan(TCollections &collections, const TBook &book);
    // The loan file of the open database was written.
    bool loanFileWritten() const { return QFileInfo::exists(m_config->loanFile()); }
    int loansLoaded() const { return m_collections->loans().count(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TConfiguration> m_config;
    // Held by value and reset by assignment in init(), unlike the other members, which are rebuilt
    // through unique_ptr.
    TScriptedInteraction m_ui;
    std::unique_ptr<TCollections> m_collections;
    // Points into m_collections and is taken again in init() each time the collections are
    // rebuilt.
    TBookCollection *m_books = nullptr;
    std::unique_ptr<TDatabaseSet> m_set;
};

void TestDatabaseSet::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_ui = TScriptedInteraction();
    // The order matters: the configuration comes before the collections built from it, and the set
    // comes after the collections it works on.
    m_config = std::make_unique<TConfiguration>(m_dir->path());
    m_collections = std::make_unique<TCollections>(*m_config, m_ui);
    m_books = &m_collections->books();
    m_set = std::make_unique<TDatabaseSet>(*m_collections);
}

void TestDatabaseSet::addLoan(TCollections &collections, const TBook &book)
{
    auto loan = std::make_unique<TLoan>(&collections.configuration());
    loan->SetBookTitle(book.Title());
    loan->SetBookId(book.Id());
    loan->SetBorrowerNames(QStringLiteral("Dupont"), QStringLiteral("Jean"));
    loan->SetLoanDate(QStringLiteral("01/02/2024"));
    // Returned: reading it changes nothing in its book.
    loan->SetReturnedDate(QStringLiteral("15/02/2024"));
    collections.loans().add(std::move(loan));
}

QString TestDatabaseSet::makeFile(const QString &name, int count, const QString &prefix, bool withLoan)
{
    // A separate configuration and interaction let the fixture be written without touching the
    // state of the object under test.
    TConfiguration config(m_dir->path());
    TScriptedInteraction ui;
    TCollections collections(config, ui);
    TBookCollection &books = collections.books();
    for (int i = 1; i <= count; ++i) {
        TBook *book = books.addNew();
        book->SetId(TRecordId::make());
        book->SetTitle(prefix + QString::number(i));
    }
    const QString file = path(name);
    // qFatal stops the whole run, since every later check on a missing fixture would be
    // meaningless.
    if (books.SaveFile(file, false, false) != TBookFile::SaveResult::Saved)
        qFatal("could not write the fixture");
    if (withLoan) {
        addLoan(collections, *books.at(0));
        // The loan file sits beside the book file with the .PRE extension, the same pairing saveAs
        // produces for Hugo.LIV and Hugo.PRE.
        if (collections.loans().SaveFile(changeExtension(file, QStringLiteral(".PRE"))) != TLoanFile::SaveResult::Saved)
            qFatal("could not write the fixture's loans");
    }
    return file;
}

QByteArray TestDatabaseSet::digest(const QString &file)
{
    QFile f(file);
    // An unreadable file yields an empty array, which never equals a real hash.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

void TestDatabaseSet::newResetsTheDatabaseOptions()
{
    m_config->Database.DisplayedRoles = {QStringLiteral("Auteur"), QStringLiteral("Traducteur")};
    m_config->Database.Description = QStringLiteral("Ma base");
    m_config->NomBaseLivres = path(QStringLiteral("x.LIV"));
    m_set->newDatabase();
    // Creating a new database leaves only "Auteur" among the displayed roles and clears the
    // description and file name.
    QCOMPARE(m_config->Database.DisplayedRoles, QStringList{QStringLiteral("Auteur")});
    QCOMPARE(m_config->Database.Description, QString());
    QCOMPARE(m_config->NomBaseLivres, QString());
    QVERIFY(!m_books->isModified());
}

void TestDatabaseSet::booksAddedInARowHaveTheirOwnIdentifiers()
{
    QSet<QString> ids;
    for (int i = 0; i < 5; ++i)
        ids.insert(m_books->addNew()->Id());
    // Five addNew calls in a row must give five distinct identifiers.
    QCOMPARE(ids.size(), 5);
}

void TestDatabaseSet::openMissingFileLeavesANewDatabase()
{
    const QString missing = path(QStringLiteral("absente.LIV"));
    // A failed open reports one error and leaves an unnamed database with no loans.
    QVERIFY(!m_set->open(missing));
    QCOMPARE(m_ui.messages, QStringList{QStringLiteral("E:Le fichier %1 n'existe plus. Chargement impossible.").arg(missing)});
    QCOMPARE(m_config->NomBaseLivres, QString());
    QCOMPARE(loansLoaded(), 0);
}

void TestDatabaseSet::repairsMadeWhileOpeningAreSaved_data()
{
    QTest::addColumn<bool>("duplicate"); // else a picture found again
    QTest::newRow("duplicate identifiers") << true;
    QTest::newRow("picture found in the picture folder") << false;
}

void TestDatabaseSet::repairsMadeWhileOpeningAreSaved()
{
    // What reading repairs marks the books modified, so that it is saved
    // with them (the loans saved beside them may already refer to it).
    QFETCH(bool, duplicate);
    // The picture exists as a.jpg in the picture folder, while the book refers to the same name
    // under another folder. Opening is expected to find it again in RepertImages.
    const QString pictures = path(QStringLiteral("Livre/"));
    QVERIFY(QDir().mkpath(pictures));
    QFile picture(pictures + QStringLiteral("a.jpg"));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.close();
    m_config->RepertImages = pictures;
    const QString file = path(QStringLiteral("repare.LIV"));
    {
        TConfiguration config(m_dir->path());
        TScriptedInteraction ui;
        TBookCollection books(config, ui);
        books.addNew()->SetTitle(QStringLiteral("Un"));
        books.addNew()->SetTitle(QStringLiteral("Deux"));
        // The duplicate case copies the first identifier onto the second book; FixDoubloonId
        // enables the repair only in that row.
        if (duplicate)
            books.at(1)->SetId(books.at(0)->Id());
        else
            books.at(0)->Pictures.assign(QStringList{QStringLiteral("/plus/ici/a.jpg")});
        QCOMPARE(books.SaveFile(file, false, false), TBookFile::SaveResult::Saved);
    }
    m_config->FixDoubloonId = duplicate;
    // Re-reads the repaired field after each open, because opening replaces the books in m_books.
    auto repairedValue = [&] { return duplicate ? m_books->at(1)->Id() : m_books->at(0)->Picture(); };

    QVERIFY(m_set->open(file));
    QCOMPARE(m_ui.messages.size(), 1); // the load report
    QVERIFY(m_books->isModified());
    const QString repaired = repairedValue();
    QVERIFY(repaired != (duplicate ? m_books->at(0)->Id() : QStringLiteral("/plus/ici/a.jpg")));
    QVERIFY(m_set->save());

    // Read again: the file holds the repair, nothing is left to repair.
    m_ui.messages.clear();
    QVERIFY(m_set->open(file));
    QVERIFY(!m_books->isModified());
    QCOMPARE(repairedValue(), repaired);
    QCOMPARE(m_ui.messages, QStringList());
}

void TestDatabaseSet::saveAsThenOpenBringsTheBooksBack()
{
    TBook *lent = m_books->addNew();
    lent->SetTitle(QStringLiteral("Les Misérables"));
    m_books->addNew()->SetTitle(QStringLiteral("Notre-Dame de Paris"));
    m_books->setModified(true);
    addLoan(*m_collections, *lent);
    // The chosen path has no extension; saveAs adds .LIV for the books and .PRE for the loans.
    m_ui.expectChoice(path(QStringLiteral("Hugo")));
    QVERIFY(m_set->saveAs());
    QCOMPARE(m_config->NomBaseLivres, path(QStringLiteral("Hugo.LIV")));
    QCOMPARE(m_config->loanFile(), path(QStringLiteral("Hugo.PRE")));
    QVERIFY(loanFileWritten());
    QVERIFY(!m_books->isModified());
    // Save as does not touch the recent list; opening does.
    QVERIFY(m_config->Recent.isEmpty() || m_config->Recent.first().isEmptySlot());

    m_set->newDatabase();
    QCOMPARE(m_books->count(), 0);
    QCOMPARE(loansLoaded(), 0);
    QVERIFY(m_set->open(path(QStringLiteral("Hugo.LIV"))));
    QCOMPARE(m_books->count(), 2);
    QCOMPARE(m_books->at(1)->Title(), QStringLiteral("Notre-Dame de Paris"));
    QCOMPARE(loansLoaded(), 1);
    QCOMPARE(m_config->Recent.first().path(), path(QStringLiteral("Hugo.LIV")));
    QVERIFY(m_ui.done());
}

void TestDatabaseSet::recentListKeepsOneEntryPerDatabaseAndFive()
{
    QStringList files;
    for (int i = 1; i <= 6; ++i)
        files << makeFile(QStringLiteral("base%1.LIV").arg(i), 1, QStringLiteral("t"));
    for (const QString &f : std::as_const(files))
        m_set->putOnTopOfRecent(f);
    QCOMPARE(m_config->Recent.size(), 5);
    QCOMPARE(m_config->Recent.first().path(), files.at(5));
    // files.at(0) was pushed out, leaving files.at(1) as the oldest remaining entry.
    QCOMPARE(m_config->Recent.last().path(), files.at(1)); // the oldest was pushed out

    // The same database under another spelling stays one entry, moved first.
    const QString relative = QStringLiteral("./") + QFileInfo(files.at(3)).fileName();
    m_set->putOnTopOfRecent(relative);
    QCOMPARE(m_config->Recent.size(), 5);
    QCOMPARE(m_config->Recent.first().path(), relative);
    int same = 0;
    for (const TDatabase &d : std::as_const(m_config->Recent))
        same += d.sameAs(m_config->makeDatabase(files.at(3))) ? 1 : 0;
    QCOMPARE(same, 1);
}

void TestDatabaseSet::mergeGivesANewModifiedDatabase()
{
    const QString source = makeFile(QStringLiteral("source.LIV"), 3, QStringLiteral("s"), true);
    const QByteArray before = digest(source);
    TBook *present = m_books->addNew();
    present->SetId(TRecordId::make());
    present->SetTitle(QStringLiteral("déjà là"));
    // The "nouvelle base" prompt is answered No, then the source is chosen. The merge then gives 1
    // present + 3 merged = 4 books. It also leaves no file name, marks the books modified, loads
    // the source's loan and leaves the source file unchanged.
    m_ui.expect(QStringLiteral("nouvelle base"), Answer::No).expectChoice(source);
    QVERIFY(m_set->merge());
    QCOMPARE(m_books->count(), 4);
    QCOMPARE(m_config->NomBaseLivres, QString());
    QVERIFY(m_books->isModified());
    QCOMPARE(loansLoaded(), 1);
    QCOMPARE(digest(source), before);
    QVERIFY(m_ui.done());
}

void TestDatabaseSet::mergeOfAnUnreadableFileChangesNothing()
{
    const QString current = makeFile(QStringLiteral("courante.LIV"), 2, QStringLiteral("c"), true);
    QVERIFY(m_set->open(current));
    const QString missing = path(QStringLiteral("absente.LIV"));
    m_ui.expectChoice(missing);
    // A merge that cannot read its file keeps the open database's books, name, unmodified state
    // and its one loan.
    QVERIFY(!m_set->merge());
    QCOMPARE(m_ui.messages,
             QStringList{QStringLiteral("E:Le fichier %1 n'existe plus. Chargement impossible.").arg(missing)});
    QCOMPARE(m_books->count(), 2);
    QCOMPARE(m_config->NomBaseLivres, current);
    QVERIFY(!m_books->isModified());
    QCOMPARE(loansLoaded(), 1); // those of the open
    QVERIFY(m_ui.done());
}

void TestDatabaseSet::countCheckNoKeepsTheFileAndStillSavesLoans()
{
    const QString file = makeFile(QStringLiteral("grande.LIV"), 5, QStringLiteral("g"));
    const QByteArray before = digest(file);
    m_config->NomBaseLivres = file;
    // Recomputing the paths after setting the name makes loanFile() follow it.
    m_config->computeDatabasePaths(false);
    m_books->addNew()->SetTitle(QStringLiteral("seul"));
    // The file on disk holds 5 books and memory holds 1. Answering No keeps the book file
    // unchanged, yet save still succeeds and writes the loan file.
    m_ui.expect(QStringLiteral("contient plus d'entrées (5) que la base courante en mémoire (1)"), Answer::No);
    QVERIFY(m_set->save());
    QCOMPARE(digest(file), before);
    QVERIFY(loanFileWritten());
    QVERIFY(m_ui.done());
}

void TestDatabaseSet::countCheckCancelAbandonsEverything()
{
    const QString file = makeFile(QStringLiteral("grande.LIV"), 5, QStringLiteral("g"));
    const QByteArray before = digest(file);
    m_config->NomBaseLivres = file;
    m_config->computeDatabasePaths(false);
    m_books->addNew();
    // Cancel makes save return false and write neither the book file nor the loan file.
    m_ui.expect(QStringLiteral("Voulez-vous vraiment continuer"), Answer::Cancel);
    QVERIFY(!m_set->save());
    QCOMPARE(digest(file), before);
    QVERIFY(!loanFileWritten());
}

void TestDatabaseSet::cancelToKeepingStopsOpen()
{
    const QString other = makeFile(QStringLiteral("autre.LIV"), 2, QStringLiteral("a"));
    m_config->NomBaseLivres = makeFile(QStringLiteral("courante.LIV"), 1, QStringLiteral("c"));
    m_config->computeDatabasePaths(false);
    QVERIFY(m_set->open(m_config->NomBaseLivres));
    m_books->setModified(true);
    // The first recent slot now points to the other file. Opening it asks to save the modified
    // current database, and Cancel stops there with the single book still loaded.
    m_config->Recent.first() = m_config->makeDatabase(other);
    m_ui.expect(QStringLiteral("Voulez vous sauvegarder la base actuelle (%1) ?").arg(path(QStringLiteral("courante.LIV"))),
                Answer::Cancel);
    QVERIFY(!m_set->openRecent(0));
    QCOMPARE(m_books->count(), 1);
    QVERIFY(m_ui.done());
}

QTEST_GUILESS_MAIN(TestDatabaseSet)
#include "tst_databaseset.moc"
