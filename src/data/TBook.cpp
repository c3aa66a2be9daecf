/*
 * Holds one book record. The column values live in Values, one per BookColumn. The identifier and
 * the six lists (author last names, first names, nicknames, roles, pictures, links) lie one after
 * the other in m_lists, with their lengths in m_listCounts. The BookColumns table gives each
 * column's heading, kind, length limit and whether a setter may write it. Setters truncate to the
 * limit and recompute the derived columns (authors text, cycle and volume, amounts with currency,
 * reservation name); a list change writes its first entry into its column. The book can also
 * become a working copy of several books: values that differ are replaced by the TMultipleValues
 * marker, optionally comparing parts on threads. It also computes alert colours, expires
 * reservations and moves cached pictures into the picture folder.
 */
#include "TBook.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TNames.h"
#include "core/TPictureNames.h"
#include "data/TRecordId.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>

namespace {
using K = BookColumnKind;

// Books may be made on more than one thread (the parts of a multi-edit).
std::atomic<quint32> lastSerial{0};
} // namespace

// Indexed by BookColumn.
const TBookColumnInfo BookColumns[BookColumnCount] = {
    {"AuthorsText", QT_TRANSLATE_NOOP("TBook", "Auteur"), K::Text, 0, false},
    {"AuthorLastName", QT_TRANSLATE_NOOP("TBook", "Nom de l'auteur"), K::Text, 0, false},
    {"AuthorFirstName", QT_TRANSLATE_NOOP("TBook", "Prénom de l'auteur"), K::Text, 0, false},
    {"AuthorNickName", QT_TRANSLATE_NOOP("TBook", "Pseudo de l'auteur"), K::Text, 0, false},
    {"AuthorRole", QT_TRANSLATE_NOOP("TBook", "Rôle"), K::Text, 0, false},
    {"Title", QT_TRANSLATE_NOOP("TBook", "Titre"), K::Text, 200, true},
    {"OriginalTitle", QT_TRANSLATE_NOOP("TBook", "Titre original"), K::Text, 100, true},
    {"Collection", QT_TRANSLATE_NOOP("TBook", "Collection"), K::Text, 50, true},
    {"Rating", QT_TRANSLATE_NOOP("TBook", "Note"), K::Rating, 50, true},
    {"Category", QT_TRANSLATE_NOOP("TBook", "Genre"), K::Text, 50, true},
    {"Code", QT_TRANSLATE_NOOP("TBook", "Code"), K::Integer, 50, true},
    {"Number", QT_TRANSLATE_NOOP("TBook", "Numéro"), K::Integer, 50, true},
    {"Size", QT_TRANSLATE_NOOP("TBook", "Taille"), K::Text, 50, true},
    {"PublishedYear", QT_TRANSLATE_NOOP("TBook", "Année"), K::Integer, 4, true},
    {"Publisher", QT_TRANSLATE_NOOP("TBook", "Maison d'édition"), K::Text, 50, true},
    {"PublishedPlace", QT_TRANSLATE_NOOP("TBook", "Lieu d'édition"), K::Text, 50, true},
    {"CycleVolume", QT_TRANSLATE_NOOP("TBook", "Cycle + Tome"), K::Series, 0, false},
    {"Cycle", QT_TRANSLATE_NOOP("TBook", "Cycle"), K::Text, 50, true},
    {"Volume", QT_TRANSLATE_NOOP("TBook", "Tome"), K::Integer, 7, true},
    {"PagesNb", QT_TRANSLATE_NOOP("TBook", "Pages"), K::Integer, 6, true},
    {"AcquisitionDate", QT_TRANSLATE_NOOP("TBook", "Date d'achat"), K::Date, 10, true},
    {"Cost", QT_TRANSLATE_NOOP("TBook", "Prix"), K::Decimal, 6, true},
    {"Location", QT_TRANSLATE_NOOP("TBook", "Localisation"), K::Text, 100, true},
    {"Flag1", "", K::YesNo, 0, true},
    {"Flag2", "", K::YesNo, 0, true},
    {"Flag3", "", K::YesNo, 0, true},
    {"Flag4", "", K::YesNo, 0, true},
    {"Comments", QT_TRANSLATE_NOOP("TBook", "Commentaire"), K::Text, 0, true},
    {"Picture", QT_TRANSLATE_NOOP("TBook", "Image (nom fichier)"), K::Text, 0, false},
    {"Format", QT_TRANSLATE_NOOP("TBook", "Format"), K::Text, 0, true},
    {"Link", QT_TRANSLATE_NOOP("TBook", "Liens"), K::Text, 0, false},
    {"Dimensions", QT_TRANSLATE_NOOP("TBook", "Dimensions"), K::Text, 0, true},
    {"Weight", QT_TRANSLATE_NOOP("TBook", "Poids"), K::Text, 0, true},
    {"Summary", QT_TRANSLATE_NOOP("TBook", "Résumé"), K::Text, 0, true},
    {"Currency", QT_TRANSLATE_NOOP("TBook", "Monnaie du prix"), K::Text, 0, true},
    {"CostWithCurrency", QT_TRANSLATE_NOOP("TBook", "Prix + Monnaie"), K::Text, 0, false},
    {"Keywords", QT_TRANSLATE_NOOP("TBook", "Mots clés"), K::Text, 0, true},
    {"Quote", QT_TRANSLATE_NOOP("TBook", "Cote"), K::Decimal, 6, true},
    {"QuoteCurrency", QT_TRANSLATE_NOOP("TBook", "Monnaie de la cote"), K::Text, 6, true},
    {"QuoteWithCurrency", QT_TRANSLATE_NOOP("TBook", "Cote + Monnaie"), K::Text, 0, false},
    {"Reserved", QT_TRANSLATE_NOOP("TBook", "Réservé"), K::YesNo, 0, true},
    {"ReservationDate", QT_TRANSLATE_NOOP("TBook", "Date de réservation"), K::Date, 0, true},
    {"ReservationName", QT_TRANSLATE_NOOP("TBook", "Futur emprunteur"), K::Text, 0, false},
    {"ReservationLastName", QT_TRANSLATE_NOOP("TBook", "Nom du futur emprunteur"), K::Text, 0, true},
    {"ReservationFirstName", QT_TRANSLATE_NOOP("TBook", "Prénom du futur emprunteur"), K::Text, 0, true},
};

