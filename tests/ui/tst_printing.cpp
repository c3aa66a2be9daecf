/*
 * Prints grid reports and book-sheet reports to PDF files in a temporary folder and reads them
 * back with the poppler command-line tools: pdfinfo gives the page count and pdftotext gives the
 * text of one page or of all pages. Each test builds its own grid through ListFixture, whose Row
 * type fills each cell from a string list. It hands that grid to a TGridReport, or builds a
 * TCompositeReport of TBookReport sheets, then prints. The checks compare the written page count
 * with the report's own pageCount, look for text that must and must not appear, and cover file
 * modes and failing paths. init gives each test function and data row a fresh directory, so file
 * names such as list.pdf can repeat between tests.
 */
#include "core/TConfiguration.h"
#include "data/TBook.h"
#include "grid/TGrid.h"
#include "grid/TGridRow.h"
#include "support/TTestText.h"
#include "ui/exchange/TBookReport.h"
#include "ui/exchange/TCompositeReport.h"
#include "ui/exchange/TGridReport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Minimal row for the fixtures: its cell count is the length of the given list, cell i holds
// values[i], and GetHint returns an empty string.
class Row : public TGridRow
{
public:
    explicit Row(const QStringList &values)
        : TGridRow(int(values.size()))
    {
        for (int i = 0; i < values.size(); ++i)
            Values.set(i, values[i]);
    }
    QString GetHint() const override { return {}; }
};

// Output of a poppler tool, failing the test when it is missing or fails.
QString runPoppler(const QString &tool, const QStringList &arguments)
{
    // A tool that is not on PATH does not abort here; the marker string returned instead makes
    // pdfPages find no Pages: line and return -1, so the calling comparison fails.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        qWarning("%s is missing: scripts/deps.sh installs poppler-utils", qPrintable(tool));
        return QStringLiteral("<missing tool>");
    }
    QProcess process;
    process.start(program, arguments);
    // Waits up to 60 seconds; a timeout or a non-zero exit returns the tool's standard error
    // inside a marker in place of its output.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<failed: %1>").arg(QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads the Pages: line of pdfinfo; mid(6) skips the six characters of that label, so "Pages:
// 4" gives 4. Returns -1 when no such line is found.
int pdfPages(const QString &path)
{
    const QString info = runPoppler(QStringLiteral("pdfinfo"), {path});
    for (const QString &line : info.split(u'\n'))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The text of one page (1-based), or of all pages.
QString pdfText(const QString &path, int page = 0)
{
    // -layout keeps the cells of a row on one text line; with page 2 the arguments become -layout
    // -f 2 -l 2 path -, and the final dash sends the text to standard output, which runPoppler
    // returns.
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << path << QStringLiteral("-");
    return runPoppler(QStringLiteral("pdftotext"), arguments);
}

// A list grid with its own rows; columns "Colonne01".. when wide.
struct ListFixture
{
    // Captions use two-digit column numbers, so column 3 is Colonne03; a cell reads
    // Ligne<row>-<column> with a one-based row, so row index 59 in column 12 gives Ligne60-12. For
    // ckYesNo the cells are 0 and 1 by row parity.
    explicit ListFixture(int columns, int rows, TCompareKind kind = ckText)
    {
        for (int c = 1; c <= columns; ++c) {
            const QString caption = QStringLiteral("Colonne%1").arg(c, 2, 10, QLatin1Char('0'));
            grid.AddColumn(caption, kind, false, caption, true);
        }
        for (int r = 0; r < rows; ++r) {
            QStringList values;
            for (int c = 1; c <= columns; ++c)
                values << (kind == ckYesNo ? QString::number(r % 2)
                                           : QStringLiteral("Ligne%1-%2").arg(r + 1).arg(c, 2, 10, QLatin1Char('0')));
            this->rows.append(new Row(values));
        }
        // The grid orders the list it is given (records of equal keys by
        // address), so rows named by their place of creation are kept apart.
        created = this->rows;
        grid.SetRows(&this->rows);
        grid.Refresh();
    }
    // The fixture owns the rows and deletes them through rows; created holds the same pointers, so
    // it is not deleted separately.
    ~ListFixture() { qDeleteAll(rows); }
    TGrid grid{QStringLiteral("grdBooks")};
    TGridRowList rows;
    TGridRowList created;
};

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void listReportToPdf_data();
    void listReportToPdf();
    void pageRangeAndCopies();
    void veryLongCellIsCutByItsColumn();
    void pdfFileModeAsAnyNewFile();
    void pdfPathThatCannotBeWritten_data();
    void pdfPathThatCannotBeWritten();
    void nothingToPrint();
    void threeSheets();

private:
    // Replaced by init before each test function and each data row, so every run writes into an
    // empty folder; replacing the pointer destroys the previous QTemporaryDir, which removes its
    // folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPrinting::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPrinting::listReportToPdf_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("multiPage");
    QTest::addColumn<bool>("filterOdd");
    QTest::addColumn<bool>("yesNo");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // With 12 columns on a single page width, the test expects the right-hand columns and the
    // summary line to be left out and the report to be marked Incomplete.
    QTest::newRow("12 columns, left out") << 12 << 60 << false << false << false
                                          << QStringList{u"Colonne01"_s, u"Ligne60-01"_s}
                                          << QStringList{u"Colonne12"_s, u"Nombre de livres"_s};
    QTest::newRow("12 columns, multi-page") << 12 << 60 << true << false << false
                                            << QStringList{u"Colonne12"_s, u"Ligne60-12"_s,
                                                           u"Nombre de livres = 60"_s}
                                            << QStringList{};
    // Rows at odd indices are hidden, so 5 of the 10 remain: Ligne1, 3, 5, 7 and 9. Ligne1-01 is
    // not a substring of Ligne10-01, because the dash has to follow the 1 directly.
    QTest::newRow("filtered") << 2 << 10 << false << true << false
                              << QStringList{u"Ligne1-01"_s, u"Nombre de livres = 5"_s}
                              << QStringList{u"Ligne2-01"_s, u"Ligne10-01"_s};
    // The expected text shows that a ckYesNo column prints its 1 and 0 cells as Oui and Non.
    QTest::newRow("yes/no") << 1 << 2 << false << false << true << QStringList{u"Oui"_s, u"Non"_s}
                            << QStringList{};
}

