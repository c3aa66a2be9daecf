/*
 * Describes the advanced search's criteria and holds the values of one search. A constant table
 * gives each TSearchField its stable key, caption, dialog page, comparison kind, operator scheme
 * and drop-down flag. The scheme decides which operator symbols and descriptions an operator box
 * offers and which one a reset selects. Free functions resolve captions against the settings, find
 * a field's group head and map saved keys back to fields. TSearchCriteria stores one
 * TSearchCriterion per field, resets them to their scheme's default operator, and before a search
 * CheckDates unticks the ticked date criteria whose text does not read as a date.
 */
#include "search/TSearchCriteria.h"

#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TUserInteraction.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

using P = TSearchPage;
using K = TSearchKind;
using S = TItemsScheme;

// Indexed by TSearchField, so the entries must stay in the enum's order, one per field. Captions
// are only marked for translation here and are translated in searchFieldCaption under the same
// "TSearchCriteria" context; an empty caption is replaced there by a label from the settings.
constexpr TSearchFieldInfo Fields[SearchFieldCount] = {
    {"Author", QT_TRANSLATE_NOOP("TSearchCriteria", "Auteur"), P::General1, K::Text, S::isAlphaMemo, true},
    {"Title", QT_TRANSLATE_NOOP("TSearchCriteria", "Titre"), P::General1, K::Text, S::isAlpha, false},
    {"OriginalTitle", QT_TRANSLATE_NOOP("TSearchCriteria", "Titre original"), P::General1, K::Text, S::isAlpha, false},
    {"Collection", QT_TRANSLATE_NOOP("TSearchCriteria", "Collection"), P::General1, K::Text, S::isAlpha, true},
    {"Rating", QT_TRANSLATE_NOOP("TSearchCriteria", "Note"), P::General1, K::Rating, S::isNumeric, true},
    {"Category", QT_TRANSLATE_NOOP("TSearchCriteria", "Genre"), P::General1, K::Text, S::isAlpha, true},
    {"Publisher", QT_TRANSLATE_NOOP("TSearchCriteria", "Maison d'édition"), P::General1, K::Text, S::isAlpha, true},
    {"PublishedPlace", "", P::General1, K::Text, S::isAlpha, true},
    {"Code", QT_TRANSLATE_NOOP("TSearchCriteria", "Code"), P::General1, K::Integer, S::isAlphaNumeric, false},
    {"Format", QT_TRANSLATE_NOOP("TSearchCriteria", "Format"), P::General1, K::Text, S::isAlpha, true},
    {"Number", QT_TRANSLATE_NOOP("TSearchCriteria", "Numéro"), P::General1, K::Integer, S::isAlphaNumeric, false},
    {"Size", QT_TRANSLATE_NOOP("TSearchCriteria", "Taille"), P::General1, K::Text, S::isAlpha, true},
    {"PublishedYear", QT_TRANSLATE_NOOP("TSearchCriteria", "Année de parution"), P::General1, K::Integer, S::isNumeric, false},

    {"PagesNb", QT_TRANSLATE_NOOP("TSearchCriteria", "Pages"), P::General2, K::Integer, S::isNumeric, false},
    {"AcquisitionDate", QT_TRANSLATE_NOOP("TSearchCriteria", "Date d'achat"), P::General2, K::Date, S::isNumeric, false},
    {"Cost", QT_TRANSLATE_NOOP("TSearchCriteria", "Prix"), P::General2, K::Decimal, S::isNumeric, false},
    {"Currency", QT_TRANSLATE_NOOP("TSearchCriteria", "Monnaie du prix"), P::General2, K::Text, S::isAlpha, true},
    {"Quote", QT_TRANSLATE_NOOP("TSearchCriteria", "Cote"), P::General2, K::Decimal, S::isNumeric, false},
    {"QuoteCurrency", QT_TRANSLATE_NOOP("TSearchCriteria", "Monnaie de la cote"), P::General2, K::Text, S::isAlpha, true},
    {"Location", QT_TRANSLATE_NOOP("TSearchCriteria", "Localisation"), P::General2, K::Text, S::isAlpha, true},
    {"Cycle", QT_TRANSLATE_NOOP("TSearchCriteria", "Cycle"), P::General2, K::Text, S::isAlpha, true},
    {"Volume", QT_TRANSLATE_NOOP("TSearchCriteria", "Tome"), P::General2, K::Text, S::isAlphaNumeric, false},
    {"Flag1", "", P::General2, K::YesNo, S::isCustom, false},
    {"Flag2", "", P::General2, K::YesNo, S::isCustom, false},
    {"Flag3", "", P::General2, K::YesNo, S::isCustom, false},
    {"Flag4", "", P::General2, K::YesNo, S::isCustom, false},
    {"Picture", QT_TRANSLATE_NOOP("TSearchCriteria", "Image"), P::General2, K::Presence, S::isCustom, false},

    {"Comments", QT_TRANSLATE_NOOP("TSearchCriteria", "Commentaire"), P::Details, K::Text, S::isAlphaMemo, false},
    {"Links", QT_TRANSLATE_NOOP("TSearchCriteria", "Liens"), P::Details, K::Text, S::isAlpha, false},
    {"Dimensions", QT_TRANSLATE_NOOP("TSearchCriteria", "Dimensions"), P::Details, K::Text, S::isAlphaNumeric, false},
    {"Weight", QT_TRANSLATE_NOOP("TSearchCriteria", "Poids"), P::Details, K::Integer, S::isNumeric, false},
    {"Summary", QT_TRANSLATE_NOOP("TSearchCriteria", "Résumé"), P::Details, K::Text, S::isAlphaMemo, false},
    {"Keywords", QT_TRANSLATE_NOOP("TSearchCriteria", "Mots clés"), P::Details, K::Text, S::isAlphaMemo, false},

    {"Reserved", QT_TRANSLATE_NOOP("TSearchCriteria", "Réservation du livre en cours"), P::Reservation, K::YesNo, S::isCustom, false},
    {"ReservationName", QT_TRANSLATE_NOOP("TSearchCriteria", "Emprunteur"), P::Reservation, K::Text, S::isAlpha, true},
    {"ReservationDate", QT_TRANSLATE_NOOP("TSearchCriteria", "Date de réservation"), P::Reservation, K::Date, S::isNumeric, false},

    {"AuthorPresent", QT_TRANSLATE_NOOP("TSearchCriteria", "Auteur présent dans la base"), P::Author, K::Presence, S::isCustom, false},
    {"BirthPlace", QT_TRANSLATE_NOOP("TSearchCriteria", "Lieu de naissance"), P::Author, K::Text, S::isAlpha, false},
    {"BirthDate", QT_TRANSLATE_NOOP("TSearchCriteria", "Date de naissance"), P::Author, K::Date, S::isNumeric, false},
    {"DeathPlace", QT_TRANSLATE_NOOP("TSearchCriteria", "Lieu de décès"), P::Author, K::Text, S::isAlpha, false},
    {"DeathDate", QT_TRANSLATE_NOOP("TSearchCriteria", "Date de décès"), P::Author, K::Date, S::isNumeric, false},
    {"Nationality", QT_TRANSLATE_NOOP("TSearchCriteria", "Nationalité"), P::Author, K::Text, S::isAlpha, true},
    {"Period", "", P::Author, K::Text, S::isAlpha, true},
    {"AuthorComments", QT_TRANSLATE_NOOP("TSearchCriteria", "Commentaire"), P::Author, K::Text, S::isAlphaMemo, false},
    {"AuthorPicture", QT_TRANSLATE_NOOP("TSearchCriteria", "Image"), P::Author, K::Presence, S::isCustom, false},

    {"LoanPresent", QT_TRANSLATE_NOOP("TSearchCriteria", "Prêt du livre en cours"), P::Loan, K::Presence, S::isCustom, false},
    {"LoanBorrower", QT_TRANSLATE_NOOP("TSearchCriteria", "Emprunteur"), P::Loan, K::Text, S::isAlpha, true},
    {"LoanDate", QT_TRANSLATE_NOOP("TSearchCriteria", "Date du prêt"), P::Loan, K::Date, S::isNumeric, false},
    {"DueDate", QT_TRANSLATE_NOOP("TSearchCriteria", "Date due"), P::Loan, K::Date, S::isNumeric, false},
    {"ReturnedDate", QT_TRANSLATE_NOOP("TSearchCriteria", "Date de retour"), P::Loan, K::Date, S::isNumeric, false},
    {"Overdue", QT_TRANSLATE_NOOP("TSearchCriteria", "Hors délai"), P::Loan, K::YesNo, S::isCustom, false},
    {"LoanComments", QT_TRANSLATE_NOOP("TSearchCriteria", "Commentaire"), P::Loan, K::Text, S::isAlphaMemo, false},

    {"BorrowerPresent", QT_TRANSLATE_NOOP("TSearchCriteria", "Emprunteur présent dans la base"), P::Borrower, K::Presence, S::isCustom, false},
    {"Address", QT_TRANSLATE_NOOP("TSearchCriteria", "Adresse"), P::Borrower, K::Text, S::isAlpha, false},
    {"PostalCode", QT_TRANSLATE_NOOP("TSearchCriteria", "Code postal"), P::Borrower, K::Text, S::isAlphaNumeric, false},
    {"City", QT_TRANSLATE_NOOP("TSearchCriteria", "Ville"), P::Borrower, K::Text, S::isAlpha, true},
    {"Phone", QT_TRANSLATE_NOOP("TSearchCriteria", "Téléphone"), P::Borrower, K::Text, S::isAlpha, false},
    {"Email", QT_TRANSLATE_NOOP("TSearchCriteria", "Email"), P::Borrower, K::Text, S::isAlpha, false},
    {"BorrowerCode", QT_TRANSLATE_NOOP("TSearchCriteria", "Code"), P::Borrower, K::Text, S::isAlpha, false},
    {"BorrowerComments", QT_TRANSLATE_NOOP("TSearchCriteria", "Commentaire"), P::Borrower, K::Text, S::isAlphaMemo, false},
};