namespace {

// The scalar texts that a working copy of several books compares.
constexpr BookColumn IntersectedColumns[] = {
    BookColumn::Title,      BookColumn::OriginalTitle,   BookColumn::Collection, BookColumn::Rating,
    BookColumn::Category,   BookColumn::Code,            BookColumn::Number,     BookColumn::Size,
    BookColumn::PublishedYear, BookColumn::Publisher,    BookColumn::PublishedPlace, BookColumn::Cycle,
    BookColumn::Volume,     BookColumn::PagesNb,         BookColumn::AcquisitionDate, BookColumn::Cost,
    BookColumn::Currency,   BookColumn::Location,        BookColumn::Comments,   BookColumn::Format,
    BookColumn::Dimensions, BookColumn::Weight,          BookColumn::Summary,    BookColumn::Keywords,
    BookColumn::Quote,      BookColumn::QuoteCurrency,
};

QString tr(const char *text)
{
    return QCoreApplication::translate("TBook", text);
}

// Maps 1..4 to Flag1..Flag4; for example, 3 gives Flag1 + 2.
BookColumn flagColumn(int n)
{
    Q_ASSERT(n >= 1 && n <= 4);
    return BookColumn(int(BookColumn::Flag1) + n - 1);
}

} // namespace

// A book made this way always gets a fresh identifier.
TBook::TBook(const TConfiguration *config)
    : TBook(config, true)
{
}

// fetch_add gives each book, on any thread, its own serial; the first book gets 1. Working copies
// pass false for withNewId and get no fresh identifier.
TBook::TBook(const TConfiguration *config, bool withNewId)
    : TRecord(config)
    , m_serial(lastSerial.fetch_add(1, std::memory_order_relaxed) + 1)
{
    if (withNewId)
        NewId();
}

TBook::~TBook() = default;

QString TBook::heading(int column)
{
    return tr(columnInfo(column).heading);
}

// Stores the text as is: no length limit and no derived refresh, unlike SetText.
void TBook::setValue(BookColumn column, QStringView text)
{
    Values.set(toIndex(column), text);
}

// Ignores columns marked not settable: the derived ones, the author columns, Picture, Link and
// ReservationName. A positive limit truncates; for example, a 250-character title keeps its first
// 200. The derived column fed by this one is then recomputed.
void TBook::SetText(BookColumn column, const QString &text)
{
    const TBookColumnInfo &info = columnInfo(toIndex(column));
    if (!info.settable)
        return;
    QStringView value(text);
    if (info.maxLength > 0 && value.size() > info.maxLength)
        value.truncate(info.maxLength);
    setValue(column, value);
    refreshDerivedOf(column);
}

