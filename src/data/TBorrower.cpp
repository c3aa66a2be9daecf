/*
 * Defines the borrower column table and the behaviour of one borrower row. That behaviour covers
 * setting texts within length limits, keeping the formatted full name in step with the last and
 * first names, copying and merging rows, and choosing the alert colour from the loans. Name
 * changes go through SetText, which tells the owning collection before the names change so that
 * its name index is rebuilt on the next lookup.
 */
#include "TBorrower.h"

#include "core/TConfiguration.h"
#include "core/TNames.h"
#include "data/TBorrowerCollection.h"
#include "data/TLoan.h"
#include "data/TLoanCollection.h"

#include <QCoreApplication>

// Indexed by BorrowerColumn, so the entries must stay in the enum's order. FullName is derived: it
// is written only by refreshFullName, which sets the value directly instead of going through
// SetText.
const TRecordColumnInfo BorrowerColumns[BorrowerColumnCount] = {
    {"FullName", QT_TRANSLATE_NOOP("TBorrower", "Emprunteur"), ckText, 0, false},
    {"LastName", QT_TRANSLATE_NOOP("TBorrower", "Nom de l'emprunteur"), ckText, 50, true},
    {"FirstName", QT_TRANSLATE_NOOP("TBorrower", "Prénom de l'emprunteur"), ckText, 50, true},
    {"Address", QT_TRANSLATE_NOOP("TBorrower", "Adresse"), ckText, 255, true},
    {"PostalCode", QT_TRANSLATE_NOOP("TBorrower", "Code postal"), ckInteger, 50, true},
    {"City", QT_TRANSLATE_NOOP("TBorrower", "Ville"), ckText, 100, true},
    {"Phone", QT_TRANSLATE_NOOP("TBorrower", "Téléphone"), ckText, 20, true},
    {"Email", QT_TRANSLATE_NOOP("TBorrower", "Email"), ckText, 50, true},
    {"Comments", QT_TRANSLATE_NOOP("TBorrower", "Commentaire"), ckText, 0, true},
    {"Code", QT_TRANSLATE_NOOP("TBorrower", "Code"), ckText, 50, true},
};

TBorrower::TBorrower(const TConfiguration *config)
    : TRecord(config)
{}

TBorrower::~TBorrower() = default;


QString TBorrower::heading(int column)
{
    // The heading is stored untranslated, marked with QT_TRANSLATE_NOOP under the same "TBorrower"
    // context, and translated only here.
    return QCoreApplication::translate("TBorrower", columnInfo(column).heading);
}

void TBorrower::SetText(BorrowerColumn column, const QString &text)
{
    const TRecordColumnInfo &info = columnInfo(toIndex(column));
    // Writes to columns that may not be set are dropped without notice.
    if (!info.settable)
        return;
    QStringView value(text);
    // A positive maxLength caps the text, while 0 means no limit. For example, a 60-character last
    // name with a limit of 50 keeps its first 50 characters.
    if (info.maxLength > 0 && value.size() > info.maxLength)
        value.truncate(info.maxLength);
    if (column == BorrowerColumn::LastName || column == BorrowerColumn::FirstName) {
        // An unchanged name returns early, so the collection's index is not marked dirty and
        // FullName is not reformatted for nothing.
        if (Values.value(toIndex(column)) == value)
            return;
        // The owner is told before the value changes, which only marks its name index for a full
        // rebuild.
        if (m_owner)
            m_owner->nameChanging(this);
        Values.set(toIndex(column), value);
        refreshFullName();
        return;
    }
    Values.set(toIndex(column), value);
}

void TBorrower::refreshFullName()
{
    Values.set(toIndex(BorrowerColumn::FullName), formatName(Config(), LastName(), FirstName(), QString(), false));
}

void TBorrower::RefreshDerived()
{
    if (m_owner)
        m_owner->nameChanging(this);
    refreshFullName();
}

bool TBorrower::HasOpenLoan(const TLoanCollection &loans) const
{
    for (int i = 0; i < loans.count(); ++i) {
        const TLoan *loan = loans.at(i);
        if (loan->LinkedRow == this && loan->IsOpen())
            return true;
    }
    return false;
}

bool TBorrower::HasOverdueLoan(const TLoanCollection &loans) const
{
    for (int i = 0; i < loans.count(); ++i) {
        const TLoan *loan = loans.at(i);
        if (loan->LinkedRow == this && loan->IsOverdue())
            return true;
    }
    return false;
}

// Copies every settable text and both styles. Names go through SetText, so the copy's FullName and
// its owner's index follow.
void TBorrower::AssignFrom(const TBorrower &source)
{
    if (&source == this)
        return;
    // Starts at 1 to skip the derived FullName.
    for (int c = 1; c < BorrowerColumnCount; ++c)
        SetText(BorrowerColumn(c), source.Text(BorrowerColumn(c)));
    Style = source.Style;
    AlertStyle = source.AlertStyle;
}

void TBorrower::IntersectWith(const TBorrower &other)
{
    if (&other == this)
        return;
    for (int c = 1; c < BorrowerColumnCount; ++c) {
        // Each differing column becomes TMultipleValues. After intersecting a working copy with
        // each selected borrower in turn, only the values they all share remain.
        if (View(BorrowerColumn(c)) != other.View(BorrowerColumn(c)))
            SetText(BorrowerColumn(c), TMultipleValues);
    }
    if (Style != other.Style)
        StyleDiffers = true;
}

void TBorrower::UpdateAlertStyle(bool hasOpenLoan, bool hasOverdueLoan)
{
    // Cleared first, so each early return leaves the borrower without an alert colour.
    AlertStyle.Color = TColors::None;
    const TConfiguration &config = Config();
    if (!config.ModePret || !config.CouleursLivres || !config.BorrowerLoanColor || !hasOpenLoan)
        return;
    AlertStyle = hasOverdueLoan ? config.BookOverdue : config.BookLoaned;
}

void TBorrower::UpdateAlertStyle(const TLoanCollection &loans)
{
    bool open = false;
    bool overdue = false;
    // The walk stops at the first open overdue loan. An open loan that is not overdue keeps open
    // true and lets the search go on.
    for (int i = 0; i < loans.count() && !overdue; ++i) {
        const TLoan *loan = loans.at(i);
        if (loan->LinkedRow != this || !loan->IsOpen())
            continue;
        open = true;
        overdue = loan->IsOverdue();
    }
    UpdateAlertStyle(open, overdue);
}
