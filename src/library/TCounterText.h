#pragma once

#include <QString>

// The text of the counter panel of the status bar: "12/40 livres (3)".
namespace TCounterText {

enum class Kind { Books, Authors, Loans, Borrowers, SearchResults };

// shown: rows the list shows (after the quick filter); total: records of the
// collection; selected: selected rows. The search results never show the
// shown-count prefix.
QString text(Kind kind, int shown, int total, int selected);

} // namespace TCounterText