// Each array is the list order of an operator box; schemeSymbols and schemeDescriptions both
// follow it, so entry i of one matches entry i of the other.
constexpr TSearchOperator AlphaOps[] = {TSearchOperator::Equal, TSearchOperator::Different,
                                        TSearchOperator::Contains, TSearchOperator::NotContains,
                                        TSearchOperator::BeginsWith, TSearchOperator::EndsWith};
// Numeric criteria get the six order and equality operators but none of the contains family.
constexpr TSearchOperator NumericOps[] = {TSearchOperator::Less, TSearchOperator::LessEqual,
                                          TSearchOperator::Equal, TSearchOperator::Different,
                                          TSearchOperator::GreaterEqual, TSearchOperator::Greater};
// The alphanumeric scheme joins both families: the order operators and the text operators.
constexpr TSearchOperator AlphaNumericOps[] = {
    TSearchOperator::Less, TSearchOperator::LessEqual, TSearchOperator::Equal, TSearchOperator::Different,
    TSearchOperator::Contains, TSearchOperator::NotContains, TSearchOperator::BeginsWith,
    TSearchOperator::EndsWith, TSearchOperator::GreaterEqual, TSearchOperator::Greater};
// Memo texts only offer the contains family, without "=", which is why their reset symbol is "==".
constexpr TSearchOperator MemoOps[] = {TSearchOperator::Contains, TSearchOperator::NotContains,
                                       TSearchOperator::BeginsWith, TSearchOperator::EndsWith};

