#pragma once

#include "data/TBookStringList.h"
#include "data/TLoanState.h"
#include "data/TRecord.h"

#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

class TConfiguration;
class TLoan;

// The columns of a book: index of the value in TGridRow::Values (the grid
// column with DataIndex n + 1 shows column n).
enum class BookColumn : int {
    AuthorsText = 0,     // derived: the displayed authors
    AuthorLastName,      // first entry of AuthorLastNames
    AuthorFirstName,     // first entry of AuthorFirstNames
    AuthorNickName,      // first entry of AuthorNickNames
    AuthorRole,          // first entry of AuthorRoles
    Title,               // 5
    OriginalTitle,
    Collection,
    Rating,
    Category,
    Code,                // 10: ISBN or EAN
    Number,
    Size,
    PublishedYear,
    Publisher,
    PublishedPlace,      // 15: the custom field
    CycleVolume,         // derived
    Cycle,
    Volume,
    PagesNb,
    AcquisitionDate,     // 20
    Cost,
    Location,
    Flag1,
    Flag2,
    Flag3,               // 25
    Flag4,
    Comments,
    Picture,             // first entry of Pictures
    Format,
    Link,                // 30: first entry of Links
    Dimensions,
    Weight,
    Summary,
    Currency,
    CostWithCurrency,    // 35: derived
    Keywords,
    Quote,
    QuoteCurrency,
    QuoteWithCurrency,   // derived
    Reserved,            // 40
    ReservationDate,
    ReservationName,     // derived
    ReservationLastName,
    ReservationFirstName,
    Count                // 45
};

constexpr int BookColumnCount = int(BookColumn::Count);
constexpr int toIndex(BookColumn column) { return int(column); }

// How a book column compares in the books grid.
enum class BookColumnKind { Text, Integer, Decimal, Date, YesNo, Rating, Series };

// What a book column is.
struct TBookColumnInfo
{
    const char *name;      // the column's name, as in BookColumn
    const char *heading;   // grid heading and field label (UTF-8, French)
    BookColumnKind kind;
    int maxLength;         // 0: no limit
    bool settable;         // has a setter of its own (not derived, not fed by a list)
};

extern const TBookColumnInfo BookColumns[BookColumnCount];

// One book of the catalogue, and at the same time one row of the books grid.
//
// Every value is a text in Values (BookColumnCount entries); numbers, dates
// and flags are stored as their text. Derived columns (AuthorsText,
// CycleVolume, CostWithCurrency, QuoteWithCurrency, ReservationName) are kept
// up to date by the setters of what they depend on. Columns 1-4, 28 and 30
// follow the bound lists.
//
// Settings: a book reads the name-display, loan and picture settings through
// a TConfiguration pointer given at construction (its collection passes the
// program's). nullptr means the built-in defaults, which is what scratch
// books of tests and tools get. The pointer is not copied by AssignFrom and
// must outlive the book.
class TBook : public TRecord<TBookColumnInfo, BookColumnCount, BookColumns>
{
public:
    explicit TBook(const TConfiguration *config = nullptr);
    // withNewId false leaves Id empty: for readers that set it from the file
    // right away (making an identifier reads the clock).
    TBook(const TConfiguration *config, bool withNewId);
    ~TBook() override;

    static int maxLength(int column) { return columnInfo(column).maxLength; }
    static bool isSettable(int column) { return columnInfo(column).settable; }
    // The heading in the current language (the custom field has its label
    // from the database options instead).
    static QString heading(int column);

    // Any column as text (the cell, not the display override).
    QString Text(BookColumn column) const { return Values.text(toIndex(column)); }
    QStringView View(BookColumn column) const { return Values.value(toIndex(column)); }
    // Any settable column from text, with its length cut and its derived
    // column recomputed. Other columns are left unchanged.
    void SetText(BookColumn column, const QString &text);

