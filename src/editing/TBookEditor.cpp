/*
 * Holds the book editor's field texts and turns them into book values and back. Opening fills the
 * fields, flags, pictures, links, style and authors from one book, or from a working copy built
 * from several books, or leaves them cleared. open() then records the books' generation and the
 * Number shown. OK runs checkOnOk. store() then builds one WritePlan through storedValue and
 * applies it to every edited book, or appends a new book through createBook, and finishChange
 * follows each write. Previous/Next write the current book back and refill the editor from a
 * neighbouring grid row. No write happens once the generation has moved since opening.
 */
#include "TBookEditor.h"

#include "TMultiEdit.h"

#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TNames.h"
#include "core/TRatings.h"
#include "core/TUserInteraction.h"
#include "data/TCollections.h"
#include "grid/TGrid.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

namespace {

// Translations are looked up under the "TBookEditor" context, so the French source texts below act
// as this class's keys.
QString tr(const char *text)
{
    return QCoreApplication::translate("TBookEditor", text);
}

// The columns stored through the empty-field replacement.
bool takesReplacement(BookColumn column)
{
    switch (column) {
    case BookColumn::Comments:
    case BookColumn::Dimensions:
    case BookColumn::Weight:
    case BookColumn::Summary:
    case BookColumn::Keywords:
    case BookColumn::Rating:
        return false;
    default:
        return true;
    }
}

} // namespace

// m_generation starts at the books' current generation. The decimal separator comes from the
// default QLocale when it has one and otherwise stays ','. clear() then writes the currency and
// location defaults.
TBookEditor::TBookEditor(TCollections &collections)
    : m_c(collections)
    , m_config(collections.configuration())
    , m_authors(collections.configuration(), &collections.authors())
    , m_generation(collections.books().generation())
{
    const QString point = QLocale().decimalPoint();
    if (!point.isEmpty())
        decimalSeparator = point.front();
    clear();
}

TBookEditor::~TBookEditor() = default;

// The list is built once. Its order is the order fillFrom reads the columns in and the order of
// WritePlan::values.
const QList<BookColumn> &TBookEditor::editedColumns()
{
    static const QList<BookColumn> columns = {
        BookColumn::Title,     BookColumn::OriginalTitle,   BookColumn::Format,          BookColumn::Collection,
        BookColumn::Rating,    BookColumn::Category,        BookColumn::Code,            BookColumn::Number,
        BookColumn::Size,      BookColumn::PublishedYear,   BookColumn::Publisher,       BookColumn::PublishedPlace,
        BookColumn::Cycle,     BookColumn::Volume,          BookColumn::PagesNb,         BookColumn::AcquisitionDate,
        BookColumn::Cost,      BookColumn::Currency,        BookColumn::Quote,           BookColumn::QuoteCurrency,
        BookColumn::Location,  BookColumn::Comments,        BookColumn::Summary,         BookColumn::Dimensions,
        BookColumn::Weight,    BookColumn::Keywords};
    return columns;
}

QString TBookEditor::caption() const
{
    // Add and Duplicate have fixed captions whatever the book count; Modify falls through and
    // picks the plural caption when more than one book is edited.
    switch (m_mode) {
    case Mode::Add:
        return tr("Ajout d'un nouveau livre");
    case Mode::Duplicate:
        return tr("Duplication du livre");
    case Mode::Modify:
        break;
    }
    return multiEdit() ? tr("Modification des livres") : tr("Modification du livre");
}

void TBookEditor::clear()
{
    // The fields are emptied first so the two currency texts and the location written next are
    // kept.
    m_fields.fill(QString());
    setText(BookColumn::Currency, m_config.Monaie);
    setText(BookColumn::QuoteCurrency, m_config.Monaie);
    setText(BookColumn::Location, m_config.Database.DefaultLocation);
    m_flags.fill(FlagState::Unchecked);
    pictures.clear();
    links.clear();
    style = TDisplayStyle::plain();
    styleDiffers = false;
    m_authors.clear();
    m_current = nullptr;
    m_books.clear();
    // Releases the working copy of a previous multi-edit.
    m_copy.reset();
    m_sourceGrid = nullptr;
    m_browseRow = 0;
    m_source = BooksList;
    m_numberAtOpening.clear();
    m_ratingStored.clear();
    m_ratingShown.clear();
}

// Must run after the fields are filled, because m_numberAtOpening reads the Number field as filled
// and checkOnOk compares against it. Resetting m_generation makes databaseClosed() measure from
// this opening.
void TBookEditor::open(Mode mode, int source)
{
    m_generation = m_c.books().generation();
    m_mode = mode;
    m_source = source;
    m_numberAtOpening = text(BookColumn::Number);
}