void TestPrinting::listReportToPdf()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, multiPage);
    QFETCH(bool, filterOdd);
    QFETCH(bool, yesNo);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    ListFixture list(columns, rows, yesNo ? ckYesNo : ckText);
    if (filterOdd) {
        // Rows are hidden through created, the creation order, so index r is always data row r+1
        // whatever order the grid sorted the rows into. Refresh then recounts the visible records.
        for (int r = 1; r < rows; r += 2)
            list.created[r]->Visible = false;
        list.grid.Refresh();
    }
    TGridReport report;
    report.Options.MultiPage = multiPage;
    report.Grid = &list.grid;
    report.Title = QStringLiteral("Liste des livres");
    // The summary is built after filtering, so the filtered data row prints 5 rather than 10.
    report.Summary = QStringLiteral("Nombre de livres = %1").arg(list.grid.VisibleRecordCount());
    const QString path = m_dir->filePath(QStringLiteral("list.pdf"));
    QString error;
    // On failure printToPdf returns false and fills error, which becomes the failure message.
    QVERIFY2(report.printToPdf(path, &error), qPrintable(error));

    const int pages = pdfPages(path);
    // The page count the report computes must match the number of pages actually written.
    QCOMPARE(pages, report.pageCount());
    QVERIFY(pages >= 1);
    // Incomplete must be set exactly when the 12-column table is printed on a single page width.
    QCOMPARE(report.Incomplete(), columns == 12 && !multiPage);
    const QString text = pdfText(path);
    for (const QString &t : present)
        QVERIFY2(text.contains(t), qPrintable(t));
    for (const QString &t : absent)
        QVERIFY2(!text.contains(t), qPrintable(t));
    // The title once, on the first page; the last page's footer counts the
    // whole document.
    QCOMPARE(text.count(QStringLiteral("Liste des livres")), 1);
    QVERIFY(pdfText(path, 1).contains(QStringLiteral("Liste des livres")));
    QVERIFY(pdfText(path, pages).contains(QStringLiteral("Page %1/%1").arg(pages)));
    if (multiPage) {
        // Each horizontal page prints all rows again.
        QCOMPARE(text.count(QStringLiteral("Ligne60-")), 12);
        QVERIFY(pdfText(path, pages).contains(QStringLiteral("Nombre de livres = 60")));
    }
}

