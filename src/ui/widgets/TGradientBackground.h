#pragma once

#include "core/TDisplayStyle.h"

class QWidget;
class TConfiguration;

// The gradient backgrounds of the main window's tabs and of the dialogs,
// left to right in the colour pair of their area, switched by AfficherDegrade.
namespace TGradientBackground {

enum class Surface {
    BooksTab,
    AuthorsTab,
    LoansTab,
    BorrowersTab,
    SearchTab,
    BookDialog,         // book editor, lookup and link dialogs, book viewer
    ReservationChooser, // books pair in three stops
    AuthorDialog,
    LoanDialog,
    BorrowerDialog,
    SearchDialog,
    InformationDialog, // about, backup, databases, information: "other" pair in three stops
    OtherDialog        // every other dialog: "other" pair
};

// Gives the widget its background (or takes it away when gradients are off).
void apply(QWidget *widget, Surface surface, const TConfiguration &config);
// The same from given colours (middle: TColors::None for two stops); off
// takes the gradient away.
void applyColours(QWidget *widget, TColor begin, TColor middle, TColor end, bool on);

} // namespace TGradientBackground