// Check-box criteria (isCustom) have no operator box, hence the empty list; the return after the
// switch covers a value outside the enum.
QList<TSearchOperator> schemeOperators(TItemsScheme scheme)
{
    switch (scheme) {
    case S::isCustom: return {};
    case S::isAlpha: return {std::begin(AlphaOps), std::end(AlphaOps)};
    case S::isNumeric: return {std::begin(NumericOps), std::end(NumericOps)};
    case S::isAlphaNumeric: return {std::begin(AlphaNumericOps), std::end(AlphaNumericOps)};
    case S::isAlphaMemo: return {std::begin(MemoOps), std::end(MemoOps)};
    }
    return {};
}

// The dates checked on OK, in order, with their strictness and message.
struct DateCheck
{
    // The date criterion this row checks.
    TSearchField field;
    // Passed to isDateText as its strictness.
    bool strict;
    // The French message shown for an invalid date, with %s standing for the typed text.
    const char *message;
};
// The rows are checked, and their messages shown, in this order; only the three loan dates use the
// strict reading.
constexpr DateCheck DateChecks[] = {
    {TSearchField::AcquisitionDate, false, "La date d'achat ayant un format incorrect (%s), elle a été ignorée."},
    {TSearchField::ReservationDate, false,
     "La date de réservation ayant un format incorrect (%s), elle a été ignorée."},
    {TSearchField::BirthDate, false, "La date de naissance ayant un format incorrect (%s), elle a été ignorée."},
    {TSearchField::DeathDate, false, "La date de décès ayant un format incorrect (%s), elle a été ignorée."},
    {TSearchField::LoanDate, true, "La date de prêt ayant un format incorrect (%s), elle a été ignorée."},
    {TSearchField::DueDate, true, "La date de retour prévue ayant un format incorrect (%s), elle a été ignorée."},
    {TSearchField::ReturnedDate, true,
     "La date de retour effective ayant un format incorrect (%s), elle a été ignorée."},
};

} // namespace