    // Derived and list-fed cells.
    QString AuthorsText() const { return Text(BookColumn::AuthorsText); }
    QString AuthorLastName() const { return Text(BookColumn::AuthorLastName); }
    QString AuthorFirstName() const { return Text(BookColumn::AuthorFirstName); }
    QString AuthorNickName() const { return Text(BookColumn::AuthorNickName); }
    QString AuthorRole() const { return Text(BookColumn::AuthorRole); }
    QString CycleVolume() const { return Text(BookColumn::CycleVolume); }
    QString Picture() const { return Text(BookColumn::Picture); }
    QString Link() const { return Text(BookColumn::Link); }
    QString CostWithCurrency() const { return Text(BookColumn::CostWithCurrency); }
    QString QuoteWithCurrency() const { return Text(BookColumn::QuoteWithCurrency); }
    QString ReservationName() const { return Text(BookColumn::ReservationName); }

#define TOMARY_BOOK_TEXT(Name)                                                                                         \
    QString Name() const { return Text(BookColumn::Name); }                                                           \
    void Set##Name(const QString &text) { SetText(BookColumn::Name, text); }
    TOMARY_BOOK_TEXT(Title)
    TOMARY_BOOK_TEXT(OriginalTitle)
    TOMARY_BOOK_TEXT(Collection)
    TOMARY_BOOK_TEXT(Rating)
    TOMARY_BOOK_TEXT(Category)
    TOMARY_BOOK_TEXT(Code)
    TOMARY_BOOK_TEXT(Number)
    TOMARY_BOOK_TEXT(Size)
    TOMARY_BOOK_TEXT(PublishedYear)
    TOMARY_BOOK_TEXT(Publisher)
    TOMARY_BOOK_TEXT(PublishedPlace)
    TOMARY_BOOK_TEXT(Cycle)
    TOMARY_BOOK_TEXT(Volume)
    TOMARY_BOOK_TEXT(PagesNb)
    TOMARY_BOOK_TEXT(AcquisitionDate)
    TOMARY_BOOK_TEXT(Cost)
    TOMARY_BOOK_TEXT(Location)
    TOMARY_BOOK_TEXT(Comments)
    TOMARY_BOOK_TEXT(Format)
    TOMARY_BOOK_TEXT(Dimensions)
    TOMARY_BOOK_TEXT(Weight)
    TOMARY_BOOK_TEXT(Summary)
    TOMARY_BOOK_TEXT(Currency)
    TOMARY_BOOK_TEXT(Keywords)
    TOMARY_BOOK_TEXT(Quote)
    TOMARY_BOOK_TEXT(QuoteCurrency)
    TOMARY_BOOK_TEXT(ReservationDate)
    TOMARY_BOOK_TEXT(ReservationLastName)
    TOMARY_BOOK_TEXT(ReservationFirstName)
#undef TOMARY_BOOK_TEXT

    // Flags: stored "1" or "0"; read true for any non-zero integer, false for
    // anything that is not an integer. n counts from 1.
    bool Flag(int n) const;
    void SetFlag(int n, bool value);
    bool Flag1() const { return Flag(1); }
    bool Flag2() const { return Flag(2); }
    bool Flag3() const { return Flag(3); }
    bool Flag4() const { return Flag(4); }
    void SetFlag1(bool value) { SetFlag(1, value); }
    void SetFlag2(bool value) { SetFlag(2, value); }
    void SetFlag3(bool value) { SetFlag(3, value); }
    void SetFlag4(bool value) { SetFlag(4, value); }
    bool Reserved() const;
    void SetReserved(bool value);

    // A walk over many books (a multi-edit's working copy and write-back)
    // calls this at each step: the memory of the books a few steps ahead is
    // asked for while the current one is worked on, first their objects, then
    // (once those are there) their texts.
    [[gnu::always_inline]] static void PrefetchAhead(const TBook *const *books, qsizetype count, qsizetype i)
    {
        Prefetch(i + 8 < count ? books[i + 8] : nullptr, i + 4 < count ? books[i + 4] : nullptr);
    }
    // The same step with the two books named: the object of the farther one,
    // the texts of the nearer one (either may be nullptr).
    [[gnu::always_inline]] static void Prefetch(const TBook *object, const TBook *texts)
    {
        if (object)
            prefetchObject(reinterpret_cast<const char *>(object), std::make_index_sequence<(sizeof(TBook) + 63) / 64>());
        if (texts) {
            texts->Values.prefetch(4);
            texts->m_lists.prefetch(2);
        }
    }

