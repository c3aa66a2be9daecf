/*
 * Checks the transfer of books from the open database into another book file, both as a move and
 * as a copy. Each test builds books, loans and pictures through the fixture's collections. It
 * writes the source and target files to disk, runs one TBookTransfer and then reads both files
 * back into fresh collections. Every assertion is made on the report, on the memory state or on
 * the bytes on disk. Refused targets and write failures are checked against a snapshot of every
 * file taken before the run, which must come out unchanged.
 */
#include "core/TConfiguration.h"
#include "data/TCollections.h"
#include "editing/TBookTransfer.h"
#include "support/TCollectionsFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTest>

// A move or copy of books into another database: the copies, their loans
// and pictures, and whatever fails leaving both databases and every picture
// as they were.
class TstBookTransfer : public QObject, public TCollectionsFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Gives every test the same layout: the source book file and the images folder at the top of
    // the temporary folder, and the target under cible/ with its own images folder.
    void init();
    void cleanup() { closeCollections(); }

    void moveCarriesLoansAndPictures();
    void copyKeepsTheSourceAndTakesAFreshIdentifier();
    void pictureOfTheSameNameIsNeverOverwritten();
    void sharedPictureStaysForTheRemainingBook();
    void refusedTargets_data();
    void refusedTargets();
    void anyFailedWriteChangesNothing();

private:
    // Resolves a name relative to the fixture's temporary folder; every file a test touches lives
    // there.
    QString path(const QString &name) const { return QDir(m_dir->path()).filePath(name); }
    void writeFile(const QString &name, const QByteArray &bytes);
    // Adds the book to the in-memory collection only; nothing reaches disk until writeDatabases is
    // called.
    TBook *addBook(const QString &id, const QString &title, const QStringList &pictures);
    void addLoan(const TBook *book, const QString &borrower, bool open);
    // Writes the source database and an empty-ish target with its own picture folder.
    void writeDatabases(const QStringList &targetIds = {});
    // Every file under the folder, with its content (".old" copies left out).
    QMap<QString, QByteArray> snapshot() const;

    // Absolute path of the source book file, which is also the configured current database.
    QString m_source;
    // Absolute path of the target book file, inside cible/.
    QString m_target;
};

void TstBookTransfer::init()
{
    // ModePret is switched on before the collections open, so loans are kept and moved along with
    // the books.
    openCollections([](TConfiguration &config) { config.ModePret = true; });
    // Source pictures live in this folder, which the transfer deletes from after a move.
    m_config->RepertImages = path(QStringLiteral("images"));
    QDir().mkpath(path(QStringLiteral("images")));
    QDir().mkpath(path(QStringLiteral("cible/images")));
    m_source = path(QStringLiteral("source.LIV"));
    m_target = path(QStringLiteral("cible/cible.LIV"));
    m_config->NomBaseLivres = m_source;
    // Called after NomBaseLivres is set, so the loan file given by loanFile() belongs to
    // source.LIV.
    m_config->computeDatabasePaths(false);
}

