#pragma once

#include "search/TFoldedTexts.h"

#include <QList>
#include <QString>

#include <array>
#include <string>
#include <vector>

class TConfiguration;
class TGridRow;

// A book flag box of the quick filter: grayed (not used), checked (only
// books with the flag set) or unchecked (only books with it clear).
enum class TFlagFilter { Ignored, Set, Clear };

// The quick filter of the main lists: sets the Visible flag of every book,
// author, loan and borrower from the text typed, the four flag boxes and the
// two loan buttons, with the search settings of the configuration
// (FiltreAuteur, FiltreTitre, FiltreCommentaire, KeywordFilter, AllFilter,
// FilterLogicalOperator; ModeAuteur, ModePret, ModeEmprunteur say which lists
// are in use). The books of the current author and the search results are not
// filtered; the loans of the current borrower only go through the loan
// buttons.
//
// Speed: the searched texts of each list are folded once (TFoldedTexts) and
// only searched per keystroke. When the new text can only hide rows that the
// last one showed (a word made longer, a word added with AND) and nothing else
// changed, only the rows still visible are tested.
class TQuickFilter
{
public:
    explicit TQuickFilter(const TConfiguration &config);

    // The filter text as typed; empty for none (the placeholder of the box
    // is not a filter).
    QString Text;
    std::array<TFlagFilter, 4> Flags{TFlagFilter::Ignored, TFlagFilter::Ignored, TFlagFilter::Ignored,
                                     TFlagFilter::Ignored};
    // btnFilterOldLoan down: returned loans are shown.
    bool ShowReturnedLoans = false;
    // btnFilterCurrentLoan down: current loans that are not overdue are hidden.
    bool HideCurrentLoans = false;

    // The lists the filter sets; a null list is left alone.
    struct Lists
    {
        QList<TGridRow *> *books = nullptr;
        QList<TGridRow *> *authors = nullptr;
        QList<TGridRow *> *loans = nullptr;
        QList<TGridRow *> *borrowers = nullptr;
        // The loans of the current borrower (copies).
        QList<TGridRow *> *borrowerLoans = nullptr;
    };
    enum ListIndex { BooksList, AuthorsList, LoansList, BorrowersList, BorrowerLoansList, ListCount };
    struct Outcome
    {
        // The lists recomputed, and among them those where a row changed.
        std::array<bool, ListCount> recomputed{};
        std::array<bool, ListCount> changed{};
        // A real filter text hides every book, author, loan and borrower of
        // the lists in use: the box turns light red.
        bool nothingLeft = false;
        // The rows each recomputed list leaves visible, in its order (what
        // TGrid::SetShownRows takes, so that its layout need not read every
        // row again).
        std::array<QList<TGridRow *>, ListCount> shownRows;
    };

    // Recomputes Visible in the lists in use (loansOnly: the two loan lists
    // only).
    Outcome ApplyQuickFilter(const Lists &lists, bool loansOnly = false);

    // Folds the searched texts of the lists in use that are not folded yet
    // (after loading), so that the first keystroke only searches.
    void Prepare(const Lists &lists);

    // The box holds a real filter text.
    bool HasText() const { return !Text.isEmpty(); }

    // The words of filter against one text (both folded): AND needs every
    // word, OR one; a filter without words matches with AND only.
    static bool MatchWords(const QString &filter, const QString &text, bool andOperator);

    // Memory held by the folded texts of the four lists.
    qsizetype FoldedBytes() const;
    // Drops the folded texts (they are made again when needed).
    void clearFolded();

private:
    // What decided the text test of a list at its last pass.
    struct TextPass
    {
        bool valid = false;
        int mode = 0; // 0 everything passes, 1 words, 2 "+i", 3 "-i"
        std::vector<std::string> words;
        bool andOperator = true;
        unsigned settings = 0;
        unsigned others = 0; // flags, loan buttons
    };
    // What one pass over a list did: whether a row changed, and the rows it
    // left shown.
    struct ListPass
    {
        bool changed = false;
        QList<TGridRow *> shown;
    };
    struct Pass;
    ListPass filterList(QList<TGridRow *> &rows, TFoldedTexts &folded, TextPass &last, int kind, bool textTest);
    static bool narrows(const TextPass &before, const TextPass &now);

    const TConfiguration &m_config;
    TFoldedTexts m_books;
    TFoldedTexts m_authors;
    TFoldedTexts m_loans;
    TFoldedTexts m_borrowers;
    std::array<TextPass, ListCount> m_last;
};