namespace {
// A derived value built on the stack (they are short): a setter that
// recomputes one makes no string of its own.
struct DerivedText
{
    // Up to 128 characters stay on the stack before the array moves to the heap.
    QVarLengthArray<char16_t, 128> chars;
    void append(QStringView text) { chars.append(text.utf16(), text.size()); }
    // Widens each Latin-1 byte to one UTF-16 unit.
    void append(QLatin1StringView text)
    {
        for (char c : text)
            chars.append(char16_t(uchar(c)));
    }
    void append(char16_t c) { chars.append(c); }
    QStringView view() const { return QStringView(chars.constData(), chars.size()); }
};

// "Cycle (volume)", the cycle alone without a volume, nothing without a cycle.
template <typename Out>
void appendCycleVolume(Out &out, QStringView cycle, QStringView volume)
{
    // Example: "Dune" with "2" gives "Dune (2)". "Dune" with " " gives "Dune", since a blank
    // volume counts as none; a non-blank volume is appended untrimmed.
    if (cycle.isEmpty())
        return;
    out.append(cycle);
    if (volume.trimmed().isEmpty())
        return;
    out.append(QLatin1StringView(" ("));
    out.append(volume);
    out.append(u')');
}

// "amount currency", nothing without an amount.
template <typename Out>
void appendWithCurrency(Out &out, QStringView amount, QStringView currency)
{
    // Example: "12" with "EUR" gives "12 EUR". An empty currency still leaves "12 " with its
    // space.
    if (amount.isEmpty())
        return;
    out.append(amount);
    out.append(u' ');
    out.append(currency);
}
} // namespace

// Only columns that feed a derived column do anything; each case rebuilds its derived column from
// both of its sources, so either source may be the one that changed.
void TBook::refreshDerivedOf(BookColumn column)
{
    DerivedText derived;
    switch (column) {
    case BookColumn::Cycle:
    case BookColumn::Volume:
        appendCycleVolume(derived, View(BookColumn::Cycle), View(BookColumn::Volume));
        setValue(BookColumn::CycleVolume, derived.view());
        break;
    case BookColumn::Cost:
    case BookColumn::Currency:
        appendWithCurrency(derived, View(BookColumn::Cost), View(BookColumn::Currency));
        setValue(BookColumn::CostWithCurrency, derived.view());
        break;
    case BookColumn::Quote:
    case BookColumn::QuoteCurrency:
        appendWithCurrency(derived, View(BookColumn::Quote), View(BookColumn::QuoteCurrency));
        setValue(BookColumn::QuoteWithCurrency, derived.view());
        break;
    case BookColumn::ReservationLastName:
    case BookColumn::ReservationFirstName:
        // The reservation name takes no nickname.
        setValue(BookColumn::ReservationName,
                 formatName(Config(), ReservationLastName(), ReservationFirstName(), QString(), false));
        break;
    default:
        break;
    }
}

// Builds the whole book from Content in one pass. The identifier (truncated) and the list entries
// go into m_lists. The values are truncated as SetText would, the list columns take their lists'
// first entries, and the derived texts are built from the final values. Everything is then stored
// with a single Values.assign.
void TBook::AssignContent(const Content &content)
{
    // The identifier and the lists.
    int listEntries = 0;
    for (int n : content.listCounts)
        listEntries += n;
    QVarLengthArray<QStringView, 16> entries;
    // Room for the identifier and every list entry, so the array grows at most once.
    entries.reserve(FirstListEntry + listEntries);
    entries.append(content.id.left(TRecordId::MaxLength));
    for (int k = 0; k < listEntries; ++k)
        entries.append(content.listEntries[k]);
    // The lists are stored before the values because appendAuthorsText below reads the author
    // entries from m_lists and m_listCounts.
    m_lists.assign(entries.constData(), int(entries.size()));
    m_listCounts = content.listCounts;

    // The values: what the setters would store, each derived column from the
    // final values it depends on.
    using C = BookColumn;
    // The settable columns and their length limits, gathered once.
    struct Settable
    {
        int column;
        qsizetype maxLength;
    };
    // Built on first use and reused by every later call. A column without a limit gets -1.
    static const std::vector<Settable> settable = [] {
        std::vector<Settable> list;
        for (int c = 0; c < BookColumnCount; ++c) {
            if (BookColumns[c].settable)
                list.push_back({c, BookColumns[c].maxLength > 0 ? BookColumns[c].maxLength : qsizetype(-1)});
        }
        return list;
    }();
    std::array<QStringView, BookColumnCount> v{};
    for (const Settable &c : settable) {
        QStringView text = content.values[size_t(c.column)];
        // As size_t, -1 becomes the largest value, so a column without a limit is never truncated;
        // a limit of 50 truncates a 60-character text to 50.
        if (size_t(text.size()) > size_t(c.maxLength))
            text.truncate(c.maxLength);
        v[size_t(c.column)] = text;
    }
    // The first entry of each list feeds its column; the lists lie one after
    // the other in m_lists.
    int first = FirstListEntry;
    // The order must be the order in which the lists lie in m_lists, since first advances by each
    // list's count.
    for (const TBookStringList *list :
         {&AuthorLastNames, &AuthorFirstNames, &AuthorNickNames, &AuthorRoles, &Pictures, &Links}) {
        const int count = m_listCounts[size_t(list->m_list)];
        if (count > 0)
            v[size_t(list->column())] = m_lists.value(first);
        first += count;
    }
    auto at = [&v](C c) { return v[size_t(toIndex(c))]; };
    // The derived texts, one after the other in storage kept from one book
    // to the next, taken as views once they are all written.
    static thread_local QString derived;
    derived.resize(0);
    qsizetype ends[5];
    // The derived texts are appended in a fixed order, and ends records where each one stops.
    appendAuthorsText(derived, false, false);
    ends[0] = derived.size();
    appendCycleVolume(derived, at(C::Cycle), at(C::Volume));
    ends[1] = derived.size();
    appendWithCurrency(derived, at(C::Cost), at(C::Currency));
    ends[2] = derived.size();
    appendWithCurrency(derived, at(C::Quote), at(C::QuoteCurrency));
    ends[3] = derived.size();
    // Only a name that was set makes the reservation name (as its setters do).
    if (!at(C::ReservationLastName).isEmpty() || !at(C::ReservationFirstName).isEmpty())
        appendFormattedName(derived, Config(), at(C::ReservationLastName), at(C::ReservationFirstName), {}, false);
    ends[4] = derived.size();
    const C columns[5] = {C::AuthorsText, C::CycleVolume, C::CostWithCurrency, C::QuoteWithCurrency,
                          C::ReservationName};
    // Each derived column takes its slice. For example, ends {10, 10, 16, 16, 16} give the authors
    // text 0..10, an empty cycle and volume, the cost 10..16, and an empty quote and reservation
    // name. The views are taken only after the last append because growing the QString can move
    // its characters.
    for (int k = 0; k < 5; ++k) {
        const qsizetype from = k > 0 ? ends[k - 1] : 0;
        v[size_t(toIndex(columns[k]))] = QStringView(derived).mid(from, ends[k] - from);
    }
    Values.assign(v.data(), BookColumnCount);
}

