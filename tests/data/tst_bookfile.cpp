/*
 * Tests how TBookCollection reads and writes book files. Helpers build scrambled files line by
 * line for any format version, write them into a temporary folder and load them with LoadFile in
 * Open, Merge or Detached mode. Before every test row, init builds a fresh folder, configuration,
 * scripted interaction and collection, and installs a manual clock as the app clock. The scripted
 * interaction answers the questions given to expect and records the messages, questions and
 * progress shown, and the tests compare against these records. cleanup fails a row when a scripted
 * answer went unused, then tears the objects down in dependency order.
 */
#include "core/TAnsiCodec.h"
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TLineScrambler.h"
#include "core/TNativeFileReader.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "support/TScriptedInteraction.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using Answer = TUserInteraction::Answer;

namespace {

// A book file made from plain lines: every line encoded, scrambled on its
// own and ended by CR LF, as the program writes them.
QByteArray scrambledFile(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        // The CR LF is appended after scrambleAppend returns, so line ends stay unscrambled. This
        // is what lets the truncation rows cut an exact number of bytes off the end of a line. An
        // empty list gives an empty array.
        TLineScrambler::scrambleAppend(TAnsiCodec::encode(line), out);
        out += "\r\n";
    }
    return out;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only when the file opened and write reported every byte. QFile's WriteOnly truncates,
    // so rewriting the same path, as load() does, leaves no tail of an earlier, longer file.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, so byte comparisons see a difference
    // instead of stopping the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The plain lines of a native file.
QStringList plainLines(const QString &path)
{
    QStringList lines;
    TNativeFileReader in(path);
    // If the reader cannot open the file the list comes back empty, which makes the line
    // comparisons in roundTrip and emptyDatabaseLayout fail visibly.
    if (in.open()) {
        while (!in.atEnd())
            lines << in.readLine();
    }
    return lines;
}

QString version(double v)
{
    // The number is printed with one decimal, so version(20) ends in "20.0" and version(21) in
    // "21.0", the form damageReported expects in its warning.
    return QStringLiteral("TOMARY for Windows - Format de fichier ") + QString::number(v, 'f', 1);
}

// The header part of a file of version v, as that version has it.
QStringList headerLines(double v, int count, const QString &pictureFolder = QString())
{
    // Lines are appended in file order, each guarded by the first version that has it. For version
    // 20 this gives 17 lines: version, description, four flag labels, four empty lines, custom
    // field label, role count 2 and two roles, default location, picture folder, then the count.
    // The count is always last, which is why tests reach it as size - 1; the role count sits at
    // index 11.
    QStringList l{version(v)};
    if (v > 13)
        l << QStringLiteral("Ma bibliothèque");
    if (v > 2)
        l << QStringLiteral("Lu") << QStringLiteral("Prêté") << QStringLiteral("Signé") << QStringLiteral("Neuf");
    // These four empty lines are read into the flag pictures, which is why layout sees its preset
    // picture cleared from version 9 on.
    if (v > 8)
        l << QString() << QString() << QString() << QString();
    if (v > 7)
        l << QStringLiteral("Lieu");
    if (v > 14)
        l << QStringLiteral("2") << QStringLiteral("Auteur") << QStringLiteral("Illustrateur");
    if (v > 16)
        l << QStringLiteral("Bureau");
    if (v > 18)
        l << pictureFolder;
    l << QString::number(count);
    return l;
}

// Record n of a file of version v, each line only when the version has it.
QStringList recordLines(double v, int n)
{
    const QString N = QString::number(n);
    QStringList l;
    // From version 9 a record starts with "è" and the author count, then four lines per author:
    // last name, first name, nickname and role. Earlier versions put the mark in front of a single
    // last name.
    if (v >= 9)
        l << QStringLiteral("è2") << QStringLiteral("Hugo") << QStringLiteral("Victor") << QString()
          << QStringLiteral("Auteur") << QStringLiteral("Doré") << QStringLiteral("Gustave") << QStringLiteral("GD")
          << QStringLiteral("Illustrateur");
    else
        l << QStringLiteral("èHugo");
    // Versions 5 to 8 add a first name. Versions 4 to 8 add a further name line, which layout
    // expects to become a second author with role Traducteur.
    if (v >= 5 && v < 9)
        l << QStringLiteral("Victor");
    l << QStringLiteral("Titre ") + N;
    if (v > 1)
        l << QStringLiteral("Original ") + N;
    if (v > 3 && v < 9)
        l << QStringLiteral("Baudelaire");
    l << QStringLiteral("Folio") << QStringLiteral("Génial") << QStringLiteral("Roman");
    if (v > 8)
        l << QStringLiteral("9782070409228");
    // The number is 100 + n so that records differ; numberQuestion watches "100" move into Code.
    l << QString::number(100 + n) << QStringLiteral("P") << QStringLiteral("1862");
    if (v > 4)
        l << QStringLiteral("Gallimard") << QStringLiteral("Paris");
    l << QStringLiteral("Les Misérables") << QStringLiteral("2");
    // The pages value mixes digits, spaces and letters; layout expects only the digits, 1234, to
    // be kept.
    if (v > 4)
        l << QStringLiteral("1 2 3 4 p.");
    // Before version 13 the currency is the tail of the cost line: layout expects "12,50" as cost
    // and "€" as currency. From version 13 the separate USD line gives the currency instead.
    l << QStringLiteral("12/05/1990") << QStringLiteral("12,50 €");
    if (v > 12)
        l << QStringLiteral("USD");
    // The first flag is O. From version 2 come N, O and X, which layout reads as flag 3 true and
    // flag 4 false.
    l << QStringLiteral("Salon") << QStringLiteral("O");
    if (v > 1)
        l << QStringLiteral("N") << QStringLiteral("O") << QStringLiteral("X");
    // A count line, then that many comment lines; layout expects them joined by CR LF.
    l << QStringLiteral("2") << QStringLiteral("Ligne un") << QStringLiteral("Ligne deux");
    // From version 11 the pictures are a count and a list; before that, a single picture line.
    if (v > 10)
        l << QStringLiteral("2") << QStringLiteral("img/a") + N + QStringLiteral(".jpg") << QStringLiteral("img/b.jpg");
    else
        l << QStringLiteral("img/a") + N + QStringLiteral(".jpg");
    if (v > 9)
        l << QStringLiteral("255") << QStringLiteral("-16777211") << QStringLiteral("-16777208")
          << QStringLiteral("-1") << QStringLiteral("True") << QStringLiteral("0");
    // From version 13 come format, two further values, a link count of 2 with its two links, then
    // 1 and one summary line.
    if (v > 12)
        l << QStringLiteral("Poche") << QStringLiteral("110x178") << QStringLiteral("250") << QStringLiteral("2")
          << QStringLiteral("http://example.org/") + N << QStringLiteral("docs/notice.pdf") << QStringLiteral("1")
          << QStringLiteral("Résumé");
    if (v > 15)
        l << QStringLiteral("roman classique");
    if (v > 17)
        l << QStringLiteral("30,5") << QStringLiteral("EUR");
    // From version 20 come four reservation lines; layout expects "-1" to read as reserved and the
    // third line to be the reservation last name.
    if (v > 19)
        l << QStringLiteral("-1") << QStringLiteral("01/02/2017") << QStringLiteral("Martin") << QStringLiteral("Anne");
    // The identifier closes the record from version 6 on, so duplicateIdentifiers can reach it
    // with last(). Identifiers run ID0, ID1 and so on.
    if (v > 5)
        l << QStringLiteral("ID") + N;
    // Only version 6 has a line after the identifier; layout expects book 0, marked O, to be lent
    // and book 1 not.
    if (v == 6)
        l << (n == 0 ? QStringLiteral("O") : QStringLiteral("N"));
    return l;
}

QStringList fileLines(double v, int count)
{
    // The header announces count records, and records 0 to count - 1 follow in order.
    QStringList l = headerLines(v, count);
    for (int n = 0; n < count; ++n)
        l << recordLines(v, n);
    return l;
}

// Plain record lines of the current version, from a few values.
QStringList currentRecord(const QString &title, const QString &id, const QString &role = QStringLiteral("Auteur"),
                          const QStringList &pictures = {})
{
    // Index 0 is the mark for one author, 1 to 4 are that author's lines and 5 is the title.
    // Twelve empty lines follow from the original title on, so index 7 is the collection and 10
    // the code, as oemRepairAndEmptyFields uses.
    QStringList l{QStringLiteral("è1"), QStringLiteral("Hugo"), QStringLiteral("Victor"), QString(), role, title};
    for (int i = 0; i < 12; ++i)
        l << QString(); // original title ... cycle, volume
    l << QString() << QString() << QString() << QString() << QString(); // pages, date, cost, currency, location
    l << QStringLiteral("N") << QStringLiteral("N") << QStringLiteral("N") << QStringLiteral("N");
    // Index 27 holds the comment count 0, followed by the picture count and the pictures; hugeLine
    // overwrites index 27 and inserts a comment line at 28.
    l << QStringLiteral("0") << QString::number(pictures.size()) << pictures;
    l << QStringLiteral("-16777211") << QStringLiteral("-16777211") << QStringLiteral("-16777208")
      << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
    // From here come format, two more values, the link count 0 (ten lines from the end, which
    // badPictureReport uses), a summary count 0 and keywords. Then come quote, quote currency,
    // four reservation lines, and last the identifier.
    l << QString() << QString() << QString() << QStringLiteral("0") << QStringLiteral("0") << QString();
    l << QString() << QString() << QStringLiteral("0") << QString() << QString() << QString() << id;
    return l;
}

} // namespace

