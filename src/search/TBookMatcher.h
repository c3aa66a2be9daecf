#pragma once

#include "search/TSearchCriteria.h"

#include <QString>

#include <vector>

class TAuthorCollection;
class TBook;
class TConfiguration;

// Tests books against the ticked criteria of an advanced search. Each ticked
// criterion is made ready once (its operator read, its text lowered, its
// number or date read), so that a book costs one look at each tested value.
//
// A book is selected when no tested criterion is false and at least one is
// true. The groups:
//   - reservation (ModePret and Reservation): its sub-criteria are tested
//     only while the value box of "Réservation du livre en cours" is ticked;
//   - author (ModeAuteur): the author is looked up (through the authors'
//     name index) only when "Auteur présent dans la base" is ticked, and its
//     sub-criteria are tested only when one was found;
//   - loan (ModePret): the sub-criteria are tested whenever the book has a
//     current loan;
//   - borrower (ModeEmprunteur): only for a book with a current loan; the
//     sub-criteria only when that loan has a borrower record.
// A flag whose label is empty is hidden, and its criterion never tested.
// A criterion that is not tested neither selects nor rejects the book.
class TBookMatcher
{
public:
    // authors may be null (no author is ever found).
    TBookMatcher(const TSearchCriteria &criteria, const TConfiguration &config, const TAuthorCollection *authors,
                 QChar decimalSeparator);

    bool Matches(const TBook &book) const;

private:
    struct Test
    {
        TSearchField field;
        TPreparedMatch match;
        bool checked; // the value box, for yes/no and presence
        int column;   // the book column read (BookColumn), or -1
    };
    enum Outcome { NotTested, True, False };
    static void note(Outcome &outcome, bool result)
    {
        if (!result)
            outcome = False;
        else if (outcome == NotTested)
            outcome = True;
    }

    const TConfiguration &m_config;
    const TAuthorCollection *m_authors;
    std::vector<Test> m_book;        // book fields and the reservation group
    std::vector<Test> m_author;      // author sub-criteria
    std::vector<Test> m_loan;        // loan sub-criteria
    std::vector<Test> m_borrower;    // borrower sub-criteria
    bool m_reservationOn = false;    // the value box of "Réservation du livre en cours"
    bool m_authorHead = false, m_authorHeadChecked = false;
    bool m_loanHead = false, m_loanHeadChecked = false;
    bool m_borrowerHead = false, m_borrowerHeadChecked = false;
    mutable QString m_links;         // the links of a book, each followed by CR LF
};
