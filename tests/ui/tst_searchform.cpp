// The advanced search as a user works it: the dialog's automatic ticks, group
// enabling, operator boxes, reset and saved searches; then from the main
// window: F8, new search, complete, refine to nothing, a search on the
// borrower of the current loan, editing a result, a saved search run again
// after a restart.
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "data/TCollections.h"
#include "library/TLibrary.h"
#include "loans/TLending.h"
#include "search/TSavedSearches.h"
#include "search/TSearchCollection.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestHome.h"
#include "core/TProgramFlags.h"
#include "ui/core/TMain.h"
#include "ui/widgets/TMainActions.h"
#include "ui/core/TMainCommands.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/search/TComboCol.h"
#include "ui/search/TSearchExistsForm.h"
#include "ui/search/TSearchForm.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using F = TSearchField;

namespace {
// Returns the value widget of a criterion as a line edit, or null when that criterion uses another
// kind of widget, since qobject_cast yields null on a type mismatch. Callers dereference the
// result at once, so it is only called on text criteria.
QLineEdit *edit(TSearchForm &form, F field)
{
    return qobject_cast<QLineEdit *>(form.valueWidget(field));
}
// Same lookup for yes/no criteria, whose value widget is a check box. It is null for a criterion
// shown by any other widget.
QCheckBox *box(TSearchForm &form, F field)
{
    return qobject_cast<QCheckBox *>(form.valueWidget(field));
}
} // namespace

// QtTest runs each private slot as one case. initTestCase writes the shared database once; cleanup
// runs after every case, so a modal driver set by one case never answers the dialogs of the next.
class TestSearchForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void autoTicksAndGroups();
    void operatorsAndReset();
    void savedSearchRow();
    void fromTheMainWindow();
    void flagsWithoutLabelAreHidden();

private:
    // Finds a main-window action by its object name. Callers use the pointer without checking it,
    // so every name passed must exist in the action registry.
    QAction *action(TMain &main, const char *name) { return main.actions().action(QString::fromLatin1(name)); }
    QStringList resultTitles(TMain &main);

    // Test home for the whole run; initTestCase fails the run early when it is not valid.
    TTestHome m_home;
    // Folder holding the shared database and its picture folders. After fromTheMainWindow it also
    // holds Recherches.ini. It lives as long as the test object, so later cases still see what
    // earlier ones wrote.
    QTemporaryDir m_dir;
    // Path of the book database written by initTestCase and later named in the program flags for
    // the main-window case.
    QString m_liv;
};

void TestSearchForm::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set before any data or form is built, so everything after runs under the French locale. The
    // decimal-comma costs and French captions below are written for it.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    m_liv = m_dir.filePath(u"Bib.LIV"_s);
    // The Livre and Auteur folders exist beside the database before the main window opens this
    // folder in fromTheMainWindow.
    QDir().mkpath(m_dir.filePath(u"Livre"_s));
    QDir().mkpath(m_dir.filePath(u"Auteur"_s));
    TScriptedInteraction ui;
    TConfiguration config(m_dir.path());
    config.NoWarning = true;
    // The configuration is tied to the temporary folder and to the database path before the paths
    // are computed, so every file the collections write lands there.
    config.FixedFolder = m_dir.path();
    config.NomBaseLivres = m_liv;
    config.computeDatabasePaths(false);
    TCollections c(config, ui);
    // Four books, all by the same author, with titles chosen so that "prince" matches two of them,
    // one accented title, and one empty cost.
    const struct
    {
        const char *title;
        const char *cost;
    } books[] = {{"Le Petit Prince", "12,50"}, {"Les Misérables", "8,00"}, {"Le Prince", ""}, {"Été", "20,00"}};
    for (const auto &b : books) {
        TBook *book = c.books().addNew();
        book->AppendAuthor(u"Hugo"_s, u"Victor"_s, QString(), u"Auteur"_s);
        book->SetTitle(QString::fromUtf8(b.title));
        book->SetCost(QString::fromUtf8(b.cost));
        // The location is derived from the cost. For "Le Prince" the cost "" has the terminator as
        // its first char, so it gets Grenier; the three priced books get Salon. That gives exactly
        // the two places the location drop-down is later expected to offer.
        book->SetLocation(b.cost[0] ? u"Salon"_s : u"Grenier"_s);
    }
    // The only borrower; the loan made in fromTheMainWindow names this person, and the borrower
    // drop-down must then offer "Martin Paul".
    c.borrowers().addNew(u"Martin"_s, u"Paul"_s, u"P2"_s);
    // Both files are saved to disk here, because the later cases open the database again from its
    // files rather than from this in-memory collection.
    QCOMPARE(c.books().SaveFile(m_liv, false, true), TBookFile::SaveResult::Saved);
    QCOMPARE(c.borrowers().SaveFile(), TBorrowerFile::SaveResult::Saved);
    c.borrowers().releaseLock();
}

