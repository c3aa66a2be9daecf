/*
 * Decides whether one book passes an advanced search. The constructor visits every search field
 * once and drops the unticked fields and those whose group is off in the configuration. It sorts
 * the rest into four lists of prepared tests (book, author, loan, borrower), plus the presence
 * flags of those groups. Matches() runs the book list, then the author, loan and borrower groups
 * in that order, folding each result into a three-state outcome and leaving as soon as it turns
 * false. The configuration is held by reference and the author collection by pointer, so both must
 * outlive the matcher.
 */
#include "search/TBookMatcher.h"

#include "core/TConfiguration.h"
#include "data/TAuthor.h"
#include "data/TAuthorCollection.h"
#include "data/TBook.h"
#include "data/TBorrower.h"
#include "data/TLoan.h"

namespace {

using F = TSearchField;

// Maps a field's search kind onto the way its value is prepared; any kind not listed, text
// included, is compared as text.
TPreparedMatch::Kind matchKind(TSearchKind kind)
{
    switch (kind) {
    case TSearchKind::Integer: return TPreparedMatch::Kind::Integer;
    case TSearchKind::Decimal: return TPreparedMatch::Kind::Decimal;
    case TSearchKind::Date: return TPreparedMatch::Kind::Date;
    case TSearchKind::Rating: return TPreparedMatch::Kind::Rating;
    default: return TPreparedMatch::Kind::Text;
    }
}

// The book column a book criterion reads; Count for those computed apart.
BookColumn bookColumn(F field)
{
    // The author, flags, picture, reservation and links fields, and every author, loan and
    // borrower field, are not listed and fall to Count.
    switch (field) {
    case F::Title: return BookColumn::Title;
    case F::OriginalTitle: return BookColumn::OriginalTitle;
    case F::Collection: return BookColumn::Collection;
    case F::Rating: return BookColumn::Rating;
    case F::Category: return BookColumn::Category;
    case F::Publisher: return BookColumn::Publisher;
    case F::PublishedPlace: return BookColumn::PublishedPlace;
    case F::Code: return BookColumn::Code;
    case F::Format: return BookColumn::Format;
    case F::Number: return BookColumn::Number;
    case F::Size: return BookColumn::Size;
    case F::PublishedYear: return BookColumn::PublishedYear;
    case F::PagesNb: return BookColumn::PagesNb;
    case F::AcquisitionDate: return BookColumn::AcquisitionDate;
    case F::Cost: return BookColumn::Cost;
    case F::Currency: return BookColumn::Currency;
    case F::Quote: return BookColumn::Quote;
    case F::QuoteCurrency: return BookColumn::QuoteCurrency;
    case F::Location: return BookColumn::Location;
    case F::Cycle: return BookColumn::Cycle;
    case F::Volume: return BookColumn::Volume;
    case F::Comments: return BookColumn::Comments;
    case F::Dimensions: return BookColumn::Dimensions;
    case F::Weight: return BookColumn::Weight;
    case F::Summary: return BookColumn::Summary;
    case F::Keywords: return BookColumn::Keywords;
    case F::ReservationName: return BookColumn::ReservationName;
    case F::ReservationDate: return BookColumn::ReservationDate;
    default: return BookColumn::Count;
    }
}

// The value of an author field, as a view into the author record; a field outside the author group
// gives an empty view. loanValue and borrowerValue below follow the same pattern for their
// records.
QStringView authorValue(const TAuthor &author, F field)
{
    switch (field) {
    case F::BirthPlace: return author.View(AuthorColumn::BirthPlace);
    case F::BirthDate: return author.View(AuthorColumn::BirthDate);
    case F::DeathPlace: return author.View(AuthorColumn::DeathPlace);
    case F::DeathDate: return author.View(AuthorColumn::DeathDate);
    case F::Nationality: return author.View(AuthorColumn::Nationality);
    case F::Period: return author.View(AuthorColumn::Period);
    case F::AuthorComments: return author.View(AuthorColumn::Comments);
    default: return {};
    }
}

QStringView loanValue(const TLoan &loan, F field)
{
    switch (field) {
    case F::LoanBorrower: return loan.View(LoanColumn::BorrowerName);
    case F::LoanDate: return loan.View(LoanColumn::LoanDate);
    case F::DueDate: return loan.View(LoanColumn::DueDate);
    case F::ReturnedDate: return loan.View(LoanColumn::ReturnedDate);
    case F::LoanComments: return loan.View(LoanColumn::Comments);
    default: return {};
    }
}

QStringView borrowerValue(const TBorrower &borrower, F field)
{
    switch (field) {
    case F::Address: return borrower.View(BorrowerColumn::Address);
    case F::PostalCode: return borrower.View(BorrowerColumn::PostalCode);
    case F::City: return borrower.View(BorrowerColumn::City);
    case F::Phone: return borrower.View(BorrowerColumn::Phone);
    case F::Email: return borrower.View(BorrowerColumn::Email);
    case F::BorrowerCode: return borrower.View(BorrowerColumn::Code);
    case F::BorrowerComments: return borrower.View(BorrowerColumn::Comments);
    default: return {};
    }
}

} // namespace