void TBookEditor::openAdd()
{
    clear();
    open(Mode::Add, BooksList);
}

// An empty list leaves the fields cleared but still opens in Modify mode, and store() then walks
// zero books. With one book, its row is searched in sourceGrid; if it is not found, m_browseRow
// stays 0 and canGo refuses.
void TBookEditor::openModify(const QList<TBook *> &books, int source, TGrid *sourceGrid)
{
    clear();
    m_books = books;
    if (books.size() == 1) {
        m_current = books.first();
        fillFrom(*m_current);
        m_sourceGrid = sourceGrid;
        m_browseRow = 0;
        if (sourceGrid) {
            // Rows count from 1. bookAtRow maps copies back to their originals, so a book shown in
            // an author or search list is found by its original pointer.
            for (int row = 1; row <= sourceGrid->DisplayRowCount(); ++row) {
                if (bookAtRow(row) == m_current) {
                    m_browseRow = row;
                    break;
                }
            }
        }
    } else if (books.size() > 1) {
        // The working copy: differing values read "...".
        m_copy = std::make_unique<TBook>(&m_config, false);
        // m_copy is also what plan() compares against, so a field left as the copy shows it is not
        // written.
        m_copy->AssignFrom(*books.first());
        m_copy->IntersectWithAll(books.mid(1));
        fillFrom(*m_copy);
    }
    open(Mode::Modify, source);
}

void TBookEditor::openDuplicate(const TBook &book, int source)
{
    // m_books stays empty and m_current null, so store() takes the createBook path and the
    // duplicated book is never written.
    clear();
    fillFrom(book);
    open(Mode::Duplicate, source);
}

void TBookEditor::fillFrom(const TBook &book)
{
    // The loop first writes the raw rating text; the Rating field is overwritten below with its
    // display word.
    for (BookColumn column : editedColumns())
        setText(column, book.Text(column));
    // The rating reads as its word; anything unknown is "Non défini".
    m_ratingStored = book.Rating();
    m_ratingShown = ratingDisplay(m_config, m_ratingStored).text;
    setText(BookColumn::Rating, m_ratingShown);
    // Flag n uses m_flags[n - 1] and DiffersFlags[DiffersFlag1 + n - 1]; for example flag 3 reads
    // DiffersFlag1 + 2. A flag that differs among the books shows Grayed.
    for (int n = 1; n <= 4; ++n) {
        if (book.DiffersFlags[size_t(TBook::DiffersFlag1 + n - 1)])
            m_flags[size_t(n - 1)] = FlagState::Grayed;
        else
            m_flags[size_t(n - 1)] = book.Flag(n) ? FlagState::Checked : FlagState::Unchecked;
    }
    pictures = book.Pictures.toStringList();
    links = book.Links.toStringList();
    style = book.Style;
    styleDiffers = book.DiffersFlags[TBook::DiffersStyle];
    m_authors.fillFrom(book);
}

bool TBookEditor::databaseClosed() const
{
    return m_c.databaseClosedSince(m_generation);
}

bool TBookEditor::refuseIfDatabaseClosed() const
{
    if (!databaseClosed())
        return false;
    m_c.interaction().error(TCollections::databaseClosedMessage());
    return true;
}

// Checks run in order: closed database (Close), then the date (StayOpen), then the number. The
// number is checked only in Add, or in Modify when it was changed. Duplicate mode never checks it.
// Text that reads "..." is not checked.
TBookEditor::OkOutcome TBookEditor::checkOnOk()
{
    if (refuseIfDatabaseClosed())
        return OkOutcome::Close;
    TUserInteraction &ui = m_c.interaction();
    const QString date = text(BookColumn::AcquisitionDate);
    // The date must either pass isDateText or equal the configured replacement string; otherwise
    // the dialog stays open, with the text quoted in the message.
    if (!isDateText(date, false) && date != m_config.ChaineRemplacement) {
        ui.error(tr("Le format de la date d'achat est incorrect (%1).").arg(date));
        return OkOutcome::StayOpen;
    }
    const QString number = text(BookColumn::Number);
    const bool numberToCheck = m_mode == Mode::Add || (m_mode == Mode::Modify && number != m_numberAtOpening);
    if (m_config.CheckNumber && numberToCheck && !number.isEmpty() && !isMultipleValues(number)) {
        // Another book: none of those being edited.
        const TBookCollection &books = m_c.books();
        TBook *other = nullptr;
        // The scan stops at the first match, and the comparison ignores case, so "a12" matches
        // "A12". In Add mode m_books is empty, so every book takes part.
        for (int i = 0; i < books.count() && !other; ++i) {
            TBook *b = books.at(i);
            if (!m_books.contains(b) && b->View(BookColumn::Number).compare(number, Qt::CaseInsensitive) == 0)
                other = b;
        }
        if (other) {
            const QString question = tr("Un autre livre (%1/%2) est déjà associé au numéro '%3'. Voulez-vous "
                                        "vraiment mettre à jour la base ?")
                                         .arg(other->AuthorsText(), other->Title(), number);
            // Yes stores despite the duplicate, No closes without storing, and any other answer
            // returns to the dialog.
            switch (ui.confirmCancel(question)) {
            case TUserInteraction::Answer::Yes:
                return OkOutcome::Store;
            case TUserInteraction::Answer::No:
                return OkOutcome::Close;
            default:
                return OkOutcome::StayOpen;
            }
        }
    }
    return OkOutcome::Store;
}

