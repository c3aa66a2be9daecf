/*
 * Tests for loading and saving the author, loan and borrower collections through their native
 * files. Before each test, init gives it a fresh temporary directory, a configuration rooted
 * there, a scripted interaction and a fixed application clock; cleanup checks that the scripted
 * answers were all used, then tears these down. The helpers in the unnamed namespace write files
 * line by line or as raw bytes, and read or overwrite raw bytes, so a test can build files in
 * older layouts or damage them. Round-trip tests save, reload and save again, comparing the bytes.
 * Other tests feed hand-built headers and records and check the load report and the messages
 * collected by the scripted interaction.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TNativeFileWriter.h"
#include "data/TAuthorCollection.h"
#include "data/TBookCollection.h"
#include "data/TBorrowerCollection.h"
#include "data/TLoanCollection.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestText.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A native file made of these plain lines.
void writeNative(const QString &path, const QStringList &lines)
{
    // The writer is used in the order open, lines, commit. QVERIFY returns only from this helper,
    // but the failure is still recorded against the running test.
    TNativeFileWriter out(path);
    QVERIFY(out.open());
    for (const QString &l : lines)
        out.writeLine(l);
    // The file is checked only through commit's result, so a failed commit fails the test here
    // rather than at a later byte comparison.
    QVERIFY(out.commit());
}

// The same from plain bytes (characters of old code pages).
void writeNativeBytes(const QString &path, const QList<QByteArray> &lines)
{
    TNativeFileWriter out(path);
    QVERIFY(out.open());
    // Bytes go to writeRawLine unconverted, whereas writeNative hands QStrings to writeLine.
    for (const QByteArray &l : lines)
        out.writeRawLine(l);
    QVERIFY(out.commit());
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened yields an empty array, so comparing it with earlier bytes fails
    // instead of stopping the helper.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Truncate makes shorter content fully replace longer content, which damageReported relies on
    // when it cuts bytes off the end of a file.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Six lines that close a record in the layouts that carry a style block. Tests append them after
// each such record so the reader finds the next record where it expects it.
const QStringList PlainStyle = {QStringLiteral("-16777211"), QStringLiteral("-16777211"), QStringLiteral("-16777208"),
                                QStringLiteral("0"),         QStringLiteral("0"),         QStringLiteral("0")};
} // namespace

// Reading and writing the author, loan and borrower files: round trips,
// older versions, shared borrower files and damaged input.
class TestRecordFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QTest runs init before each test function and each data row, and cleanup after.
    void init();
    void cleanup();
    void authorRoundTrip();
    void loanRoundTrip();
    void borrowerRoundTrip();
    void authorVersion1();
    void authorPictureFolderMoved();
    void authorLinksChecked();
    void loanVersion1LinksByTitle();
    void loanReadAsSetters_data();
    void loanReadAsSetters();
    void borrowerOldVersions();
    void sharedBorrowerFileTooOld();
    void sharedBorrowerFileKeepsHeader();
    void invalidHeaders_data();
    void invalidHeaders();
    void shortFileKeepsWhatWasRead();
    void damageReported_data();
    void damageReported();
    void damagedFilesNeverCrash();
    void functionsOffTouchNothing();

private:
    // Split out from init so that a test could rebuild the configuration on the same directory.
    void makeConfiguration();

    // A fixed clock makes time-dependent results, such as a loan being overdue, the same on every
    // run. init installs it with setAppClock, and cleanup removes it again.
    TManualClock m_clock{QDateTime(QDate(2017, 10, 24), QTime(12, 0))};
    // Recreated for each test, so every test starts in an empty directory. Resetting it removes
    // the directory with everything written there.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The author, loan and borrower file paths come from this configuration, so they all fall
    // inside m_dir.
    std::unique_ptr<TConfiguration> m_config;
    // Collects the messages the collections show. Tests count and search these, and cleanup
    // requires done() to be true.
    TScriptedInteraction m_ui;
};

void TestRecordFiles::makeConfiguration()
{
    // Built on the temporary directory's path, so no test touches files outside it.
    m_config = std::make_unique<TConfiguration>(m_dir->path());
    m_config->NoWarning = true;
    // authorRoundTrip expects a ".old" copy beside the author file after saving over an existing
    // file.
    m_config->BackupDatabases = true;
}

void TestRecordFiles::init()
{
    // The clock is installed before any collection exists, so everything created in the test sees
    // the fixed time.
    setAppClock(&m_clock);
    m_dir = std::make_unique<QTemporaryDir>();
    // Replacing the interaction drops the previous test's messages and any leftover answers.
    m_ui = TScriptedInteraction();
    makeConfiguration();
}

void TestRecordFiles::cleanup()
{
    // Checked first, while the test's objects still exist. Any scripted answer a test did not
    // consume fails it here.
    QVERIFY2(m_ui.done(), "scripted answers left over");
    // The configuration goes before the directory its paths point into.
    m_config.reset();
    m_dir.reset();
    setAppClock(nullptr);
}

// Saving a freshly built collection, reloading it and saving again must give identical bytes. The
// values include accented letters, typographic quotes and dashes, the euro sign, CR LF pairs and
// an empty line in comments, two pictures, a link and a non-plain style.
void TestRecordFiles::authorRoundTrip()
{
    const QString path = m_config->authorFile();
    {
        // The inner scope destroys this collection before the file is reloaded by a new one.
        TAuthorCollection authors(*m_config, m_ui);
        TAuthor *a = authors.addNew(s("Hugo"), s("Victor"), QString());
        a->SetBirthDate(s("26/02/1802"));
        a->SetBirthPlace(s("Besançon"));
        a->SetDeathDate(s("22/05/1885"));
        a->SetDeathPlace(s("Paris"));
        a->SetNationality(s("Française"));
        a->SetPeriod(s("XIXe – romantisme “€”"));
        a->SetComments(s("ligne 1\r\nligne 2\r\n\r\nfin"));
        a->Pictures.assign({s("images/hugo.jpg"), s("images/hugo2.jpg")});
        a->Links.assign({s("https://fr.wikipedia.org/wiki/Victor_Hugo")});
        // A style made of non-default values, so the comparison after reloading shows it is
        // actually read back rather than left at a default.
        a->Style = TDisplayStyle{0x123456, 0x654321, TColors::WindowText, true, false, true};
        // An author whose only non-empty name apart from the last name is the third argument.
        // After reloading, FullName must return that third argument alone.
        authors.addNew(s("Zed"), QString(), s("Z"));
        QCOMPARE(authors.SaveFile(), TAuthorFile::SaveResult::Saved);
    }
    const QByteArray first = bytesOf(path);
    TAuthorCollection again(*m_config, m_ui);
    // Nothing in this test reaches m_ui, so cleanup passes with no answers scripted.
    const TAuthorFile::LoadReport report = again.LoadFile();
    QCOMPARE(report.status, TAuthorFile::LoadStatus::Loaded);
    QCOMPARE(again.count(), 2);
    const TAuthor &a = *again.at(0);
    QCOMPARE(a.BirthPlace(), s("Besançon"));
    QCOMPARE(a.Period(), s("XIXe – romantisme “€”"));
    QCOMPARE(a.Comments(), s("ligne 1\r\nligne 2\r\n\r\nfin"));
    QCOMPARE(a.Pictures.toStringList(), QStringList({s("images/hugo.jpg"), s("images/hugo2.jpg")}));
    QCOMPARE(a.Link(), s("https://fr.wikipedia.org/wiki/Victor_Hugo"));
    QCOMPARE(a.Style, (TDisplayStyle{0x123456, 0x654321, TColors::WindowText, true, false, true}));
    QCOMPARE(again.at(1)->FullName(), s("Z"));
    QCOMPARE(again.SaveFile(), TAuthorFile::SaveResult::Saved);
    // The second save, made from what was read, must match the first save byte for byte.
    QCOMPARE(bytesOf(path), first);
    // The second save replaces an existing file, which leaves the previous copy with the ".old"
    // suffix.
    QVERIFY(QFile::exists(path + QStringLiteral(".old")));
}

void TestRecordFiles::loanRoundTrip()
{
    // The loan file is derived from the book database name: after computeDatabasePaths, "base.LIV"
    // gives "base.PRE", as the next check confirms.
    m_config->NomBaseLivres = m_dir->filePath(QStringLiteral("base.LIV"));
    m_config->computeDatabasePaths(false);
    const QString path = m_config->loanFile();
    QVERIFY(path.endsWith(QLatin1String("base.PRE")));
    {
        TLoanCollection loans(*m_config, m_ui);
        TLoan *l = loans.addNew();
        l->SetAuthorName(s("Hugo Victor"));
        l->SetBookTitle(s("Les Misérables"));
        l->SetBorrowerLastName(s("Durand"));
        l->SetBorrowerFirstName(s("Anne"));
        l->SetBorrowerCode(s("A1"));
        l->SetLoanDate(s("01/10/2017"));
        l->SetDueDate(s("15/10/2017"));
        l->SetBookId(s("42990123456"));
        l->SetComments(s("abîmé\r\nà vérifier"));
        // Two reminders. After reloading, LastReminder must return the second of them.
        l->Reminders.assign({s("16/10/2017"), s("23/10/2017")});
        // A second loan with only a title and a return date, used to check that a returned loan
        // reads back as not open.
        TLoan *r = loans.addNew();
        r->SetBookTitle(s("Notre-Dame"));
        r->SetReturnedDate(s("02/10/2017"));
        QCOMPARE(loans.SaveFile(), TLoanFile::SaveResult::Saved);
    }
    const QByteArray first = bytesOf(path);
    TLoanCollection again(*m_config, m_ui);
    // The second argument is false here. The only call with true is in loanVersion1LinksByTitle,
    // where a book collection is set.
    QCOMPARE(again.LoadFile(QString(), false).status, TLoanFile::LoadStatus::Loaded);
    QCOMPARE(again.count(), 2);
    const TLoan &l = *again.at(0);
    QCOMPARE(l.BookTitle(), s("Les Misérables"));
    QCOMPARE(l.BorrowerCode(), s("A1"));
    QCOMPARE(l.BookId(), s("42990123456"));
    QCOMPARE(l.Comments(), s("abîmé\r\nà vérifier"));
    QCOMPARE(l.LastReminder(), s("23/10/2017"));
    // The due day lies before the fixed clock time and no return date is set, so the reloaded loan
    // must be overdue.
    QVERIFY(l.IsOverdue());
    // A return date is enough to close the loan.
    QVERIFY(!again.at(1)->IsOpen());
    QCOMPARE(again.SaveFile(), TLoanFile::SaveResult::Saved);
    QCOMPARE(bytesOf(path), first);
}

void TestRecordFiles::borrowerRoundTrip()
{
    // The borrower file takes a lock file: none remains after a save, LoadFile creates one, and
    // the next SaveFile removes it.
    const QString path = m_config->borrowerFile();
    {
        TBorrowerCollection borrowers(*m_config, m_ui);
        TBorrower *b = borrowers.addNew(s("Durand"), s("Anne"), s("A1"));
        b->SetAddress(s("3, rue de l'Église"));
        b->SetPostalCode(s("69001"));
        b->SetCity(s("Lyon"));
        b->SetPhone(s("04 00 00 00 00"));
        b->SetEmail(s("anne@example.org"));
        b->SetComments(s("voisine\r\n"));
        // A second borrower with the same last name, differing from the first only in the case of
        // the first name and having no code.
        borrowers.addNew(s("Durand"), s("anne"), QString());
        QCOMPARE(borrowers.SaveFile(), TBorrowerFile::SaveResult::Saved);
    }
    QVERIFY(!QFile::exists(path + QStringLiteral(".lck")));
    const QByteArray first = bytesOf(path);
    TBorrowerCollection again(*m_config, m_ui);
    QCOMPARE(again.LoadFile().status, TBorrowerFile::LoadStatus::Loaded);
    QVERIFY(QFile::exists(path + QStringLiteral(".lck")));
    // A load that took the lock itself must leave NotOwner false.
    QVERIFY(!again.NotOwner);
    QCOMPARE(again.count(), 2);
    QCOMPARE(again.at(0)->Address(), s("3, rue de l'Église"));
    QCOMPARE(again.at(0)->Comments(), s("voisine\r\n"));
    // The lookup must return the second borrower, not the first one that differs only by case.
    QVERIFY(again.FindByNames(s("Durand"), s("anne")) == again.at(1));
    QCOMPARE(again.SaveFile(), TBorrowerFile::SaveResult::Saved);
    QCOMPARE(bytesOf(path), first);
    // This save ends the ownership taken by LoadFile, so no lock file is left behind.
    QVERIFY(!QFile::exists(path + QStringLiteral(".lck")));
}

// An old-layout author file read into current records. Fields the old layout lacks read empty, and
// the style is the plain one.
void TestRecordFiles::authorVersion1()
{
    // Version 1: last name, birth date, birth place, death date,
    // nationality, comment count and lines, one picture line.
    // 0x87 and 0x88 are the DOS letters ç and ê.
    writeNativeBytes(m_config->authorFile(), {"TOMARY for Windows - Format de fichier 1.0", "2", "\xe8Hugo",
                                              "26/02/1802", "Besan\x87on", "1885",
                                              "fran\x87"
                                              "aise",
                                              "1", "po\x88te", "", "\xe8Zola", "", "", "", "", "0", ""});
    TAuthorCollection authors(*m_config, m_ui);
    const TAuthorFile::LoadReport report = authors.LoadFile();
    QCOMPARE(report.status, TAuthorFile::LoadStatus::Loaded);
    QCOMPARE(authors.count(), 2);
    const TAuthor &a = *authors.at(0);
    QCOMPARE(a.LastName(), s("Hugo"));
    QCOMPARE(a.FirstName(), QString());
    QCOMPARE(a.NickName(), QString());
    QCOMPARE(a.BirthDate(), s("26/02/1802"));
    QCOMPARE(a.BirthPlace(), s("Besançon"));
    // A death date given as a year only is kept exactly as written.
    QCOMPARE(a.DeathDate(), s("1885"));
    QCOMPARE(a.DeathPlace(), QString());
    QCOMPARE(a.Nationality(), s("française"));
    QCOMPARE(a.Period(), QString());
    QCOMPARE(a.Comments(), s("poête"));
    QCOMPARE(a.Style, TDisplayStyle::plain());
    QCOMPARE(authors.at(1)->LastName(), s("Zola"));
}

// Pictures stored under oldAuthorPictureFolder are moved to the configured picture folder on load.
// Only there.jpg exists in the new folder.
void TestRecordFiles::authorPictureFolderMoved()
{
    QDir(m_dir->path()).mkpath(QStringLiteral("new"));
    writeBytes(m_dir->filePath(QStringLiteral("new/there.jpg")), "x");
    const QString oldFolder = m_dir->filePath(QStringLiteral("old"));
    m_config->RepertImagesAuteur = m_dir->filePath(QStringLiteral("new"));
    // The current author layout: header, count, then a marker and the last name, eight empty
    // fields, a comment count, a picture count with the paths, a link count and the style block.
    QStringList lines = {s("TOMARY for Windows - Format de fichier 7.0"),
                         s("1"),
                         s("èA"),
                         QString(),
                         QString(),
                         QString(),
                         QString(),
                         QString(),
                         QString(),
                         QString(),
                         QString(),
                         s("0"),
                         s("2"),
                         oldFolder + s("/there.jpg"),
                         oldFolder + s("/missing.jpg"),
                         s("0")};
    lines << PlainStyle;
    writeNative(m_config->authorFile(), lines);
    TAuthorCollection authors(*m_config, m_ui);
    // Must be set before LoadFile, which is where the pictures are rewritten.
    authors.oldAuthorPictureFolder = oldFolder;
    const TAuthorFile::LoadReport report = authors.LoadFile();
    QCOMPARE(authors.count(), 1);
    // Both paths are rewritten into the new folder, including the one whose file does not exist
    // there.
    QCOMPARE(authors.at(0)->Pictures.toStringList(), QStringList({m_config->RepertImagesAuteur + s("/there.jpg"),
                                                                  m_config->RepertImagesAuteur + s("/missing.jpg")}));
    // One corrected and one detected: the existing file counts as corrected and the missing one as
    // detected.
    QCOMPARE(report.picturesCorrected, 1);
    QCOMPARE(report.picturesDetected, 1);
}

// Links of authors: web addresses kept, an existing folder or file kept as it
// is, a missing file counted (the folders are listed once for the load).
void TestRecordFiles::authorLinksChecked()
{
    QDir(m_dir->path()).mkpath(QStringLiteral("docs"));
    writeBytes(m_dir->filePath(QStringLiteral("docs/a.txt")), "x");
    const QStringList links = {s("https://example.org/hugo"), m_dir->filePath(QStringLiteral("docs")),
                               m_dir->filePath(QStringLiteral("docs/a.txt")),
                               m_dir->filePath(QStringLiteral("docs/gone.txt"))};
    QStringList lines = {s("TOMARY for Windows - Format de fichier 7.0"), s("1"), s("èA")};
    // The same layout as in authorPictureFolderMoved: eight empty fields after the name, then the
    // comment and picture counts, both 0, then the links.
    for (int k = 0; k < 8; ++k)
        lines << QString();
    lines << s("0") << s("0") << QString::number(links.size()) << links;
    lines << PlainStyle;
    writeNative(m_config->authorFile(), lines);
    TAuthorCollection authors(*m_config, m_ui);
    const TAuthorFile::LoadReport report = authors.LoadFile();
    QCOMPARE(authors.count(), 1);
    // All four links are kept as written, whether they are a web address, a folder, a file or a
    // missing file.
    QCOMPARE(authors.at(0)->Links.toStringList(), links);
    // Only the missing file is counted, and nothing is rewritten.
    QCOMPARE(report.linksDetected, 1);
    QCOMPARE(report.linksCorrected, 0);
}

// Two books share an author. A version 1 loan knows its book only by author text and an upper-case
// title, so loading with linking on must pick the book whose title matches.
void TestRecordFiles::loanVersion1LinksByTitle()
{
    m_config->NomBaseLivres = m_dir->filePath(QStringLiteral("base.LIV"));
    m_config->computeDatabasePaths(false);
    TBookCollection books(*m_config, m_ui);
    TBook *other = books.addNew();
    other->AppendAuthor(s("Hugo"), s("Victor"), QString(), s("Auteur"));
    other->SetTitle(s("Autre"));
    other->SetId(s("1"));
    TBook *book = books.addNew();
    book->AppendAuthor(s("Hugo"), s("Victor"), QString(), s("Auteur"));
    book->SetTitle(s("Les Misérables"));
    book->SetId(s("2"));
    // Version 1: no first name, code, BookId, reminders or style lines.
    writeNative(m_config->loanFile(), {s("TOMARY for Windows - Format de fichier 1.0"), s("1"),
                                       QStringLiteral("è ") + book->AuthorsText() + u' ', s("LES MISÉRABLES"),
                                       s("Durand"), s("01/10/2017"), s("15/10/2017"), QString(), s("0")});
    TLoanCollection loans(*m_config, m_ui);
    // The book collection must be set before LoadFile so that the loan can be linked during the
    // load.
    loans.setBooks(&books);
    QCOMPARE(loans.LoadFile(QString(), true).status, TLoanFile::LoadStatus::Loaded);
    QCOMPARE(loans.count(), 1);
    TLoan *loan = loans.at(0);
    QCOMPARE(loan->BookId(), book->Id());
    // Linking fills in the book's Id, the Book pointer, and the book's Lent and CurrentLoan.
    QCOMPARE(loan->Book, book);
    QVERIFY(book->Lent);
    QCOMPARE(book->CurrentLoan, static_cast<TLoanState *>(loan));
    // The other book by the same author must stay free.
    QVERIFY(!other->Lent);
    QCOMPARE(loans.SaveFile(), TLoanFile::SaveResult::Saved);
    TLoanCollection again(*m_config, m_ui);
    // The reload runs without the book collection or linking, so the Id it finds can only come
    // from what SaveFile wrote.
    again.LoadFile(QString(), false);
    QCOMPARE(again.at(0)->BookId(), book->Id());
}

// A loan read from its file holds what the setters make of the same texts:
// each value cut to its column's length, an empty field replaced when asked
// (the dates of the due and return days never), a field the file's version
// lacks left empty, the borrower's name and the state colours made from the
// values kept.
void TestRecordFiles::loanReadAsSetters_data()
{
    // The loan layout grows with the version. loanReadAsSetters only writes a field from the
    // version shown there onward.
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("replaceEmpty");
    QTest::addColumn<QStringList>("fields"); // author, title, last and first names, code, 3 dates, id, comments
    QTest::addColumn<QStringList>("reminders");
    // Longer than any field is expected to hold, so each value read must be cut exactly as its
    // setter cuts it.
    const QString longText = QString(300, u'é');
    const QString longName = QString(60, u'N');
    QTest::newRow("current, whole") << 6 << false
                                    << QStringList{s("Hugo Victor"), s("Les Misérables"), s("Durand"), s("Anne"),
                                                   s("A1"), s("01/10/2017"), s("15/10/2017"), QString(),
                                                   s("42990123456"), s("abîmé\r\nà vérifier")}
                                    << QStringList{s("16/10/2017"), s("23/10/2017")};
    QTest::newRow("current, too long") << 6 << false
                                       << QStringList{longText, longText, longName, longName, longName,
                                                      s("01/10/2017 et plus"), s("15/10/2017 et plus"),
                                                      s("20/10/2017 et plus"), s("7"), longText}
                                       << QStringList{longText};
    // Ten empty fields and one empty reminder. With replacement on, every field the rule covers
    // and the reminder come back as ChaineRemplacement.
    QTest::newRow("current, empty, replaced") << 6 << true << QStringList(10) << QStringList{QString()};
    // The same empty fields with replacement off and no reminders, so everything reads empty.
    QTest::newRow("current, empty, kept") << 6 << false << QStringList(10) << QStringList();
    // Version 5 has a code but no reminder lines. A return date closes this loan.
    QTest::newRow("version 5, returned") << 5 << true
                                         << QStringList{s("A"), s("T"), s("Durand"), QString(), QString(),
                                                        s("01/10/2017"), s("15/10/2017"), s("02/10/2017"),
                                                        s("12"), QString()}
                                         << QStringList();
    // Version 2 has neither a first name nor a code. The empty title is replaced, and the due date
    // is compared for IsOverdue.
    QTest::newRow("version 2, no first name nor code") << 2 << true
                                                       << QStringList{s("A"), QString(), s("Durand"), QString(),
                                                                      QString(), s("01/10/2017"), s("30/10/2017"),
                                                                      QString(), QString(), s("c")}
                                                       << QStringList();
}

void TestRecordFiles::loanReadAsSetters()
{
    QFETCH(int, version);
    QFETCH(bool, replaceEmpty);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, reminders);
    // Reading and the expected loan both depend on this setting, so it is set before anything is
    // written or built.
    m_config->RemplacerChampsVides = replaceEmpty;
    m_config->NomBaseLivres = m_dir->filePath(QStringLiteral("base.LIV"));
    m_config->computeDatabasePaths(false);
    enum { Author, Title, Last, First, Code, LoanDate, DueDate, ReturnedDate, Id, Comments };
    // The record starts with the marker joined to the author, followed by the title and last name.
    // The version number goes into the header's "%1".
    QStringList lines{s("TOMARY for Windows - Format de fichier %1.0").arg(version), s("1"), u'è' + fields[Author],
                      fields[Title], fields[Last]};
    // Fields enter the layout by version: first name from 3, code from 5, id from 2, reminders
    // from 6 and the style block from 4.
    if (version > 2)
        lines << fields[First];
    if (version > 4)
        lines << fields[Code];
    lines << fields[LoanDate] << fields[DueDate] << fields[ReturnedDate];
    if (version > 1)
        lines << fields[Id];
    // Comments are stored as a line count followed by the lines. An empty comment gives a count of
    // 0 and no lines, and a CR LF comment such as "abîmé\r\nà vérifier" gives count 2.
    const QStringList comment = fields[Comments].isEmpty() ? QStringList() : fields[Comments].split(s("\r\n"));
    lines << QString::number(comment.size()) << comment;
    if (version > 5)
        lines << QString::number(reminders.size()) << reminders;
    if (version > 3)
        lines << PlainStyle;
    writeNative(m_config->loanFile(), lines);

    // Mirrors the replacement rule: empty text becomes ChaineRemplacement only when replaceEmpty
    // is set.
    auto given = [&](const QString &text) {
        return replaceEmpty && text.isEmpty() ? m_config->ChaineRemplacement : text;
    };
    TLoan expected(m_config.get());
    expected.SetAuthorName(given(fields[Author]));
    expected.SetBookTitle(given(fields[Title]));
    expected.SetBorrowerNames(given(fields[Last]), version > 2 ? given(fields[First]) : QString());
    if (version > 4)
        expected.SetBorrowerCode(given(fields[Code]));
    expected.SetLoanDate(given(fields[LoanDate]));
    // The due date, return date and comments go through the setters without replacement, because
    // the reader is expected never to replace them.
    expected.SetDueDate(fields[DueDate]);
    expected.SetReturnedDate(fields[ReturnedDate]);
    if (version > 1)
        expected.SetBookId(given(fields[Id]));
    expected.SetComments(fields[Comments]);
    // Reminders exist only from version 6. An empty list leaves Reminders as the default.
    if (version > 5 && !reminders.isEmpty()) {
        QStringList kept;
        for (const QString &r : std::as_const(reminders))
            kept << given(r);
        expected.Reminders.assign(kept);
    }

    TLoanCollection loans(*m_config, m_ui);
    QCOMPARE(loans.LoadFile(QString(), false).status, TLoanFile::LoadStatus::Loaded);
    QCOMPARE(loans.count(), 1);
    const TLoan &read = *loans.at(0);
    // Every column must exist after reading, even those the file's version lacks, and each must
    // hold exactly the text the setters produce.
    QCOMPARE(read.Values.size(), LoanColumnCount);
    for (int c = 0; c < LoanColumnCount; ++c)
        QCOMPARE(read.Values.text(c), expected.Values.text(c));
    QCOMPARE(read.BookId(), expected.BookId());
    QCOMPARE(read.Reminders.toStringList(), expected.Reminders.toStringList());
    QCOMPARE(read.IsOpen(), expected.IsOpen());
    QCOMPARE(read.IsOverdue(), expected.IsOverdue());
    // AlertStyle is compared because both sides derive it from the kept values, which links the
    // state colours to the same fields.
    QCOMPARE(read.AlertStyle, expected.AlertStyle);
}

// A version 1 borrower file is read, saved in the current layout and read again. Fields the old
// layout lacks read empty, and the style is plain.
void TestRecordFiles::borrowerOldVersions()
{
    // Version 1: no code, no style.
    writeNative(m_config->borrowerFile(), {s("TOMARY for Windows - Format de fichier 1.0"), s("1"), s("èDurand"),
                                           s("Anne"), s("rue"), s("69001"), s("Lyon"), s("04"), s("a@b"), s("0")});
    TBorrowerCollection borrowers(*m_config, m_ui);
    QCOMPARE(borrowers.LoadFile().status, TBorrowerFile::LoadStatus::Loaded);
    QCOMPARE(borrowers.count(), 1);
    QCOMPARE(borrowers.at(0)->Email(), s("a@b"));
    QCOMPARE(borrowers.at(0)->Code(), QString());
    QCOMPARE(borrowers.at(0)->Style, TDisplayStyle::plain());
    QCOMPARE(borrowers.SaveFile(), TBorrowerFile::SaveResult::Saved);
    TBorrowerCollection again(*m_config, m_ui);
    again.LoadFile();
    QCOMPARE(again.at(0)->City(), s("Lyon"));
    // This second load took the lock and is not followed by a save, so the lock is released
    // explicitly.
    again.releaseLock();
}

// A shared borrower file whose header version is too old is refused with one message. Sharing is
// switched off in the configuration, and the collection reads its own file instead.
void TestRecordFiles::sharedBorrowerFileTooOld()
{
    const QString shared = m_dir->filePath(QStringLiteral("Vinylo.emp"));
    writeNative(shared, {s("VINYLO for Windows - Format de fichier 2.0"), s("0")});
    // The collection's own file in the current borrower layout (version 3), holding one borrower.
    writeNative(m_config->borrowerFile(),
                QStringList{s("TOMARY for Windows - Format de fichier 3.0"), s("1"), s("èOwn"), QString(), QString(),
                            QString(), QString(), QString(), QString(), QString(), s("0")} +
                    PlainStyle);
    m_config->SharedDatabase = shared;
    // Paths are recomputed after SharedDatabase changes so that the collection sees the shared
    // setting.
    m_config->computeDatabasePaths(false);
    TBorrowerCollection borrowers(*m_config, m_ui);
    const TBorrowerFile::LoadReport report = borrowers.LoadFile();
    QVERIFY(report.sharingDropped);
    QCOMPARE(m_ui.messages.size(), 1);
    QVERIFY(m_ui.messages.at(0).contains(s("trop ancienne")));
    // The refusal clears the setting itself, not only the load.
    QVERIFY(m_config->SharedDatabase.isEmpty());
    QCOMPARE(borrowers.count(), 1);
    QCOMPARE(borrowers.at(0)->LastName(), s("Own"));
    // No lock file may be left on the refused shared file.
    QVERIFY(!QFile::exists(shared + QStringLiteral(".lck")));
    borrowers.releaseLock();
}

// A shared borrower file written by another program keeps its own header line. It is stored in
// SharedHeader and written back, so a save without changes leaves the file byte-identical.
void TestRecordFiles::sharedBorrowerFileKeepsHeader()
{
    const QString shared = m_dir->filePath(QStringLiteral("Vinylo.emp"));
    const QString header = s("VINYLO for Windows - Format de fichier 3.0");
    // Each line in order: marker and last name, first name, five empty fields, code C9, comment
    // count 0 and the style block.
    writeNative(shared, QStringList{header, s("1"), s("èDurand"), s("Anne"), QString(), QString(), QString(), QString(),
                                    QString(), s("C9"), s("0")} +
                            PlainStyle);
    m_config->SharedDatabase = shared;
    m_config->computeDatabasePaths(false);
    const QByteArray before = bytesOf(shared);
    TBorrowerCollection borrowers(*m_config, m_ui);
    QCOMPARE(borrowers.LoadFile().status, TBorrowerFile::LoadStatus::Loaded);
    QCOMPARE(borrowers.SharedHeader, header);
    QCOMPARE(borrowers.at(0)->Code(), s("C9"));
    // The save also removes the lock taken by LoadFile, so no releaseLock call is needed here.
    QCOMPARE(borrowers.SaveFile(), TBorrowerFile::SaveResult::Saved);
    QCOMPARE(bytesOf(shared), before);
}

void TestRecordFiles::invalidHeaders_data()
{
    // kind indexes the paths array in invalidHeaders: 0 authors, 1 loans, 2 borrowers.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("authors") << 0 << s("n'est pas un fichier d'auteurs valide");
    QTest::newRow("loans") << 1 << s("n'est pas un fichier de prêt valide");
    QTest::newRow("borrowers") << 2 << s("n'est pas un fichier d'emprunteurs valide");
}

void TestRecordFiles::invalidHeaders()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    m_config->NomBaseLivres = m_dir->filePath(QStringLiteral("base.LIV"));
    m_config->computeDatabasePaths(false);
    const QString paths[3] = {m_config->authorFile(), m_config->loanFile(), m_config->borrowerFile()};
    // A header whose version is not a number makes every kind reject the whole file.
    writeNative(paths[kind], {s("TOMARY for Windows - Format de fichier x"), s("1"), s("èA")});
    int count = -1;
    if (kind == 0) {
        TAuthorCollection c(*m_config, m_ui);
        c.LoadFile();
        count = c.count();
    } else if (kind == 1) {
        TLoanCollection c(*m_config, m_ui);
        c.LoadFile(QString(), false);
        count = c.count();
    } else {
        TBorrowerCollection c(*m_config, m_ui);
        c.LoadFile();
        count = c.count();
        // The borrower file is locked even by a rejected load, so the lock is released explicitly.
        c.releaseLock();
    }
    QCOMPARE(count, 0);
    QCOMPARE(m_ui.messages.size(), 1);
    // The message for each kind must say its file is not a valid file of that kind. The full
    // message is printed on failure.
    QVERIFY2(m_ui.messages.at(0).contains(message), qPrintable(m_ui.messages.at(0)));
}

// The announced count far exceeds what the file holds. Loading stops at the end of the file, keeps
// the records read so far and reports damage once, naming the record where it stopped.
void TestRecordFiles::shortFileKeepsWhatWasRead()
{
    // Announces a million authors; holds one and the start of another, whose
    // missing lines read empty.
    QStringList lines = {s("TOMARY for Windows - Format de fichier 7.0"),
                         s("1000000"),
                         s("èA"),
                         QString(),
                         QString(),
                         QString(),
                         QString(),
                         QString(),
                         QString(),
                         QString(),
                         QString(),
                         s("0"),
                         s("0"),
                         s("0")};
    // After the first complete record, the second has only its marker, its last name and one more
    // line.
    lines << PlainStyle << s("èB") << s("2000000000");
    writeNative(m_config->authorFile(), lines);
    TAuthorCollection authors(*m_config, m_ui);
    const TAuthorFile::LoadReport report = authors.LoadFile();
    QCOMPARE(report.status, TAuthorFile::LoadStatus::Damaged);
    // The partial second record is still kept.
    QCOMPARE(authors.count(), 2);
    QCOMPARE(authors.at(1)->LastName(), s("B"));
    QCOMPARE(m_ui.messages.size(), 1);
    QVERIFY(m_ui.messages.at(0).contains(s("est corrompu (auteur no 2)")));
}

namespace {
// Record n of a current author (0), loan (1) or borrower (2) file.
QStringList currentRecord(int kind, int n)
{
    const QString N = QString::number(n);
    QStringList l;
    if (kind == 0)
        l << s("èNom") + N << s("Prénom") << QString() << s("01/02/1900") << s("Lyon") << QString() << QString()
          << s("française") << QString() << s("0") << s("0") << s("0");
    else if (kind == 1)
        l << s("èAuteur") + N << s("Titre") + N << s("Martin") << s("Anne") << s("C") + N << s("01/10/2017")
          << s("15/10/2017") << QString() << s("ID") + N << s("0") << s("0");
    else
        l << s("èMartin") + N << s("Anne") << s("1 rue") << s("69000") << s("Lyon") << QString() << QString()
          << s("C") + N << s("0");
    return l << PlainStyle;
}
} // namespace

void TestRecordFiles::damageReported_data()
{
    QTest::addColumn<int>("kind");
    // The count written in the header, which can differ from held, the number of records actually
    // written.
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("linesCut");
    QTest::addColumn<int>("bytesCut");
    QTest::addColumn<double>("version");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("truncated");
    QTest::addColumn<int>("unannounced");
    QTest::addColumn<QString>("message");
    const char *kinds[3] = {"authors", "loans", "borrowers"};
    // These must equal the CurrentVersion constants compared in damageReported, so the "whole"
    // rows use the current layout. The "newer version" rows add one.
    const double current[3] = {7.0, 6.0, 3.0};
    for (int k = 0; k < 3; ++k) {
        const double v = current[k];
        // Three complete records, announced correctly: loaded with no message.
        QTest::addRow("%s whole", kinds[k]) << k << 3 << 3 << 0 << 0 << v << 3 << false << false << 0 << QString();
        // The last record loses its last lines, or only the end of its last line.
        QTest::addRow("%s last record cut", kinds[k])
            << k << 3 << 3 << 4 << 0 << v << 3 << true << true << 0 << s("est incomplet");
        QTest::addRow("%s last line cut", kinds[k])
            << k << 3 << 3 << 0 << 2 << v << 3 << true << true << 0 << s("est incomplet");
        QTest::addRow("%s more than announced", kinds[k])
            << k << 1 << 3 << 0 << 0 << v << 3 << true << false << 2 << s("de plus que les 1 annoncés");
        QTest::addRow("%s newer version", kinds[k])
            << k << 3 << 3 << 0 << 0 << v + 1 << 3 << false << false << 0 << s("version plus récente");
    }
}

void TestRecordFiles::damageReported()
{
    QFETCH(int, kind);
    QFETCH(int, announced);
    QFETCH(int, held);
    QFETCH(int, linesCut);
    QFETCH(int, bytesCut);
    QFETCH(double, version);
    QFETCH(int, records);
    QFETCH(bool, damaged);
    QFETCH(bool, truncated);
    QFETCH(int, unannounced);
    QFETCH(QString, message);
    m_config->NomBaseLivres = m_dir->filePath(QStringLiteral("base.LIV"));
    m_config->computeDatabasePaths(false);
    const QString paths[3] = {m_config->authorFile(), m_config->loanFile(), m_config->borrowerFile()};
    // The header version is written with one decimal, for example "7.0" or "8.0".
    QStringList lines{s("TOMARY for Windows - Format de fichier ") + QString::number(version, 'f', 1),
                      QString::number(announced)};
    for (int n = 0; n < held; ++n)
        lines << currentRecord(kind, n);
    // Removes linesCut lines from the end. For authors, 2 + 3 × 18 = 56 lines become 52, leaving
    // the third record with two of its style lines.
    lines = lines.mid(0, lines.size() - linesCut);
    writeNative(paths[kind], lines);
    if (bytesCut > 0) {
        // The bytes are cut from the file after it is written, so the last line can lose part of
        // its text.
        const QByteArray bytes = bytesOf(paths[kind]);
        writeBytes(paths[kind], bytes.left(bytes.size() - bytesCut));
    }

    int count = 0, status = -1, extra = -1;
    bool cut = false, newer = false;
    // Generic, so that it accepts the three report types, which share these field names.
    auto take = [&](const auto &report, int n) {
        count = n;
        status = int(report.status);
        cut = report.truncated;
        extra = report.unannounced;
        newer = report.newerVersion;
    };
    QString last;
    if (kind == 0) {
        TAuthorCollection c(*m_config, m_ui);
        const auto report = c.LoadFile();
        take(report, c.count());
        // The last record read, whose name must end with the index of the last record written.
        last = c.count() > 0 ? c.at(c.count() - 1)->LastName() : QString();
    } else if (kind == 1) {
        TLoanCollection c(*m_config, m_ui);
        const auto report = c.LoadFile(QString(), false);
        take(report, c.count());
        last = c.count() > 0 ? c.at(c.count() - 1)->AuthorName() : QString();
    } else {
        TBorrowerCollection c(*m_config, m_ui);
        const auto report = c.LoadFile();
        take(report, c.count());
        last = c.count() > 0 ? c.at(c.count() - 1)->LastName() : QString();
        // Released before the checks, so that a failing check cannot leave the lock in place.
        c.releaseLock();
    }
    // On failure, the status, record count and all messages are printed together.
    QVERIFY2(count == records, qPrintable(QStringLiteral("status %1, %2 records: %3").arg(status).arg(count).arg(m_ui.messages.join(u'|'))));
    // Loaded (0) or Damaged (1).
    QCOMPARE(status, damaged ? 1 : 0);
    QCOMPARE(cut, truncated);
    QCOMPARE(extra, unannounced);
    const double current[3] = {TAuthorFile::CurrentVersion, TLoanFile::CurrentVersion, TBorrowerFile::CurrentVersion};
    // newerVersion must be set exactly when the header version exceeds the kind's current version.
    QCOMPARE(newer, version > current[kind]);
    // What the last record holds is kept.
    QVERIFY2(last.endsWith(QString::number(held - 1)), qPrintable(last));
    if (message.isEmpty()) {
        QVERIFY2(m_ui.messages.isEmpty(), qPrintable(m_ui.messages.join(u'|')));
    } else {
        QCOMPARE(m_ui.messages.size(), 1);
        // The single message must also name the damaged file's path.
        QVERIFY2(m_ui.messages.at(0).contains(message) && m_ui.messages.at(0).contains(paths[kind]),
                 qPrintable(m_ui.messages.at(0)));
    }
}

void TestRecordFiles::damagedFilesNeverCrash()
{
    // Valid files of each kind, then random damage: cut short, bytes
    // changed, lines repeated. Every load must end and keep consistent records.
    m_config->NomBaseLivres = m_dir->filePath(QStringLiteral("base.LIV"));
    // Paths are computed before the collections are created, so the three files land in the
    // temporary directory.
    m_config->computeDatabasePaths(false);
    {
        TAuthorCollection authors(*m_config, m_ui);
        TLoanCollection loans(*m_config, m_ui);
        TBorrowerCollection borrowers(*m_config, m_ui);
        // Twenty records of each kind. Authors carry comments and a picture, and loans carry a
        // reminder, so the count lines inside records get damaged too.
        for (int i = 0; i < 20; ++i) {
            TAuthor *a = authors.addNew(s("Nom%1").arg(i), s("Prénom"), QString());
            a->SetComments(s("a\r\nb"));
            a->Pictures.append(s("p%1.jpg").arg(i));
            TLoan *l = loans.addNew();
            l->SetBookTitle(s("Titre %1").arg(i));
            l->Reminders.append(s("01/01/2017"));
            borrowers.addNew(s("B%1").arg(i), s("x"), QString());
        }
        authors.SaveFile();
        loans.SaveFile();
        borrowers.SaveFile();
    }
    const QString paths[3] = {m_config->authorFile(), m_config->loanFile(), m_config->borrowerFile()};
    QByteArray originals[3];
    for (int k = 0; k < 3; ++k)
        originals[k] = bytesOf(paths[k]);
    // A fixed seed makes the damage identical on every run, so a failing round can be reproduced.
    QRandomGenerator random(20171024);
    for (int round = 0; round < 60; ++round) {
        for (int k = 0; k < 3; ++k) {
            QByteArray bytes = originals[k];
            // Rounds take turns: cut short, eight random bytes overwritten, or up to 200 bytes
            // copied from a random place and inserted at another.
            switch (round % 3) {
            case 0:
                // bounded(n) returns a value from 0 to n − 1, so at least one byte is always
                // removed.
                bytes.truncate(random.bounded(int(bytes.size())));
                break;
            case 1:
                for (int n = 0; n < 8; ++n)
                    bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
                break;
            default: {
                const int at = random.bounded(int(bytes.size()));
                // mid returns fewer than 200 bytes when the copy starts near the end.
                bytes.insert(at, bytes.mid(random.bounded(int(bytes.size())), 200));
                break;
            }
            }
            writeBytes(paths[k], bytes);
        }
        // A fresh interaction each round keeps this test's messages out of m_ui, which cleanup
        // checks with done().
        TScriptedInteraction ui;
        TAuthorCollection authors(*m_config, ui);
        TLoanCollection loans(*m_config, ui);
        TBorrowerCollection borrowers(*m_config, ui);
        // Loans are linked to the borrower collection, so a damaged borrower file is also read
        // through the loans.
        loans.setBorrowers(&borrowers);
        authors.LoadFile();
        borrowers.LoadFile();
        loans.LoadFile(QString(), false);
        // Released each round, before the next round overwrites the files and the next borrower
        // collection loads.
        borrowers.releaseLock();
        // The 200 bytes repeated may hold a few records more than the count.
        QVERIFY(authors.count() <= 30 && borrowers.count() <= 30 && loans.count() <= 30);
        for (int i = 0; i < loans.count(); ++i)
            QCOMPARE(loans.at(i)->Values.size(), LoanColumnCount);
    }
}

// With author, borrower and loan functions all off, nothing is loaded, saved, created or shown.
void TestRecordFiles::functionsOffTouchNothing()
{
    m_config->ModeAuteur = false;
    m_config->ModeEmprunteur = false;
    m_config->ModePret = false;
    m_config->NomBaseLivres = m_dir->filePath(QStringLiteral("base.LIV"));
    m_config->computeDatabasePaths(false);
    // Unreadable content in the author file. With authors off it is not read, so no "not valid"
    // message appears.
    writeNative(m_config->authorFile(), {s("garbage")});
    TAuthorCollection authors(*m_config, m_ui);
    QCOMPARE(authors.LoadFile().status, TAuthorFile::LoadStatus::Disabled);
    authors.addNew(s("A"), QString(), QString());
    // Skipped even though the collection holds a new author.
    QCOMPARE(authors.SaveFile(), TAuthorFile::SaveResult::Skipped);
    TLoanCollection loans(*m_config, m_ui);
    loans.addNew();
    QCOMPARE(loans.SaveFile(), TLoanFile::SaveResult::Skipped);
    TBorrowerCollection borrowers(*m_config, m_ui);
    QCOMPARE(borrowers.SaveFile(), TBorrowerFile::SaveResult::Skipped);
    // Skipped saves do not create the loan or borrower files.
    QVERIFY(!QFile::exists(m_config->loanFile()));
    QVERIFY(!QFile::exists(m_config->borrowerFile()));
    // The author file still holds what was written before, so the skipped save did not overwrite
    // or remove it.
    QCOMPARE(bytesOf(m_config->authorFile()).isEmpty(), false);
    QVERIFY(m_ui.messages.isEmpty());
}

// Runs the test class under a QCoreApplication. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestRecordFiles)
#include "tst_recordfiles.moc"