// Each private slot is a test, and each _data slot feeds the slot of the same name a table of
// rows. QTest runs init and cleanup around every row.
class TestBookFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void peek_data();
    void peek();
    void oemRepairAndEmptyFields();
    void currentVersionKeepsTypography();
    void numberQuestion_data();
    void numberQuestion();
    void nameSplit_data();
    void nameSplit();
    void rolesCompleted();
    void pictureFolderQuestion();
    void pictureFolderMoved();
    void duplicateIdentifiers_data();
    void duplicateIdentifiers();
    void oldVersionsGetDistinctIds_data();
    void oldVersionsGetDistinctIds();
    void mergeIntoItself();
    void badPictureReport_data();
    void badPictureReport();
    void progressCounts();

    void damaged_data();
    void damaged();
    void damageReported_data();
    void damageReported();
    void missingAndInvalid_data();
    void missingAndInvalid();
    void hugeLine();
    void randomGarbage();

    void roundTrip();
    void emptyDatabaseLayout();
    void fewerRecords_data();
    void fewerRecords();
    void oldCopyOnSave();
    void saveFailureKeepsFile();
    void privateOptions();

private:
    // Every file a test makes lives in the per-row temporary folder, which the next init replaces.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    TBookFile::LoadReport load(const QStringList &lines, bool main = true, bool merge = false);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TConfiguration> m_config;
    // The collection is built on a reference to this object, which is why cleanup resets m_books
    // before it.
    std::unique_ptr<TScriptedInteraction> m_ui;
    std::unique_ptr<TBookCollection> m_books;
    TManualClock m_clock;
    // Kept in the object so that the seed printed by damaged_data is the one actually used.
    quint32 m_garbageSeed = 0;
};

void TestBookFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The clock is installed before the configuration and collection are built, so they see it
    // from their construction on.
    m_clock.setAutoAdvanceMs(1);
    setAppClock(&m_clock);
    m_config = std::make_unique<TConfiguration>(m_dir->path());
    m_ui = std::make_unique<TScriptedInteraction>();
    m_books = std::make_unique<TBookCollection>(*m_config, *m_ui);
}

void TestBookFile::cleanup()
{
    // Fails the row when a question scripted through expect was never asked, so each scripted
    // answer proves its question came.
    if (m_ui)
        QVERIFY2(m_ui->done(), "a scripted answer was not used");
    // The collection goes first because it holds references to the interaction and the
    // configuration.
    m_books.reset();
    m_ui.reset();
    m_config.reset();
    // The clock is uninstalled last, once nothing that might read it is left.
    setAppClock(nullptr);
}

TBookFile::LoadReport TestBookFile::load(const QStringList &lines, bool main, bool merge)
{
    // Every call writes the same test.LIV, so a test that loads twice replaces the file. merge
    // takes priority over main, and main = false gives Detached, as hugeLine uses.
    const QString file = path(QStringLiteral("test.LIV"));
    writeBytes(file, scrambledFile(lines));
    using Mode = TBookFile::LoadMode;
    return m_books->LoadFile(file, merge ? Mode::Merge : main ? Mode::Open : Mode::Detached);
}

void TestBookFile::layout_data()
{
    QTest::addColumn<double>("v");
    for (int v = 1; v <= 20; ++v)
        QTest::addRow("version %d", v) << double(v);
}