void TestPrinting::pageRangeAndCopies()
{
    // 150 rows of two columns give at least four pages, which is enough for a range of 2 to 3.
    ListFixture list(2, 150);
    TGridReport report;
    report.Grid = &list.grid;
    const QString path = m_dir->filePath(QStringLiteral("range.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // Only pages 2 and 3 are printed, twice and collated, so the file holds 4 pages in the order
    // 2, 3, 2, 3. The footers still count the whole document, e.g. Page 2/5 when the report has 5
    // pages.
    printer.setFromTo(2, 3);
    printer.setCopyCount(2);
    printer.setCollateCopies(true);
    // print takes the caller's QPrinter, so the page range and copy settings come from it.
    QVERIFY(report.print(printer));
    const int total = report.pageCount();
    QVERIFY(total >= 4);
    QCOMPARE(pdfPages(path), 4);
    const QStringList expected{QStringLiteral("Page 2/%1").arg(total), QStringLiteral("Page 3/%1").arg(total),
                               QStringLiteral("Page 2/%1").arg(total), QStringLiteral("Page 3/%1").arg(total)};
    for (int page = 1; page <= 4; ++page)
        QVERIFY2(pdfText(path, page).contains(expected[page - 1]), qPrintable(expected[page - 1]));
}

void TestPrinting::veryLongCellIsCutByItsColumn()
{
    ListFixture list(2, 1);
    // The first cell holds 308 characters: Debut, 300 x characters, then FIN.
    list.rows[0]->Values.set(0, QStringLiteral("Debut") + QString(300, u'x') + QStringLiteral("FIN"));
    TGridReport report;
    // With ColumnSize at 100 the long cell is cut at its column's edge, so its tail FIN never
    // reaches the page.
    report.Options.ColumnSize = 100;
    report.Grid = &list.grid;
    const QString path = m_dir->filePath(QStringLiteral("cut.pdf"));
    QVERIFY(report.printToPdf(path, nullptr));
    const QString text = pdfText(path);
    QVERIFY(text.contains(QStringLiteral("Debut")));
    QVERIFY(!text.contains(QStringLiteral("FIN")));
    // The next column is still printed beside it.
    QVERIFY(text.contains(QStringLiteral("Ligne1-02")));
}

void TestPrinting::pdfFileModeAsAnyNewFile()
{
    // A new PDF is readable by others as any new file of the user (umask
    // 022), not private as the temporary file it was written into; one
    // written over keeps the mode of the file it replaces.
    const mode_t before = ::umask(022);
    // umask applies to the whole process; the guard restores the previous value when the function
    // returns, which includes the early return of a failing QCOMPARE.
    const auto restore = qScopeGuard([before] { ::umask(before); });
    ListFixture list(1, 3);
    TGridReport report;
    report.Grid = &list.grid;
    const QString path = m_dir->filePath(QStringLiteral("list.pdf"));
    QVERIFY(report.printToPdf(path, nullptr));
    struct stat made{};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &made), 0);
    // Under umask 022 an ordinary new file gets mode 0644.
    QCOMPARE(made.st_mode & 0777, mode_t(0644));
    // The mode is changed to 0640 so that the second print can show it keeps the existing mode
    // instead of applying the umask again.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    QVERIFY(report.printToPdf(path, nullptr));
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &made), 0);
    QCOMPARE(made.st_mode & 0777, mode_t(0640));
}

void TestPrinting::pdfPathThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("relative");
    // A path inside a folder that does not exist.
    QTest::newRow("missing folder") << QStringLiteral("nowhere/list.pdf");
    // A path naming an existing directory, which the test creates itself.
    QTest::newRow("a folder") << QStringLiteral("folder");
}

