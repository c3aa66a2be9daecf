/*
 * Builds the program's windows around an example database held in a temporary program folder, and
 * writes each one as a PNG, optionally with a text file of its visible strings. In test mode it
 * hands each window to a visitor instead of writing anything. The file-scope settings (text files,
 * visitor, chosen interaction, offered languages) are set through the setters before render, and
 * saveWidget and render read them. render first pictures the splash, the main window's tabs and
 * the cover wall, then calls the other gallery renderers in a fixed order, then builds the
 * recent-databases, statistics, options, mail and loan dialogs. Every save result is ANDed into
 * one flag, which becomes exit code 0 or 1.
 */
#include "TGallery.h"

#include "ui/core/TAboutForm.h"
#include "ui/core/TDatabasesForm.h"
#include "ui/widgets/TGuiInteraction.h"
#include "ui/core/TInformationsForm.h"
#include "ui/core/TMain.h"
#include "ui/core/TSplashForm.h"
#include "library/TLibrary.h"
#include "app/gallery/TBatchGallery.h"
#include "app/gallery/TEditorGallery.h"
#include "app/gallery/TViewGallery.h"
#include "app/gallery/TGridGallery.h"
#include "ui/grid/TGridPicture.h"
#include "ui/grid/TThumbnailCache.h"
#include "data/TBook.h"
#include "ui/drawing/TDisplayStyleForm.h"
#include "ui/drawing/TGradiantForm.h"
#include "ui/options/TOptionsForm.h"
#include "ui/options/TOptionsEmailTemplateForm.h"
#include "mail/TReminders.h"
#include "ui/options/TOptionsProxyForm.h"
#include "ui/options/TOptionsServiceKeysForm.h"
#include "app/gallery/TMediaGallery.h"
#include "ui/loans/TBorrowerForm.h"
#include "ui/loans/TEditLoanForm.h"
#include "ui/widgets/TFilterRoleForm.h"
#include "ui/widgets/TTextPreviewForm.h"
#include "app/gallery/TExchangeGallery.h"
#include "app/gallery/TSearchGallery.h"
#include "app/gallery/TPrintGallery.h"
#include "app/gallery/TLibraryGallery.h"
#include "app/gallery/TLookupGallery.h"
#include "core/TProgramFlags.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QImage>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTextStream>

namespace {
// Read by saveWidget: when true, each written PNG also gets a ".txt" file of the same name.
bool writeTexts = false;
// Holds an empty std::function until setVisitor is called; while it is non-empty, saveWidget hands
// windows to it instead of writing files.
TGallery::Visitor visitor;
// Not owned by the gallery; while it is null, interaction() falls back to its own silent instance.
TUserInteraction *chosenInteraction = nullptr;
// While empty, render leaves the library's configured language list as it is.
QList<TConfiguration::LanguageEntry> offeredLanguages;
} // namespace

void TGallery::setVisitor(Visitor v)
{
    visitor = std::move(v);
}

void TGallery::setLanguages(const QList<TConfiguration::LanguageEntry> &languages)
{
    offeredLanguages = languages;
}

// True exactly when a non-empty function is stored, so calling setVisitor with an empty function
// turns walking off again.
bool TGallery::walking()
{
    return bool(visitor);
}

void TGallery::setInteraction(TUserInteraction *i)
{
    chosenInteraction = i;
}

TUserInteraction &TGallery::interaction()
{
    // A function-local static, created on the first call and kept until the program exits, so the
    // returned reference stays valid for every caller.
    static TSilentInteraction silent;
    return chosenInteraction ? *chosenInteraction : silent;
}

void TGallery::setWriteTexts(bool on)
{
    writeTexts = on;
}