void TestBookFile::layout()
{
    QFETCH(double, v);
    // Files before version 9 ask about the number field, and files up to version 4 ask a further
    // question. Both are answered No, so the values stay where they were read.
    if (v < 9)
        m_ui->expect(QStringLiteral("champ 'Numéro'"), Answer::No);
    if (v <= 4)
        m_ui->expect(QStringLiteral("champ unique"), Answer::No);
    // Preset so the test can tell whether the header overwrote the flag pictures.
    m_config->Database.FlagPictures[0] = QStringLiteral("kept.png");

    const auto report = load(fileLines(v, 2));
    QCOMPARE(report.status, TBookFile::LoadStatus::Loaded);
    QCOMPARE(m_books->count(), 2);
    // No message means every version from 1 to 20 loads without a warning.
    QVERIFY(m_ui->messages.isEmpty());

    const TDatabaseOptions &o = m_config->Database;
    // Where an older header lacks a line, the option keeps its default: empty description, flag
    // labels "à compléter" and custom label "Lieu d'édition".
    QCOMPARE(o.Description, v > 13 ? QStringLiteral("Ma bibliothèque") : QString());
    QCOMPARE(o.FlagLabels[1], v > 2 ? QStringLiteral("Prêté") : QStringLiteral("à compléter"));
    QCOMPARE(o.FlagPictures[0], v > 8 ? QString() : QStringLiteral("kept.png"));
    QCOMPARE(o.CustomFieldLabel, v > 7 ? QStringLiteral("Lieu") : QStringLiteral("Lieu d'édition"));
    // The header carries roles only from version 15. Versions 9 to 14 end with the same list
    // anyway. Older files end with Auteur alone, even where a record has a second author with
    // another role.
    const QStringList roles = v > 14   ? QStringList{QStringLiteral("Auteur"), QStringLiteral("Illustrateur")}
                              : v >= 9 ? QStringList{QStringLiteral("Auteur"), QStringLiteral("Illustrateur")}
                                       : QStringList{QStringLiteral("Auteur")};
    QCOMPARE(o.DisplayedRoles, roles);
    QCOMPARE(o.DefaultLocation, v > 16 ? QStringLiteral("Bureau") : QString());

    for (int n = 0; n < 2; ++n) {
        const TBook &b = *m_books->at(n);
        const QString N = QString::number(n);
        QStringList last, first, nick, role;
        // From version 9 both authors come from the counted block. Before that, the mark line
        // gives the last name, and a first name exists only from version 5.
        if (v >= 9) {
            last = {QStringLiteral("Hugo"), QStringLiteral("Doré")};
            first = {QStringLiteral("Victor"), QStringLiteral("Gustave")};
            nick = {QString(), QStringLiteral("GD")};
            role = {QStringLiteral("Auteur"), QStringLiteral("Illustrateur")};
        } else {
            last = {QStringLiteral("Hugo")};
            first = {v > 4 ? QStringLiteral("Victor") : QString()};
            nick = {QString()};
            role = {QStringLiteral("Auteur")};
            if (v > 3) {
                last << QStringLiteral("Baudelaire");
                first << QString();
                nick << QString();
                role << QStringLiteral("Traducteur");
            }
        }
        QCOMPARE(b.AuthorLastNames.toStringList(), last);
        QCOMPARE(b.AuthorFirstNames.toStringList(), first);
        QCOMPARE(b.AuthorNickNames.toStringList(), nick);
        QCOMPARE(b.AuthorRoles.toStringList(), role);
        QCOMPARE(b.Title(), QStringLiteral("Titre ") + N);
        QCOMPARE(b.OriginalTitle(), v > 1 ? QStringLiteral("Original ") + N : QString());
        QCOMPARE(b.Collection(), QStringLiteral("Folio"));
        QCOMPARE(b.Rating(), QStringLiteral("Génial"));
        QCOMPARE(b.Category(), QStringLiteral("Roman"));
        QCOMPARE(b.Code(), v > 8 ? QStringLiteral("9782070409228") : QString());
        QCOMPARE(b.Number(), QString::number(100 + n));
        QCOMPARE(b.Size(), QStringLiteral("P"));
        QCOMPARE(b.PublishedYear(), QStringLiteral("1862"));
        QCOMPARE(b.Publisher(), v > 4 ? QStringLiteral("Gallimard") : QString());
        QCOMPARE(b.PublishedPlace(), v > 4 ? QStringLiteral("Paris") : QString());
        QCOMPARE(b.Cycle(), QStringLiteral("Les Misérables"));
        QCOMPARE(b.Volume(), QStringLiteral("2"));
        QCOMPARE(b.PagesNb(), v > 4 ? QStringLiteral("1234") : QString());
        QCOMPARE(b.AcquisitionDate(), QStringLiteral("12/05/1990"));
        QCOMPARE(b.Cost(), QStringLiteral("12,50"));
        QCOMPARE(b.Currency(), v > 12 ? QStringLiteral("USD") : QStringLiteral("€"));
        QCOMPARE(b.Location(), QStringLiteral("Salon"));
        QCOMPARE(b.Flag1(), true);
        QCOMPARE(b.Flag3(), v > 1);
        QCOMPARE(b.Flag4(), false);
        QCOMPARE(b.Comments(), QStringLiteral("Ligne un\r\nLigne deux"));
        QStringList pictures{QStringLiteral("img/a") + N + QStringLiteral(".jpg")};
        if (v > 10)
            pictures << QStringLiteral("img/b.jpg");
        QCOMPARE(b.Pictures.toStringList(), pictures);
        // Before version 10 there are no style lines and the book keeps its default style. From
        // version 10 the colour is 255 and both font flags read true.
        QCOMPARE(b.Style.Color, v > 9 ? TColor(255) : TColors::Window);
        QCOMPARE(b.Style.FontBold, v > 9);
        QCOMPARE(b.Style.FontItalic, v > 9);
        QCOMPARE(b.Style.ApplyOnLinks, false);
        QCOMPARE(b.Format(), v > 12 ? QStringLiteral("Poche") : QString());
        QCOMPARE(b.Weight(), v > 12 ? QStringLiteral("250") : QString());
        QStringList links;
        if (v > 12)
            links << QStringLiteral("http://example.org/") + N << QStringLiteral("docs/notice.pdf");
        QCOMPARE(b.Links.toStringList(), links);
        QCOMPARE(b.Summary(), v > 12 ? QStringLiteral("Résumé") : QString());
        QCOMPARE(b.Keywords(), v > 15 ? QStringLiteral("roman classique") : QString());
        QCOMPARE(b.Quote(), v > 17 ? QStringLiteral("30,5") : QString());
        QCOMPARE(b.QuoteCurrency(), v > 17 ? QStringLiteral("EUR") : QStringLiteral("€"));
        QCOMPARE(b.Reserved(), v > 19);
        QCOMPARE(b.ReservationLastName(), v > 19 ? QStringLiteral("Martin") : QString());
        // Versions before 6 have no identifier line, so ids are generated; the check after the
        // loop asks only that the two differ.
        if (v > 5)
            QCOMPARE(b.Id(), QStringLiteral("ID") + N);
        QCOMPARE(b.Lent, v == 6 && n == 0);
    }
    if (v <= 5)
        QVERIFY(m_books->at(0)->Id() != m_books->at(1)->Id());
}

void TestBookFile::peek_data()
{
    layout_data();
}

void TestBookFile::peek()
{
    QFETCH(double, v);
    const QString file = path(QStringLiteral("peek.LIV"));
    writeBytes(file, scrambledFile(fileLines(v, 3)));
    // PeekFile is static and needs no collection; all twenty versions are checked with three
    // records.
    const TBookFile::Peek p = TBookCollection::PeekFile(file);
    QCOMPARE(p.count, 3);
    QCOMPARE(p.description, v > 13 ? QStringLiteral("Ma bibliothèque") : QString());
    // The double parsed from the first line must equal the one written.
    QCOMPARE(p.version, v);
}

void TestBookFile::oemRepairAndEmptyFields()
{
    // Empty fields are to be replaced by "--", which is checked below for the role, original title
    // and pages.
    m_config->RemplacerChampsVides = true;
    m_config->ChaineRemplacement = QStringLiteral("--");
    // Bytes 0x82 and 0x85 of the DOS code page: "é" and "à" once repaired.
    QStringList record = currentRecord(QStringLiteral("Caf\u201A \u2026 Paris"), QStringLiteral("X1"), QString());
    record[7] = QStringLiteral("\u201A");  // collection: repaired
    record[10] = QStringLiteral("\u201A"); // code: not repaired
    record.remove(record.size() - 5, 4);    // version 19: no reservation lines
    // Version 19 is used because it gets the repair, while currentVersionKeepsTypography shows
    // version 20 left as written.
    const auto report = load(headerLines(19, 1) + record);
    QCOMPARE(report.status, TBookFile::LoadStatus::Loaded);
    const TBook &b = *m_books->at(0);
    QCOMPARE(b.Title(), QStringLiteral("Café à Paris"));
    QCOMPARE(b.Collection(), QStringLiteral("é"));
    QCOMPARE(b.Code(), QStringLiteral("\u201A"));
    // The replacement comes before the default role.
    QCOMPARE(b.AuthorRoles.toStringList(), QStringList{QStringLiteral("--")});
    QCOMPARE(b.OriginalTitle(), QStringLiteral("--"));
    QCOMPARE(b.PagesNb(), QStringLiteral("--"));
    // Keywords and comments stay empty although replacement is on, so only some fields take the
    // replacement string.
    QCOMPARE(b.Keywords(), QString());
    QCOMPARE(b.Comments(), QString());
}

void TestBookFile::currentVersionKeepsTypography()
{
    // The DOS repair would turn these into "C", "à", "ô", "ö" and "û".
    const QString title = QStringLiteral("€ … “Les Misérables” – Œuvres");
    // A current record with one author and identifier "1" is enough to hold the title.
    load(headerLines(20, 1) + currentRecord(title, QStringLiteral("1")));
    QCOMPARE(m_books->at(0)->Title(), title);
}

void TestBookFile::numberQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("books");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("number");
    QTest::newRow("yes moves the number") << int(Answer::Yes) << 2 << QStringLiteral("100") << QString();
    QTest::newRow("no keeps it") << int(Answer::No) << 2 << QString() << QStringLiteral("100");
    QTest::newRow("cancel loads nothing") << int(Answer::Cancel) << 0 << QString() << QString();
}