void TestPrinting::pdfPathThatCannotBeWritten()
{
    QFETCH(QString, relative);
    // Made for each data row because init gives each row a new directory; in the first row the
    // folder just sits unused.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    ListFixture list(1, 3);
    TGridReport report;
    report.Grid = &list.grid;
    const QString path = m_dir->filePath(relative);
    QString error;
    QVERIFY(!report.printToPdf(path, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    // No half file beside it.
    const QStringList left = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    // Only files are listed, hidden ones included, so a leftover temporary or dot file fails the
    // check while the folder directory is not counted.
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
}

void TestPrinting::nothingToPrint()
{
    ListFixture list(1, 2);
    for (TGridRow *row : list.rows)
        row->Visible = false;
    list.grid.Refresh();
    TGridReport report;
    report.Grid = &list.grid;
    int previews = 0;
    // Counts any call to the preview hook; neither a grid with every row hidden nor a missing grid
    // may reach it.
    report.ReportPreview = [&](TGridReport &) {
        ++previews;
        return false;
    };
    // Execute fails when no row is visible.
    QVERIFY(!report.Execute(false));
    // It fails again when there is no grid at all.
    report.Grid = nullptr;
    QVERIFY(!report.Execute(false));
    QCOMPARE(previews, 0);
}

void TestPrinting::threeSheets()
{
    // The configuration is rooted in the temporary folder, where the cover is saved; the custom
    // field label and the second flag's label set here are expected to appear on the sheets as
    // Lieu and Dédicacé.
    TConfiguration config(m_dir->path());
    config.Database.CustomFieldLabel = QStringLiteral("Lieu");
    config.Database.FlagLabels[1] = QStringLiteral("Dédicacé");
    QImage cover(40, 60, QImage::Format_RGB32);
    cover.fill(Qt::darkBlue);
    // Book 1 names this file, while books 2 and 3 name a file that does not exist; the test checks
    // that sheet 0 has a picture and sheet 1 has none.
    QVERIFY(cover.save(m_dir->filePath(QStringLiteral("cover.png"))));

    TCompositeReport composite;
    QStringList longComment;
    // The 400 words mot0 to mot399 are joined, repeated four times and followed by derniermot,
    // which makes a comment long enough to run past one page.
    for (int i = 0; i < 400; ++i)
        longComment << QStringLiteral("mot%1").arg(i);
    for (int n = 1; n <= 3; ++n) {
        TBook book(&config);
        book.SetText(BookColumn::Title, QStringLiteral("Livre numero %1").arg(n));
        book.SetText(BookColumn::PublishedPlace, QStringLiteral("Paris"));
        // Book 2 gets no summary, so its page must not show the summary heading.
        if (n != 2)
            book.SetText(BookColumn::Summary, QStringLiteral("Resume du livre %1").arg(n));
        if (n == 3) {
            book.SetText(BookColumn::Comments, longComment.join(u' ').repeated(4) + QStringLiteral(" derniermot"));
            book.SetFlag(2, true);
            book.Links.append(QStringLiteral("https://example.org/a"));
            book.Links.append(QStringLiteral("https://example.org/b"));
        }
        book.Pictures.append(n == 1 ? QStringLiteral("cover.png") : QStringLiteral("missing.png"));
        // The composite takes ownership of each sheet through unique_ptr.
        composite.append(std::make_unique<TBookReport>(book, config));
    }
    QVERIFY(composite.sheet(0).hasPicture());
    QVERIFY(!composite.sheet(1).hasPicture());

    const QString path = m_dir->filePath(QStringLiteral("sheets.pdf"));
    QString error;
    QVERIFY2(composite.printToPdf(path, &error), qPrintable(error));
    const int pages = pdfPages(path);
    // The composite's computed page count must match the written file.
    QCOMPARE(pages, composite.pageCount());
    // Books 1 and 2 on a page each; the long comment of book 3 flows onto
    // further pages, and nothing comes after its summary.
    QVERIFY(pages > 3);
    // Only the third sheet is required to span more than one page.
    QVERIFY(composite.sheet(2).pageCount() > 1);
    const QString first = pdfText(path, 1);
    QVERIFY(first.contains(QStringLiteral("Livre numero 1")));
    QVERIFY(first.contains(QStringLiteral("Lieu :")));
    QVERIFY(first.contains(QStringLiteral("Resume du livre 1")));
    QVERIFY(!first.contains(QStringLiteral("Livre numero 2")));
    const QString second = pdfText(path, 2);
    QVERIFY(second.contains(QStringLiteral("Livre numero 2")));
    QVERIFY(!second.contains(s("Résumé :")));
    const QString third = pdfText(path, 3);
    QVERIFY(third.contains(QStringLiteral("Livre numero 3")));
    QVERIFY(third.contains(s("Dédicacé")));
    QVERIFY(third.contains(QStringLiteral("Liens :")));
    QVERIFY(third.contains(QStringLiteral("https://example.org/b")));
    const QString last = pdfText(path, pages);
    QVERIFY(last.contains(QStringLiteral("derniermot")) || last.contains(QStringLiteral("Resume du livre 3")));
    QVERIFY(last.contains(QStringLiteral("Resume du livre 3")));
    // The footer of the last page shows a page label and the total, which here equals the last
    // page number.
    QVERIFY(last.contains(QStringLiteral("page")));
    QVERIFY(last.contains(QString::number(pages)));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