// Single digits are read directly. Anything else is trimmed and parsed: " 2 " gives true, while
// "abc" or an empty text gives false.
bool TBook::intValueNonZero(BookColumn column) const
{
    const QStringView text = View(column);
    // The "1" and "0" of the setters, without the number parser.
    if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9')
        return text[0] != u'0';
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value != 0;
}

bool TBook::Flag(int n) const
{
    return intValueNonZero(flagColumn(n));
}

void TBook::SetFlag(int n, bool value)
{
    setValue(flagColumn(n), value ? u"1" : u"0");
}

// The cached answer holds while the Values revision is unchanged; CopyFrom clears m_reservedKnown
// to force a new read.
bool TBook::Reserved() const
{
    if (!m_reservedKnown || m_reservedRevision != Values.revision()) {
        m_reserved = intValueNonZero(BookColumn::Reserved);
        m_reservedRevision = Values.revision();
        m_reservedKnown = true;
    }
    return m_reserved;
}

void TBook::SetReserved(bool value)
{
    setValue(BookColumn::Reserved, value ? u"1" : u"0");
}

// The identifier is truncated to TRecordId::MaxLength, like the one AssignContent stores.
void TBook::SetId(const QString &id)
{
    m_lists.set(IdEntry, QStringView(id).left(TRecordId::MaxLength));
}

void TBook::NewId()
{
    SetId(TRecordId::current());
}

// The authors text is recomputed for any list, including pictures and links. The list's column
// then takes its first entry.
void TBook::listChanged(const TBookStringList &list)
{
    refreshAuthorsText();
    setValue(BookColumn(list.column()), list.isEmpty() ? QStringView() : list.view(0));
}

void TBook::refreshAuthorsText()
{
    setValue(BookColumn::AuthorsText, AuthorsText(false, false));
}

// Adds one entry at the end of each of the four author lists, so lists of equal length stay equal.
// The four columns then take their first entries, and the authors text is rebuilt once at the end.
void TBook::AppendAuthor(const QString &lastName, const QString &firstName, const QString &nickName,
                         const QString &role)
{
    const QString *texts[] = {&lastName, &firstName, &nickName, &role};
    int k = 0;
    for (TBookStringList *list : {&AuthorLastNames, &AuthorFirstNames, &AuthorNickNames, &AuthorRoles}) {
        const QStringView v(*texts[k++]);
        list->splice(list->size(), 0, &v, 1, false);
    }
    for (const TBookStringList *list : {&AuthorLastNames, &AuthorFirstNames, &AuthorNickNames, &AuthorRoles})
        setValue(BookColumn(list->column()), list->isEmpty() ? QStringView() : list->view(0));
    refreshAuthorsText();
}

// Empties the four author lists and their columns, including the authors text.
void TBook::ClearAuthors()
{
    for (TBookStringList *list : {&AuthorLastNames, &AuthorFirstNames, &AuthorNickNames, &AuthorRoles})
        list->splice(0, list->size(), nullptr, 0, false);
    for (BookColumn c : {BookColumn::AuthorLastName, BookColumn::AuthorFirstName, BookColumn::AuthorNickName,
                         BookColumn::AuthorRole, BookColumn::AuthorsText})
        setValue(c, {});
}

// appendAuthorsText and AllAuthorsText give nothing when the four lengths differ.
bool TBook::AuthorListsConsistent() const
{
    const int n = AuthorLastNames.size();
    return AuthorFirstNames.size() == n && AuthorNickNames.size() == n && AuthorRoles.size() == n;
}

