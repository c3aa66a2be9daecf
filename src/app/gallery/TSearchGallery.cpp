/*
 * Drives the shared search dialog, reset first, through its tabs and book pages with a set of
 * criteria and saves each view, then the open operator list and the "Attention" form. Afterwards
 * it runs a title search into the main window's search results, selects a row, brings the commands
 * and status bar in line, and saves the window on its search tab. The results are cleared and the
 * first tab restored at the end, so the main window is left as it was found.
 */
#include "TSearchGallery.h"

#include "ui/search/TComboCol.h"
#include "ui/search/TSearchCommands.h"
#include "ui/search/TSearchExistsForm.h"
#include "ui/search/TSearchForm.h"
#include "data/TCollections.h"
#include "library/TLibrary.h"
#include "search/TSearchCollection.h"
#include "app/gallery/TGallery.h"
#include "ui/core/TMain.h"
#include "ui/core/TMainCommands.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>

using namespace Qt::StringLiterals;

bool renderSearchGallery(const QString &folder, TMain &main, TLibrary &library)
{
    using F = TSearchField;
    bool ok = true;
    TSearchCommands &commands = main.commands().searchCommands();
    TSearchForm &form = commands.form();
    form.Reset();
    // A few criteria, as a user would have typed them.
    TSearchCriteria criteria;
    // The criteria are reset for the configured rating type before any field is set.
    criteria.Reset(library.configuration().RatingType);
    // Ticks a field and gives it an operator symbol and a value; the yes/no fields below are
    // ticked and checked instead.
    auto set = [&criteria](F field, const QString &symbol, const QString &value) {
        criteria[field].ticked = true;
        criteria[field].symbol = symbol;
        criteria[field].value = value;
    };
    set(F::Title, u"=="_s, u"prince"_s);
    set(F::Cost, u">="_s, u"12,5"_s);
    set(F::Comments, u"!="_s, u"abîmé"_s);
    set(F::Nationality, u"="_s, u"Française"_s);
    criteria[F::Flag1].ticked = true;
    criteria[F::Flag1].checked = true;
    criteria[F::LoanPresent].ticked = true;
    criteria[F::LoanPresent].checked = true;
    set(F::LoanBorrower, u"=="_s, u"martin"_s);
    criteria[F::AuthorPresent].ticked = true;
    criteria[F::AuthorPresent].checked = true;
    form.setCriteria(criteria);
    // Sized to its hint, so every picture has the dialog's natural size.
    form.resize(form.sizeHint());
    const struct
    {
        int tab;
        int page;
        const char *name;
    } shots[] = {{0, 0, "search-book-general1"}, {0, 1, "search-book-general2"}, {0, 2, "search-book-details"},
                 {0, 3, "search-book-reservation"}, {1, -1, "search-author"}, {2, -1, "search-loan"},
                 {3, -1, "search-borrower"}};
    for (const auto &shot : shots) {
        form.mainTabs()->setCurrentIndex(shot.tab);
        if (shot.page >= 0) {
            form.bookPages()->setTabVisible(shot.page, true);
            form.bookPages()->setCurrentIndex(shot.page);
        }
        ok &= TGallery::saveWidget(form, folder, QString::fromLatin1(shot.name));
    }
    // An operator box opened: each symbol with its description.
    form.mainTabs()->setCurrentIndex(0);
    form.bookPages()->setCurrentIndex(1);
    TComboCol *op = form.operatorBox(F::Cost);
    op->showPopup();
    // The popup is saved only when its list sits in a window of its own; otherwise no operator
    // picture is made and ok is unchanged.
    if (QWidget *popup = op->view()->window(); popup && popup != &form) {
        ok &= TGallery::saveWidget(*popup, folder, u"search-operators"_s);
        op->hidePopup();
    }
    form.hide();

    TSearchExistsForm &exists = commands.existsForm();
    ok &= TGallery::saveWidget(exists, folder, u"search-exists"_s);
    exists.hide();

    // Results: the books whose title holds "e".
    TSearchCriteria some;
    some[F::Title].ticked = true;
    some[F::Title].symbol = u"=="_s;
    some[F::Title].value = u"e"_s;
    TSearchCollection::Context context;
    // The search reads the library's books and authors with its configuration.
    context.books = &library.collections().books();
    context.authors = &library.collections().authors();
    context.config = &library.configuration();
    main.searchResults().Clear();
    main.searchResults().Search(some, false, context);
    main.fillRows(TGridKind::BooksSearch);
    TGrid &grid = main.grid(TGridKind::BooksSearch);
    if (grid.RecordCount() > 0) {
        // Selects the third row, or the last when there are fewer: with two results LastRow is 1,
        // so row 1 is chosen.
        grid.SelectionModel().SetCurrentRow(qMin(2, grid.LastRow()));
        grid.SelectionModel().SetRowSelected(grid.SelectionModel().CurrentRow(), true);
    }
    // The current record is announced first, then the commands read the selection and refresh, and
    // the status bar follows, so the picture shows them in agreement.
    main.currentRecordChanged(TGridKind::BooksSearch);
    main.commands().readSelection(TGridKind::BooksSearch);
    main.commands().refreshCommands();
    main.updateStatusBar();
    main.tabs()->setCurrentIndex(int(TCommandState::Tab::Search));
    ok &= TGallery::saveWidget(main, folder, u"main-search-results"_s);
    // Clearing the results and refilling the grid empties the search tab again.
    main.searchResults().Clear();
    main.fillRows(TGridKind::BooksSearch);
    main.tabs()->setCurrentIndex(0);
    return ok;
}