void TestSearchForm::cleanup()
{
    // An empty driver replaces whatever lambda a case installed. Those lambdas capture locals of
    // that case by reference, which are gone once the case returns.
    TModalRunner::setDriver({});
}

void TestSearchForm::autoTicksAndGroups()
{
    // A configuration in its own empty folder keeps this form apart from the shared database.
    QTemporaryDir dir;
    TConfiguration config(dir.path());
    TScriptedInteraction ui;
    TSearchForm form(config, ui);
    // Shown so that the key and mouse clicks reach visible widgets and enabled states are
    // meaningful.
    form.show();
    // Typing ticks, emptying clears.
    QTest::keyClicks(edit(form, F::Title), u"prince"_s);
    QVERIFY(form.tickBox(F::Title)->isChecked());
    edit(form, F::Title)->clear();
    QVERIFY(!form.tickBox(F::Title)->isChecked());
    // Publisher is an editable combo box; the typing goes into its line edit and still ticks the
    // criterion.
    auto *publisher = qobject_cast<QComboBox *>(form.valueWidget(F::Publisher));
    QTest::keyClicks(publisher->lineEdit(), u"Gal"_s);
    QVERIFY(form.tickBox(F::Publisher)->isChecked());
    // Choosing a rating ticks "Note".
    auto *rating = qobject_cast<QComboBox *>(form.valueWidget(F::Rating));
    // No rating is chosen at first (index -1), so choosing index 1 is a real change of selection.
    QCOMPARE(rating->currentIndex(), -1);
    rating->setCurrentIndex(1);
    QVERIFY(form.tickBox(F::Rating)->isChecked());
    // A yes/no box ticks its criterion, its state is the value sought.
    form.bookPages()->setCurrentIndex(1);
    box(form, F::Flag1)->click();
    QVERIFY(form.tickBox(F::Flag1)->isChecked());
    QVERIFY(box(form, F::Flag1)->isChecked());
    // The second click clears the box but keeps the criterion ticked. criteria() then reports
    // false as the value sought, that is, books without this flag.
    box(form, F::Flag1)->click();
    QVERIFY(form.tickBox(F::Flag1)->isChecked());
    QVERIFY(!form.criteria()[F::Flag1].checked);

    // The loan sub-criteria follow their head: ticked with its box ticked.
    form.mainTabs()->setCurrentWidget(form.mainTabs()->widget(2));
    // Before their head criterion is ticked, the loan sub-criteria are disabled.
    QVERIFY(!edit(form, F::LoanDate)->isEnabled());
    box(form, F::LoanPresent)->click();
    QVERIFY(form.tickBox(F::LoanPresent)->isChecked());
    QVERIFY(edit(form, F::LoanDate)->isEnabled());
    QTest::keyClicks(edit(form, F::LoanDate), u"01/01/2017"_s);
    QVERIFY(form.tickBox(F::LoanDate)->isChecked());
    // Unticking the head disables them; what was ticked stays ticked.
    QTest::mouseClick(form.tickBox(F::LoanPresent), Qt::LeftButton);
    QVERIFY(!edit(form, F::LoanDate)->isEnabled());
    QVERIFY(form.tickBox(F::LoanDate)->isChecked());
}