// For example "312 p." gives "312".
QString TBookEditor::digitsOnly(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (c.isDigit())
            out += c;
    }
    return out;
}

// For example "12,50 €" gives "12,50". The separators are kept as typed and never converted into
// one another.
QString TBookEditor::amountOnly(const QString &text, QChar decimalSeparator)
{
    QString out;
    for (QChar c : text) {
        // Either separator is kept: a price stored with the other one (read
        // from a file or an import) must not lose its decimals.
        if (c.isDigit() || c == decimalSeparator || c == QLatin1Char('.') || c == QLatin1Char(','))
            out += c;
    }
    return out;
}

// nullopt leaves the book's value alone. For Rating, "..." always gives nullopt. For other columns
// it does so only in a multi-edit, so in a single edit "..." reaches storedText. Example: a stored
// "" shows as "Non défini"; left untouched, it returns "" rather than storedRating("Non défini").
std::optional<QString> TBookEditor::storedValue(BookColumn column, bool multi) const
{
    QString value = text(column);
    if (column == BookColumn::Rating) {
        // A rating reading "..." is left alone even for one book; one that
        // still reads as it was shown keeps its stored value (an empty or
        // unknown rating shows as "Non défini" but is not one).
        if (isMultipleValues(value))
            return std::nullopt;
        if (value == m_ratingShown)
            return m_ratingStored;
        return storedRating(value);
    }
    if (multi && isMultipleValues(value))
        return std::nullopt;
    if (column == BookColumn::PagesNb)
        value = digitsOnly(value);
    else if (column == BookColumn::Cost || column == BookColumn::Quote)
        value = amountOnly(value, decimalSeparator);
    return TMultiEdit::storedText(m_config, value, multi, takesReplacement(column));
}

namespace {
// The sizes are compared first, then each entry in turn, so the same entries in a different order
// count as different.
bool sameList(const TBookStringList &list, const QStringList &texts)
{
    if (list.size() != texts.size())
        return false;
    for (int i = 0; i < list.size(); ++i) {
        if (list.view(i) != texts.at(i))
            return false;
    }
    return true;
}
} // namespace