void TestBookFile::numberQuestion()
{
    QFETCH(int, answer);
    QFETCH(int, books);
    QFETCH(QString, code);
    QFETCH(QString, number);
    // The scripted answer comes from the row: Yes, No or Cancel.
    m_ui->expect(QStringLiteral("Souhaitez-vous déplacer les valeurs du champ 'Numéro' vers le nouveau champ 'Code'"),
                 Answer(answer));
    // A version 8 file with two books. The code line first appears in version 9, so the question
    // is asked.
    const auto report = load(fileLines(8, 2));
    QCOMPARE(m_books->count(), books);
    if (books) {
        QCOMPARE(m_books->at(0)->Code(), code);
        QCOMPARE(m_books->at(0)->Number(), number);
    } else {
        // Cancel stops the whole load: no book and status Cancelled.
        QCOMPARE(report.status, TBookFile::LoadStatus::Cancelled);
    }
}

void TestBookFile::nameSplit_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::newRow("version 4, yes") << 4.0 << int(Answer::Yes) << QStringLiteral("HUGO") << QStringLiteral("Victor M");
    QTest::newRow("version 4, no") << 4.0 << int(Answer::No) << QStringLiteral("HUGO Victor M") << QString();
    QTest::newRow("version 3, yes: asked, not split")
        << 3.0 << int(Answer::Yes) << QStringLiteral("HUGO Victor M") << QString();
}

void TestBookFile::nameSplit()
{
    QFETCH(double, v);
    QFETCH(int, answer);
    QFETCH(QString, last);
    QFETCH(QString, first);
    // These old versions ask the number-field question first; it is declined, so only the name
    // answer varies.
    m_ui->expect(QStringLiteral("champ 'Numéro'"), Answer::No);
    m_ui->expect(QStringLiteral("Voulez-vous que Tomary tente de séparer le nom et le prénom"), Answer(answer));
    QStringList lines = fileLines(v, 1);
    // The first line after the header is the author mark of the only record, holding an upper-case
    // word followed by two others.
    lines[headerLines(v, 1).size()] = QStringLiteral("èHUGO Victor M");
    load(lines);
    QCOMPARE(m_books->count(), 1);
    // With yes on version 4 the upper-case word becomes the last name and the rest the first name.
    // With no, or on version 3 even after yes, the whole text stays as last name and the first
    // name is empty.
    QCOMPARE(m_books->at(0)->AuthorLastNames.at(0), last);
    QCOMPARE(m_books->at(0)->AuthorFirstNames.at(0), first);
    if (answer == int(Answer::Yes))
        QVERIFY(m_ui->messages.value(0).startsWith(QStringLiteral("I:Si le résultat n'est pas satisfaisant")));
}

void TestBookFile::rolesCompleted()
{
    // Version 12: no role list in the header; the roles met in the records are
    // added, and books read before a new role show it too.
    QStringList lines = headerLines(12, 2);
    QStringList first = recordLines(12, 0);
    first[0] = QStringLiteral("è1");
    first.remove(5, 4); // only the first author
    // A role no other record has, placed on the first book so that it is met before Illustrateur.
    first[4] = QStringLiteral("Préfacier");
    lines << first << recordLines(12, 1);
    load(lines);
    QCOMPARE(m_books->count(), 2);
    // Roles join the list in the order met: Auteur and Préfacier from book 0, then Illustrateur
    // from book 1.
    QCOMPARE(m_config->Database.DisplayedRoles,
             (QStringList{QStringLiteral("Auteur"), QStringLiteral("Préfacier"), QStringLiteral("Illustrateur")}));
    // Book 0 shows its one author. Book 1 shows the first author's names and the second author's
    // nickname, so both roles are displayed.
    QCOMPARE(m_books->at(0)->AuthorsText(), QStringLiteral("Hugo Victor"));
    QVERIFY(m_books->at(0)->IsRoleDisplayed(0));
    QCOMPARE(m_books->at(1)->AuthorsText(), QStringLiteral("Hugo Victor, GD"));
}

void TestBookFile::pictureFolderQuestion()
{
    const QString chosen = path(QStringLiteral("Images"));
    QVERIFY(QDir().mkpath(chosen));
    const QString missing = path(QStringLiteral("Disparu"));
    // The question names the folder written in the header, which does not exist on disk.
    const QString question = QStringLiteral("Le répertoire de recherche des images (%1) associé").arg(missing);
    // Yes, then the chooser is cancelled: asked again; yes, a folder of
    // another drive in relative storage: refused, asked again; yes, a folder.
    m_config->LinksStorage = 1;
    // Each expect pairs a yes with what the folder chooser returns, and the three are used one
    // after another as the question repeats.
    m_ui->expect(question, Answer::Yes).expectChoice(QString());
    m_ui->expect(question, Answer::Yes).expectChoice(QStringLiteral("D:\\Images"));
    m_ui->expect(question, Answer::Yes).expectChoice(chosen);
    QStringList lines = headerLines(20, 1, missing) + currentRecord(QStringLiteral("T"), QStringLiteral("1"));
    load(lines);
    // Only the third folder is kept. The other-drive refusal is the one warning, and the chooser's
    // prompt is recorded as a question.
    QCOMPARE(m_config->Database.PictureFolder, chosen);
    QCOMPARE(m_ui->messages.size(), 1);
    QVERIFY(m_ui->messages[0].startsWith(QStringLiteral("W:Le répertoire doit être situé sur le même lecteur")));
    QVERIFY(m_ui->questions.contains(QStringLiteral("Indiquez le nouvel emplacement de recherche des images des livres :")));

    // No clears the folder; Cancel keeps it.
    m_books->clear();
    // The collection is emptied before each further load, and load rewrites test.LIV with the same
    // lines.
    m_ui->expect(question, Answer::No);
    load(lines);
    QCOMPARE(m_config->Database.PictureFolder, QString());
    m_books->clear();
    m_ui->expect(question, Answer::Cancel);
    load(lines);
    // Cancel leaves the missing folder in the options and still loads the book.
    QCOMPARE(m_config->Database.PictureFolder, missing);
    QCOMPARE(m_books->count(), 1);
}

void TestBookFile::pictureFolderMoved()
{
    // The database picture folder moved: the pictures are found in the new
    // one, counted as corrected, and the database is marked modified.
    const QString oldFolder = path(QStringLiteral("Avant"));
    const QString newFolder = path(QStringLiteral("Apres"));
    // Only the new folder holds the picture, under the same sub-path the record gives below the
    // old folder.
    QVERIFY(QDir().mkpath(newFolder + QStringLiteral("/sous")));
    QVERIFY(writeBytes(newFolder + QStringLiteral("/sous/a.jpg"), "x"));
    // Part of the question text is enough here; the answer is yes, with the new folder as the
    // choice.
    m_ui->expect(QStringLiteral("(%1) associé").arg(oldFolder), Answer::Yes).expectChoice(newFolder);
    const QStringList lines = headerLines(20, 1, oldFolder)
                              + currentRecord(QStringLiteral("T"), QStringLiteral("1"), QStringLiteral("Auteur"),
                                              {oldFolder + QStringLiteral("/sous/a.jpg")});
    const auto report = load(lines);
    QCOMPARE(m_books->at(0)->Picture(), newFolder + QStringLiteral("/sous/a.jpg"));
    // The path is moved from the old folder to the new one and counted as corrected, not as
    // detected, and the summary message reports it.
    QCOMPARE(report.picturesCorrected, 1);
    QCOMPARE(report.picturesDetected, 0);
    QVERIFY(m_books->isModified());
    QCOMPARE(m_ui->messages,
             QStringList{QStringLiteral("I:Bilan concernant la base des livres :\r\n - 1 liens invalides vers des "
                                        "images ont été corrigés")});
}

void TestBookFile::duplicateIdentifiers_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<bool>("fixSetting");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("version 11 repairs") << 11.0 << false << true;
    QTest::newRow("version 20 keeps") << 20.0 << false << false;
    QTest::newRow("version 20 with FixDoubloonId") << 20.0 << true << true;
}