void TestSearchForm::operatorsAndReset()
{
    QTemporaryDir dir;
    TConfiguration config(dir.path());
    TScriptedInteraction ui;
    TSearchForm form(config, ui);
    // The asserted width, tooltip, popup width, first description and bold column font pin how a
    // text criterion's operator box looks. A numeric criterion's box gets the wider popup checked
    // just below.
    TComboCol *op = form.operatorBox(F::Comments);
    QCOMPARE(op->width(), 49);
    QCOMPARE(op->toolTip(), u"Choisissez le style de comparaison"_s);
    QCOMPARE(op->symbol(), u"=="_s);
    QCOMPARE(op->PopupWidth(), 112);
    QCOMPARE(op->ColumnItems().first(), u"contient"_s);
    QVERIFY(op->ColumnFont().bold());
    QCOMPARE(form.operatorBox(F::PagesNb)->PopupWidth(), 155);
    // The open list shows every description whole, after the widest symbol.
    TComboCol *numeric = form.operatorBox(F::PagesNb);
    // effectiveStep is where the descriptions start in the open list. It must be at least 20 and
    // wider than the symbol "<>". The step plus the width of "est supérieur ou égal à" in the
    // column font must fit inside the popup width.
    QVERIFY(numeric->effectiveStep() >= 20);
    QVERIFY(numeric->effectiveStep() > QFontMetrics(numeric->font()).horizontalAdvance(u"<>"_s));
    QVERIFY(numeric->effectiveStep()
                + QFontMetrics(numeric->ColumnFont()).horizontalAdvance(u"est supérieur ou égal à"_s)
            <= numeric->effectivePopupWidth());
    QCOMPARE(form.tickBox(F::Title)->toolTip(),
             u"Cliquez ici pour que la condition ci-contre soit testée lors de la recherche"_s);
    // The reservation page only with loans and reservations.
    QTabWidget *pages = form.bookPages();
    // With the default configuration the reservation page, the fourth book page, is hidden.
    QVERIFY(!pages->isTabVisible(3));
    // The form was built before these settings changed; only the Reset below reads them again.
    config.Reservation = true;
    config.ModeEmprunteur = false;
    // The loans tab is made current, a symbol changed and a title typed, so Reset has something to
    // undo on each count.
    form.mainTabs()->setCurrentIndex(2);
    op->setSymbol(u"=]"_s);
    edit(form, F::Title)->setText(u"x"_s);
    form.Reset();
    QVERIFY(pages->isTabVisible(3));
    // With ModeEmprunteur off, the fourth main tab is asserted hidden after the reset.
    QVERIFY(!form.mainTabs()->isTabVisible(3));
    QCOMPARE(form.mainTabs()->currentIndex(), 0);
    QCOMPARE(op->symbol(), u"=="_s);
    QVERIFY(edit(form, F::Title)->text().isEmpty());
    QVERIFY(!form.tickBox(F::Title)->isChecked());
    QCOMPARE(form.windowTitle(), u"Recherche de livres"_s);
    // The rating's operators follow the rating type.
    config.RatingType = 1;
    form.Reset();
    QCOMPARE(form.operatorBox(F::Rating)->ItemsScheme(), TItemsScheme::isAlphaNumeric);
}

void TestSearchForm::savedSearchRow()
{
    QTemporaryDir dir;
    TConfiguration config(dir.path());
    TScriptedInteraction ui;
    // The saved searches are kept in an ini file in this case's folder. The form gets only a
    // pointer, so `saved` is declared before the form and is destroyed after it.
    TSavedSearches saved(dir.filePath(u"Recherches.ini"_s));
    TSearchForm form(config, ui);
    form.setSavedSearches(&saved);
    form.show();
    // Nothing ticked: nothing saved.
    form.savedBox()->setEditText(u"Vide"_s);
    form.button(u"btnSavedSave"_s)->click();
    QCOMPARE(ui.messages.size(), 1);
    QVERIFY(saved.Names().isEmpty());
    // setText also ticks Title; the save that follows succeeds only because of it.
    edit(form, F::Title)->setText(u"prince"_s);
    form.operatorBox(F::Title)->setSymbol(u"=="_s);
    form.savedBox()->setEditText(u"Princes"_s);
    form.button(u"btnSavedSave"_s)->click();
    QCOMPARE(saved.Names(), QStringList{u"Princes"_s});
    // The saved name is added to the drop-down at once.
    QCOMPARE(form.savedBox()->count(), 1);
    // Saving again under the same name asks first.
    ui.expect(u"déjà"_s, TUserInteraction::Answer::No);
    form.button(u"btnSavedSave"_s)->click();
    QVERIFY(ui.done());
    form.Reset();
    QVERIFY(!form.tickBox(F::Title)->isChecked());
    // Loading with the lower-case "princes" finds the search saved as "Princes", so name lookup
    // ignores case. Loading ticks the criterion and restores both the text and the operator.
    form.savedBox()->setEditText(u"princes"_s);
    form.button(u"btnSavedLoad"_s)->click();
    QVERIFY(form.tickBox(F::Title)->isChecked());
    QCOMPARE(edit(form, F::Title)->text(), u"prince"_s);
    QCOMPARE(form.operatorBox(F::Title)->symbol(), u"=="_s);
}