// Without a copy, every non-nullopt value is written, along with every flag that is not grayed,
// and pictures, links, style and authors unless they read as differing. Example: the copy has flag
// 2 unchecked and not differing, and the user checks it, so flags[1] becomes 1 for every book.
TBookEditor::WritePlan TBookEditor::plan(bool multi, const TBook *copy) const
{
    // In a multi-edit, a value that does not read "..." is the same in every
    // book (the working copy has it): only what the user changed is written.
    WritePlan p;
    for (BookColumn column : editedColumns()) {
        const std::optional<QString> value = storedValue(column, multi);
        if (!value)
            continue;
        if (copy && copy->View(column) == *value)
            continue;
        p.values.append({column, *value});
    }
    for (int n = 1; n <= 4; ++n) {
        const FlagState state = m_flags[size_t(n - 1)];
        if (state == FlagState::Grayed)
            continue;
        const bool value = state == FlagState::Checked;
        if (copy && !copy->DiffersFlags[size_t(TBook::DiffersFlag1 + n - 1)] && copy->Flag(n) == value)
            continue;
        p.flags[size_t(n - 1)] = value ? 1 : 0;
    }
    p.pictures = !(multi && TMultiEdit::isMarkerList(pictures)) && !(copy && sameList(copy->Pictures, pictures));
    p.links = !(multi && TMultiEdit::isMarkerList(links)) && !(copy && sameList(copy->Links, links));
    p.style = !(multi && styleDiffers) && !(copy && !copy->DiffersFlags[TBook::DiffersStyle] && copy->Style == style);
    p.authors = true;
    if (copy) {
        const TAuthorEntry &f = m_authors.fields;
        // With one author shown and all four fields still "...", the authors are left alone.
        if (!m_authors.severalAuthors() && isMultipleValues(f.lastName) && isMultipleValues(f.firstName)
            && isMultipleValues(f.nickName) && isMultipleValues(f.role)) {
            p.authors = false; // nothing typed over differing authors
        } else if (m_authors.severalAuthors() || !f.hasMultipleValues()) {
            const QList<TAuthorEntry> result = m_authors.result();
            // The lists must be consistent and of the same count before they are compared index by
            // index.
            bool same = copy->AuthorListsConsistent() && copy->AuthorCount() == result.size();
            for (int i = 0; same && i < result.size(); ++i) {
                const TAuthorEntry &a = result.at(i);
                same = copy->AuthorLastNames.view(i) == a.lastName && copy->AuthorFirstNames.view(i) == a.firstName
                    && copy->AuthorNickNames.view(i) == a.nickName && copy->AuthorRoles.view(i) == a.role;
            }
            p.authors = !same;
        }
    }
    return p;
}

// Authors are written first, then the columns, flags, pictures, links and style. A flag of -1 is
// skipped, and a flag, picture list or link list is only written when it differs from the book's
// own.
void TBookEditor::apply(TBook &book, const WritePlan &p, bool multi) const
{
    if (p.authors)
        m_authors.writeTo(book, multi);
    for (const auto &[column, value] : p.values) {
        // Values that do not change are not stored again (the length decides
        // most of the time, without comparing the characters).
        const QStringView old = book.View(column);
        // When the lengths are equal and old is empty, value is empty too, so nothing is written.
        if (old.size() != value.size() || (!old.isEmpty() && old != value))
            book.SetText(column, value);
    }
    for (int n = 1; n <= 4; ++n) {
        const int value = p.flags[size_t(n - 1)];
        if (value >= 0 && book.Flag(n) != (value == 1))
            book.SetFlag(n, value == 1);
    }
    if (p.pictures && !sameList(book.Pictures, pictures))
        book.Pictures.assign(pictures);
    if (p.links && !sameList(book.Links, links))
        book.Links.assign(links);
    if (p.style)
        book.Style = style;
}

// Appends an empty book and applies a full plan without a copy, so every value not left alone is
// written. Pictures count as written for finishChange.
TBook *TBookEditor::createBook()
{
    TBook *book = m_c.books().addNew();
    apply(*book, plan(false, nullptr), false);
    finishChange(*book, true);
    return book;
}

void TBookEditor::writeBack(TBook &book)
{
    // A new plan is built on each call. In a multi-edit it is compared against the working copy.
    const bool multi = multiEdit();
    apply(book, plan(multi, multi ? m_copy.get() : nullptr), multi);
}

void TBookEditor::finishChange(TBook &book, bool picturesWritten)
{
    // Pictures still in the download cache move into the picture folder.
    const QString cache = picturesWritten ? m_config.cacheFolder() : QString();
    for (int i = 0; !cache.isEmpty() && i < book.Pictures.size(); ++i) {
        // One entry naming the cache folder is enough: AdoptPictures runs once for the whole book.
        if (book.Pictures.view(i).contains(cache)) {
            book.AdoptPictures(false);
            break;
        }
    }
    book.UpdateAlertStyle(m_c.books().displayMode);
    // Loan texts, automatic authors, the modified mark.
    m_c.BookChanged(book);
}

QList<TBook *> TBookEditor::store()
{
    // An empty list is returned when the database was closed after opening.
    if (databaseClosed())
        return {};
    // Add and Duplicate create exactly one book.
    if (m_mode != Mode::Modify)
        return {createBook()};
    QList<TBook *> changed = m_books;
    TUserInteraction &ui = m_c.interaction();
    const int n = int(changed.size());
    // Long multi-edits show their progress, a hundred steps at most.
    const bool progress = n >= 1000;
    // Example: 2500 books give a stride of 25, so a step is reported at 25, 50, … 2500, which is
    // 100 steps.
    const int stride = qMax(1, n / 100);
    if (progress)
        ui.progressShow(tr("Modification des livres"), 0, n, false);
    const bool multi = multiEdit();
    // The plan is built once and the same plan is applied to every edited book.
    const WritePlan writing = plan(multi, multi ? m_copy.get() : nullptr);
    const TBook *const *walk = changed.constData();
    for (int i = 0; i < n; ++i) {
        // PrefetchAhead gets the whole pointer array and the current index before each book is
        // written.
        TBook::PrefetchAhead(walk, n, i);
        apply(*changed.at(i), writing, multi);
        finishChange(*changed.at(i), writing.pictures);
        if (progress && (i + 1) % stride == 0)
            ui.progressStep(i + 1);
    }
    if (progress)
        ui.progressHide();
    // Copies shown in other lists are refreshed once, after every book has been written.
    m_c.RefreshBookCopies(changed);
    return changed;
}