// The four group-head criteria are read first because the loop below needs m_reservationOn and
// m_authorHead to decide which sub-criteria to keep.
TBookMatcher::TBookMatcher(const TSearchCriteria &criteria, const TConfiguration &config,
                           const TAuthorCollection *authors, QChar decimalSeparator)
    : m_config(config)
    , m_authors(authors)
{
    // Reservation criteria exist only when both loans and reservations are enabled.
    const bool reservations = config.ModePret && config.Reservation;
    const TSearchCriterion &reserved = criteria[F::Reserved];
    m_reservationOn = reserved.checked;
    const TSearchCriterion &author = criteria[F::AuthorPresent];
    // The author head counts only in author mode; when it is off, no author sub-criterion is kept
    // and Matches never looks an author up.
    m_authorHead = author.ticked && config.ModeAuteur;
    m_authorHeadChecked = author.checked;
    const TSearchCriterion &loan = criteria[F::LoanPresent];
    m_loanHead = loan.ticked;
    m_loanHeadChecked = loan.checked;
    const TSearchCriterion &borrower = criteria[F::BorrowerPresent];
    m_borrowerHead = borrower.ticked;
    m_borrowerHeadChecked = borrower.checked;

    // The three presence heads are skipped here because they were read above and are tested as
    // presence, not as values.
    for (int f = 0; f < SearchFieldCount; ++f) {
        const F field = F(f);
        const TSearchCriterion &c = criteria[field];
        if (!c.ticked || field == F::AuthorPresent || field == F::LoanPresent || field == F::BorrowerPresent)
            continue;
        const TSearchFieldInfo &info = searchFieldInfo(field);
        const BookColumn column = bookColumn(field);
        // A column of -1 marks a field with no book column, which Matches then handles by field
        // instead of by reading Values.
        Test test{field, TPreparedMatch(matchKind(info.kind), c.value, c.symbol, decimalSeparator, config.RatingType),
                  c.checked, column == BookColumn::Count ? -1 : toIndex(column)};
        // A flag without a label is hidden wherever flags are shown: its
        // criterion cannot be seen, and filters nothing.
        if (field >= F::Flag1 && field <= F::Flag4 && searchFieldCaption(field, config).isEmpty())
            continue;
        // Routes each test by its group head. The Reserved head itself is kept whenever
        // reservations are on, and its sub-criteria only while its value box is checked. With loan
        // mode off, a ticked loan criterion is dropped here and never narrows the search.
        switch (searchGroupHead(field)) {
        case F::Reserved:
            // The reservation page is there only while reservations are.
            if (reservations && (field == F::Reserved || m_reservationOn))
                m_book.push_back(std::move(test));
            break;
        case F::AuthorPresent:
            if (m_authorHead)
                m_author.push_back(std::move(test));
            break;
        case F::LoanPresent:
            if (config.ModePret)
                m_loan.push_back(std::move(test));
            break;
        case F::BorrowerPresent:
            if (config.ModeEmprunteur)
                m_borrower.push_back(std::move(test));
            break;
        default: m_book.push_back(std::move(test)); break;
        }
    }
    // Cleared after the loop so that a ticked loan or borrower head is ignored when its mode is
    // off, like the sub-criteria dropped above.
    if (!config.ModePret)
        m_loanHead = false;
    if (!config.ModeEmprunteur)
        m_borrowerHead = false;
}