// Collects the result titles in result order, so the comparisons below check the order as well as
// the content.
QStringList TestSearchForm::resultTitles(TMain &main)
{
    QStringList titles;
    const TSearchCollection &results = main.searchResults();
    for (int i = 0; i < results.count(); ++i)
        titles << results.at(i)->Title();
    return titles;
}

void TestSearchForm::fromTheMainWindow()
{
    // The global program flags name the database from initTestCase for both libraries built below.
    programFlags().switches.databasePath = m_liv;
    // One scripted interaction serves both libraries, so every message of the case lands in the
    // same list.
    TScriptedInteraction answers;
    // Works the search dialog: fills it through `fill`, then OK.
    auto searchWith = [](std::function<void(TSearchForm &)> fill) {
        return [fill](QDialog &d) {
            auto *form = qobject_cast<TSearchForm *>(&d);
            if (!form)
                return 0;
            fill(*form);
            QTest::mouseClick(form->button(u"btnOk"_s), Qt::LeftButton);
            return d.result();
        };
    };
    // Chooses in "Attention", then works the search dialog.
    bool firstChoiceSelected = true;
    // Driver for searches made while results are already listed. The "Attention" dialog gets the
    // radio button named by `option` and OK; any other dialog is handed to searchWith. One driver
    // therefore answers both dialogs of a single trigger.
    auto choose = [searchWith, &firstChoiceSelected](const char *option, std::function<void(TSearchForm &)> fill) {
        return [option, fill, searchWith, &firstChoiceSelected](QDialog &d) -> int {
            if (auto *exists = qobject_cast<TSearchExistsForm *>(&d)) {
                firstChoiceSelected &= exists->option(TSearchExistsForm::NewSearch)->isChecked();
                exists->findChild<QRadioButton *>(QString::fromLatin1(option))->setChecked(true);
                QTest::mouseClick(exists->findChild<QPushButton *>(u"btnOk"_s), Qt::LeftButton);
                return d.result();
            }
            return searchWith(fill)(d);
        };
    };
    {
        TLibrary library(m_dir.path(), answers);
        TMain main(library);
        main.show();
        TCollections &c = library.collections();
        QVERIFY(action(main, "actSearchSearchBook")->isEnabled());
        QCOMPARE(action(main, "actSearchSearchBook")->shortcut(), QKeySequence(Qt::Key_F8));

        // Title contains.
        TModalRunner::setDriver(searchWith([](TSearchForm &f) {
            // The drop-downs offer the values in use.
            auto *location = qobject_cast<QComboBox *>(f.valueWidget(F::Location));
            // The locations are sorted first because the drop-down's order is not what is checked,
            // only that Grenier and Salon are offered.
            QStringList locations;
            for (int i = 0; i < location->count(); ++i)
                locations << location->itemText(i);
            locations.sort();
            QCOMPARE(locations, (QStringList{u"Grenier"_s, u"Salon"_s}));
            QTest::keyClicks(edit(f, F::Title), u"prince"_s);
            f.operatorBox(F::Title)->setSymbol(u"=="_s);
        }));
        // Triggering opens the search form modally; the driver fills it and clicks OK before the
        // results are checked.
        action(main, "actSearchSearchBook")->trigger();
        // Lower-case "prince" with "==" matched both titles holding "Prince", so this comparison
        // ignores case. "Les Misérables" and "Été" are left out.
        QCOMPARE(resultTitles(main), (QStringList{u"Le Petit Prince"_s, u"Le Prince"_s}));
        QCOMPARE(main.tabs()->currentIndex(), int(TCommandState::Tab::Search));
        // The search grid holds as many records as the result list.
        QCOMPARE(main.grid(TGridKind::BooksSearch).RecordCount(), 2);
        QVERIFY(action(main, "actSearchDeleteAll")->isEnabled());

        // Complete with the price at least 12,5: "Été" is added, the Petit
        // Prince (also at that price) is not listed twice.
        TModalRunner::setDriver(choose("rbComplete", [](TSearchForm &f) {
            f.bookPages()->setCurrentIndex(1);
            // Worked: 12,50 and 20,00 are at least 12,5, while 8,00 is not. Only "Été" is new, and
            // it is appended after the existing results.
            QTest::keyClicks(edit(f, F::Cost), u"12,5"_s);
            f.operatorBox(F::Cost)->setSymbol(u">="_s);
        }));
        action(main, "actSearchSearchBook")->trigger();
        QCOMPARE(resultTitles(main),
                 (QStringList{u"Le Petit Prince"_s, u"Le Prince"_s, u"Été"_s}));

        // Edit a result: the catalogue book changes, the result follows.
        TGrid &grid = main.grid(TGridKind::BooksSearch);
        // Grid rows are counted from 1 to DisplayRowCount inclusive. Only the row of "Le Prince"
        // ends up current and selected.
        for (int row = 1; row <= grid.DisplayRowCount(); ++row) {
            const auto *record = static_cast<const TBook *>(grid.RecordAt(row));
            if (record && record->Title() == u"Le Prince"_s) {
                grid.SelectionModel().UnselectAll();
                grid.SelectionModel().SetCurrentRow(row);
                grid.SelectionModel().SetRowSelected(row, true);
            }
        }
        // The window is told of the new current record, the command layer reads the selection,
        // then the commands are refreshed. Only after these steps is "update" enabled for the
        // selected result.
        main.currentRecordChanged(TGridKind::BooksSearch);
        main.commands().readSelection(TGridKind::BooksSearch);
        main.commands().refreshCommands();
        QVERIFY(action(main, "actSearchUpdate")->isEnabled());
        // Driver for the book editor: it finds the title field by object name, renames the book
        // and clicks OK. A dialog without that field gets 0.
        TModalRunner::setDriver([](QDialog &d) {
            auto *title = d.findChild<QLineEdit *>(u"edtTitle"_s);
            if (!title)
                return 0;
            title->setText(u"Le Prince (Machiavel)"_s);
            QTest::mouseClick(d.findChild<QPushButton *>(u"btnOk"_s), Qt::LeftButton);
            return d.result();
        });
        action(main, "actSearchUpdate")->trigger();
        // The new title shows both in the result list and in the grid's title column, so the
        // result follows the edited catalogue book.
        QVERIFY(resultTitles(main).contains(u"Le Prince (Machiavel)"_s));
        bool shown = false;
        for (int row = 1; row <= grid.DisplayRowCount(); ++row) {
            if (grid.RecordAt(row) && grid.RecordAt(row)->Values.text(int(BookColumn::Title) + 0)
                                          == u"Le Prince (Machiavel)"_s)
                shown = true;
        }
        QVERIFY(shown);

        // Refine to nothing: told, and the results are empty.
        answers.messages.clear();
        TModalRunner::setDriver(
            choose("rbRefine", [](TSearchForm &f) { QTest::keyClicks(edit(f, F::Title), u"zzz"_s); }));
        action(main, "actSearchSearchBook")->trigger();
        QVERIFY(main.searchResults().isEmpty());
        // The nothing-found text reaches the user once, recorded with the "I:" prefix by the
        // scripted interaction.
        QCOMPARE(answers.messages, QStringList{u"I:"_s + TSearchCollection::NothingFoundMessage()});
        QCOMPARE(grid.RecordCount(), 0);

        // By the borrower of the current loan.
        TLending lending(c);
        TLoanValues v;
        v.lastName = u"Martin"_s;
        v.firstName = u"Paul"_s;
        v.loanDate = u"01/12/2017"_s;
        v.dueDate = u"15/12/2017"_s;
        TBook *miserables = nullptr;
        // Finds the book by title. If it were absent, `miserables` stays null and is passed as is.
        for (int i = 0; i < c.books().count(); ++i) {
            if (c.books().at(i)->Title() == u"Les Misérables"_s)
                miserables = c.books().at(i);
        }
        QVERIFY(lending.LendBook(miserables, v));
        // The loans are saved, then the window's lists are refreshed, so the search form's
        // borrower list can offer the new borrower.
        QCOMPARE(c.loans().SaveFile(), TLoanFile::SaveResult::Saved);
        main.refreshLists();
        TModalRunner::setDriver(searchWith([](TSearchForm &f) {
            f.mainTabs()->setCurrentIndex(2);
            // Ticking the "loan present" head enables the borrower criterion, which would
            // otherwise stay disabled.
            box(f, F::LoanPresent)->click();
            auto *borrower = qobject_cast<QComboBox *>(f.valueWidget(F::LoanBorrower));
            QVERIFY(borrower->findText(u"Martin Paul"_s) >= 0);
            // Typing the lower-case "martin" with "==" still finds the loan of "Martin Paul".
            QTest::keyClicks(borrower->lineEdit(), u"martin"_s);
            f.operatorBox(F::LoanBorrower)->setSymbol(u"=="_s);
            // Saved for the next run.
            f.savedBox()->setEditText(u"Prêtés à Martin"_s);
            f.button(u"btnSavedSave"_s)->click();
        }));
        action(main, "actSearchSearchBook")->trigger();
        QCOMPARE(resultTitles(main), QStringList{u"Les Misérables"_s});
        // After a search, the status bar holds at least one label.
        QVERIFY(main.statusBar()->findChildren<QLabel *>().size() > 0);

        // Even after "complete" and "refine" were chosen, every later "Attention" dialog opened on
        // "new search", so that choice is not carried over.
        QVERIFY(firstChoiceSelected);
        // "Effacer tout".
        action(main, "actSearchDeleteAll")->trigger();
        QVERIFY(main.searchResults().isEmpty());
        // With no results left, "Effacer tout" turns disabled.
        QVERIFY(!action(main, "actSearchDeleteAll")->isEnabled());
        TModalRunner::setDriver({});
    }
    // The saved search was written to Recherches.ini in the database folder.
    QVERIFY(QFile::exists(m_dir.filePath(u"Recherches.ini"_s)));

    // After a restart: the saved search runs again.
    {
        // A new library and window on the same folder read the saved searches from disk.
        TLibrary library(m_dir.path(), answers);
        TMain main(library);
        main.show();
        TModalRunner::setDriver(searchWith([](TSearchForm &f) {
            // The search saved in the first run is the first and only entry of the drop-down.
            QCOMPARE(f.savedBox()->findText(u"Prêtés à Martin"_s), 0);
            f.savedBox()->setCurrentIndex(0);
            f.button(u"btnSavedLoad"_s)->click();
            QVERIFY(f.tickBox(F::LoanBorrower)->isChecked());
        }));
        action(main, "actSearchSearchBook")->trigger();
        // Loading and running it gives the same single result as before the restart.
        QCOMPARE(resultTitles(main), QStringList{u"Les Misérables"_s});
        TModalRunner::setDriver({});
    }
}