// For isNumeric this gives "<", "<=", "=", "<>", ">=", ">", in the order of NumericOps.
QStringList schemeSymbols(TItemsScheme scheme)
{
    QStringList out;
    for (TSearchOperator op : schemeOperators(scheme))
        out << searchOperatorSymbol(op);
    return out;
}

// Same order as schemeSymbols, so a box can show a description beside each symbol.
QStringList schemeDescriptions(TItemsScheme scheme)
{
    QStringList out;
    for (TSearchOperator op : schemeOperators(scheme))
        out << searchOperatorDescription(op);
    return out;
}

// Memo criteria lack "=", so a reset selects "==" (contains); check-box criteria have no operator,
// hence the empty string.
QString schemeResetSymbol(TItemsScheme scheme)
{
    switch (scheme) {
    case S::isCustom: return {};
    case S::isAlphaMemo: return u"=="_s;
    default: return u"="_s;
    }
}

const TSearchFieldInfo &searchFieldInfo(TSearchField field)
{
    // The field must be a real one, not Count: the index goes straight into the table.
    return Fields[size_t(field)];
}

QString searchFieldCaption(TSearchField field, const TConfiguration &config)
{
    switch (field) {
    // The custom field and Period take their labels from the settings, so a renamed field shows
    // its new name.
    case TSearchField::PublishedPlace: return config.Database.CustomFieldLabel;
    case TSearchField::Period: return config.ChampPerso;
    case TSearchField::Flag1:
    case TSearchField::Flag2:
    case TSearchField::Flag3:
    case TSearchField::Flag4:
        // Flags map onto the settings' four labels by offset from Flag1: Flag3 reads
        // FlagLabels[2].
        return config.Database.FlagLabels[int(field) - int(TSearchField::Flag1)];
    // The table's caption is translated here, at run time, under the context it was marked with.
    default: return QCoreApplication::translate("TSearchCriteria", searchFieldInfo(field).caption);
    }
}