void TestBookFile::duplicateIdentifiers()
{
    QFETCH(double, v);
    QFETCH(bool, fixSetting);
    QFETCH(bool, fixed);
    m_config->FixDoubloonId = fixSetting;
    QStringList lines = headerLines(v, 3);
    // Records 0 and 1 share SAME and record 2 keeps ID2. For versions 11 and 20 the last line of a
    // record is its identifier.
    for (int n = 0; n < 3; ++n) {
        QStringList r = recordLines(v, n);
        r.last() = n == 2 ? QStringLiteral("ID2") : QStringLiteral("SAME");
        lines << r;
    }
    const auto report = load(lines);
    QCOMPARE(m_books->count(), 3);
    QCOMPARE(m_books->at(0)->Id(), QStringLiteral("SAME"));
    // The first holder keeps SAME; only the second may get a new id, and that id is never empty.
    QCOMPARE(m_books->at(1)->Id() != QStringLiteral("SAME"), fixed);
    QVERIFY(!m_books->at(1)->Id().isEmpty());
    QCOMPARE(report.duplicatesFixed, fixed ? 1 : 0);
    // A repair marks the collection modified and is summed up in one informational message;
    // without a repair there is no message.
    QCOMPARE(m_books->isModified(), fixed);
    QCOMPARE(m_ui->messages, fixed ? QStringList{QStringLiteral("I:Bilan concernant la base des livres :\r\n - 1 "
                                                                "références interne en doublon ont été corrigées")}
                                   : QStringList());
}

void TestBookFile::oldVersionsGetDistinctIds_data()
{
    QTest::addColumn<bool>("standingClock");
    QTest::newRow("the clock of the system") << false;
    // Each book still gets an identifier of its own, without the clock moving.
    QTest::newRow("a clock standing still") << true;
}

void TestBookFile::oldVersionsGetDistinctIds()
{
    QFETCH(bool, standingClock);
    // A clock fixed at one moment, with no auto-advance set on it.
    TManualClock clock(QDateTime(QDate(2230, 5, 6), QTime(7, 0)));
    if (standingClock)
        setAppClock(&clock);
    m_ui->expect(QStringLiteral("champ 'Numéro'"), Answer::No);
    // Version 5 files have no identifier line, so all 50 ids are generated during the load.
    load(fileLines(5, 50));
    // Uninstalled before the local clock goes out of scope, so no pointer to it is left installed.
    setAppClock(nullptr);
    QSet<QString> ids;
    for (int i = 0; i < m_books->count(); ++i)
        ids.insert(m_books->at(i)->Id());
    // 50 entries in the set means no two generated ids are equal.
    QCOMPARE(ids.size(), 50);
}

void TestBookFile::mergeIntoItself()
{
    const QString file = path(QStringLiteral("base.LIV"));
    writeBytes(file, scrambledFile(fileLines(20, 3)));
    m_books->LoadFile(file, TBookFile::LoadMode::Open);
    QCOMPARE(m_books->count(), 3);
    // Merging the file just opened into itself skips all three records and adds none, and the
    // count stays at 3.
    const auto report = m_books->LoadFile(file, TBookFile::LoadMode::Merge);
    QCOMPARE(m_books->count(), 3);
    QCOMPARE(report.skipped, 3);
    QCOMPARE(report.added, 0);
}

void TestBookFile::badPictureReport_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes shows the bad links") << int(Answer::Yes);
    QTest::newRow("no") << int(Answer::No);
}

void TestBookFile::badPictureReport()
{
    QFETCH(int, answer);
    // One summary question covers both kinds of bad link; its answer decides whether the
    // collection switches to the bad-picture display.
    m_ui->expect(QStringLiteral("Bilan concernant la base des livres :\r\n - 1 liens invalides vers des images ont "
                                "été détectés\r\n - 1 liens externes invalides ont été détectés\r\n\r\nSouhaitez-vous "
                                "visualiser"),
                 Answer(answer));
    QStringList record = currentRecord(QStringLiteral("T"), QStringLiteral("1"), QStringLiteral("Auteur"),
                                       {QStringLiteral("/absent/a.jpg")});
    // In a current record the link count is ten lines from the end, as currentRecord lays out.
    const qsizetype links = record.size() - 10;
    // A missing file, a web address, an existing folder and an existing
    // file: only the first counts.
    QVERIFY(QDir().mkpath(path(QStringLiteral("docs"))));
    QFile notice(path(QStringLiteral("docs/notice.pdf")));
    QVERIFY(notice.open(QIODevice::WriteOnly));
    notice.close();
    // The count 0 becomes 4 and the four links are inserted right after it, so the later lines
    // keep their order.
    record[links] = QStringLiteral("4");
    record.insert(links + 1, QStringLiteral("/absent/notice.pdf"));
    record.insert(links + 2, QStringLiteral("https://example.org"));
    record.insert(links + 3, path(QStringLiteral("docs")));
    record.insert(links + 4, path(QStringLiteral("docs/notice.pdf")));
    const auto report = load(headerLines(20, 1) + record);
    QCOMPARE(report.status, TBookFile::LoadStatus::Loaded);
    QCOMPARE(m_books->at(0)->Links.size(), 4);
    // Only the missing file counts as a bad link and nothing is corrected; the missing picture
    // gives the other line of the summary.
    QCOMPARE(report.linksDetected, 1);
    QCOMPARE(report.linksCorrected, 0);
    QCOMPARE(m_books->displayMode == TBookCollection::BadPictureLinksDisplay, answer == int(Answer::Yes));

    // NoWarning: nothing is shown.
    m_books->clear();
    // With NoWarning set no question is scripted, and the book still loads.
    m_config->NoWarning = true;
    load(headerLines(20, 1) + record);
    QCOMPARE(m_books->count(), 1);
}

void TestBookFile::progressCounts()
{
    load(fileLines(20, 7));
    // Loading 7 books sets the maximum to 7, steps once per book, and hides the progress at the
    // end.
    QCOMPARE(m_ui->progressMaximum, 7);
    QCOMPARE(m_ui->progressSteps, 7);
    QVERIFY(!m_ui->progressVisible);
    // Steps are reset so that the save is counted alone; saving the same 7 books steps 7 times.
    m_ui->progressSteps = 0;
    QCOMPARE(m_books->SaveFile(path(QStringLiteral("out.LIV")), false, true), TBookFile::SaveResult::Saved);
    QCOMPARE(m_ui->progressSteps, 7);
    QVERIFY(!m_ui->progressVisible);
}

