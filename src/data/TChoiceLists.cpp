#include "TChoiceLists.h"

#include "core/TConfiguration.h"
#include "data/TAuthorCollection.h"
#include "data/TBookCollection.h"
#include "data/TBorrowerCollection.h"
#include "data/TLoan.h"
#include "data/TLoanCollection.h"

namespace {

// The list of a book that feeds a column, if any.
const TBookStringList *bookList(const TBook &book, BookColumn column)
{
    switch (column) {
    case BookColumn::AuthorLastName:
        return &book.AuthorLastNames;
    case BookColumn::AuthorFirstName:
        return &book.AuthorFirstNames;
    case BookColumn::AuthorNickName:
        return &book.AuthorNickNames;
    case BookColumn::AuthorRole:
        return &book.AuthorRoles;
    case BookColumn::Picture:
        return &book.Pictures;
    case BookColumn::Link:
        return &book.Links;
    default:
        return nullptr;
    }
}

// One pass over the books for every column asked: each book is reached once.
void addBookValues(std::vector<TChoiceList> &lists, const TBookCollection &books,
                   const std::vector<BookColumn> &columns, const TBookChoiceFilter &filter)
{
    for (int i = 0; i < books.count(); ++i) {
        const TBook &book = *books.at(i);
        if (filter.notLentOnly && book.Lent)
            continue;
        if (!filter.title.isEmpty() && book.View(BookColumn::Title) != filter.title)
            continue;
        for (size_t c = 0; c < columns.size(); ++c) {
            if (const TBookStringList *entries = bookList(book, columns[c])) {
                for (int k = 0; k < entries->size(); ++k)
                    lists[c].add(entries->view(k));
            } else {
                lists[c].add(book.View(columns[c]));
            }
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
        if (columns[c] == BookColumn::Currency || columns[c] == BookColumn::QuoteCurrency)
            lists[c].add(books.configuration().Monaie);
        result.push_back(lists[c].values());
    }
    return result;
}

QStringList bookChoices(const TBookCollection &books, BookColumn column, const TBookChoiceFilter &filter)
{
    return bookChoices(books, std::vector<BookColumn>{column}, filter).front();
}

QStringList authorNameChoices(const TBookCollection &books, const TAuthorCollection &authors, AuthorColumn column)
{
    std::vector<TChoiceList> lists(1);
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
    for (int i = 0; i < loans.count(); ++i)
        list.add(loans.at(i)->View(LoanColumn::BorrowerName));
    for (int i = 0; i < borrowers.count(); ++i)
        list.add(borrowers.at(i)->View(BorrowerColumn::FullName));
    return list.values();
}
