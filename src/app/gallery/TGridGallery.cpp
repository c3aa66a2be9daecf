/*
 * Builds seventeen sample books in memory, places them in a books grid with the default columns
 * and sorts, and saves two pictures of a grid view. The first picture is plain with two rows
 * selected; the second is grouped by author with one group collapsed and a row selected. The books
 * are owned by a vector of unique_ptr, while the grid's row list holds only raw pointers to them.
 * Save failures are neither reported nor returned.
 */
#include "TGridGallery.h"

#include "core/TConfiguration.h"
#include "data/TBook.h"
#include "grid/TGrid.h"
#include "grid/TGridColumnSets.h"
#include "ui/grid/TGridView.h"

#include <QDir>
#include <QPixmap>

#include <memory>
#include <vector>

namespace {
struct SampleBook
{
    const char *lastName;
    const char *firstName;
    const char *title;
    const char *cycle;
    const char *volume;
    const char *rating;
    // Copied into the book's Visible flag; two samples are false, so they are filtered out of both
    // pictures.
    bool shown;
};

const SampleBook Samples[] = {
    {"Verne", "Jules", "Vingt mille lieues sous les mers", "", "", "Génial", true},
    {"Verne", "Jules", "Le Tour du monde en quatre-vingts jours", "", "", "Très bien", true},
    {"Verne", "Jules", "Michel Strogoff", "", "", "Bien", false},
    {"Verne", "Jules", "L'Île mystérieuse", "Voyages extraordinaires", "3", "Bien", true},
    {"Verne", "Jules", "Cinq semaines en ballon", "Voyages extraordinaires", "1", "Moyen", false},
    {"Dumas", "Alexandre", "Les Trois Mousquetaires", "Les Mousquetaires", "1", "Génial", true},
    {"Dumas", "Alexandre", "Vingt ans après", "Les Mousquetaires", "2", "Très bien", true},
    {"Dumas", "Alexandre", "Le Vicomte de Bragelonne", "Les Mousquetaires", "3", "Bien", true},
    {"Hugo", "Victor", "Les Misérables", "", "", "Génial", true},
    {"Hugo", "Victor", "Notre-Dame de Paris", "", "", "Très bien", true},
    {"Austen", "Jane", "Pride and Prejudice", "", "", "Très bien", true},
    {"Austen", "Jane", "Emma", "", "", "Bien", true},
    {"Tolkien", "J. R. R.", "The Fellowship of the Ring", "The Lord of the Rings", "1", "Génial", true},
    {"Tolkien", "J. R. R.", "The Two Towers", "The Lord of the Rings", "2", "Génial", true},
    {"Tolkien", "J. R. R.", "The Return of the King", "The Lord of the Rings", "3", "Génial", true},
    {"Zola", "Émile", "Germinal", "Les Rougon-Macquart", "13", "Très bien", true},
    {"Zola", "Émile", "L'Assommoir", "Les Rougon-Macquart", "7", "Bien", true},
};

// The view gets a fixed 560 by 420 size, is shown and refreshed before the grab, and is hidden
// again afterwards. A failed save is ignored.
void render(TGridView &view, const QString &path)
{
    view.resize(560, 420);
    view.show();
    view.grid()->Refresh();
    view.grab().save(path);
    view.hide();
}
} // namespace

void renderGridGallery(const QString &folder)
{
    QDir().mkpath(folder);
    TConfiguration config;
    std::vector<std::unique_ptr<TBook>> books;
    TGridRowList rows;
    for (const SampleBook &sample : Samples) {
        auto book = std::make_unique<TBook>(&config, false);
        book->AppendAuthor(QString::fromUtf8(sample.lastName), QString::fromUtf8(sample.firstName), QString(),
                           QStringLiteral("Auteur"));
        book->SetTitle(QString::fromUtf8(sample.title));
        book->SetCycle(QString::fromUtf8(sample.cycle));
        book->SetVolume(QString::fromUtf8(sample.volume));
        book->SetRating(QString::fromUtf8(sample.rating));
        book->Visible = sample.shown;
        // The row list stores only a pointer; ownership stays with books. Because books and rows
        // are declared before the grid, they are destroyed after it.
        rows.append(book.get());
        books.push_back(std::move(book));
    }
    // One book in the loaned colours, one bold.
    books[6]->AlertStyle = config.BookLoaned;
    books[9]->Style.FontBold = true;

    TGrid grid(TGridColumnSets::ObjectName(TGridKind::Books));
    TGridColumnSets::DefineColumns(grid, TGridKind::Books, config);
    TGridColumnSets::ApplyDefaultSorts(grid, TGridKind::Books);
    // Columns are chosen by data index; the trailing notes name what they hold.
    grid.ColumnByDataIndex(9)->Visible = true;  // Note
    grid.ColumnByDataIndex(17)->Visible = true; // Cycle + Tome
    grid.SetRows(&rows);
    grid.Refresh();
    {
        TGridView view(&grid);
        grid.SelectionModel().SetRowSelected(2, true);
        grid.SelectionModel().SetRowSelected(3, true);
        render(view, folder + QStringLiteral("/grid_books.png"));
    }

    // The ungrouped selection is cleared so that only the grouped picture's own row is selected.
    grid.SelectionModel().UnselectAll();
    grid.NumberInGroup = true;
    // NumberInGroup is set before grouping, so the group headers show their counters.
    grid.GroupOn(grid.ColumnByDataIndex(1), true);
    {
        TGridView view(&grid);
        // Collapse the group of Austen, select a row of Dumas.
        for (int row = 1; row <= grid.LastRow(); ++row) {
            if (TGridGroup *group = grid.GroupAt(row); group && group->Key.startsWith(u"austen"))
                group->Expanded = false;
        }
        // Refreshing after collapsing removes the collapsed rows before a row is selected and the
        // grab is taken.
        grid.Refresh();
        grid.SelectionModel().SetRowSelected(5, true);
        render(view, folder + QStringLiteral("/grid_books_grouped.png"));
    }
}