bool TBookMatcher::Matches(const TBook &book) const
{
    // Starting at NotTested means a book with no tested criterion at all is rejected, since only
    // True passes at the end.
    Outcome outcome = NotTested;
    for (const Test &t : m_book) {
        bool result = false;
        // A column test fails fast; on success the outcome can only become True, because any
        // earlier False has already returned.
        if (t.column >= 0) {
            if (!t.match(book.Values.value(t.column)))
                return false;
            outcome = True;
            continue;
        }
        switch (t.field) {
        // Matched against the text of all the book's authors, not against an author record.
        case F::Author: result = t.match(book.AllAuthorsText()); break;
        case F::Flag1:
        case F::Flag2:
        case F::Flag3:
        // Flag1..Flag4 map to flag numbers 1..4, so Flag3 reads book.Flag(3); the value box says
        // whether the flag must be set.
        case F::Flag4: result = book.Flag(int(t.field) - int(F::Flag1) + 1) == t.checked; break;
        case F::Picture: result = (book.Pictures.count() > 0) == t.checked; break;
        case F::Reserved: result = book.Reserved() == t.checked; break;
        // The links are joined into one text so that a single match runs over all of them; the
        // buffer is a mutable member rebuilt for each book.
        case F::Links:
            m_links.clear();
            for (int i = 0; i < book.Links.count(); ++i) {
                m_links += book.Links.view(i);
                m_links += u"\r\n";
            }
            result = t.match(m_links);
            break;
        // Any other field leaves result false, which rejects the book.
        default: break;
        }
        note(outcome, result);
        if (outcome == False)
            return false;
    }

    if (m_authorHead) {
        // The author is looked up by the book's author text, and its presence must equal the
        // head's value box. With no collection nobody is found, so a head asking for presence
        // rejects every book.
        const TAuthor *author = m_authors ? m_authors->FindByFormattedName(book.AuthorsText(), false) : nullptr;
        note(outcome, (author != nullptr) == m_authorHeadChecked);
        // Sub-criteria run only against a found author; with none, they are skipped and neither
        // select nor reject.
        if (author) {
            for (const Test &t : m_author) {
                if (t.field == F::AuthorPicture)
                    note(outcome, (author->Pictures.count() > 0) == t.checked);
                else
                    note(outcome, t.match(authorValue(*author, t.field)));
            }
        }
        if (outcome == False)
            return false;
    }

    // Fetched once and reused by the borrower group, which reaches the borrower through this loan.
    const TLoan *loan = book.currentLoan();
    if (m_config.ModePret) {
        // Loan sub-criteria need no ticked head: they run whenever a current loan exists.
        if (m_loanHead)
            note(outcome, (loan != nullptr) == m_loanHeadChecked);
        if (loan) {
            for (const Test &t : m_loan) {
                if (t.field == F::Overdue)
                    note(outcome, loan->IsOverdueLoan() == t.checked);
                else
                    note(outcome, t.match(loanValue(*loan, t.field)));
            }
        }
        if (outcome == False)
            return false;
    }

    // A book without a current loan skips the borrower group entirely.
    if (m_config.ModeEmprunteur && loan) {
        const TBorrower *borrower = loan->Borrower();
        if (m_borrowerHead)
            note(outcome, (borrower != nullptr) == m_borrowerHeadChecked);
        if (borrower) {
            for (const Test &t : m_borrower)
                note(outcome, t.match(borrowerValue(*borrower, t.field)));
        }
    }
    // For example, one true text test and one false flag test give False, while one true test with
    // every group untested gives True.
    return outcome == True;
}