// Skips checkOnOk, and always reopens in Add mode with BooksList as the source, whatever the
// source was before. Returns null when the database was closed.
TBook *TBookEditor::storeAndClear()
{
    if (databaseClosed())
        return nullptr;
    TBook *book = createBook();
    clear();
    open(Mode::Add, BooksList);
    return book;
}

// Returns null when there is no grid or when the row holds no record.
TBook *TBookEditor::bookAtRow(int row) const
{
    if (!m_sourceGrid)
        return nullptr;
    auto *record = static_cast<TBook *>(m_sourceGrid->RecordAt(row));
    if (!record)
        return nullptr; // a group header
    // The books of an author and the search results are copies.
    return m_source == BooksList ? record : record->Original;
}

// Only a single-book Modify with a grid and a found row can browse. Rows are walked from
// m_browseRow + delta in steps of delta until they leave the range 1..DisplayRowCount.
bool TBookEditor::canGo(int delta) const
{
    if (!m_current || multiEdit() || !m_sourceGrid || m_browseRow < 1)
        return false;
    for (int row = m_browseRow + delta; row >= 1 && row <= m_sourceGrid->DisplayRowCount(); row += delta) {
        if (bookAtRow(row))
            return true;
    }
    return false;
}

// The order matters. The values are written into m_current before clear() wipes them, and mode,
// source and grid are saved because clear() resets them. Example: with m_browseRow 5 and delta -1,
// if row 4 is a header then row 3 is opened.
bool TBookEditor::go(int delta)
{
    if (databaseClosed() || !canGo(delta))
        return false;
    int row = m_browseRow + delta;
    while (!bookAtRow(row))
        row += delta;
    writeBack(*m_current);
    finishChange(*m_current, true);
    m_c.RefreshBookCopies({m_current});
    const Mode mode = m_mode;
    const int source = m_source;
    TGrid *grid = m_sourceGrid;
    TBook *next = bookAtRow(row);
    clear();
    m_books = {next};
    m_current = next;
    m_sourceGrid = grid;
    m_browseRow = row;
    fillFrom(*next);
    // Restarts the generation and records the new book's number.
    open(mode, source);
    // The list follows: the row becomes its current and only selected one.
    grid->SelectionModel().UnselectAll();
    grid->SelectionModel().SetCurrentRow(row);
    grid->SelectionModel().SetRowSelected(row, true);
    return true;
}

QString TBookEditor::firstFreeNumber() const
{
    // The collection's first free number is returned as decimal text.
    return QString::number(m_c.books().firstFreeNumber());
}

QString TBookEditor::duplicateQuestion(int count)
{
    // count fills %1.
    return tr("Souhaitez-vous dupliquer %1 entrées de la base des livres ?\nRemarque : Si vous ne sélectionnez "
              "qu'une seule entrée de la base, vous pourrez la modifier pendant sa duplication.")
        .arg(count);
}

QList<TBook *> TBookEditor::duplicateBooks(TCollections &collections, const QList<TBook *> &books)
{
    // An empty list asks nothing and returns nothing. Otherwise one confirmation covers every
    // book.
    if (books.isEmpty() || !collections.interaction().confirm(duplicateQuestion(int(books.size()))))
        return {};
    QList<TBook *> copies;
    copies.reserve(books.size());
    for (const TBook *original : books) {
        TBook *copy = collections.books().addNew();
        // Each copy is appended and takes all of its original's values before the loan state is
        // cleared.
        copy->AssignFrom(*original);
        // The loan stays with the book that was lent.
        copy->Lent = false;
        copy->CurrentLoan = nullptr;
        // The alert style is recomputed and BookChanged runs for each copy, as finishChange does
        // for edited books.
        copy->UpdateAlertStyle(collections.books().displayMode);
        collections.BookChanged(*copy);
        copies << copy;
    }
    return copies;
}