// Starts from the window, adds every descendant widget that is visible relative to it (plus any
// menus), reads the texts each widget shows by its class, and removes repeats.
QStringList TGallery::visibleTexts(QWidget &window)
{
    QStringList texts;
    // Strings that are empty or only whitespace are dropped, but kept strings keep their own
    // spacing: "  " is dropped and " Titre " is stored unchanged.
    const auto add = [&texts](const QString &text) {
        if (!text.trimmed().isEmpty())
            texts << text;
    };
    // An action can add up to three lines: its text, its tooltip and its status tip, each subject
    // to the blank filter.
    const auto addAction = [&add](const QAction *a) {
        add(a->text());
        add(a->toolTip());
        add(a->statusTip());
    };
    // findChildren searches recursively, so the window comes first and every nested widget follows
    // it.
    QList<QWidget *> widgets{&window};
    widgets += window.findChildren<QWidget *>();
    for (QWidget *w : std::as_const(widgets)) {
        // Widgets hidden relative to the window are skipped, but menus are kept even when hidden
        // because a menu is only visible while it is popped up. The window itself always counts.
        if (w != &window && !w->isVisibleTo(&window) && !qobject_cast<QMenu *>(w))
            continue;
        add(w->windowTitle());
        add(w->toolTip());
        for (const QAction *a : w->actions())
            addAction(a);
        // The chain stops at the first class that matches, so each widget adds only one kind of
        // content beyond its title, tooltip and actions. QListWidget is tested before
        // QAbstractItemView, so its items are read rather than only its headers.
        if (auto *label = qobject_cast<QLabel *>(w))
            add(label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            add(group->title());
        else if (auto *line = qobject_cast<QLineEdit *>(w))
            add(line->placeholderText());
        else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs->tabText(i));
                add(tabs->tabToolTip(i));
            }
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // Only a non-editable combo box lists its items; an editable one adds just its title,
            // tooltip and actions.
            if (!combo->isEditable()) {
                for (int i = 0; i < combo->count(); ++i)
                    add(combo->itemText(i));
            }
        } else if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(list->item(i)->text());
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            // A view without a model adds nothing. Only the horizontal header captions are read,
            // not the cells.
            if (QAbstractItemModel *model = view->model()) {
                for (int c = 0; c < model->columnCount(); ++c)
                    add(model->headerData(c, Qt::Horizontal).toString());
            }
        }
    }
    // removeDuplicates keeps the first occurrence, so a caption repeated as a tooltip appears
    // once, in its first position.
    texts.removeDuplicates();
    return texts;
}

