/*
 * Pictures the import and export side of the main window: the import form through a Goodreads, a
 * Babelio and a fixed-width file, the status bar during an import cancelled midway, the export
 * form for each list type, the template editor and, outside the walking mode and when
 * chromium-headless-shell is found, a browser screenshot of an exported page. The import and
 * export forms are the ones held by the main window's commands, so each prepare call works on the
 * same widget before its series of pictures. Every picture's result is folded into one flag, which
 * is returned.
 */
#include "TExchangeGallery.h"

#include "app/gallery/TGallery.h"
#include "core/TConfiguration.h"
#include "exchange/TImportCommand.h"
#include "exchange/TImportRecords.h"
#include "exchange/TImportWizard.h"
#include "library/TLibrary.h"
#include "ui/core/TMain.h"
#include "ui/core/TMainCommands.h"
#include "exchange/TExportList.h"
#include "ui/exchange/TExportCommands.h"
#include "ui/exchange/TExportForm.h"
#include "ui/exchange/TImportCommands.h"
#include "ui/exchange/TTemplateForm.h"
#include "ui/exchange/TImportForm.h"

#include "ui_TExportForm.h"
#include "ui_TImportForm.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

bool renderExchangeGallery(const QString &folder, TMain &main, TLibrary &library)
{
    bool ok = true;
    // The main window's own import form, reused for every series below.
    TImportForm &form = main.commands().importCommands().form();
    // The book import fields known to the configuration, offered in each prepare call.
    const QStringList books = importFieldNames(TImportKind::Books, library.configuration());
    // The shared test data folder given at build time; the file names are appended to it.
    const QString shared = QStringLiteral(TOMARY_SHARED_TESTDATA "/import/");

    // Goodreads, step by step as a user would set it.
    if (form.prepare(shared + u"goodreads_library_export.csv"_s, books)) {
        form.resize(900, 560);
        ok &= TGallery::saveWidget(form, folder, u"import-goodreads-1"_s);
        // The options are set on the second step; back and next then re-enter it before the
        // picture is taken.
        form.next();
        form.form().cbComma->setChecked(true);
        form.form().cbTextIndicator->setCurrentIndex(1);
        form.form().cbRfc4180->setChecked(true);
        form.form().edMultiple->setText(u";"_s);
        form.back();
        form.next();
        ok &= TGallery::saveWidget(form, folder, u"import-goodreads-2"_s);
        // The ready profile is applied last, for the third picture.
        form.applyReadyProfile(u"Goodreads"_s);
        ok &= TGallery::saveWidget(form, folder, u"import-goodreads-3"_s);
    }
    // Babelio through its ready profile, and its steps.
    if (form.prepare(shared + u"babelio_Biblio_export21507.csv"_s, books)) {
        // The profile is applied first, so the pictures are taken from the last step back to the
        // first, numbered 3, 2 and 1.
        form.applyReadyProfile(u"Babelio"_s);
        ok &= TGallery::saveWidget(form, folder, u"import-babelio-3"_s);
        form.back();
        ok &= TGallery::saveWidget(form, folder, u"import-babelio-2"_s);
        form.back();
        ok &= TGallery::saveWidget(form, folder, u"import-babelio-1"_s);
    }
    // A fixed-width file: the ruler, a column split by a click.
    QTemporaryDir dir;
    const QString fixed = dir.filePath(u"fixe.txt"_s);
    QFile f(fixed);
    if (f.open(QIODevice::WriteOnly)) {
        // Three rows whose columns start at characters 0, 10, 20 and 45, each line ended by CR LF.
        f.write("Hugo      Victor    Les Misérables           1862\r\n"
                "Zola      Emile     Germinal                 1885\r\n"
                "Flaubert  Gustave   Madame Bovary            1857\r\n");
        f.close();
    }
    if (form.prepare(fixed, books)) {
        form.next();
        // The column is split on the second step, then back and next are pressed before the
        // picture.
        form.wizard().splitColumn(3, 10);
        form.back();
        form.next();
        ok &= TGallery::saveWidget(form, folder, u"import-fixed-2"_s);
        form.wizard().mapField(0, 1);
        form.wizard().mapField(1, 2);
        form.wizard().mapField(4, 3);
        form.wizard().mapField(13, 5);
        // The mapping is made on the third step, then back and next again before the picture.
        form.next();
        form.back();
        form.next();
        ok &= TGallery::saveWidget(form, folder, u"import-fixed-3"_s);
    }
    form.hide();

    // An import under way: the progress in the status bar with its "Annuler",
    // pictured about halfway through the Babelio file, then cancelled (the
    // gallery's books stay as they are).
    {
        // Runs over the library's own collections and databases, which stay as they are because
        // the import is cancelled.
        TImportCommand command(library.collections(), &library.databases());
        // Forwarded to the main window's commands, which offer the "Annuler" in the status bar
        // while the import runs.
        command.offerCancel = [&main](bool on) { main.commands().offerCancel(on); };
        int asked = 0;
        // Called again and again as the import runs: calls 1 to 319 return false; the 320th draws
        // the bar at 320 of 650, about halfway, takes the picture, clears the bar and the hint,
        // and returns true to cancel.
        command.cancelRequested = [&] {
            if (++asked < 320)
                return false;
            // The gallery's library answers silently: the window's progress
            // is set here as the window's own interaction would set it.
            auto *bar = main.findChild<QProgressBar *>(u"pgbProgress"_s);
            auto *hint = main.findChild<QLabel *>(u"stbHint"_s);
            if (bar) {
                bar->setRange(0, 650);
                bar->setValue(asked);
                bar->show();
            }
            if (hint)
                hint->setText(TImportCommand::progressCaption(TImportKind::Books));
            // ok is captured by reference, so this picture's result lands in the function's flag.
            ok &= TGallery::saveWidget(main, folder, u"main-import-cancel"_s);
            if (bar)
                bar->hide();
            if (hint)
                hint->clear();
            return true;
        };
        command.runText(
            TImportKind::Books,
            [&](const QStringList &fields) -> std::optional<TImportTable> {
                TImportWizard wizard(fields);
                if (!wizard.openFile(shared + u"babelio_Biblio_export21507.csv"_s))
                    return std::nullopt;
                wizard.applyReadyProfile(u"Babelio"_s);
                return wizard.lazyResultTable();
            },
            TImportCommand::Existing::Keep);
        // Fewer than 320 calls mean the picture was never taken, which counts as a failure.
        ok &= asked >= 320;
    }

    // The export dialog, one type after the other, then the other lists.
    TExportForm &exportForm = main.commands().exportCommands().form();
    // Field names of the current book list, reused by every books prepare below.
    const QStringList bookFields =
        TExportList::fromCollections(TExportKind::Books, library.collections(), false).fieldNames();
    exportForm.prepare(TExportKind::Books, bookFields, false);
    exportForm.resize(760, 600);
    // The fields are added in this order when present in the available list; a missing name is
    // skipped.
    for (const QString &f : {u"Auteur"_s, u"Titre"_s, u"Image"_s, u"Commentaire"_s}) {
        const auto items = exportForm.form().lstAvailable->findItems(f, Qt::MatchExactly);
        if (!items.isEmpty()) {
            exportForm.form().lstAvailable->setCurrentItem(items.first());
            exportForm.addSelected();
        }
    }
    // A " - " separator is added after the four fields, then the form is refreshed to show it.
    exportForm.choices().addCustomSeparator(u" - "_s);
    exportForm.refresh();
    ok &= TGallery::saveWidget(exportForm, folder, u"export-books-text"_s);
    exportForm.prepare(TExportKind::Books, bookFields, true);
    // After the second prepare the same four fields are added in another order, with Image first.
    for (const QString &f : {u"Image"_s, u"Titre"_s, u"Auteur"_s, u"Commentaire"_s}) {
        const auto items = exportForm.form().lstAvailable->findItems(f, Qt::MatchExactly);
        if (!items.isEmpty()) {
            exportForm.form().lstAvailable->setCurrentItem(items.first());
            exportForm.addSelected();
        }
    }
    // Index 2 of the type box gives the picture saved as export-books-html, and index 1 below the
    // one saved as export-books-xml.
    exportForm.form().cbType->setCurrentIndex(2);
    exportForm.form().slPictureHeight->setValue(120);
    ok &= TGallery::saveWidget(exportForm, folder, u"export-books-html"_s);
    exportForm.form().cbType->setCurrentIndex(1);
    ok &= TGallery::saveWidget(exportForm, folder, u"export-books-xml"_s);
    const struct
    {
        TExportKind kind;
        const char16_t *name;
    } others[] = {{TExportKind::Authors, u"export-authors"}, {TExportKind::Loans, u"export-loans"},
                  {TExportKind::Borrowers, u"export-borrowers"}};
    for (const auto &o : others) {
        exportForm.prepare(o.kind, TExportList::fromCollections(o.kind, library.collections(), false).fieldNames(),
                           false);
        // Every field of that list is added, so each picture shows the full list.
        exportForm.form().btnAddAll->click();
        ok &= TGallery::saveWidget(exportForm, folder, QString::fromUtf16(o.name));
    }
    exportForm.hide();

    // The template editor over the default page of four fields.
    exportForm.prepare(TExportKind::Books, bookFields, false);
    for (const QString &f : {u"Image"_s, u"Titre"_s, u"Auteur"_s, u"Commentaire"_s}) {
        const auto items = exportForm.form().lstAvailable->findItems(f, Qt::MatchExactly);
        if (!items.isEmpty()) {
            exportForm.form().lstAvailable->setCurrentItem(items.first());
            exportForm.addSelected();
        }
    }
    exportForm.form().cbType->setCurrentIndex(2);
    TTemplateForm &editor = main.commands().exportCommands().templateForm();
    // The editor gets the form's current HTML template together with its default one.
    editor.prepare(exportForm.choices().settings().htmlTemplate, exportForm.choices().defaultTemplate());
    editor.resize(820, 600);
    editor.goToLine(40);
    editor.toggleBookmark();
    ok &= TGallery::saveWidget(editor, folder, u"export-template-editor"_s);
    editor.hide();

    // The page itself, as a browser shows it (when headless Chromium is there).
    if (TGallery::walking())
        return ok;
    // Searched in PATH; an empty result skips the page picture.
    const QString chromium = QStandardPaths::findExecutable(u"chromium-headless-shell"_s);
    QTemporaryDir pageDir;
    const QString page = pageDir.filePath(u"Exemple.html"_s);
    // The page is exported only when the browser exists; a failed export leaves ok unchanged.
    if (!chromium.isEmpty() && main.commands().exportCommands().exportTo(TExportKind::Books, page)) {
        QProcess browser;
        browser.start(chromium, {u"--no-sandbox"_s, u"--hide-scrollbars"_s, u"--window-size=1024,1400"_s,
                                 u"--screenshot="_s + folder + u"/export-page.png"_s,
                                 QUrl::fromLocalFile(page).toString()});
        // Waits up to 120000 ms, two minutes; a timeout or a missing screenshot file makes ok
        // false.
        ok &= browser.waitForFinished(120000) && QFile::exists(folder + u"/export-page.png"_s);
        if (ok)
            qInfo("wrote %s/export-page.png", qPrintable(folder));
    } else if (chromium.isEmpty()) {
        qInfo("chromium-headless-shell is missing: no picture of the exported page");
    }
    return ok;
}
