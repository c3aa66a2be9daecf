#pragma once

#include "search/TSearchMatch.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class TConfiguration;
class TUserInteraction;

// The operators an operator box offers.
enum class TItemsScheme : quint8 { isCustom, isAlpha, isNumeric, isAlphaNumeric, isAlphaMemo };

// The symbols of a scheme, in list order, and the one a reset selects.
QStringList schemeSymbols(TItemsScheme scheme);
QString schemeResetSymbol(TItemsScheme scheme);
// The description of each symbol of the scheme ("est égal à"...).
QStringList schemeDescriptions(TItemsScheme scheme);

// How a criterion compares. YesNo: the record's flag equals the value box;
// Presence: the thing exists exactly when the value box is ticked.
enum class TSearchKind : quint8 { Text, Integer, Decimal, Date, Rating, YesNo, Presence };

// Where a criterion sits in the search dialog.
enum class TSearchPage : quint8 { General1, General2, Details, Reservation, Author, Loan, Borrower };

// Every criterion of the advanced search, tab by tab and page by page, in the
// order of the dialog.
enum class TSearchField : quint8 {
    // Book, "Général (1/2)"
    Author, Title, OriginalTitle, Collection, Rating, Category, Publisher, PublishedPlace, Code, Format, Number,
    Size, PublishedYear,
    // Book, "Général (2/2)"
    PagesNb, AcquisitionDate, Cost, Currency, Quote, QuoteCurrency, Location, Cycle, Volume, Flag1, Flag2, Flag3,
    Flag4, Picture,
    // Book, "Détails"
    Comments, Links, Dimensions, Weight, Summary, Keywords,
    // Book, "Réservation"
    Reserved, ReservationName, ReservationDate,
    // "Auteur": the author of the book found in the author base
    AuthorPresent, BirthPlace, BirthDate, DeathPlace, DeathDate, Nationality, Period, AuthorComments,
    AuthorPicture,
    // "Prêt": the current loan of the book
    LoanPresent, LoanBorrower, LoanDate, DueDate, ReturnedDate, Overdue, LoanComments,
    // "Emprunteur": the borrower of that loan
    BorrowerPresent, Address, PostalCode, City, Phone, Email, BorrowerCode, BorrowerComments,
    Count
};
constexpr int SearchFieldCount = int(TSearchField::Count);

struct TSearchFieldInfo
{
    const char *key;       // stable name, for saved searches
    const char *caption;   // the dialog's label (UTF-8); empty: from the settings
    TSearchPage page;
    TSearchKind kind;
    TItemsScheme scheme;   // isCustom for the check-box criteria
    bool dropDown;         // the value is chosen among the values in use
};

const TSearchFieldInfo &searchFieldInfo(TSearchField field);
// The caption shown, with the custom field labels and the flag labels of the
// settings.
QString searchFieldCaption(TSearchField field, const TConfiguration &config);
// The presence criterion heading the group of a field (Reserved,
// AuthorPresent, LoanPresent, BorrowerPresent), or the field itself for a
// head; Count for fields outside any group.
TSearchField searchGroupHead(TSearchField field);
bool isSearchGroupHead(TSearchField field);
// The field of a stable key; Count when unknown.
TSearchField searchFieldOfKey(QStringView key);

// One criterion as the dialog holds it.
struct TSearchCriterion
{
    bool ticked = false;   // tested during the search
    QString symbol;        // the operator, for criteria with an operator box
    QString value;         // the typed or chosen text
    bool checked = false;  // the value box of yes/no and presence criteria

    bool operator==(const TSearchCriterion &) const = default;
};

// The criteria of one search.
class TSearchCriteria
{
public:
    TSearchCriteria();

    TSearchCriterion &operator[](TSearchField field) { return m_items[size_t(field)]; }
    const TSearchCriterion &operator[](TSearchField field) const { return m_items[size_t(field)]; }

    // Values emptied, boxes cleared, operators back to their scheme's.
    // ratingType: the "Note" scheme follows it (isNumeric with the list of
    // words, isAlphaNumeric otherwise).
    void Reset(int ratingType = 0);
    static TItemsScheme ratingScheme(int ratingType);
    // The scheme of a field under the rating type.
    static TItemsScheme scheme(TSearchField field, int ratingType);

    bool anyTicked() const;
    // The sub-criteria of a group are enabled in the dialog exactly while the
    // head is ticked and its value box is ticked.
    bool groupEnabled(TSearchField head) const;

    // The check of the ticked date criteria before a search: an invalid one is
    // told (information) and dropped: its value becomes the empty-field text
    // and it is no longer ticked. Returns how many were dropped.
    int CheckDates(const TConfiguration &config, TUserInteraction &ui);

    bool operator==(const TSearchCriteria &) const = default;

private:
    std::array<TSearchCriterion, SearchFieldCount> m_items;
};
