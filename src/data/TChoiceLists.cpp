/*
 * Gathers the values that the editors' drop-downs offer. Book columns go through addBookValues, a
 * single pass over the books that reads each requested column from the book's values, plus the
 * later entries of the columns a list feeds. Author and borrower columns take values from their
 * own collections and, for names, also from the books or loans that mention them. Each TChoiceList
 * collects the values and gives the final list.
 */
#include "TChoiceLists.h"

#include "core/TConfiguration.h"
#include "data/TAuthorCollection.h"
#include "data/TBookCollection.h"
#include "data/TBorrowerCollection.h"
#include "data/TLoan.h"
#include "data/TLoanCollection.h"

namespace {

// The list of a book that feeds a column, as a member, if any.
TBookStringList TBook::*bookListMember(BookColumn column)
{
    // Only these six columns are fed by a list; any other column gives null and is read from the
    // values alone.
    switch (column) {
    case BookColumn::AuthorLastName:
        return &TBook::AuthorLastNames;
    case BookColumn::AuthorFirstName:
        return &TBook::AuthorFirstNames;
    case BookColumn::AuthorNickName:
        return &TBook::AuthorNickNames;
    case BookColumn::AuthorRole:
        return &TBook::AuthorRoles;
    case BookColumn::Picture:
        return &TBook::Pictures;
    case BookColumn::Link:
        return &TBook::Links;
    default:
        return nullptr;
    }
}

// One pass over the books for every column asked: each book is reached once.
// A column fed by a list holds its first entry: that one is read from the
// values, beside the other columns, and the list itself only when it has
// more (a book with several authors).
void addBookValues(std::vector<TChoiceList> &lists, const TBookCollection &books,
                   const std::vector<BookColumn> &columns, const TBookChoiceFilter &filter)
{
    struct ListColumn
    {
        // Position in columns and lists, not the column's own index.
        size_t choice;
        TBookStringList TBook::*list;
    };
    std::vector<int> indexes;
    std::vector<ListColumn> listColumns;
    for (size_t c = 0; c < columns.size(); ++c) {
        // Column indexes are worked out once here, so the loop over the books does not convert
        // them for each book.
        indexes.push_back(toIndex(columns[c]));
        if (TBookStringList TBook::*list = bookListMember(columns[c]))
            listColumns.push_back({c, list});
    }
    const size_t count = columns.size();
    const int total = books.count();
    for (int i = 0; i < total; ++i) {
        // The prefetches only start memory reads early for books ahead of the current one; they
        // change no result.
        books.prefetchAhead(i);
        // The characters of the values two books ahead, whose offsets the
        // step before asked for: each value is hashed, so its characters
        // are read, wherever they lie in the book's block.
        if (i + 2 < total) {
            const TRowValues &ahead = books.at(i + 2)->Values;
            for (size_t c = 0; c < count; ++c)
                __builtin_prefetch(ahead.value(indexes[c]).data());
        }
        const TBook &book = *books.at(i);
        // Filters are applied after the prefetch, so books that are skipped still have the books
        // after them prefetched.
        if (filter.notLentOnly && book.Lent)
            continue;
        // The title must match exactly as stored.
        if (!filter.title.isEmpty() && book.View(BookColumn::Title) != filter.title)
            continue;
        for (size_t c = 0; c < count; ++c)
            lists[c].add(book.Values.value(indexes[c]));
        for (const ListColumn &l : listColumns) {
            const TBookStringList &entries = book.*l.list;
            const int n = entries.size();
            // k starts at 1 because entry 0 was already added from the values. A book with authors
            // A, B and C adds A above and B and C here.
            for (int k = 1; k < n; ++k)
                lists[l.choice].add(entries.view(k));
        }
    }
}

BookColumn bookNameColumn(AuthorColumn column)
{
    switch (column) {
    case AuthorColumn::FirstName:
        return BookColumn::AuthorFirstName;
    case AuthorColumn::NickName:
        return BookColumn::AuthorNickName;
    default:
        return BookColumn::AuthorLastName;
    }
}

} // namespace

std::vector<QStringList> bookChoices(const TBookCollection &books, const std::vector<BookColumn> &columns,
                                     const TBookChoiceFilter &filter)
{
    std::vector<TChoiceList> lists(columns.size());
    addBookValues(lists, books, columns, filter);
    std::vector<QStringList> result;
    result.reserve(columns.size());
    for (size_t c = 0; c < columns.size(); ++c) {
        // The default currency is added after the books, so it is offered even when no book, or no
        // book that passes the filter, uses it.
        if (columns[c] == BookColumn::Currency || columns[c] == BookColumn::QuoteCurrency)
            lists[c].add(books.configuration().Monaie);
        result.push_back(lists[c].values());
    }
    return result;
}

QStringList bookChoices(const TBookCollection &books, BookColumn column, const TBookChoiceFilter &filter)
{
    // A single column is asked as a one-element vector, and its only list is returned.
    return bookChoices(books, std::vector<BookColumn>{column}, filter).front();
}

QStringList authorNameChoices(const TBookCollection &books, const TAuthorCollection &authors, AuthorColumn column)
{
    std::vector<TChoiceList> lists(1);
    // The empty filter lets every book count, lent or not. Any column other than FirstName and
    // NickName maps to the books' author last names.
    addBookValues(lists, books, {bookNameColumn(column)}, {});
    for (int i = 0; i < authors.count(); ++i)
        lists[0].add(authors.at(i)->View(column));
    return lists[0].values();
}

QStringList authorChoices(const TAuthorCollection &authors, AuthorColumn column)
{
    TChoiceList list;
    for (int i = 0; i < authors.count(); ++i)
        list.add(authors.at(i)->View(column));
    return list.values();
}

QStringList borrowerChoices(const TLoanCollection &loans, const TBorrowerCollection &borrowers,
                            BorrowerColumn column)
{
    TChoiceList list;
    // Only the last and first names are also taken from the loans; every other borrower column
    // comes from the borrower base alone.
    if (column == BorrowerColumn::LastName || column == BorrowerColumn::FirstName) {
        const LoanColumn loanColumn =
            column == BorrowerColumn::LastName ? LoanColumn::BorrowerLastName : LoanColumn::BorrowerFirstName;
        for (int i = 0; i < loans.count(); ++i)
            list.add(loans.at(i)->View(loanColumn));
    }
    for (int i = 0; i < borrowers.count(); ++i)
        list.add(borrowers.at(i)->View(column));
    return list.values();
}

QStringList borrowerNames(const TLoanCollection &loans, const TBorrowerCollection &borrowers)
{
    TChoiceList list;
    // Loans give their BorrowerName and borrowers their FullName, so a borrower named only by a
    // loan is offered too.
    for (int i = 0; i < loans.count(); ++i)
        list.add(loans.at(i)->View(LoanColumn::BorrowerName));
    for (int i = 0; i < borrowers.count(); ++i)
        list.add(borrowers.at(i)->View(BorrowerColumn::FullName));
    return list.values();
}
