/*
 * Drives the main window's print commands through the same actions a user would trigger, then
 * checks the PDF files they write by reading them back with poppler's pdfinfo and pdftotext.
 * initTestCase saves a database of 150 books once; init opens a new window on that database for
 * each test, resets the print options and gives the print commands a PDF printer writing to a
 * fresh file; cleanup removes the preview and dialog drivers and checks that no print is still
 * marked busy. In most tests a preview driver runs inside the preview form, checks it, then prints
 * or closes it, and the test reads the file afterwards.
 */
#include "core/TConfiguration.h"
#include "core/TProgramFlags.h"
#include "data/TBook.h"
#include "data/TCollections.h"
#include "exchange/TPrintBusy.h"
#include "grid/TGrid.h"
#include "search/TSearchCollection.h"
#include "support/TTestHome.h"
#include "support/TTestText.h"
#include "support/ui/TTestWindow.h"
#include "ui/core/TMainCommands.h"
#include "ui/exchange/TGridReport.h"
#include "ui/exchange/TPrintCommands.h"
#include "ui/exchange/TReportPreviewForm.h"
#include "ui/widgets/TModalRunner.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {
// Finds the named child of type T; a missing child calls qFatal and ends the run, so callers can
// use the pointer without checking it.
template <typename T>
T *child(QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Runs a tool found on the PATH, waits up to 60 seconds and returns its standard output, ignoring
// standard error. When the tool is missing, the returned text names it, so a failed check shows
// why.
QString poppler(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return QStringLiteral("<%1 missing: scripts/deps.sh installs poppler-utils>").arg(tool);
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads the "Pages:" line printed by pdfinfo; mid(6) skips the six characters of "Pages:", so
// "Pages:     4" gives 4. Returns -1 when no such line exists, for example when the tool is
// missing or the file was not written.
int pdfPages(const QString &path)
{
    for (const QString &line : poppler(QStringLiteral("pdfinfo"), {path}).split(u'\n'))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Page 0 extracts the whole document; any other page is passed as both -f and -l, so page 2 runs
// "pdftotext -f 2 -l 2 <path> -", and "-" sends the text to standard output.
QString pdfText(const QString &path, int page = 0)
{
    QStringList arguments;
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return poppler(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
}
} // namespace

// The print commands from the main window, as a user runs them: the list
// report's preview (pages, zoom, notice, print dialog), the title box, prints
// without preview, and the sheets of selected books; every print goes to a
// PDF file of the test's folder.
class TestPrintCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void previewPagesZoomNoticeAndPrint();
    void optionsFromTheNotice();
    void titleBoxCancelledThenPrintWorks();
    void twoPrintsWithoutPreview();
    void sheetsOfSelectedBooksInSelectionOrder();
    void wheelTurnsPagesAndEscapeCloses();
    void printWithoutPrinterWarnsAndPdfStillWorks();
    void sheetsOfAnotherList_data();
    void sheetsOfAnotherList();
    void pagesMadeWithProgress();
    void nextPrintSeesTheChangedList();

private:
    TTestHome m_home;
    QTemporaryDir m_dir;
    QString m_liv;
    // The PDF path is set again and its file removed in each init, so file checks only see the
    // current test's print.
    QString m_pdf;
    std::unique_ptr<TTestWindow> m_window;
    // The printer is handed to the print commands as a raw pointer; it stays alive after cleanup
    // and is replaced in the next init.
    std::unique_ptr<QPrinter> m_printer;
};

// Builds the database once for all tests: 150 books with the same author and zero-padded titles;
// arg(i, 3, 10, '0') turns 7 into "Livre 007". The configuration and collections used here are
// local and are discarded once the file is saved.
void TestPrintCommands::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_liv = m_dir.filePath(QStringLiteral("Bib.LIV"));
    QDir().mkpath(m_dir.filePath(QStringLiteral("Livre")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("Auteur")));
    TScriptedInteraction ui;
    TConfiguration config(m_dir.path());
    config.NoWarning = true;
    config.FixedFolder = m_dir.path();
    config.NomBaseLivres = m_liv;
    config.computeDatabasePaths(false);
    TCollections c(config, ui);
    for (int i = 1; i <= 150; ++i) {
        TBook *b = c.books().addNew();
        b->AppendAuthor(s("Hugo"), s("Victor"), QString(), s("Auteur"));
        b->SetTitle(QStringLiteral("Livre %1").arg(i, 3, 10, QLatin1Char('0')));
    }
    QCOMPARE(c.books().SaveFile(m_liv, false, true), TBookFile::SaveResult::Saved);
}

void TestPrintCommands::init()
{
    // The database path is set before the window is created, so the window starts on the 150 saved
    // books.
    programFlags().switches.databasePath = m_liv;
    m_window = std::make_unique<TTestWindow>(m_dir.path());
    // Each test starts from the printing defaults, whatever the last one saved.
    TConfiguration &config = m_window->library.configuration();
    config.TitrePerso = false;
    config.PrintPreview = true;
    config.PrintMultiPage = false;
    config.PrintFontSize = 12;
    m_pdf = m_dir.filePath(QStringLiteral("out.pdf"));
    // Any PDF left by the previous test is removed, so QFile::exists checks only see this test's
    // output.
    QFile::remove(m_pdf);
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A high-resolution printer writing a PDF file; setPrinter makes the print commands use it
    // instead of choosing a device.
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(m_pdf);
    m_window->main->commands().printCommands().setPrinter(m_printer.get());
}

void TestPrintCommands::cleanup()
{
    // The drivers are cleared because their lambdas capture locals of the test that has just
    // ended.
    TReportPreviewForm::setDriver({});
    TModalRunner::setDriver({});
    m_window.reset();
    // Every test must end with the busy flag cleared, whether it printed, cancelled or closed.
    QVERIFY(!TPrintBusy::isSet());
}

void TestPrintCommands::previewPagesZoomNoticeAndPrint()
{
    TConfiguration &config = m_window->library.configuration();
    config.PrintPreview = true;
    config.PrintMultiPage = false;
    config.PrintFontSize = 100; // the shown columns cannot all fit
    TPrintCommands &commands = m_window->main->commands().printCommands();
    int shown = 0;
    int total = 0;
    TReportPreviewForm::setDriver([&](TReportPreviewForm &form) {
        ++shown;
        QCOMPARE(form.windowTitle(), s("Aperçu avant impression"));
        // The pages may still be being made when the driver starts; QTRY_VERIFY runs the event
        // loop until at least three exist, or times out.
        QTRY_VERIFY(form.pageCount() >= 3);
        total = form.pageCount();
        QCOMPARE(form.ZoomMode(), int(TReportPreviewForm::WholePage));
        QCOMPARE(form.zoomPanel(), s("Entière"));
        QCOMPARE(form.pagePanel(), QStringLiteral("Page 1/%1").arg(total));
        // On page 1 the previous-page action is disabled while next-page is enabled.
        QVERIFY(!child<QAction>(form, "actPreviousPage")->isEnabled());
        QVERIFY(child<QAction>(form, "actNextPage")->isEnabled());
        child<QAction>(form, "actNextPage")->trigger();
        QCOMPARE(form.pagePanel(), QStringLiteral("Page 2/%1").arg(total));
        child<QAction>(form, "actLastPage")->trigger();
        QVERIFY(!child<QAction>(form, "actNextPage")->isEnabled() && !child<QAction>(form, "actLastPage")->isEnabled());
        child<QAction>(form, "actFirstPage")->trigger();
        QCOMPARE(form.currentPage(), 1);
        // Setting the zoom bar directly switches the mode from whole page to an explicit factor.
        form.zoomBar()->setValue(250);
        QCOMPARE(form.ZoomMode(), int(TReportPreviewForm::ZoomFactor));
        QCOMPARE(form.zoomPanel(), QStringLiteral("250 %"));
        child<QAction>(form, "actZoom100")->trigger();
        QCOMPARE(form.zoomBar()->value(), 100);
        QCOMPARE(form.zoomPanel(), QStringLiteral("100 %"));
        child<QAction>(form, "actZoomPageWidth")->trigger();
        QCOMPARE(form.zoomPanel(), QStringLiteral("Largeur"));

        // The notice slides down below the tool bar, with its Options button.
        QCOMPARE(child<QLabel>(form, "lblHint")->text(), TReportPreviewForm::incompleteNotice());
        QVERIFY(child<QPushButton>(form, "btnOptions")->isVisibleTo(&form));
        // QTRY_COMPARE waits for the slide animation to bring the notice to y 0; clicking the
        // close picture puts it back at minus its height, fully above the view.
        QTRY_COMPARE(form.noticeBar()->y(), 0);
        QTest::mouseClick(form.closePicture(), Qt::LeftButton);
        QCOMPARE(form.noticeBar()->y(), -form.noticeBar()->height());

        // Another list print while this one is shown does nothing.
        QVERIFY(TPrintBusy::isSet());
        m_window->trigger("actFilePrintBook");
        QCOMPARE(commands.previewForm(), &form);

        // Cancel in the print dialog leaves the preview as it was.
        TModalRunner::setDriver([](QDialog &) { return int(QDialog::Rejected); });
        child<QAction>(form, "actPrint")->trigger();
        QVERIFY(form.isVisible());
        // Pages 2 to 3, two copies, collated.
        TModalRunner::setDriver([](QDialog &dialog) {
            auto &print = static_cast<QPrintDialog &>(dialog);
            print.setPrintRange(QAbstractPrintDialog::PageRange);
            print.printer()->setFromTo(2, 3);
            print.printer()->setCopyCount(2);
            print.printer()->setCollateCopies(true);
            return int(QDialog::Accepted);
        });
        child<QAction>(form, "actPrint")->trigger();
        // An accepted print dialog prints and closes the preview, which returns control to the
        // trigger below.
        QVERIFY(!form.isVisible());
    });
    m_window->trigger("actFilePrintBook");
    // The driver ran only once: the print triggered while the preview was open did not open a
    // second one.
    QCOMPARE(shown, 1);
    QVERIFY(!TPrintBusy::isSet());
    // The document made again for the printer: pages 2 and 3, twice.
    QCOMPARE(pdfPages(m_pdf), 4);
    // Collated copies of pages 2 and 3 give report pages 2, 3, 2, 3, so odd PDF pages must carry
    // report page 2; for example PDF page 3 is odd, so its footer is "Page 2/<total>".
    for (int page = 1; page <= 4; ++page) {
        const QString footer = QStringLiteral("Page %1/%2").arg(page % 2 == 1 ? 2 : 3).arg(total);
        QVERIFY2(pdfText(m_pdf, page).contains(footer), qPrintable(footer));
    }
}

void TestPrintCommands::optionsFromTheNotice()
{
    m_window->library.configuration().PrintFontSize = 100;
    QString page;
    TModalRunner::setDriver([&](QDialog &dialog) {
        // The driver records which tab the options dialog opened on and then cancels it.
        if (auto *tabs = dialog.findChild<QTabWidget *>())
            page = tabs->tabText(tabs->currentIndex());
        return int(QDialog::Rejected);
    });
    TReportPreviewForm::setDriver([](TReportPreviewForm &form) {
        QVERIFY(child<QPushButton>(form, "btnOptions")->isVisibleTo(&form));
        QTest::mouseClick(child<QPushButton>(form, "btnOptions"), Qt::LeftButton);
        QVERIFY(!form.isVisible());
    });
    m_window->trigger("actFilePrintBook");
    // The preview closed, then the options opened on their printing page;
    // nothing was printed.
    QCOMPARE(page, QStringLiteral("Impression"));
    QVERIFY(!QFile::exists(m_pdf));
    QVERIFY(!TPrintBusy::isSet());
}

void TestPrintCommands::titleBoxCancelledThenPrintWorks()
{
    TConfiguration &config = m_window->library.configuration();
    config.TitrePerso = true;
    config.PrintPreview = false;
    // The title box is answered with no text, which cancels the print: no file is written and the
    // busy flag is cleared.
    m_window->answers.expectText(std::nullopt);
    m_window->trigger("actFilePrintBook");
    QVERIFY(!QFile::exists(m_pdf));
    QVERIFY(!TPrintBusy::isSet());
    m_window->answers.expectText(QStringLiteral("Mon titre"));
    m_window->trigger("actFilePrintBook");
    QVERIFY(m_window->answers.done());
    // The last question asked is the title box's prompt.
    QVERIFY(m_window->answers.questions.last().contains(s("Titre de l'état")));
    const QString text = pdfText(m_pdf, 1);
    QVERIFY(text.contains(QStringLiteral("Mon titre")));
    // The count line is searched for in the whole document, not only on page 1.
    QVERIFY(pdfText(m_pdf).contains(QStringLiteral("Nombre de livres = 150")));
}

void TestPrintCommands::twoPrintsWithoutPreview()
{
    m_window->library.configuration().PrintPreview = false;
    // Any preview that opens fails the test, since the option is off.
    TReportPreviewForm::setDriver([](TReportPreviewForm &) { QFAIL("no preview expected"); });
    // Two prints in a row: the second still writes a file, so the first left nothing busy behind
    // it.
    for (int i = 0; i < 2; ++i) {
        QFile::remove(m_pdf);
        m_window->trigger("actFilePrintDatabase");
        QVERIFY2(QFile::exists(m_pdf), qPrintable(QString::number(i)));
        QVERIFY(pdfText(m_pdf, 1).contains(QStringLiteral("Liste des livres")));
    }
}

void TestPrintCommands::sheetsOfSelectedBooksInSelectionOrder()
{
    TCollections &c = m_window->c();
    // The second book selected comes earlier in the list than the first, so the order of the pages
    // shows that the sheets follow the selection and not the list.
    TBook *first = c.books().at(41);
    TBook *second = c.books().at(7);
    m_window->select(TGridKind::Books, {first, second});
    int pages = 0;
    TReportPreviewForm::setDriver([&](TReportPreviewForm &form) {
        QTRY_COMPARE(form.pageCount(), 2);
        pages = form.pageCount();
        // No notice for sheets.
        QVERIFY(form.noticeBar()->y() < 0);
        TModalRunner::setDriver([](QDialog &) { return int(QDialog::Accepted); });
        child<QAction>(form, "actPrint")->trigger();
    });
    m_window->trigger("actBookPrint");
    QCOMPARE(pages, 2);
    QCOMPARE(pdfPages(m_pdf), 2);
    QVERIFY(pdfText(m_pdf, 1).contains(first->Title()));
    QVERIFY(pdfText(m_pdf, 2).contains(second->Title()));
}

namespace {
// One notch of the wheel over the preview's pages (down: negative).
void turnWheel(TReportPreviewForm &form, int notches)
{
    QWidget *pages = form.preview()->findChild<QGraphicsView *>()->viewport();
    const QPointF at(pages->width() / 2.0, pages->height() / 2.0);
    // An angle delta of 120 is the usual step of one wheel notch; positive means up, so notches =
    // -1 gives (0, -120), a turn down. The event is sent to the viewport of the preview's
    // QGraphicsView, the widget that receives wheel turns.
    QWheelEvent wheel(at, pages->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(pages, &wheel);
}
} // namespace

void TestPrintCommands::wheelTurnsPagesAndEscapeCloses()
{
    m_window->library.configuration().PrintFontSize = 100;
    int total = 0;
    TReportPreviewForm::setDriver([&](TReportPreviewForm &form) {
        QTRY_VERIFY(form.pageCount() >= 3);
        total = form.pageCount();
        // Up on the first page: nothing before it.
        turnWheel(form, 1);
        QCOMPARE(form.currentPage(), 1);
        turnWheel(form, -1);
        QCOMPARE(form.currentPage(), 2);
        QCOMPARE(form.pagePanel(), QStringLiteral("Page 2/%1").arg(total));
        turnWheel(form, -1);
        QCOMPARE(form.currentPage(), 3);
        turnWheel(form, 1);
        QCOMPARE(form.currentPage(), 2);
        // The wheel turns pages, it does not zoom.
        QCOMPARE(form.ZoomMode(), int(TReportPreviewForm::WholePage));
        child<QAction>(form, "actLastPage")->trigger();
        // On the last page a further turn down keeps the current page at total.
        turnWheel(form, -1);
        QCOMPARE(form.currentPage(), total);
        QVERIFY(TPrintBusy::isSet());
        // Escape closes the preview without printing.
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    });
    m_window->trigger("actFilePrintBook");
    QVERIFY(total >= 3);
    QVERIFY(!QFile::exists(m_pdf));
    QVERIFY(!TPrintBusy::isSet());
    // Closing the preview also clears the pointer the print commands keep to it.
    QCOMPARE(m_window->main->commands().printCommands().previewForm(), nullptr);
}

void TestPrintCommands::printWithoutPrinterWarnsAndPdfStillWorks()
{
    // The warning only appears when no printer is installed, so the test is skipped on a machine
    // that has one.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer is installed here");
    const QString saved = m_dir.filePath(QStringLiteral("saved.pdf"));
    // This scripted choice supplies the file name for saving the preview as a PDF.
    m_window->answers.expectChoice(saved);
    QStringList dialogs;
    TReportPreviewForm::setDriver([&](TReportPreviewForm &form) {
        QTRY_VERIFY(form.pageCount() >= 1);
        // The driver is installed inside the preview, so it only records the dialogs opened from
        // the preview's actions, by class name.
        TModalRunner::setDriver([&](QDialog &dialog) {
            dialogs << QString::fromLatin1(dialog.metaObject()->className());
            return int(QDialog::Rejected);
        });
        child<QAction>(form, "actPrint")->trigger();
        // Told before the print dialog, which still opens; cancelled, the
        // preview stays.
        QCOMPARE(m_window->answers.messages,
                 QStringList{QStringLiteral("W:") + s("Aucune imprimante n'est installée : le document ne peut être "
                                                      "imprimé que dans un fichier PDF.")});
        QCOMPARE(dialogs, QStringList{QStringLiteral("QPrintDialog")});
        QVERIFY(form.isVisible());
        // Saving as PDF writes the chosen file and leaves the preview open; Escape then closes it.
        child<QAction>(form, "actSavePdf")->trigger();
        QVERIFY(form.isVisible());
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    m_window->trigger("actFilePrintBook");
    QVERIFY(m_window->answers.done());
    // The test printer's file was never written; the content is only in the file saved from the
    // preview.
    QVERIFY(!QFile::exists(m_pdf));
    QVERIFY(pdfText(saved, 1).contains(QStringLiteral("Liste des livres")));
    QVERIFY(pdfText(saved).contains(QStringLiteral("Nombre de livres = 150")));
}

namespace {
// The rows of a list showing these titles, in the order given.
QList<int> rowsOf(const TGrid &grid, const QStringList &titles)
{
    QList<int> rows;
    for (const QString &title : titles)
        for (int row = 1; row <= grid.DisplayRowCount(); ++row) {
            const auto *book = static_cast<const TBook *>(grid.RecordAt(row));
            if (book && book->Title() == title)
                rows << row;
        }
    return rows;
}
} // namespace

void TestPrintCommands::sheetsOfAnotherList_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("kind");
    // Each row gives the action to trigger and the list whose selection it prints.
    QTest::newRow("books of the current author") << QStringLiteral("actAuthorBookPrint") << int(TGridKind::AuthorBooks);
    QTest::newRow("search results") << QStringLiteral("actSearchPrint") << int(TGridKind::BooksSearch);
}

void TestPrintCommands::sheetsOfAnotherList()
{
    QFETCH(QString, command);
    QFETCH(int, kind);
    TCollections &c = m_window->c();
    TMain &main = *m_window->main;
    // The books list has its own selection, which these commands leave alone.
    m_window->select(TGridKind::Books, {c.books().at(99)});
    if (TGridKind(kind) == TGridKind::BooksSearch) {
        // at(3) and at(120) hold "Livre 004" and "Livre 121", the two titles chosen below; at(60)
        // is copied as a result that stays unselected.
        for (int i : {3, 60, 120})
            main.searchResults().AddCopyOf(c.books().at(i));
        main.refreshLists();
    } else {
        // An author with the name used for every saved book becomes current, so the author-books
        // list shows the saved books.
        m_window->select(TGridKind::Authors, {c.authors().addNew(s("Hugo"), s("Victor"), QString())});
    }
    TGrid &grid = main.grid(TGridKind(kind));
    // The titles are given in the opposite of list order, so the pages show that the print follows
    // the selection order.
    const QStringList titles{QStringLiteral("Livre 121"), QStringLiteral("Livre 004")};
    const QList<int> rows = rowsOf(grid, titles);
    QCOMPARE(rows.size(), 2);
    // The current row is set before the selection, and selectionChanged then tells the commands,
    // which enables the print action checked next.
    grid.SelectionModel().SetCurrentRow(rows.first());
    grid.SelectionModel().SetSelection(rows);
    main.commands().selectionChanged(TGridKind(kind));
    QVERIFY(m_window->action(command.toLatin1().constData())->isEnabled());

    int pages = 0;
    TReportPreviewForm::setDriver([&](TReportPreviewForm &form) {
        QTRY_COMPARE(form.pageCount(), 2);
        pages = form.pageCount();
        TModalRunner::setDriver([](QDialog &) { return int(QDialog::Accepted); });
        child<QAction>(form, "actPrint")->trigger();
    });
    m_window->trigger(command.toLatin1().constData());
    QCOMPARE(pages, 2);
    QCOMPARE(pdfPages(m_pdf), 2);
    for (int page = 1; page <= 2; ++page) {
        const QString text = pdfText(m_pdf, page);
        QVERIFY2(text.contains(titles.at(page - 1)), qPrintable(text));
        // "Livre 100" is the book selected in the books list; it must not be printed by these
        // commands.
        QVERIFY(!text.contains(QStringLiteral("Livre 100")));
    }
}

void TestPrintCommands::pagesMadeWithProgress()
{
    // 150 books, one line each: several pages, each made with a step of the
    // progress, which is gone once they are all there.
    TScriptedInteraction &answers = m_window->answers;
    // Progress texts recorded while the window opened are cleared, so only this print's texts are
    // compared.
    answers.progressTexts.clear();
    const QStringList madeWith{s("Mise en page..."), s("Préparation des pages...")};
    int total = 0;
    TReportPreviewForm::setDriver([&](TReportPreviewForm &form) {
        QTRY_VERIFY(form.pageCount() >= 3);
        total = form.pageCount();
        // The progress is hidden once all the pages exist.
        QTRY_VERIFY(!answers.progressVisible);
        // The measuring, once: the notice and the preview's pages use the
        // same layout; then the pages.
        QCOMPARE(answers.progressTexts, madeWith);
        answers.progressTexts.clear();
        // The maximum and the step count both equal the page count: one step for each page made.
        QCOMPARE(answers.progressMaximum, total);
        QCOMPARE(answers.progressSteps, total);
        TModalRunner::setDriver([](QDialog &) { return int(QDialog::Accepted); });
        child<QAction>(form, "actPrint")->trigger();
    });
    m_window->trigger("actFilePrintBook");
    QVERIFY(total >= 3);
    // Printing makes the pages again, without measuring the books again.
    QCOMPARE(pdfPages(m_pdf), total);
    // Printing repeats only the second text, making the pages again without a new layout pass.
    QCOMPARE(answers.progressTexts, madeWith.mid(1));
    QCOMPARE(answers.progressMaximum, total);
    QCOMPARE(answers.progressSteps, total);
    QVERIFY(!answers.progressVisible);
}

void TestPrintCommands::nextPrintSeesTheChangedList()
{
    // A print keeps its measures only while it runs: books added between two
    // prints are in the second, on more pages.
    m_window->library.configuration().PrintPreview = false;
    m_window->trigger("actFilePrintBook");
    // The page count of the first print, taken before books are added, is the baseline for the
    // second.
    const int before = pdfPages(m_pdf);
    QVERIFY(before > 0);
    for (int i = 1; i <= 150; ++i)
        m_window->c().books().addNew()->SetTitle(QStringLiteral("Ajout %1").arg(i, 3, 10, QLatin1Char('0')));
    m_window->main->refreshLists();
    QFile::remove(m_pdf);
    m_window->trigger("actFilePrintBook");
    QVERIFY2(pdfPages(m_pdf) > before, qPrintable(QString::number(pdfPages(m_pdf))));
    QVERIFY(pdfText(m_pdf).contains(QStringLiteral("Ajout 150")));
}

// QTEST_MAIN provides main(); the .moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestPrintCommands)
#include "tst_printcommands.moc"