// Returns true for a visited window, or whether the PNG was written; the text file has no effect
// on the result.
bool TGallery::saveWidget(QWidget &widget, const QString &folder, const QString &name)
{
    widget.show();
    // Three event-loop passes let the layout and paint events queued by show() run before the
    // window is grabbed or visited.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    // A visitor replaces file output entirely: no PNG, no text file, no stdout line, and the
    // result is always true.
    if (visitor) {
        visitor(widget, name);
        return true;
    }
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    // grab paints the widget's current state into a pixmap; save chooses PNG from the suffix and
    // returns false when the file cannot be written.
    const bool ok = widget.grab().save(path);
    // Each picture, written or not, is reported as one line on stdout.
    QTextStream(stdout) << (ok ? "wrote " : "FAILED ") << path << '\n';
    if (writeTexts) {
        QFile texts(folder + QLatin1Char('/') + name + QStringLiteral(".txt"));
        // If the text file cannot be opened, it is skipped without any message.
        if (texts.open(QIODevice::WriteOnly | QIODevice::Text))
            texts.write(visibleTexts(widget).join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    return ok;
}

namespace {
bool save(QWidget &widget, const QString &folder, const QString &name)
{
    return TGallery::saveWidget(widget, folder, name);
}
} // namespace

// Returns the process exit code: 0 when every picture was saved, 1 otherwise or when the temporary
// program folder cannot be made.
int TGallery::render(const QString &folder, const QString &bookFile)
{
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    QDir().mkpath(folder);
    bool ok = true;

    // The splash is pictured first, before the global flags are reset and before any library
    // exists.
    TSplashForm splash;
    ok &= save(splash, folder, QStringLiteral("splash"));
    splash.hide();

    // Resetting the global flags keeps state from earlier code out of the pictures; an empty
    // bookFile leaves the database path empty.
    programFlags() = TProgramFlags();
    programFlags().switches.databasePath = bookFile;
    TUserInteraction &interaction = TGallery::interaction();
    // A fresh program folder holding the example's shared files (authors,
    // borrowers), as the run script prepares it.
    QTemporaryDir programDir(QDir::tempPath() + QStringLiteral("/tomary-gallery-XXXXXX"));
    if (!programDir.isValid())
        return 1;
    const QString programFolder = programDir.path();
    // The user's own settings play no part in the pictures.
    qputenv("XDG_CONFIG_HOME", (programFolder + QStringLiteral("/config")).toUtf8());
    if (!bookFile.isEmpty()) {
        const QString exampleFolder = QFileInfo(bookFile).absolutePath();
        // QFile::copy returns false, without overwriting, when the source is missing or the target
        // exists. The result is ignored here, so a missing shared file leaves the library without
        // it.
        for (const QString &shared : {QStringLiteral("Tomary.aut"), QStringLiteral("Tomary.emp")})
            QFile::copy(exampleFolder + QLatin1Char('/') + shared, programFolder + QLatin1Char('/') + shared);
        // The covers, where the run script puts them: the books name them
        // relative to the program folder.
        const QString covers = exampleFolder + QStringLiteral("/Couvertures");
        const QString placed = programFolder + QStringLiteral("/Exemple/Couvertures");
        QDir().mkpath(placed);
        // entryList with QDir::Files lists only files; a missing Couvertures folder gives an empty
        // list, and no covers are placed.
        for (const QString &name : QDir(covers).entryList(QDir::Files))
            QFile::copy(covers + QLatin1Char('/') + name, placed + QLatin1Char('/') + name);
    }
    // Constructed only after the flags, the settings location and the copied files are in place.
    // The offered languages then replace the configuration's list when any were set.
    TLibrary library(programFolder, interaction);
    if (!offeredLanguages.isEmpty())
        library.configuration().availableLanguages = offeredLanguages;
    TMain main(library);
    // A fixed size, so every main-window picture has the same dimensions.
    main.resize(1024, 700);
    // A current author and a current borrower, so their second lists show.
    for (TGridKind kind : {TGridKind::Authors, TGridKind::Borrowers, TGridKind::Loans}) {
        TGrid &grid = main.grid(kind);
        if (grid.RecordCount() > 0) {
            grid.SelectionModel().SetCurrentRow(qMin(3, grid.LastRow()));
            grid.SelectionModel().SetRowSelected(grid.SelectionModel().CurrentRow(), true);
        }
    }
    const QStringList tabNames = {QStringLiteral("main-books"), QStringLiteral("main-authors"),
                                  QStringLiteral("main-loans"), QStringLiteral("main-borrowers"),
                                  QStringLiteral("main-search")};
    // Tabs and names are paired by position and the loop stops at the shorter list, so tabs past
    // the fifth get no picture.
    for (int i = 0; i < main.tabs()->count() && i < tabNames.size(); ++i) {
        main.tabs()->setCurrentIndex(i);
        ok &= save(main, folder, tabNames.at(i));
    }
    // The wall of covers; the third book's cover file is gone, and the wall says so.
    {
        // The same folder the covers were copied into.
        const QString placed = programFolder + QStringLiteral("/Exemple/Couvertures");
        const TGrid &shown = main.grid(TGridKind::Books);
        // RecordAt returns null when there are too few records, and then no cover is changed.
        // Otherwise the book's pictures become one file name in the placed folder, which the wall
        // shows as missing when no such file was copied.
        if (auto *third = static_cast<TBook *>(const_cast<TGridRow *>(shown.RecordAt(3))))
            third->Pictures.assign({placed + QStringLiteral("/parti.jpg")});
        // The lists are refreshed so the changed cover path reaches the wall before it is shown.
        main.refreshLists();
        main.tabs()->setCurrentIndex(0);
        main.showPictures(TGridKind::Books, true);
        TGridPicture *wall = main.pictureView(TGridKind::Books);
        // Order matters: show, process events, then repaint so the viewport asks for its
        // thumbnails. Next, wait for the cache to go idle, then process events again so the
        // finished thumbnails are delivered before the grab.
        wall->show();
        QApplication::processEvents();
        wall->viewport()->repaint();
        wall->cache().waitForIdle();
        QApplication::processEvents();
        // The selection is set after the covers load, so rows 2 and 3 appear selected in the
        // picture.
        main.grid(TGridKind::Books).SelectionModel().SetSelection({2, 3});
        ok &= save(main, folder, QStringLiteral("main-books-wall"));
        // The wall is turned off again, so later pictures of the main window show the plain grid.
        main.showPictures(TGridKind::Books, false);
    }
    // Written as ok &= call, so every sub-gallery runs in this order even after an earlier one
    // fails.
    ok &= renderEditorGallery(folder, library.collections(), &main);
    ok &= renderLookupGallery(folder, library.collections(), &main);
    ok &= renderViewGallery(folder, library.collections(), &main);
    ok &= renderSearchGallery(folder, main, library);
    ok &= renderBatchGallery(folder, main, library);
    ok &= renderExchangeGallery(folder, main, library);
    ok &= renderPrintGallery(folder, main, library);
    ok &= renderLibraryGallery(folder, library, &main);
    TAboutForm about(&main);
    ok &= save(about, folder, QStringLiteral("about"));
    about.hide();
    // The filter offers the roles used by the books and starts from the roles currently displayed.
    TFilterRoleForm roles(TRoleFilter::UsedRoles(library.collections().books()),
                          library.configuration().Database.DisplayedRoles, interaction, &main);
    ok &= save(roles, folder, QStringLiteral("filter-roles"));
    roles.hide();

    // Recent databases, manage mode: the open library, a second real database
    // and one whose file is gone.
    TConfiguration &galleryConfig = library.configuration();
    // A copy of the recent list, restored right after the recent-databases picture so that later
    // code sees the original.
    const QList<TDatabase> galleryRecent = galleryConfig.Recent;
    // A fixed path under the temp folder rather than a QTemporaryDir, so nothing here removes it
    // after the run.
    const QString recentFolder = QDir::tempPath() + QStringLiteral("/tomary-gallery/recent");
    QDir().mkpath(recentFolder);
    // A second, small database with prices, pages, weights and flags; its
    // statistics are pictured below.
    TConfiguration comicsConfig(galleryConfig.programFolder());
    comicsConfig.Database.Description = QStringLiteral("Bandes dessinées du grenier");
    // Four labels fill FlagLabels indexes 0 to 3.
    const char *flagLabels[] = {"Lu", "À relire", "Dédicacé", "Édition originale"};
    for (int i = 0; i < 4; ++i)
        comicsConfig.Database.FlagLabels[i] = QString::fromUtf8(flagLabels[i]);
    TCollections comicsData(comicsConfig, interaction);
    // Fields are kept as UTF-8 literals and converted one by one with QString::fromUtf8 when the
    // books are built.
    struct ComicBook
    {
        const char *title, *lastName, *firstName, *cost, *quote, *pages, *weight;
        bool read, signedCopy;
    };
    const ComicBook comicBooks[] = {
        {"Tintin au Tibet", "Hergé", "", "11,50", "14", "62", "420", true, false},
        {"Astérix le Gaulois", "Goscinny", "René", "10,95", "", "48", "380", true, true},
        {"Gaston : Gare aux gaffes", "Franquin", "André", "12,50", "25", "48", "390", false, false},
        {"Spirou et Fantasio : Z comme Zorglub", "Franquin", "André", "11,95", "", "64", "430", true, false},
    };
    for (const ComicBook &entry : comicBooks) {
        TBook *book = comicsData.books().addNew();
        book->SetTitle(QString::fromUtf8(entry.title));
        book->AppendAuthor(QString::fromUtf8(entry.lastName), QString::fromUtf8(entry.firstName), QString(),
                           QStringLiteral("Auteur"));
        book->SetCost(QString::fromUtf8(entry.cost));
        book->SetCurrency(comicsConfig.Monaie);
        book->SetQuote(QString::fromUtf8(entry.quote));
        book->SetQuoteCurrency(comicsConfig.Monaie);
        book->SetPagesNb(QString::fromUtf8(entry.pages));
        book->SetWeight(QString::fromUtf8(entry.weight));
        book->SetFlag(1, entry.read);
        book->SetFlag(3, entry.signedCopy);
    }
    // The comics database is saved under the recent folder, so the recent list can point at a file
    // that exists.
    const QString comicsFile = recentFolder + QStringLiteral("/Bandes dessinées.LIV");
    comicsConfig.NomBaseLivres = comicsFile;
    comicsConfig.computeDatabasePaths(true);
    comicsData.books().SaveFile(comicsFile, false, true);
    // Falls back to bookFile when the configuration has no database name.
    const QString firstRecent = galleryConfig.NomBaseLivres.isEmpty() ? bookFile : galleryConfig.NomBaseLivres;
    // Five entries: the open library, the comics file saved above, an archive path that nothing
    // here creates (so its file is absent), and two empty slots.
    galleryConfig.Recent = {galleryConfig.makeDatabase(firstRecent), galleryConfig.makeDatabase(comicsFile),
                            galleryConfig.makeDatabase(QDir::tempPath()
                                                       + QStringLiteral("/tomary-gallery/archives/Ancienne bibliothèque.LIV")),
                            galleryConfig.makeDatabase(TDatabase::emptySlotText()),
                            galleryConfig.makeDatabase(TDatabase::emptySlotText())};
    TDatabasesForm recent(galleryConfig, library.databases(), &main);
    recent.prepare(TDatabasesForm::Mode::Manage);
    // Row 0, the open library, is current in the picture.
    recent.setCurrentRow(0);
    ok &= save(recent, folder, QStringLiteral("recent-databases"));
    recent.hide();
    galleryConfig.Recent = galleryRecent;

    // Statistics of the small database, on its books tab.
    TInformationsForm informations(comicsConfig, comicsData, &main);
    // refresh runs before the tab is chosen, so tab 1 shows the computed statistics of the comics
    // data.
    informations.refresh();
    informations.tabs()->setCurrentIndex(1);
    ok &= save(informations, folder, QStringLiteral("informations-books"));
    informations.hide();

    // Every page of the options, and its two sub-dialogs.
    {
        TOptionsForm options(library, TOptionsModel::General, &main);
        // Eleven names, paired with the options pages by index.
        static const char *const pageNames[] = {"general", "misc",  "display", "links",     "printing", "webservices",
                                                "books",   "authors", "loans", "borrowers", "language"};
        for (int i = 0; i < options.pages()->count(); ++i) {
            options.pages()->setCurrentIndex(i);
            ok &= save(options, folder, QStringLiteral("options-") + QString::fromLatin1(pageNames[i]));
        }
        options.hide();
        TOptionsProxyForm proxy(options.model(), false, &main);
        ok &= save(proxy, folder, QStringLiteral("options-proxy"));
        proxy.hide();
        // The keys' dialog as a desktop without keyring shows it, a key typed.
        options.model().serviceKeys = {QStringLiteral("AKIAEXEMPLE7TOMARY"), QStringLiteral("cle-secrete-exemple"), true};
        TOptionsServiceKeysForm keys(options.model(), false, &main);
        ok &= save(keys, folder, QStringLiteral("options-service-keys"));
        keys.hide();
        TOptionsEmailTemplateForm mail(options.model(), interaction, &main);
        // Fills the templates with their defaults, so the three tabs show content.
        mail.restoreDefaults();
        static const char *const mailTabs[] = {"options-mail-simple", "options-mail-list", "options-mail-config"};
        for (int i = 0; i < 3; ++i) {
            // The tab widget is looked up by object name on each pass; tabs 0 to 2 are paired with
            // the three names.
            mail.findChild<QTabWidget *>(QStringLiteral("pcMail"))->setCurrentIndex(i);
            ok &= save(mail, folder, QString::fromLatin1(mailTabs[i]));
        }
        {
            // The bodies' menu, its "Insérer un champ" opened.
            auto *body = mail.findChild<QPlainTextEdit *>(QStringLiteral("ReminderMultipleBody"));
            // The caller owns this menu: it is deleted below once both pictures are taken. The
            // field submenu is found among its children by object name.
            QMenu *menu = mail.bodyMenu(body);
            QMenu *fields = menu->findChild<QMenu *>(QStringLiteral("mnuInsertField"));
            // Both popups are placed relative to the mail dialog, with the submenu 200 pixels to
            // the right of the menu.
            menu->popup(mail.mapToGlobal(QPoint(40, 40)));
            ok &= save(*menu, folder, QStringLiteral("options-mail-menu"));
            fields->popup(mail.mapToGlobal(QPoint(240, 40)));
            ok &= save(*fields, folder, QStringLiteral("options-mail-menu-fields"));
            fields->hide();
            menu->hide();
            delete menu;
        }
        mail.hide();
        {
            // The summary after a run.
            TReminderReport report;
            // Sample counts chosen so that every figure of the summary appears with a non-zero
            // value.
            report.sent = 3;
            report.remindedLoans = 5;
            report.overdueLoans = 7;
            report.noAddress = 1;
            report.errors = 1;
            QMessageBox summary(QMessageBox::Information, QStringLiteral("Tomary"), reminderSummary(report, true),
                                QMessageBox::Ok, &main);
            ok &= save(summary, folder, QStringLiteral("reminder-summary"));
            summary.hide();
        }
        {
            // "Aperçu" of the confirmation: the e-mails about to leave.
            TReminderPlan plan;
            const QStringList names{QStringLiteral("Anne Durand <anne.durand@example.org>"),
                                    QStringLiteral("Paul Martin <paul@example.org>")};
            for (const QString &name : names) {
                TReminderMail mail;
                // The display-name-and-address text is parsed into the recipient list, as it would
                // be for a real reminder.
                mail.to = parseMailAddresses(name).addresses;
                mail.subject = QStringLiteral("Restitution de livres en prêt");
                // CRLF line endings, as in a mail body.
                mail.body = QStringLiteral("Bonjour,\r\n\r\nNous vous rappelons que les livres suivants sont à "
                                           "restituer :\r\n - Hugo - Les Misérables (échéance : 01/02/2026)\r\n"
                                           " - Zola - Nana (échéance : 15/02/2026)\r\n\r\nCordialement\r\n");
                plan.mails.append(mail);
            }
            TSmtpSettings settings;
            settings.senderName = QStringLiteral("Bibliothèque");
            settings.senderEmail = QStringLiteral("biblio@example.org");
            TTextPreviewForm preview(QCoreApplication::translate("TReminders", "Aperçu des courriels de relance"),
                                     reminderPreview(plan, settings), &main);
            ok &= save(preview, folder, QStringLiteral("reminder-preview"));
            preview.hide();
        }
        // Built on the options model, with the selection choice set to entry 3 before the picture.
        TGradiantForm gradients(options.model(), &main);
        gradients.selectionChoice()->setCurrentIndex(3);
        ok &= save(gradients, folder, QStringLiteral("gradients"));
        gradients.hide();
        // A copy of the overdue style, so the white end colour and bold font change only the
        // dialog, not the library configuration.
        TDisplayStyle overdue = library.configuration().BookOverdue;
        overdue.ColorTo = 0xFFFFFF;
        overdue.FontBold = true;
        TDisplayStyleForm style(overdue, QCoreApplication::translate("TEditAuthorForm", "Appliquer également aux livres de l'auteur"), true, false,
                                library.configuration().OtherColor, library.configuration().OtherColorTo, &main);
        ok &= save(style, folder, QStringLiteral("display-style"));
        style.hide();
    }
    // The loan editor folded, deployed and on several loans; the reservation chooser.
    {
        TCollections &data = library.collections();
        QList<TBook *> free;
        // Collects up to three books that are not lent and up to three open loans, in collection
        // order.
        for (int i = 0; i < data.books().count() && free.size() < 3; ++i) {
            if (!data.books().at(i)->Lent)
                free << data.books().at(i);
        }
        QList<TLoan *> open;
        for (int i = 0; i < data.loans().count() && open.size() < 3; ++i) {
            if (data.loans().at(i)->IsOpen())
                open << data.loans().at(i);
        }
        TEditLoanForm editor(data, &main);
        // mid(0, 1) gives the first free book, or an empty list when none is free.
        editor.prepareNew(free.mid(0, 1));
        editor.setDeployed(false);
        ok &= save(editor, folder, QStringLiteral("loan-editor-folded"));
        editor.setDeployed(true);
        ok &= save(editor, folder, QStringLiteral("loan-editor-deployed"));
        editor.hide();
        // With at least two open loans the editor modifies them together; otherwise it prepares a
        // new loan over up to three free books.
        if (open.size() > 1)
            editor.prepareModify(open);
        else
            editor.prepareNew(free);
        ok &= save(editor, folder, QStringLiteral("loan-editor-multi"));
        editor.hide();
        // The reservation chooser is prepared over the same collections before its picture.
        TBorrowerForm chooser(data, &main);
        chooser.prepare();
        ok &= save(chooser, folder, QStringLiteral("reservation-chooser"));
        chooser.hide();
    }
    // The main window is closed without saving before the last two galleries run; the grid gallery
    // builds its own configuration and books.
    main.quitWithoutSaving();
    // renderGridGallery returns nothing, so its pictures do not affect the exit code.
    renderGridGallery(folder);
    ok &= renderMediaGallery(folder);
    return ok ? 0 : 1;
}