// A flag whose label is empty has no row on the page (it would be a box
// without a caption); the others show their labels. A reset after the labels
// changed follows them.
void TestSearchForm::flagsWithoutLabelAreHidden()
{
    QTemporaryDir dir;
    TConfiguration config(dir.path());
    // Flags 1 and 3 get labels, flags 2 and 4 get empty ones.
    config.Database.FlagLabels[0] = u"Lu"_s;
    config.Database.FlagLabels[1] = QString();
    config.Database.FlagLabels[2] = u"Prêté"_s;
    config.Database.FlagLabels[3] = QString();
    TScriptedInteraction ui;
    TSearchForm form(config, ui);
    // The labels were set before the form was built; Reset is called anyway before showing it.
    form.Reset({});
    form.show();
    // The flags page is made current, since widgets on a hidden tab page report not visible.
    form.bookPages()->setCurrentIndex(1);
    const F flags[] = {F::Flag1, F::Flag2, F::Flag3, F::Flag4};
    // The expected visibility mirrors which labels are empty; both the value box and its tick box
    // must follow it.
    const bool shown[] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(box(form, flags[i])->isVisible(), shown[i]);
        QCOMPARE(form.tickBox(flags[i])->isVisible(), shown[i]);
    }
    QCOMPARE(box(form, F::Flag3)->text(), u"Prêté"_s);
    // Giving flag 2 a label takes effect only at the next Reset, which then shows its row with the
    // new caption.
    config.Database.FlagLabels[1] = u"À relire"_s;
    form.Reset({});
    form.bookPages()->setCurrentIndex(1);
    QVERIFY(box(form, F::Flag2)->isVisible());
    QVERIFY(form.tickBox(F::Flag2)->isVisible());
    QCOMPARE(box(form, F::Flag2)->text(), u"À relire"_s);
}

QTEST_MAIN(TestSearchForm)
#include "tst_searchform.moc"