bool TBook::IsRoleDisplayed(int index) const
{
    if (index < 0 || index >= AuthorRoles.size())
        return false;
    return isRoleDisplayed(AuthorRoles.view(index));
}

// The exact pass runs first because most roles match as written. Only a failed exact pass leads to
// the case-insensitive one.
bool TBook::isRoleDisplayed(QStringView role) const
{
    // A working copy whose authors differ shows the marker.
    if (isMultipleValues(role))
        return true;
    const QStringList &displayed = Config().Database.DisplayedRoles;
    // Most roles are written as the list has them.
    for (const QString &d : displayed) {
        if (role == d)
            return true;
    }
    for (const QString &d : displayed) {
        if (role.compare(d, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Empty roles are skipped, and case is ignored: "Auteur", "", "auteur" gives false, while
// "Auteur", "Traducteur" gives true.
bool TBook::HasSeveralRoles() const
{
    QStringView first;
    for (int i = 0; i < AuthorRoles.size(); ++i) {
        const QStringView role = AuthorRoles.view(i);
        if (role.isEmpty())
            continue;
        if (first.isEmpty())
            first = role;
        else if (role.compare(first, Qt::CaseInsensitive) != 0)
            return true;
    }
    return false;
}

QString TBook::AuthorsText(bool nicknameInParentheses, bool allRoles) const
{
    QString result;
    appendAuthorsText(result, nicknameInParentheses, allRoles);
    return result;
}

// Appends to what result already holds; a ", " separator is written only after text added by this
// call. Unless allRoles is set, an author whose role is not displayed is left out. Roles are shown
// only when allRoles is set and the book has more than one role.
void TBook::appendAuthorsText(QString &result, bool nicknameInParentheses, bool allRoles) const
{
    const int n = AuthorLastNames.size();
    if (n == 0 || !AuthorListsConsistent())
        return;
    const TConfiguration &config = Config();
    const bool withRoles = allRoles && HasSeveralRoles();
    // The four author lists lie one after the other in m_lists, n entries
    // each, from the first list entry on.
    auto entry = [this, n](int list, int i) { return m_lists.value(FirstListEntry + list * n + i); };
    // The names go from the lists straight into the result, without copies,
    // in room reserved for them all (letter cases keep lengths but for a few
    // letters; the result grows then).
    qsizetype room = 9 * n;
    for (int k = 0; k < 4 * n; ++k)
        room += m_lists.length(FirstListEntry + k);
    result.reserve(result.size() + room);
    const qsizetype start = result.size();
    for (int i = 0; i < n; ++i) {
        if (!allRoles && !isRoleDisplayed(entry(3, i)))
            continue;
        if (result.size() > start)
            result.append(QLatin1String(", "));
        appendFormattedNameAndRole(result, config, entry(0, i), entry(1, i), entry(2, i), entry(3, i), withRoles,
                                   nicknameInParentheses);
    }
}

// Every author, whatever the role, with no roles and no parentheses, separated by ", ".
QString TBook::AllAuthorsText() const
{
    const int n = AuthorLastNames.size();
    if (n == 0 || !AuthorListsConsistent())
        return {};
    const TConfiguration &config = Config();
    QStringList items;
    items.reserve(n);
    for (int i = 0; i < n; ++i)
        items.append(formatName(config, AuthorLastNames.at(i), AuthorFirstNames.at(i), AuthorNickNames.at(i), false));
    return items.join(QStringLiteral(", "));
}

void TBook::RefreshDerived()
{
    refreshAuthorsText();
    // One source per derived column is enough, since refreshDerivedOf rebuilds from both sources.
    for (BookColumn c : {BookColumn::Cycle, BookColumn::Cost, BookColumn::Quote, BookColumn::ReservationLastName})
        refreshDerivedOf(c);
}

// Copies through the list assignments and SetText, so limits apply and derived columns are
// rebuilt; non-settable columns come only from those refreshes. The identifier entry is not
// touched by these calls.
void TBook::AssignFrom(const TBook &source)
{
    if (&source == this)
        return;
    AuthorLastNames.assign(source.AuthorLastNames);
    AuthorFirstNames.assign(source.AuthorFirstNames);
    AuthorNickNames.assign(source.AuthorNickNames);
    AuthorRoles.assign(source.AuthorRoles);
    Pictures.assign(source.Pictures);
    Links.assign(source.Links);
    for (int c = 0; c < BookColumnCount; ++c) {
        if (BookColumns[c].settable)
            SetText(BookColumn(c), source.Text(BookColumn(c)));
    }
    copyStateFrom(source);
    squeeze();
}

// Copies the storage directly, identifier included, with no limits or refreshes. The reservation
// cache is cleared because the copied revision may equal the old one.
void TBook::CopyFrom(const TBook &source)
{
    if (&source == this)
        return;
    Values = source.Values;
    m_lists = source.m_lists;
    m_listCounts = source.m_listCounts;
    m_reservedKnown = false;
    copyStateFrom(source);
}

// ReservedCount becomes 1 only when this book is reserved; otherwise it keeps its value.
void TBook::copyStateFrom(const TBook &source)
{
    Style = source.Style;
    AlertStyle = source.AlertStyle;
    Lent = source.Lent;
    CurrentLoan = source.CurrentLoan;
    if (Reserved())
        ReservedCount = 1;
}

void TBook::IntersectWith(const TBook &other)
{
    const TBook *one = &other;
    intersectWithAll(&one, 1);
}

// Splits the books into parts: max(2, processors) threads, and no part smaller than partMinimum.
// Example: 1000 books, partMinimum 100 and 8 processors give min(8, 10) = 8 parts. This book
// compares books 0..125 itself, while the parts starting at 125, 250 and so on up to 875 are
// compared on threads.
void TBook::IntersectWithAll(const QList<TBook *> &others, qsizetype partMinimum)
{
    const TBook *const *books = others.constData();
    const qsizetype count = others.size();
    // Two parts at least, even on one processor, so that the same path runs
    // everywhere.
    const qsizetype threads = qsizetype(std::max(2u, std::thread::hardware_concurrency()));
    const qsizetype parts = std::min(threads, count / std::max<qsizetype>(1, partMinimum));
    // This book, when listed, is skipped: it must not be read while written.
    if (parts <= 1 || std::find(books, books + count, this) != books + count) {
        intersectWithAll(books, count);
        return;
    }
    // Each further part becomes a working copy of its own, made from its first
    // book and compared on a thread of its own; this one takes the first part,
    // then the other copies in turn, which gives what one pass gives. Only the
    // reservation texts depend on the order of the books: the parts list their
    // reserved books, brought in here in order.
    struct Part
    {
        qsizetype begin;
        qsizetype end;
        std::unique_ptr<TBook> copy;
        std::vector<const TBook *> reserved;
    };
    std::vector<Part> rest;
    for (qsizetype k = 1; k < parts; ++k)
        rest.push_back({count * k / parts, count * (k + 1) / parts, nullptr, {}});
    // A part's copy starts as its first book, so the comparison starts at the next book. A
    // reserved first book is recorded here because that comparison never sees it.
    auto compare = [this, books](Part &part) {
        const TBook &first = *books[part.begin];
        part.copy = std::make_unique<TBook>(configPointer(), false);
        part.copy->AssignFrom(first);
        if (first.Reserved())
            part.reserved.push_back(&first);
        part.copy->intersectWithAll(books + part.begin + 1, part.end - part.begin - 1, &part.reserved);
    };
    {
        // Leaving this block joins every jthread, so all copies are complete before the merge
        // below reads them.
        std::vector<std::jthread> workers;
        for (Part &part : rest) {
            try {
                workers.emplace_back(compare, std::ref(part));
            } catch (const std::system_error &) {
                break; // no thread to be had: this part and the next are compared here
            }
        }
        // This book compares the first part while the threads run.
        intersectWithAll(books, rest.front().begin);
        // Parts whose thread could not be started are compared here, one after the other.
        for (size_t k = workers.size(); k < rest.size(); ++k)
            compare(rest[k]);
    }
    // Each copy is compared like one more book. Its reservation goes to ignored, so it is not
    // counted twice, and its differing flags are ORed in, since a flag found inside a part does
    // not show in the copy's values. The part's reserved books then join in order.
    for (Part &part : rest) {
        const TBook *copy = part.copy.get();
        std::vector<const TBook *> ignored;
        intersectWithAll(&copy, 1, &ignored);
        for (size_t d = 0; d < DiffersFlags.size(); ++d)
            DiffersFlags[d] = DiffersFlags[d] || copy->DiffersFlags[d];
        for (const TBook *book : part.reserved)
            intersectReservation(*book);
    }
}

// Counts the reservation. An empty field takes the other book's value, and a differing value
// becomes the marker, which then stays.
void TBook::intersectReservation(const TBook &other)
{
    ++ReservedCount;
    for (BookColumn c : {BookColumn::ReservationDate, BookColumn::ReservationLastName, BookColumn::ReservationFirstName}) {
        if (View(c).isEmpty())
            SetText(c, other.Text(c));
        else if (!isMultipleValues(View(c)) && View(c) != other.View(c))
            SetText(c, TMultipleValues);
    }
}

// With reserved null, reservations are merged as each book is met; otherwise they are only
// collected for the caller.
void TBook::intersectWithAll(const TBook *const *others, qsizetype count, std::vector<const TBook *> *reserved)
{
    const QStringList marker{TMultipleValues};
    // Entry by entry, without joining the lists into texts.
    auto same = [](const TBookStringList &a, const TBookStringList &b) {
        if (a.size() != b.size())
            return false;
        for (int i = 0; i < a.size(); ++i) {
            if (a.view(i) != b.view(i))
                return false;
        }
        return true;
    };
    auto isMarker = [](const TBookStringList &list) { return list.size() == 1 && isMultipleValues(list.view(0)); };

    // What still may hold a common value: a value marked as differing stays
    // so, and is not compared again (a working copy of many books compares
    // less and less as it goes).
    bool authorsOpen = !(isMarker(AuthorLastNames) && isMarker(AuthorFirstNames) && isMarker(AuthorNickNames)
                         && isMarker(AuthorRoles));
    bool picturesOpen = !isMarker(Pictures);
    bool linksOpen = !isMarker(Links);
    std::array<BookColumn, std::size(IntersectedColumns)> open{};
    size_t openCount = 0;
    for (BookColumn c : IntersectedColumns) {
        if (!isMultipleValues(View(c)))
            open[openCount++] = c;
    }

    for (qsizetype i = 0; i < count; ++i) {
        PrefetchAhead(others, count, i);
        const TBook &other = *others[i];
        // This book is skipped if it is among the others.
        if (&other == this)
            continue;
        // The four author lists are compared and marked together, so they keep one entry each.
        if (authorsOpen
            && (!same(AuthorLastNames, other.AuthorLastNames) || !same(AuthorFirstNames, other.AuthorFirstNames)
                || !same(AuthorNickNames, other.AuthorNickNames) || !same(AuthorRoles, other.AuthorRoles))) {
            AuthorLastNames.assign(marker);
            AuthorFirstNames.assign(marker);
            AuthorNickNames.assign(marker);
            AuthorRoles.assign(marker);
            authorsOpen = false;
        }
        if (picturesOpen && !same(Pictures, other.Pictures)) {
            Pictures.assign(marker);
            picturesOpen = false;
        }
        if (linksOpen && !same(Links, other.Links)) {
            Links.assign(marker);
            linksOpen = false;
        }
        // A column found to differ is marked and replaced by the last open column. k is not
        // advanced, so the moved column is checked next: with open [A, B, C] and B differing, open
        // becomes [A, C] and C is checked at k = 1.
        for (size_t k = 0; k < openCount;) {
            const BookColumn c = open[k];
            if (!Values.sameAs(toIndex(c), other.Values, toIndex(c))) {
                SetText(c, TMultipleValues);
                open[k] = open[--openCount];
            } else {
                ++k;
            }
        }

        // Read once for both the reservation merge and the differs flag.
        const bool otherReserved = other.Reserved();
        if (otherReserved) {
            if (reserved)
                reserved->push_back(&other);
            else
                intersectReservation(other);
        }
        for (int n = 1; n <= 4; ++n) {
            if (!DiffersFlags[DiffersFlag1 + n - 1] && Flag(n) != other.Flag(n))
                DiffersFlags[DiffersFlag1 + n - 1] = true;
        }
        if (!DiffersFlags[DiffersReserved] && Reserved() != otherReserved)
            DiffersFlags[DiffersReserved] = true;
        if (!DiffersFlags[DiffersStyle] && Style != other.Style)
            DiffersFlags[DiffersStyle] = true;
    }
}

// Restores through AssignFrom, so limits and refreshes apply; without an Original, nothing
// changes.
void TBook::RestoreOriginal()
{
    if (Original)
        AssignFrom(*Original);
}

// Mode 1 colours by pictures: the window colour when there are none, one colour when every
// non-empty path exists under the program folder, and another as soon as one is missing. Mode 0
// sets the loan colours: overdue or loaned for an open current loan, reserved otherwise. Any other
// mode leaves the style as it is.
void TBook::UpdateAlertStyle(int mode)
{
    const TConfiguration &config = Config();
    if (mode == 1) {
        TColor color = TColors::Window;
        if (!Pictures.isEmpty()) {
            color = TColors::rgb(0xCC, 0xFF, 0xCC);
            const QDir base(config.programFolder());
            for (int i = 0; i < Pictures.size(); ++i) {
                const QString path = Pictures.at(i);
                if (!path.isEmpty() && !QFileInfo::exists(base.absoluteFilePath(path))) {
                    color = TColors::rgb(0xFF, 0x99, 0xCC);
                    break;
                }
            }
        }
        AlertStyle.Color = color;
        AlertStyle.ColorTo = color;
        return;
    }
    if (mode != 0)
        return;
    AlertStyle.Color = TColors::None;
    // With loans or book colours off, mode 0 leaves no colour.
    if (!config.ModePret || !config.CouleursLivres)
        return;
    if (Lent && CurrentLoan && CurrentLoan->IsOpen())
        AlertStyle = CurrentLoan->IsOverdue() ? config.BookOverdue : config.BookLoaned;
    else if (config.Reservation && Reserved())
        AlertStyle = config.BookReserved;
}

// A text that is not a date is replaced by what replaceEmptyField gives for an empty field.
void TBook::CheckAcquisitionDate()
{
    if (!isDateText(View(BookColumn::AcquisitionDate), false))
        SetAcquisitionDate(replaceEmptyField(Config(), QString()));
}

// A zero delay turns expiry off. An unreadable date counts as day number 0. Example: reserved on
// day 100 with a delay of 30 expires on day 131, since 130 < 131, but not on day 130.
void TBook::ExpireReservation()
{
    const TConfiguration &config = Config();
    if (!config.ModePret || !config.Reservation || !Reserved() || config.ExpirationDelay == 0)
        return;
    const QDate date = parseDate(View(BookColumn::ReservationDate));
    const qint64 day = date.isValid() ? dayNumber(date) : 0;
    if (day + config.ExpirationDelay < dayNumber(appClock().today())) {
        SetReserved(false);
        SetReservationDate(QString());
        SetReservationLastName(QString());
        SetReservationFirstName(QString());
    }
}

// Only pictures whose path contains the cache folder are moved. Each is named from the title, with
// the first author before it when configured, and numbered from 1 by its place in the list.
void TBook::AdoptPictures(bool keepSource)
{
    const TConfiguration &config = Config();
    const QString cache = config.cacheFolder();
    if (cache.isEmpty())
        return;
    for (int i = 0; i < Pictures.size(); ++i) {
        const QString source = Pictures.at(i);
        if (!source.contains(cache))
            continue;

        QString base = Title();
        if (config.IncludeAuthor && !AuthorLastNames.isEmpty() && AuthorListsConsistent())
            base = formatName(config, AuthorLastNames.at(0), AuthorFirstNames.at(0), AuthorNickNames.at(0), false)
                   + QStringLiteral(" - ") + base;
        const QString name = TPictureNames::bookPictureName(base, config.DeleteSpaces, i + 1);

        const QString folder = QDir(config.programFolder()).absoluteFilePath(config.bookPictureFolder());
        const QFileInfo sourceInfo(source);
        // Keeps the file name's last suffix with its dot: "scan.tmp.jpg" gives ".jpg"; a name
        // without a dot gets none.
        const QString suffix = sourceInfo.fileName().contains(u'.')
                                   ? sourceInfo.fileName().mid(sourceInfo.fileName().lastIndexOf(u'.'))
                                   : QString();
        const QString first = QDir::cleanPath(folder + u'/' + name + suffix);
        QString target = first;
        bool identical = false;
        QByteArray sourceDigest;
        // With replacement on, the existing file is removed and the first name is used. Otherwise
        // an identical file (same SHA-1) is reused without copying, and a different one moves on
        // to numbered names from 2. The source digest is computed at most once.
        for (int n = 2; QFileInfo::exists(target); ++n) {
            if (config.ReplaceExistingFiles) {
                QFile::remove(target);
                break;
            }
            if (sourceDigest.isEmpty())
                sourceDigest = TPictureNames::sha1Of(source);
            const QByteArray targetDigest = TPictureNames::sha1Of(target);
            if (!sourceDigest.isEmpty() && sourceDigest == targetDigest) {
                identical = true;
                break;
            }
            target = TPictureNames::numbered(first, n);
        }

        // The list entry takes the target name even when the copy below fails.
        Pictures.replace(i, target);
        // The source is removed only after a successful copy and when it is not kept; an identical
        // target leaves the source in place.
        if (!identical && QFile::copy(source, target) && !keepSource)
            QFile::remove(source);
    }
}

// The wording depends on whether the books differ in being reserved and on how many are reserved.
// The name and the date are added only when they do not carry the marker.
QString TBook::ReservationSummary() const
{
    QString text;
    if (DiffersFlags[DiffersReserved])
        text = ReservedCount < 2 ? tr("Un des livres a été réservé") : tr("Certains des livres ont été réservés");
    else
        text = ReservedCount < 2 ? tr("Le livre a été réservé") : tr("Les livres ont été réservés");
    const QString name = ReservationName();
    if (!isMultipleValues(name))
        text += tr(" par %1").arg(name);
    const QString date = ReservationDate();
    if (!isMultipleValues(date))
        text += tr(" le %1").arg(date);
    return text;
}

// Authors and title lines, each only when non-empty, joined by CR LF.
QString TBook::GetHint() const
{
    QString hint;
    const QString authors = AuthorsText();
    if (!authors.isEmpty())
        hint = tr("Auteur") + QStringLiteral(" : ") + authors;
    const QString title = Title();
    if (!title.isEmpty()) {
        if (!hint.isEmpty())
            hint += QStringLiteral("\r\n");
        hint += tr("Titre") + QStringLiteral(" : ") + title;
    }
    return hint;
}

// The sum of the three storages: values, overrides and lists.
qsizetype TBook::allocatedBytes() const
{
    return Values.allocatedBytes() + Overrides.allocatedBytes() + m_lists.allocatedBytes();
}