    // Before the book is deleted, once Prefetch has brought its object and
    // the starts of its blocks: the allocator's headers around its blocks,
    // which freeing them reads.
    [[gnu::always_inline]] void prefetchForDelete() const
    {
        Values.prefetchForFree();
        Overrides.prefetchForFree();
        m_lists.prefetchForFree();
    }

    // Identity of the book, at most TRecordId::MaxLength characters.
    QString Id() const { return m_lists.text(IdEntry); }
    QStringView IdView() const { return m_lists.value(IdEntry); }
    void SetId(const QString &id);
    // A fresh identifier from the clock (no wait; see TRecordId::make()).
    void NewId();

    // Adds one author to the four author lists, running the hook once.
    void AppendAuthor(const QString &lastName, const QString &firstName, const QString &nickName,
                      const QString &role);
    // Empties the four author lists.
    void ClearAuthors();
    int AuthorCount() const { return AuthorLastNames.size(); }
    // The four author lists have the same number of entries.
    bool AuthorListsConsistent() const;

    // The authors as one text: the displayed roles only unless allRoles; the
    // nickname alone or, with nicknameInParentheses, "nickname (name)"; with
    // allRoles and several roles, each author followed by " (role)".
    QString AuthorsText(bool nicknameInParentheses, bool allRoles) const;
    // Every author whatever its role, joined with ", ".
    QString AllAuthorsText() const;
    // The role of author index is one of the database's displayed roles.
    bool IsRoleDisplayed(int index) const;
    // The non-empty roles take more than one value (ignoring case).
    bool HasSeveralRoles() const;

    // Recomputes every derived column (after a change of the name settings or
    // of the displayed roles).
    void RefreshDerived();

    // Makes this book a copy of source, except Id, Grid, Original and the
    // working-copy fields other than ReservedCount.
    void AssignFrom(const TBook &source);
    // AssignFrom followed by SetId(source.Id()), for a book under the same
    // settings (its derived columns are then the source's own), in two block
    // copies: the search results make thousands of working copies at once.
    void CopyFrom(const TBook &source);
    // Turns this working copy into the common view of itself and other:
    // differing values become the multiple-values marker.
    void IntersectWith(const TBook &other);
    // The same as IntersectWith with each book in turn (this one skipped),
    // in one pass that stops comparing a value once it differs. A list of at
    // least twice partMinimum books is cut in parts compared at the same
    // time, one thread each (below some tens of thousands of books a thread
    // costs more than it saves).
    void IntersectWithAll(const QList<TBook *> &others, qsizetype partMinimum = 25000);
    // AssignFrom(*Original) when Original is set.
    void RestoreOriginal();

    // mode 0: loan and reservation state colours; mode 1: bad picture links.
    void UpdateAlertStyle(int mode);
    // Clears an acquisition date that is not a date text.
    void CheckAcquisitionDate();
    // Cancels a reservation older than ExpirationDelay days.
    void ExpireReservation();
    // Moves the pictures still in the download cache into the picture folder
    // under names made from the title (and author); keepSource leaves the
    // cached files in place.
    void AdoptPictures(bool keepSource);
    // One sentence about the reservation of the book(s) of a working copy.
    QString ReservationSummary() const;

    QString GetHint() const override;

    // Gives back the spare capacity of the values, the lists and the
    // identifier: readers call it once a book is complete.
    void squeeze()
    {
        TGridRow::squeeze();
        m_lists.squeeze();
    }
    // Heap bytes held by the values, the lists and the identifier (not the
    // object itself, nor the allocator's bookkeeping).
    qsizetype allocatedBytes() const;

    // The bound lists.
    static constexpr int ListCount = 6;