void TestBookFile::damaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("books");
    // The one message expected (%1: the file), "" for none, "any" for random damage.
    QTest::addColumn<QString>("message");

    // Every row starts from a valid version 20 file of five books and damages one spot.
    const QStringList good = fileLines(20, 5);
    const QByteArray whole = scrambledFile(good);
    const int header = headerLines(20, 5).size();
    // For version 20 a record is 59 lines and the header 17, so header + k * recordSize is the
    // first line of record k.
    const int recordSize = recordLines(20, 0).size();
    // One pass over the placeholders, so that the "%1" put back stays for the file.
    auto corrupt = [](int n) {
        return QStringLiteral("E:Le fichier %1 est corrompu (livre no %2).").arg(QStringLiteral("%1"), QString::number(n));
    };
    auto unannounced = [](int announced, int more) {
        return QStringLiteral("E:Le fichier %1 contient %2 livre(s) de plus que les %3 annoncés par son en-tête : "
                              "ils ont été lus aussi.")
            .arg(QStringLiteral("%1"), QString::number(more), QString::number(announced));
    };

    QStringList noMark = good;
    // Without the è mark the first record start is rejected: no book, and corruption at record 0.
    // In these messages records are counted from 0.
    noMark[header] = QStringLiteral("2");
    QTest::newRow("first record without the mark") << scrambledFile(noMark) << 0 << corrupt(0);

    QStringList third = good;
    // An empty start line for the third record keeps books 0 and 1 and reports record 2.
    third[header + 2 * recordSize] = QString();
    QTest::newRow("third record start empty") << scrambledFile(third) << 2 << corrupt(2);

    // Cut in the middle of the fourth record: the missing values read empty
    // and the fifth record start fails.
    const qsizetype cut = scrambledFile(good.mid(0, header + 3 * recordSize + 10)).size() - 3;
    // The cut is the scrambled size of the header, three records and ten lines of the fourth, less
    // 3 bytes: the CR LF and one character of the tenth line.
    QTest::newRow("truncated") << whole.left(cut) << 4 << corrupt(4);

    QStringList bigCount = good;
    // A count far above the records present: all five are read, and the absent sixth is reported
    // as record 5.
    bigCount[header - 1] = QStringLiteral("2147483647");
    QTest::newRow("huge book count") << scrambledFile(bigCount) << 5 << corrupt(5);

    QStringList bigComment = good.mid(0, header + 2 * recordSize);
    // Two records under a header of 3. The second record's comment count swallows every remaining
    // line, so two books are kept and record 2 fails.
    bigComment[header - 1] = QStringLiteral("3");
    bigComment[header + recordSize + 31] = QStringLiteral("2000000000"); // comment lines of book 2
    QTest::newRow("huge comment count at the end") << scrambledFile(bigComment) << 2 << corrupt(2);

    QStringList bigAuthors = good.mid(0, header + recordSize);
    // A single record whose author count exceeds the lines left: that book is still counted, and
    // the failure is reported at record 1.
    bigAuthors[header] = QStringLiteral("è2147483647");
    QTest::newRow("huge author count") << scrambledFile(bigAuthors) << 1 << corrupt(1);

    // The role count takes every line left: the file ends inside its header.
    QStringList bigRoles = headerLines(20, 1);
    // Index 11 of a version 20 header is the role count.
    bigRoles[11] = QStringLiteral("2000000000");
    QTest::newRow("huge role count") << scrambledFile(bigRoles) << 0 << corrupt(0);

    // A count that is not one announces no book: the books are read all the same.
    QStringList negative = good;
    negative[header - 1] = QStringLiteral("-5");
    QTest::newRow("negative count") << scrambledFile(negative) << 5 << unannounced(0, 5);

    QStringList notNumber = good;
    // Twenty digits overflow the count, which then behaves like the negative one: announced 0,
    // five unannounced.
    notNumber[header - 1] = QStringLiteral("99999999999999999999");
    QTest::newRow("count too big for a number") << scrambledFile(notNumber) << 5 << unannounced(0, 5);

    // Different garbage on every run; the seed is printed before it is used (a run that
    // ends in a crash prints nothing after) and can be given back through TOMARY_TEST_SEED
    // to repeat the run.
    bool seedGiven = false;
    // toUInt sets seedGiven only for a valid number, so an unset or malformed variable falls back
    // to a system-generated seed.
    m_garbageSeed = qEnvironmentVariable("TOMARY_TEST_SEED").toUInt(&seedGiven);
    if (!seedGiven)
        m_garbageSeed = QRandomGenerator::system()->generate();
    qInfo("garbage made with TOMARY_TEST_SEED=%u", m_garbageSeed);
    QRandomGenerator garbage(m_garbageSeed);
    // The header and first record stay intact, then 5000 random bytes follow, so at least one book
    // loads.
    QByteArray garbageTail = whole.left(scrambledFile(good.mid(0, header + recordSize)).size());
    for (int i = 0; i < 5000; ++i)
        garbageTail += char(garbage.bounded(256));
    QTest::newRow("garbage after the first record") << garbageTail << 1 << QStringLiteral("any");
}

void TestBookFile::damaged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, books);
    QFETCH(QString, message);
    const QString file = path(QStringLiteral("damaged.LIV"));
    writeBytes(file, bytes);
    const TBookFile::LoadReport report = m_books->LoadFile(file, TBookFile::LoadMode::Detached);
    // Every row must end with status Damaged, whatever the number of books kept.
    QCOMPARE(report.status, TBookFile::LoadStatus::Damaged);
    if (message == u"any") {
        // Random bytes may or may not look like a record start.
        QVERIFY(m_books->count() >= books);
        return;
    }
    QCOMPARE(m_books->count(), books);
    // arg(file) fills the %1 kept by the _data lambdas with the real path.
    QCOMPARE(m_ui->messages, QStringList{message.arg(file)});
}

void TestBookFile::damageReported_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("truncated");
    QTest::addColumn<int>("unannounced");
    QTest::addColumn<bool>("newer");
    // The identifier of the last book, "" for a new one.
    QTest::addColumn<QString>("lastId");
    QTest::addColumn<QString>("message");

    const int loaded = int(TBookFile::LoadStatus::Loaded);
    const int damaged = int(TBookFile::LoadStatus::Damaged);
    const QStringList good = fileLines(20, 3);
    const QByteArray whole = scrambledFile(good);
    const QString cut = QStringLiteral("E:Le fichier %1 est incomplet : il s'arrête au milieu du livre no 3, gardé tel "
                                       "qu'il a pu être lu.");
    // A clean file loads with no flags set, and the last identifier ID2 is kept.
    QTest::newRow("whole") << whole << loaded << false << 0 << false << QStringLiteral("ID2") << QString();
    // Dropping the last 10 lines ends the file inside the third book, before its identifier.
    QTest::newRow("last record cut") << scrambledFile(good.mid(0, good.size() - 10)) << damaged << true << 0 << false
                                     << QString() << cut;
    // "ID2" loses its line end and its last character: the identifier left
    // could name another book.
    QTest::newRow("identifier line cut") << whole.left(whole.size() - 3) << damaged << true << 0 << false << QString()
                                         << cut;
    // Every character of ID2 is present, yet a missing final line end still counts as a cut and
    // the identifier is not kept.
    QTest::newRow("only the last line end missing")
        << whole.left(whole.size() - 2) << damaged << true << 0 << false << QString() << cut;

    QStringList more = good;
    // The header announces 1 book but three follow: all are read, two are counted as unannounced,
    // and the status is Damaged.
    more[headerLines(20, 3).size() - 1] = QStringLiteral("1");
    QTest::newRow("more than announced")
        << scrambledFile(more) << damaged << false << 2 << false << QStringLiteral("ID2")
        << QStringLiteral("E:Le fichier %1 contient 2 livre(s) de plus que les 1 annoncés par son en-tête : ils ont "
                          "été lus aussi.");
    QStringList newer = good;
    // A version above 20 loads as 20 with a warning and status Loaded.
    newer[0] = version(21);
    QTest::newRow("newer version") << scrambledFile(newer) << loaded << false << 0 << true << QStringLiteral("ID2")
                                   << QStringLiteral("W:Le fichier %1 provient d'une version plus récente de Tomary "
                                                     "(format 21.0) : il est lu comme un fichier au format 20.0, et "
                                                     "ce que cette version ne connaît pas peut y manquer.");
}

void TestBookFile::damageReported()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(bool, truncated);
    QFETCH(int, unannounced);
    QFETCH(bool, newer);
    QFETCH(QString, lastId);
    QFETCH(QString, message);
    const QString file = path(QStringLiteral("books.LIV"));
    writeBytes(file, bytes);
    const TBookFile::LoadReport report = m_books->LoadFile(file, TBookFile::LoadMode::Detached);
    QCOMPARE(int(report.status), status);
    QCOMPARE(report.truncated, truncated);
    QCOMPARE(report.unannounced, unannounced);
    QCOMPARE(report.newerVersion, newer);
    QCOMPARE(m_ui->messages, message.isEmpty() ? QStringList() : QStringList{message.arg(file)});

    // Every book the file holds is there, the last one with what it kept.
    QCOMPARE(m_books->count(), 3);
    const TBook *last = m_books->at(2);
    QCOMPARE(last->Title(), QStringLiteral("Titre 2"));
    QCOMPARE(last->AuthorCount(), 2);
    if (lastId.isEmpty()) {
        // A book cut short gets an identifier of its own, not one it may
        // share with another book.
        QVERIFY(!last->Id().isEmpty());
        QVERIFY2(!last->Id().startsWith(u"ID"), qPrintable(last->Id()));
    } else {
        QCOMPARE(last->Id(), lastId);
    }

    // Saved and read again: nothing the file held is lost.
    const QString copy = path(QStringLiteral("copy.LIV"));
    // The damaged collection is saved to a copy and read by a fresh collection. The copy must load
    // cleanly with three books and the same id for the last one.
    QCOMPARE(m_books->SaveFile(copy, false, false), TBookFile::SaveResult::Saved);
    TBookCollection again(*m_config, *m_ui);
    m_ui->messages.clear();
    const TBookFile::LoadReport second = again.LoadFile(copy, TBookFile::LoadMode::Detached);
    QCOMPARE(second.status, TBookFile::LoadStatus::Loaded);
    QCOMPARE(again.count(), 3);
    QCOMPARE(again.at(2)->Id(), last->Id());
}

