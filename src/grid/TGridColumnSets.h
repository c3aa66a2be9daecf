#pragma once

#include "core/TDisplayStyle.h"

#include <QString>

class TGrid;
class TConfiguration;

// The seven lists of the main window.
enum class TGridKind { Books, Authors, AuthorBooks, Loans, Borrowers, BorrowerLoans, BooksSearch };

// The columns of each list of the program: names, captions, compare kinds,
// the columns shown at first and the first sort.
class TGridColumnSets
{
public:
    // The component name ("grdBooks"); the settings prefix follows from it.
    static QString ObjectName(TGridKind kind);
    // Number of columns of the list.
    static int ColumnCount(TGridKind kind);

    // Adds the list's columns, in data order, to a grid that has none, and
    // sets the list's chooser choices. The user-named columns (custom
    // fields, flags) take their names from the settings.
    static void DefineColumns(TGrid &grid, TGridKind kind, const TConfiguration &config);
    // Gives every column its name again (language switch, renamed fields).
    static void RenameColumns(TGrid &grid, TGridKind kind, const TConfiguration &config);
    // Group counters, chooser and sizing, rating order.
    // The list's colours from the settings: the selection look of the chosen
    // scheme (with the list's own colours), the group style, transparency.
    static void ApplyColours(TGrid &grid, TGridKind kind, const TConfiguration &config);
    // The historical colour of a list (books green, authors red, ...).
    static TColor HistoricalColour(TGridKind kind);
    static void ApplyConfiguration(TGrid &grid, const TConfiguration &config);
    // Reads the grid's layout from the GRIDS settings; a settings file without
    // usable layouts gives the first sorts.
    static void LoadLayout(TGrid &grid, TGridKind kind, const TConfiguration &config);
    static void SaveLayout(const TGrid &grid, TConfiguration &config);
    // The list's first sort, given only when no column has a sort yet.
    static void ApplyDefaultSorts(TGrid &grid, TGridKind kind);
};