void TstBookTransfer::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile f(path(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A failed open stops the test through QVERIFY before anything is written.
    f.write(bytes);
}

TBook *TstBookTransfer::addBook(const QString &id, const QString &title, const QStringList &pictures)
{
    TBook *b = m_c->books().addNew();
    b->SetId(id);
    b->SetTitle(title);
    // Picture paths are stored as given; tests pass absolute paths under the images folder.
    b->Pictures.assign(pictures);
    return b;
}

void TstBookTransfer::addLoan(const TBook *book, const QString &borrower, bool open)
{
    TLoan *l = m_c->loans().addNew();
    l->SetBookId(book->Id());
    l->SetBookTitle(book->Title());
    // The loan records the book's identifier and title as they are now, so later identifier or
    // title changes are not reflected in it.
    l->SetBorrowerNames(borrower, QStringLiteral("Jean"));
    l->SetLoanDate(QStringLiteral("01/02/2024"));
    // A closed loan gets a return date; the move test counts closed and open loans alike.
    if (!open)
        l->SetReturnedDate(QStringLiteral("03/02/2024"));
}

void TstBookTransfer::writeDatabases(const QStringList &targetIds)
{
    // Saves the books before the loans, both from the fixture's collections, so the source file
    // and its loan file agree on disk.
    QCOMPARE(m_c->books().SaveFile(m_source, false, true), TBookFile::SaveResult::Saved);
    QCOMPARE(m_c->loans().SaveFile(m_config->loanFile()), TLoanFile::SaveResult::Saved);
    // A separate collection, never attached to the fixture, used only to produce the target file.
    TBookCollection target(*m_config, m_ui);
    auto options = std::make_unique<TDatabaseOptions>();
    options->PictureFolder = path(QStringLiteral("cible/images"));
    // The target's private options point its pictures at cible/images, which is where transferred
    // pictures are expected to land.
    target.setPrivateOptions(std::move(options));
    for (const QString &id : targetIds) {
        TBook *b = target.addNew();
        b->SetId(id);
        // Books already in the target get "Déjà là <id>" as their title, so tests can tell them
        // from transferred ones by title.
        b->SetTitle(QStringLiteral("Déjà là ") + id);
    }
    // The target is written even when targetIds is empty, so every test has a valid book file to
    // transfer into.
    QCOMPARE(target.SaveFile(m_target, false, false), TBookFile::SaveResult::Saved);
}

QMap<QString, QByteArray> TstBookTransfer::snapshot() const
{
    QMap<QString, QByteArray> files;
    // Walks subfolders too, so the target's pictures and files under cible/ are part of the
    // comparison.
    QDirIterator it(m_dir->path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Skipped, so a file with this ending that a save leaves behind does not count as a
        // change.
        if (file.endsWith(QLatin1String(".old")))
            continue;
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            files.insert(QDir(m_dir->path()).relativeFilePath(file), f.readAll());
    }
    return files;
}

namespace {
// Reads a book file and its loan file into collections of its own, apart from the fixture's, so
// the checks see what is on disk and not what is in memory.
struct Read
{
    explicit Read(TConfiguration &config, TUserInteraction &ui, const QString &file)
        : books(config, ui)
        , loans(config, ui)
    {
        // A book file is only read here after private options are set on its collection.
        books.setPrivateOptions(std::make_unique<TDatabaseOptions>());
        // Detached mode: the file is read for inspection rather than opened as the current
        // database.
        books.LoadFile(file, TBookFile::LoadMode::Detached);
        // The loan file sits next to the book file: "cible/cible.LIV" gives "cible/cible.PRE",
        // because chopped(4) drops ".LIV".
        loans.LoadFile(file.chopped(4) + QStringLiteral(".PRE"), false);
    }
    QStringList titles() const
    {
        QStringList t;
        for (int i = 0; i < books.count(); ++i)
            t << books.at(i)->Title();
        return t;
    }
    QStringList loanBooks() const
    {
        QStringList t;
        for (int i = 0; i < loans.count(); ++i)
            t << loans.at(i)->BookId() + u':' + loans.at(i)->BookTitle();
        return t;
    }
    TBookCollection books;
    TLoanCollection loans;
};
} // namespace

// Moves two of three books, passed as {b, a}, into a target that already holds one book.
void TstBookTransfer::moveCarriesLoansAndPictures()
{
    writeFile(QStringLiteral("images/a.jpg"), "AAAA");
    writeFile(QStringLiteral("images/b.jpg"), "BBBB");
    TBook *a = addBook(QStringLiteral("ID-A"), QStringLiteral("Alpha"), {path(QStringLiteral("images/a.jpg"))});
    TBook *b = addBook(QStringLiteral("ID-B"), QStringLiteral("Beta"), {path(QStringLiteral("images/b.jpg"))});
    TBook *c = addBook(QStringLiteral("ID-C"), QStringLiteral("Gamma"), {});
    addLoan(a, QStringLiteral("Martin"), false);
    // Alpha has one closed and one open loan; both go with it, so the report counts 3 loans: two
    // for Alpha and one for Beta.
    addLoan(a, QStringLiteral("Durand"), true);
    addLoan(c, QStringLiteral("Petit"), true);
    addLoan(b, QStringLiteral("Leroy"), true);
    writeDatabases({QStringLiteral("ID-T")});

    TBookTransfer transfer(*m_c, m_source);
    m_ui.progressLog.clear();
    // The first flag is true here and the summary speaks of books moved; the copy test passes
    // false and gets books copied.
    const auto report = transfer.run({b, a}, m_target, {true, true, true});
    QCOMPARE(report.result, TBookTransfer::Result::Done);
    QCOMPARE(report.books, 2);
    QCOMPARE(report.loans, 3);
    QCOMPARE(report.picturesCopied, 2);
    // Two pictures are copied, and both originals are deleted because no remaining source book
    // names them.
    QCOMPARE(report.picturesDeleted, 2);
    // One step per book, hidden before the saves show their own.
    const qsizetype shown = m_ui.progressLog.indexOf(QStringLiteral("show Transfert 2"));
    QVERIFY2(shown >= 0, qPrintable(m_ui.progressLog.join(u", ")));
    // The four entries must be consecutive: one step per moved book between show and hide.
    QCOMPARE(m_ui.progressLog.mid(shown, 4),
             (QStringList{QStringLiteral("show Transfert 2"), QStringLiteral("step 1"), QStringLiteral("step 2"),
                          QStringLiteral("hide")}));
    QVERIFY(!m_ui.progressVisible);
    QCOMPARE(TBookTransfer::summary(report, true),
             QStringLiteral("Livres déplacés : 2\nPrêts transférés : 3\nImages copiées : 2, supprimées : 2"));

    // In memory: only Gamma and its loan are left, saved.
    QCOMPARE(m_c->books().count(), 1);
    QCOMPARE(m_c->loans().count(), 1);
    QVERIFY(!m_c->books().isModified());

    const Read target(*m_config, m_ui, m_target);
    // Moved books follow the existing book, in the order they were passed to run, not the source
    // order.
    QCOMPARE(target.titles(), (QStringList{QStringLiteral("Déjà là ID-T"), QStringLiteral("Beta"),
                                           QStringLiteral("Alpha")}));
    // The moved picture paths are rewritten to the copies in the target's picture folder.
    QCOMPARE(target.books.at(1)->Pictures.at(0), path(QStringLiteral("cible/images/b.jpg")));
    QCOMPARE(target.books.at(2)->Pictures.at(0), path(QStringLiteral("cible/images/a.jpg")));
    // Loans follow the same book order as the books: Beta's first, then Alpha's two.
    QCOMPARE(target.loanBooks(), (QStringList{QStringLiteral("ID-B:Beta"), QStringLiteral("ID-A:Alpha"),
                                              QStringLiteral("ID-A:Alpha")}));
    QVERIFY(QFile::exists(path(QStringLiteral("cible/images/a.jpg"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("images/a.jpg"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("images/b.jpg"))));

    const Read source(*m_config, m_ui, m_source);
    QCOMPARE(source.titles(), QStringList{QStringLiteral("Gamma")});
    QCOMPARE(source.loanBooks(), QStringList{QStringLiteral("ID-C:Gamma")});
    // Nothing left beside the files.
    QVERIFY(!QFile::exists(m_target + QStringLiteral(".transfert-nouveau")));
    // Neither the new nor the old copy of the target, kept aside during the save, is left next to
    // it.
    QVERIFY(!QFile::exists(m_target + QStringLiteral(".transfert-ancien")));
}

// The target already holds ID-A, so the copied book cannot keep its identifier.
void TstBookTransfer::copyKeepsTheSourceAndTakesAFreshIdentifier()
{
    TBook *a = addBook(QStringLiteral("ID-A"), QStringLiteral("Alpha"), {});
    addLoan(a, QStringLiteral("Martin"), true);
    writeDatabases({QStringLiteral("ID-A")});
    // Taken after the source is written, so the check below proves that a copy leaves the source
    // file byte for byte the same.
    const QMap<QString, QByteArray> sourceBefore = snapshot();

    TBookTransfer transfer(*m_c, m_source);
    const auto report = transfer.run({a}, m_target, {false, true, true});
    QCOMPARE(report.result, TBookTransfer::Result::Done);
    // One identifier was replaced, and the summary gains a fourth line for it.
    QCOMPARE(report.newIdentifiers, 1);
    QCOMPARE(TBookTransfer::summary(report, false),
             QStringLiteral("Livres copiés : 1\nPrêts transférés : 1\nImages copiées : 0, supprimées : 0\n"
                            "Nouveaux identifiants : 1"));
    QCOMPARE(m_c->books().count(), 1);
    // A copy removes nothing from memory: the book and its loan stay.
    QCOMPARE(m_c->loans().count(), 1);

    const Read target(*m_config, m_ui, m_target);
    QCOMPARE(target.books.count(), 2);
    const QString newId = target.books.at(1)->Id();
    QVERIFY(newId != QLatin1String("ID-A"));
    QVERIFY(!newId.isEmpty());
    // Its loan follows the new identifier.
    QCOMPARE(target.loanBooks(), QStringList{newId + QStringLiteral(":Alpha")});
    const Read source(*m_config, m_ui, m_source);
    QCOMPARE(source.titles(), QStringList{QStringLiteral("Alpha")});
    QCOMPARE(source.loans.count(), 1);
    // Only source.LIV is compared, because the target and its pictures change.
    QCOMPARE(snapshot().value(QStringLiteral("source.LIV")), sourceBefore.value(QStringLiteral("source.LIV")));
}

// Picture names that clash in the target get a numbered suffix; a file whose content is the same
// is reused.
void TstBookTransfer::pictureOfTheSameNameIsNeverOverwritten()
{
    writeFile(QStringLiteral("images/a.jpg"), "NEW");
    writeFile(QStringLiteral("images/same.jpg"), "SAME");
    writeFile(QStringLiteral("cible/images/a.jpg"), "OTHER");
    // a.jpg and a_2.jpg are both taken by different content, so the copy must go to a_3.jpg.
    writeFile(QStringLiteral("cible/images/a_2.jpg"), "OTHER TOO");
    // Same name and same bytes as the source's same.jpg, so no copy is made for it.
    writeFile(QStringLiteral("cible/images/same.jpg"), "SAME");
    TBook *a = addBook(QStringLiteral("ID-A"), QStringLiteral("Alpha"),
                       {path(QStringLiteral("images/a.jpg")), path(QStringLiteral("images/same.jpg"))});
    writeDatabases();

    TBookTransfer transfer(*m_c, m_source);
    const auto report = transfer.run({a}, m_target, {false, false, true});
    QCOMPARE(report.result, TBookTransfer::Result::Done);
    // Only a.jpg is copied; same.jpg is reused as it is, so the count is 1 and not 2.
    QCOMPARE(report.picturesCopied, 1);
    const Read target(*m_config, m_ui, m_target);
    QCOMPARE(target.books.at(0)->Pictures.toStringList(),
             (QStringList{path(QStringLiteral("cible/images/a_3.jpg")), path(QStringLiteral("cible/images/same.jpg"))}));
    const QMap<QString, QByteArray> files = snapshot();
    QCOMPARE(files.value(QStringLiteral("cible/images/a.jpg")), QByteArray("OTHER"));
    QCOMPARE(files.value(QStringLiteral("cible/images/a_2.jpg")), QByteArray("OTHER TOO"));
    // The new content went only to a_3.jpg; files already in the target keep their bytes.
    QCOMPARE(files.value(QStringLiteral("cible/images/a_3.jpg")), QByteArray("NEW"));
}

// All three books name one picture, and only two of them are moved.
void TstBookTransfer::sharedPictureStaysForTheRemainingBook()
{
    writeFile(QStringLiteral("images/shared.jpg"), "S");
    TBook *a = addBook(QStringLiteral("ID-A"), QStringLiteral("Alpha"), {path(QStringLiteral("images/shared.jpg"))});
    TBook *b = addBook(QStringLiteral("ID-B"), QStringLiteral("Beta"), {path(QStringLiteral("images/shared.jpg"))});
    TBook *c = addBook(QStringLiteral("ID-C"), QStringLiteral("Gamma"), {path(QStringLiteral("images/shared.jpg"))});
    writeDatabases();

    TBookTransfer transfer(*m_c, m_source);
    // A move with Gamma left behind, so the shared picture is still in use in the source.
    const auto report = transfer.run({a, b}, m_target, {true, false, true});
    QCOMPARE(report.result, TBookTransfer::Result::Done);
    // One copy for both books, and the original stays for Gamma.
    QCOMPARE(report.picturesCopied, 1);
    QCOMPARE(report.picturesDeleted, 0);
    QVERIFY(QFile::exists(path(QStringLiteral("images/shared.jpg"))));
    // Gamma's picture path in memory is not rewritten.
    QCOMPARE(c->Pictures.at(0), path(QStringLiteral("images/shared.jpg")));
    const Read target(*m_config, m_ui, m_target);
    QCOMPARE(target.books.at(0)->Pictures.at(0), path(QStringLiteral("cible/images/shared.jpg")));
    // Both moved books point at the single copy.
    QCOMPARE(target.books.at(1)->Pictures.at(0), path(QStringLiteral("cible/images/shared.jpg")));
}

void TstBookTransfer::refusedTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    // A target path with no file behind it.
    QTest::newRow("vanished") << QStringLiteral("cible/parti.LIV") << QStringLiteral("E:La base de destination");
    // The current database itself as target, refused with a message of its own.
    QTest::newRow("current database") << QStringLiteral("source.LIV")
                                      << QStringLiteral("I:Vous ne pouvez effectuer un transfert vers la base courante");
    // An existing file that holds text and no book database.
    QTest::newRow("not a book file") << QStringLiteral("cible/texte.LIV") << QStringLiteral("E:La base de destination");
}

void TstBookTransfer::refusedTargets()
{
    QFETCH(QString, target);
    QFETCH(QString, message);
    TBook *a = addBook(QStringLiteral("ID-A"), QStringLiteral("Alpha"), {});
    writeDatabases();
    // Written after the databases, so it is part of the snapshot and must survive the refusal.
    writeFile(QStringLiteral("cible/texte.LIV"), "pas une base\r\n");
    const QMap<QString, QByteArray> before = snapshot();
    TBookTransfer transfer(*m_c, m_source);
    // Refused before anything is written, so every file and the in-memory book stay as they were.
    QCOMPARE(transfer.run({a}, path(target), {true, true, true}).result, TBookTransfer::Result::Refused);
    // (a file that is not a book file is also told by its reader)
    QVERIFY(!m_ui.messages.isEmpty());
    // Only the start is compared, since the rest of the message may carry details.
    QVERIFY2(m_ui.messages.last().startsWith(message), qPrintable(m_ui.messages.last()));
    QCOMPARE(snapshot(), before);
    QCOMPARE(m_c->books().count(), 1);
}

// The n-th write of a move is made to fail, for every n until a move makes
// fewer writes: a failed picture copy only keeps that picture where it was;
// any other failure leaves every file and the collections as they were.
void TstBookTransfer::anyFailedWriteChangesNothing()
{
    // Counts the runs whose nth write was made to fail, whether they came back Done or Failed.
    int failures = 0;
    for (int n = 1;; ++n) {
        // Each pass starts from the fixture's initial state; on the first pass this closes what
        // the framework's own init opened.
        cleanup();
        init();
        writeFile(QStringLiteral("images/a.jpg"), "AAAA");
        writeFile(QStringLiteral("images/b.jpg"), "BBBB");
        TBook *a = addBook(QStringLiteral("ID-A"), QStringLiteral("Alpha"), {path(QStringLiteral("images/a.jpg"))});
        TBook *b = addBook(QStringLiteral("ID-B"), QStringLiteral("Beta"), {path(QStringLiteral("images/b.jpg"))});
        addBook(QStringLiteral("ID-C"), QStringLiteral("Gamma"), {});
        addLoan(a, QStringLiteral("Martin"), true);
        writeDatabases({QStringLiteral("ID-T")});
        // Marked modified on purpose, so a failed run can be seen to leave the flag set and not
        // clear it as a save would.
        m_c->books().setModified(true);
        const QMap<QString, QByteArray> before = snapshot();

        int writes = 0;
        TBookTransfer transfer(*m_c, m_source);
        // Counts every write the transfer asks to make and refuses only the nth one, e.g. n = 3
        // lets writes 1 and 2 through and fails the third.
        transfer.writeAllowed = [&writes, n] { return ++writes != n; };
        const auto report = transfer.run({a, b}, m_target, {true, true, true});
        // Fewer than n writes means the run never reached the refused write: every failure point
        // has been tried, and this last run must succeed.
        if (writes < n) {
            QCOMPARE(report.result, TBookTransfer::Result::Done);
            break;
        }
        ++failures;
        // A picture copy that fails does not stop the transfer.
        if (report.result == TBookTransfer::Result::Done) {
            // A picture copy failed: that picture stays, and the copy names it.
            QVERIFY2(n <= 2, qPrintable(QString::number(n)));
            // n = 1 and n = 2 are the two picture copies; the test expects a.jpg kept on the first
            // and b.jpg on the second.
            const QString kept = n == 1 ? QStringLiteral("images/a.jpg") : QStringLiteral("images/b.jpg");
            QVERIFY(QFile::exists(path(kept)));
            const Read target(*m_config, m_ui, m_target);
            bool named = false;
            for (int i = 0; i < target.books.count(); ++i)
                named |= target.books.at(i)->Pictures.contains(path(kept));
            QVERIFY(named);
            continue;
        }
        QCOMPARE(report.result, TBookTransfer::Result::Failed);
        // Compares against the snapshot taken before the run, in files and in bytes.
        QCOMPARE(snapshot(), before);
        QCOMPARE(m_c->books().count(), 3);
        QCOMPARE(m_c->loans().count(), 1);
        // The same objects in the same order, so the books were never taken out of memory and put
        // back.
        QCOMPARE(m_c->books().at(0), a);
        QCOMPARE(m_c->books().at(1), b);
        QVERIFY(m_c->books().isModified());
        // The last message shown ends with the cancellation text.
        QVERIFY2(m_ui.messages.last().endsWith(TBookTransfer::cancelledMessage()), qPrintable(m_ui.messages.last()));
    }
    // Two picture copies, four files written, four put in place.
    QCOMPARE(failures, 10);
}

QTEST_GUILESS_MAIN(TstBookTransfer)
#include "tst_booktransfer.moc"