void TestBookFile::missingAndInvalid_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("status");
    const QString invalid = QStringLiteral("E:Le fichier %1 n'est pas un fichier de livres valide.");
    // A null array means no file is written, unlike QByteArray(""), which is not null and gives an
    // empty file.
    QTest::newRow("missing") << QByteArray() << QStringLiteral("E:Le fichier %1 n'existe plus. Chargement impossible.")
                             << int(TBookFile::LoadStatus::Missing);
    QTest::newRow("empty") << QByteArray("") << invalid << int(TBookFile::LoadStatus::Invalid);
    // A header in plain text, not scrambled, is rejected like an empty file.
    QTest::newRow("plain text") << QByteArray("TOMARY for Windows - Format de fichier 20.0\r\n") << invalid
                                << int(TBookFile::LoadStatus::Invalid);
    // Scrambled correctly but naming another platform in its first line.
    QTest::newRow("other program") << scrambledFile({QStringLiteral("TOMARY for Mac - Format de fichier 20.0")})
                                   << invalid << int(TBookFile::LoadStatus::Invalid);
    // Version 0 and a version followed by text are both invalid.
    QTest::newRow("version 0") << scrambledFile({version(0)}) << invalid << int(TBookFile::LoadStatus::Invalid);
    QTest::newRow("version text") << scrambledFile({version(0) + QStringLiteral("x")}) << invalid
                                  << int(TBookFile::LoadStatus::Invalid);
}

void TestBookFile::missingAndInvalid()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(int, status);
    const QString file = path(QStringLiteral("bad.LIV"));
    if (!bytes.isNull())
        writeBytes(file, bytes);
    // A previous database name is set so the test can check that a failed Open leaves it alone.
    m_config->NomBaseLivres = QStringLiteral("previous.LIV");
    const auto report = m_books->LoadFile(file, TBookFile::LoadMode::Open);
    QCOMPARE(int(report.status), status);
    QCOMPARE(m_ui->messages, QStringList{message.arg(file)});
    // Which database is open is the database set's business, not the loader's.
    QCOMPARE(m_config->NomBaseLivres, QStringLiteral("previous.LIV"));
    // PeekFile reports a count of -1 for every one of these files, missing or invalid.
    QCOMPARE(TBookCollection::PeekFile(file).count, -1);
}

void TestBookFile::hugeLine()
{
    // A title of 4 M characters; index 27 of the current record becomes a comment count of 1, and
    // one comment line of 3 M characters is inserted at 28.
    QStringList record = currentRecord(QString(4 << 20, u'x'), QStringLiteral("1"));
    record[27] = QStringLiteral("1"); // one comment line of 3 M characters
    record.insert(28, QString(3 << 20, u'c'));
    // main = false loads in Detached mode.
    load(headerLines(20, 1) + record, false);
    QCOMPARE(m_books->count(), 1);
    // The title is cut to 200 characters while the comment line is kept whole.
    QCOMPARE(m_books->at(0)->Title().size(), 200);
    QCOMPARE(m_books->at(0)->Comments().size(), 3 << 20);
}

void TestBookFile::randomGarbage()
{
    // Random bytes after a valid header: never a crash, never a hang.
    QRandomGenerator random(42);
    // The header announces 1000 books, so fewer than 1000 loaded shows the load stopped at the
    // damage.
    const QByteArray header = scrambledFile(headerLines(20, 1000));
    for (int round = 0; round < 20; ++round) {
        QByteArray bytes = header;
        // Between 1 and 19999 random bytes per round; the fixed seed 42 makes every run the same.
        const int size = random.bounded(1, 20000);
        for (int i = 0; i < size; ++i)
            bytes += char(random.bounded(256));
        const QString file = path(QStringLiteral("garbage.LIV"));
        writeBytes(file, bytes);
        // A fresh interaction each round, so the message count below covers this round only; the
        // local collection is built on it.
        m_ui = std::make_unique<TScriptedInteraction>();
        TBookCollection books(*m_config, *m_ui);
        books.LoadFile(file, TBookFile::LoadMode::Detached);
        QVERIFY(books.count() < 1000);
        // Each round reports exactly one message.
        QCOMPARE(m_ui->messages.size(), 1);
    }
}

void TestBookFile::roundTrip()
{
    TBook *b = m_books->addNew();
    b->AppendAuthor(QStringLiteral("Hugo"), QStringLiteral("Victor"), QString(), QStringLiteral("Auteur"));
    b->AppendAuthor(QStringLiteral("Doré"), QStringLiteral("Gustave"), QStringLiteral("GD"),
                    QStringLiteral("Illustrateur"));
    // Every settable non-yes/no column gets its own index plus two non-ASCII characters, so a
    // mix-up between columns or in the encoding shows after the reload.
    for (int c = 0; c < BookColumnCount; ++c) {
        if (TBook::isSettable(c) && TBook::columnInfo(c).kind != BookColumnKind::YesNo)
            b->SetText(BookColumn(c), QStringLiteral("v%1 é€").arg(c));
    }
    // Numbers keep only what their reading keeps.
    b->SetPagesNb(QStringLiteral("123"));
    b->SetCost(QStringLiteral("12,5"));
    b->SetQuote(QStringLiteral("3.5"));
    // Three comment lines, so the saved file holds the count 3 and the line trois, as checked in
    // the plain lines below.
    b->SetComments(QStringLiteral("un\r\ndeux\r\ntrois"));
    // A lone LF in this value comes back as CR LF, as compared below.
    b->SetSummary(QStringLiteral("a\nb\r\n"));
    // Line breaks inside a single-line value, every byte of the code page and
    // a character the code page does not have.
    QString allBytes;
    // Bytes 1 to 255 of the code page go through TAnsiCodec's table; byte 0 is left out.
    for (int i = 1; i < 256; ++i)
        allBytes += QChar(TAnsiCodec::table()[i]);
    b->SetTitle(QStringLiteral("Titre\r\navec\nsaut"));
    b->SetCurrency(allBytes + QStringLiteral("Ω"));
    b->SetAcquisitionDate(QStringLiteral("01/02/2003"));
    // Flags read back through their setters: "1" or "0".
    for (int n = 1; n <= 4; ++n)
        b->SetFlag(n, n == 2);
    b->SetReserved(true);
    b->Style = {0x123456, TColors::Highlight, 0, true, false, true};
    b->Pictures.assign({QStringLiteral("img/a.jpg"), QStringLiteral("img/b.jpg")});
    b->Links.assign({QStringLiteral("https://example.org/x")});
    // A second book with only a title checks that a nearly empty record also survives.
    m_books->addNew()->SetTitle(QStringLiteral("Vide"));

    const QString file = path(QStringLiteral("round.LIV"));
    // The one character the code page lacks is told before the file is written.
    m_ui->expect(QStringLiteral("(perdus : Ω)"), TUserInteraction::Answer::Yes);
    QCOMPARE(m_books->SaveFile(file, true, true), TBookFile::SaveResult::Saved);
    // done() right after the save shows the lost-character question came during SaveFile itself.
    QVERIFY(m_ui->done());
    const QStringList lines = plainLines(file);
    QCOMPARE(lines.value(0), QStringLiteral("TOMARY for Windows - Format de fichier 20.0"));
    QVERIFY(lines.contains(QStringLiteral("3")));
    QVERIFY(lines.contains(QStringLiteral("trois")));

    TBookCollection again(*m_config, *m_ui);
    QCOMPARE(again.LoadFile(file, TBookFile::LoadMode::Detached).status, TBookFile::LoadStatus::Loaded);
    QCOMPARE(again.count(), 2);
    const TBook &r = *again.at(0);
    for (int c = 0; c < BookColumnCount; ++c) {
        // Currency, CostWithCurrency and Summary are left out of the column loop; Currency and
        // Summary are compared below with their expected changes.
        if (c == toIndex(BookColumn::Currency) || c == toIndex(BookColumn::CostWithCurrency)
            || c == toIndex(BookColumn::Summary))
            continue;
        QCOMPARE(r.Text(BookColumn(c)), b->Text(BookColumn(c)));
    }
    // The character the code page lacks comes back as "?".
    QCOMPARE(r.Currency(), allBytes + QStringLiteral("?"));
    QCOMPARE(r.Summary(), QStringLiteral("a\r\nb\r\n"));
    // Identifier, style, nicknames, pictures and links are checked one by one as well.
    QCOMPARE(r.Id(), b->Id());
    QCOMPARE(r.Style, b->Style);
    QCOMPARE(r.AuthorNickNames.toStringList(), b->AuthorNickNames.toStringList());
    QCOMPARE(r.Pictures.toStringList(), b->Pictures.toStringList());
    QCOMPARE(r.Links.toStringList(), b->Links.toStringList());
    QCOMPARE(again.at(1)->Title(), QStringLiteral("Vide"));
}