    // A whole book as a reader has it, in views into the reader's buffers.
    struct Content
    {
        // The settable columns, as SetText takes them (cut to their length
        // here); the derived and list-fed entries are ignored.
        std::array<QStringView, BookColumnCount> values{};
        QStringView id;
        // The entries of the six lists, one list after the other in the
        // order of the members below (last names first, links last).
        const QStringView *listEntries = nullptr;
        std::array<int, ListCount> listCounts{};
    };
    // Replaces every value, list and the identifier at once, with the same
    // result as setting them one by one through the setters on a new book:
    // each derived column and the author text are computed once, and the
    // values and the lists take one exact-size block each.
    void AssignContent(const Content &content);

    // One byte each, one after the other (see TBookStringList).
    TBookStringList AuthorLastNames{this, toIndex(BookColumn::AuthorLastName), 0};
    TBookStringList AuthorFirstNames{this, toIndex(BookColumn::AuthorFirstName), 1};
    TBookStringList AuthorNickNames{this, toIndex(BookColumn::AuthorNickName), 2};
    TBookStringList AuthorRoles{this, toIndex(BookColumn::AuthorRole), 3};
    TBookStringList Pictures{this, toIndex(BookColumn::Picture), 4};
    TBookStringList Links{this, toIndex(BookColumn::Link), 5};

    // The book is currently lent.
    bool Lent = false;

    // A number no other book object of this run had (none is 0): what is
    // kept beside the books (the editor's duplicate index), together with
    // Values.revision(), tells by it a book it has seen from one made since
    // at the same address. Neither copied nor assigned.
    quint32 serial() const { return m_serial; }
    // The open loan of a lent book, set by the loan collection. Held through
    // the small interface the state colours need; currentLoan() gives it back
    // as a TLoan where TLoan is known.
    TLoanState *CurrentLoan = nullptr;
    template <typename Loan = TLoan>
    Loan *currentLoan() const
    {
        return static_cast<Loan *>(CurrentLoan);
    }
    // The book whose values a working copy can restore.
    TBook *Original = nullptr;

    // Working copies of several books: which of the style and the flags
    // differ among the merged books, and how many of them are reserved.
    enum DiffersIndex { DiffersStyle = 0, DiffersFlag1, DiffersFlag2, DiffersFlag3, DiffersFlag4, DiffersReserved };
    std::array<bool, 6> DiffersFlags{};
    int ReservedCount = 0;

private:
    // Every cache line of an object, as separate calls (a loop of prefetches
    // alone is removed by the compiler).
    template <size_t... Line>
    [[gnu::always_inline]] static void prefetchObject(const char *object, std::index_sequence<Line...>)
    {
        (__builtin_prefetch(object + Line * 64), ...);
    }

    friend class TBookStringList;
    // Where there was padding: the object is no larger for it.
    const quint32 m_serial;
    // Reserved(), kept until the values change: the state colours of every
    // book ask it without reading the book's texts.
    mutable quint32 m_reservedRevision = 0;
    mutable bool m_reservedKnown = false;
    mutable bool m_reserved = false;
    void listChanged(const TBookStringList &list);
    void refreshAuthorsText();
    // Whether a role is one of the displayed roles.
    bool isRoleDisplayed(QStringView role) const;
    // AuthorsText(), appended to result.
    void appendAuthorsText(QString &result, bool nicknameInParentheses, bool allRoles) const;
    void refreshDerivedOf(BookColumn column);
    // With reserved given, the reserved books are listed there in order and
    // neither counted nor their reservation texts compared: the caller brings
    // them in afterwards, in order (intersectReservation).
    void intersectWithAll(const TBook *const *others, qsizetype count,
                          std::vector<const TBook *> *reserved = nullptr);
    // The style, the loan state and the reserved count of a copy, after its
    // values (AssignFrom, CopyFrom).
    void copyStateFrom(const TBook &source);
    // Counts a reserved book and brings its reservation texts in.
    void intersectReservation(const TBook &other);
    void setValue(BookColumn column, QStringView text);
    bool intValueNonZero(BookColumn column) const;

    // The identifier, then the entries of the six lists one list after the
    // other (m_listCounts says how many each has).
    static constexpr int IdEntry = 0;
    static constexpr int FirstListEntry = 1;
    TRowValues m_lists{1};
    std::array<int, ListCount> m_listCounts{};
};
