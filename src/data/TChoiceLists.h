#pragma once

#include "core/TChoiceList.h"
#include "data/TAuthor.h"
#include "data/TBook.h"
#include "data/TBorrower.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

class TAuthorCollection;
class TBookCollection;
class TBorrowerCollection;
class TLoanCollection;

// What the editors' drop-downs offer: the values of one field in use in the
// database, as TChoiceList gives them. A field is named by its column.

// Which books count.
struct TBookChoiceFilter
{
    bool notLentOnly = false; // only books not on loan
    QString title;            // when set, only the books of that title
};

// The values of a book column over the books. The columns fed by a list
// (the authors' names and roles, pictures, links) take every entry of the
// list. For the currencies, the default currency (Monaie) is always there.
QStringList bookChoices(const TBookCollection &books, BookColumn column, const TBookChoiceFilter &filter = {});
// The same for several columns at once (an editor's drop-downs), in one pass
// over the books: the lists in the order of the columns.
std::vector<QStringList> bookChoices(const TBookCollection &books, const std::vector<BookColumn> &columns,
                                     const TBookChoiceFilter &filter = {});

// The last names, first names or nicknames (LastName, FirstName, NickName)
// of the books' authors and of the author base together.
QStringList authorNameChoices(const TBookCollection &books, const TAuthorCollection &authors, AuthorColumn column);
// Any other author column, over the author base.
QStringList authorChoices(const TAuthorCollection &authors, AuthorColumn column);

// A borrower column over the borrowers; the last and first names also over
// the borrowers named by the loans.
QStringList borrowerChoices(const TLoanCollection &loans, const TBorrowerCollection &borrowers,
                            BorrowerColumn column);

// The display names of the borrowers of every loan and of every borrower:
// what the "Prêter à" and "Réserver à" sub-menus list.
QStringList borrowerNames(const TLoanCollection &loans, const TBorrowerCollection &borrowers);