void TestBookFile::emptyDatabaseLayout()
{
    const QString file = path(QStringLiteral("new.LIV"));
    // An empty collection still writes a full header of defaults: no description, four "à
    // compléter" labels, the custom label, one role and a count of 0.
    QCOMPARE(m_books->SaveFile(file, true, true), TBookFile::SaveResult::Saved);
    const QString todo = QStringLiteral("à compléter");
    QCOMPARE(plainLines(file), (QStringList{version(20), QString(), todo, todo, todo, todo, QString(), QString(),
                                            QString(), QString(), QStringLiteral("Lieu d'édition"),
                                            QStringLiteral("1"), QStringLiteral("Auteur"), QString(), QString(),
                                            QStringLiteral("0")}));
    // Every line ends with CR LF.
    const QByteArray bytes = readBytes(file);
    // 16 CR LF pairs and 16 LF in all: every line, the last included, ends with CR LF, and no bare
    // LF is written.
    QCOMPARE(bytes.count("\r\n"), 16);
    QCOMPARE(bytes.count('\n'), 16);
}

void TestBookFile::fewerRecords_data()
{
    QTest::addColumn<int>("inMemory");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("same count: no question") << 12 << -1 << int(TBookFile::SaveResult::Saved);
    QTest::newRow("fewer, yes") << 10 << int(Answer::Yes) << int(TBookFile::SaveResult::Saved);
    QTest::newRow("fewer, no") << 10 << int(Answer::No) << int(TBookFile::SaveResult::Declined);
    QTest::newRow("fewer, cancel") << 10 << int(Answer::Cancel) << int(TBookFile::SaveResult::Abandoned);
}

void TestBookFile::fewerRecords()
{
    QFETCH(int, inMemory);
    QFETCH(int, answer);
    QFETCH(int, result);
    const QString file = path(QStringLiteral("base.LIV"));
    // The file on disk holds 12 books; memory holds 12 or 10 new ones.
    writeBytes(file, scrambledFile(fileLines(20, 12)));
    const QByteArray before = readBytes(file);
    for (int i = 0; i < inMemory; ++i)
        m_books->addNew();
    // Only a shrinking save asks, and the question gives both counts.
    if (answer >= 0)
        m_ui->expect(QStringLiteral("La base des livres que vous vous apprêtez à mettre à jour contient plus "
                                    "d'entrées (12) que la base courante en mémoire (10).\r\nVoulez-vous vraiment "
                                    "continuer ?"),
                     Answer(answer));
    // Marked modified so the test can see the flag cleared only when the file is written.
    m_books->setModified(true);
    // Yes saves, No gives Declined and Cancel gives Abandoned; in both refusals the file keeps its
    // bytes and its count of 12.
    QCOMPARE(int(m_books->SaveFile(file, true, true)), result);
    const bool written = result == int(TBookFile::SaveResult::Saved);
    QCOMPARE(readBytes(file) != before, written);
    QCOMPARE(m_books->isModified(), !written);
    QCOMPARE(TBookCollection::PeekFile(file).count, written ? inMemory : 12);
}

void TestBookFile::oldCopyOnSave()
{
    const QString file = path(QStringLiteral("base.LIV"));
    writeBytes(file, scrambledFile(fileLines(20, 12)));
    const QByteArray large = readBytes(file);
    m_books->addNew();
    // Saving one book over the 12-book file first keeps its old bytes in base.LIV.old.
    QCOMPARE(m_books->SaveFile(file, false, true), TBookFile::SaveResult::Saved);
    QCOMPARE(readBytes(file + QStringLiteral(".old")), large);
    // Saving again: the smaller file does not replace the larger copy.
    QCOMPARE(m_books->SaveFile(file, false, true), TBookFile::SaveResult::Saved);
    QCOMPARE(readBytes(file + QStringLiteral(".old")), large);
    // Without BackupDatabases no copy is made.
    m_config->BackupDatabases = false;
    const QString other = path(QStringLiteral("other.LIV"));
    writeBytes(other, large);
    QCOMPARE(m_books->SaveFile(other, false, true), TBookFile::SaveResult::Saved);
    QVERIFY(!QFile::exists(other + QStringLiteral(".old")));
}

void TestBookFile::saveFailureKeepsFile()
{
    // The folder nowhere is never created, so the save cannot write.
    const QString file = path(QStringLiteral("nowhere/base.LIV"));
    m_books->addNew();
    m_books->setModified(true);
    QCOMPARE(m_books->SaveFile(file, false, true), TBookFile::SaveResult::Failed);
    QCOMPARE(m_ui->messages.size(), 1);
    QVERIFY(m_ui->messages[0].startsWith(QStringLiteral("E:")));
    // Failed leaves the collection modified, shows one error message, and creates no file.
    QVERIFY(m_books->isModified());
    QVERIFY(!QFile::exists(file));
}

void TestBookFile::privateOptions()
{
    // A second database read to receive books keeps its options apart, and
    // writes them back; the program's options are untouched.
    const QString file = path(QStringLiteral("cible.LIV"));
    writeBytes(file, scrambledFile(fileLines(20, 1)));
    m_config->Database.Description = QStringLiteral("Base ouverte");
    TBookCollection target(*m_config, *m_ui);
    // With options of its own, the collection's load fills those instead of the configuration's
    // Database.
    target.setPrivateOptions(std::make_unique<TDatabaseOptions>());
    target.LoadFile(file, TBookFile::LoadMode::Detached);
    QCOMPARE(target.privateOptions()->Description, QStringLiteral("Ma bibliothèque"));
    QCOMPARE(m_config->Database.Description, QStringLiteral("Base ouverte"));
    // Saving writes the private description back to the file, as PeekFile shows.
    QCOMPARE(target.SaveFile(file, false, false), TBookFile::SaveResult::Saved);
    QCOMPARE(TBookCollection::PeekFile(file).description, QStringLiteral("Ma bibliothèque"));
}

// Runs the tests without a GUI application; the moc include supplies the meta-object code for the
// Q_OBJECT class defined in this source file.
QTEST_GUILESS_MAIN(TestBookFile)
#include "tst_bookfile.moc"