TSearchField searchGroupHead(TSearchField field)
{
    // Relies on each group being contiguous in the enum with its head first: DueDate lies between
    // LoanPresent and LoanComments and gives LoanPresent, while Title lies in no range and gives
    // Count.
    const int f = int(field);
    auto within = [f](TSearchField first, TSearchField last) { return f >= int(first) && f <= int(last); };
    if (within(TSearchField::Reserved, TSearchField::ReservationDate))
        return TSearchField::Reserved;
    if (within(TSearchField::AuthorPresent, TSearchField::AuthorPicture))
        return TSearchField::AuthorPresent;
    if (within(TSearchField::LoanPresent, TSearchField::LoanComments))
        return TSearchField::LoanPresent;
    if (within(TSearchField::BorrowerPresent, TSearchField::BorrowerComments))
        return TSearchField::BorrowerPresent;
    return TSearchField::Count;
}

bool isSearchGroupHead(TSearchField field)
{
    // A head is its own group head, while a sub-criterion maps to another field and a field
    // outside any group maps to Count.
    return searchGroupHead(field) == field;
}

TSearchField searchFieldOfKey(QStringView key)
{
    // A linear scan with an exact, case-sensitive comparison against the stable keys; an unknown
    // key gives Count.
    for (int f = 0; f < SearchFieldCount; ++f) {
        if (key == QLatin1StringView(Fields[f].key))
            return TSearchField(f);
    }
    return TSearchField::Count;
}

TSearchCriteria::TSearchCriteria()
{
    // The default rating type 0 gives Rating the isNumeric scheme, so its operator starts at "=".
    Reset();
}

TItemsScheme TSearchCriteria::ratingScheme(int ratingType)
{
    // Type 0 is the list of words, compared as scores; any other type compares as alphanumeric
    // text.
    return ratingType == 0 ? S::isNumeric : S::isAlphaNumeric;
}

TItemsScheme TSearchCriteria::scheme(TSearchField field, int ratingType)
{
    // Rating is the only field whose scheme depends on the rating type; every other one comes from
    // the table.
    return field == TSearchField::Rating ? ratingScheme(ratingType) : searchFieldInfo(field).scheme;
}

void TSearchCriteria::Reset(int ratingType)
{
    for (int f = 0; f < SearchFieldCount; ++f) {
        TSearchCriterion &c = m_items[size_t(f)];
        // Each criterion goes back to unticked, with an empty value and a cleared value box,
        // before its operator is set.
        c = TSearchCriterion();
        // Title gets "=", Comments (memo) gets "==", and Flag1 (no operator box) gets an empty
        // symbol.
        c.symbol = schemeResetSymbol(scheme(TSearchField(f), ratingType));
    }
}

bool TSearchCriteria::anyTicked() const
{
    // Stops at the first ticked criterion; an all-unticked set gives false.
    for (const TSearchCriterion &c : m_items) {
        if (c.ticked)
            return true;
    }
    return false;
}

bool TSearchCriteria::groupEnabled(TSearchField head) const
{
    // A head that is ticked but whose value box is clear leaves its group disabled.
    const TSearchCriterion &c = (*this)[head];
    return c.ticked && c.checked;
}

int TSearchCriteria::CheckDates(const TConfiguration &config, TUserInteraction &ui)
{
    int dropped = 0;
    // Unticked dates are neither checked nor changed, even when their text is invalid.
    for (const DateCheck &check : DateChecks) {
        TSearchCriterion &c = (*this)[check.field];
        if (!c.ticked)
            continue;
        // The strictness comes from the row of DateChecks.
        bool valid = isDateText(c.value, check.strict);
        // The returned date also accepts the empty-field replacement text, so such a criterion
        // stays ticked although the text is not a date.
        if (!valid && check.field == TSearchField::ReturnedDate && c.value == config.ChaineRemplacement)
            valid = true;
        if (valid)
            continue;
        // One message per invalid date, with the typed text put in place of %s.
        ui.information(QString::fromUtf8(check.message).replace(u"%s"_s, c.value));
        // The dropped value becomes the replacement text when empty fields are replaced, and the
        // empty string otherwise.
        c.value = config.RemplacerChampsVides ? config.ChaineRemplacement : QString();
        c.ticked = false;
        ++dropped;
    }
    // Zero when every ticked date read correctly or no date was ticked.
    return dropped;
}
