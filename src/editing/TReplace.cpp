/*
 * Finds and replaces text in book or author fields, one field or all, records what each run
 * changed, and can undo it later. walk visits each record, visible ones only on request, and reads
 * each value in place; step decides through replacedInto whether it matches, asking the user when
 * confirmation is on. A matching value is written from m_result, and keepBefore and keepAfter
 * store its old text and, when different, its stored text in the Undo's blocks. preview runs the
 * same walk but only lists the edits. undo restores the values that still hold what the run wrote.
 */
#include "TReplace.h"

#include "core/TProgress.h"
#include "core/TUserInteraction.h"
#include "core/TVectorState.h"
#include "data/TAuthor.h"
#include "data/TAuthorCollection.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TCollections.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>

#include <utility>

namespace {

// Translates in the TReplace context, the same context the QT_TRANSLATE_NOOP entries of the tables
// are marked with.
QString tr(const char *text)
{
    return QCoreApplication::translate("TReplace", text);
}

// Where a field's values are: one column, or every entry of a list.
struct BookField
{
    const char *label;
    const char *description;
    BookColumn column;
    TBookStringList TBook::*list; // nullptr: the column
    // True where the search always matches a part of the value, whatever the request asks.
    bool partial;
};

// Indexed by the dialog's field number, with AllBookFields entries, so the index AllBookFields
// itself means every field. List fields carry a member pointer that walk and undo follow to the
// book's list.
const BookField BookFields[TReplace::AllBookFields] = {
    {QT_TRANSLATE_NOOP("TReplace", "Nom de l'auteur"), QT_TRANSLATE_NOOP("TReplace", "le nom d'un auteur"),
     BookColumn::AuthorLastName, &TBook::AuthorLastNames, false},
    {QT_TRANSLATE_NOOP("TReplace", "Prénom de l'auteur"), QT_TRANSLATE_NOOP("TReplace", "le prénom d'un auteur"),
     BookColumn::AuthorFirstName, &TBook::AuthorFirstNames, false},
    {QT_TRANSLATE_NOOP("TReplace", "Pseudo de l'auteur"), QT_TRANSLATE_NOOP("TReplace", "le pseudo d'un auteur"),
     BookColumn::AuthorNickName, &TBook::AuthorNickNames, false},
    {QT_TRANSLATE_NOOP("TReplace", "Rôle"), QT_TRANSLATE_NOOP("TReplace", "le rôle"), BookColumn::AuthorRole,
     &TBook::AuthorRoles, false},
    {QT_TRANSLATE_NOOP("TReplace", "Titre"), QT_TRANSLATE_NOOP("TReplace", "le titre"), BookColumn::Title, nullptr,
     false},
    {QT_TRANSLATE_NOOP("TReplace", "Titre original"), QT_TRANSLATE_NOOP("TReplace", "le titre original"),
     BookColumn::OriginalTitle, nullptr, false},
    {QT_TRANSLATE_NOOP("TReplace", "Format"), QT_TRANSLATE_NOOP("TReplace", "le format"), BookColumn::Format, nullptr,
     false},
    {QT_TRANSLATE_NOOP("TReplace", "Collection"), QT_TRANSLATE_NOOP("TReplace", "la collection"),
     BookColumn::Collection, nullptr, false},
    {QT_TRANSLATE_NOOP("TReplace", "Genre"), QT_TRANSLATE_NOOP("TReplace", "le genre"), BookColumn::Category, nullptr,
     false},
    {QT_TRANSLATE_NOOP("TReplace", "Code"), QT_TRANSLATE_NOOP("TReplace", "le code"), BookColumn::Code, nullptr, false},
    {QT_TRANSLATE_NOOP("TReplace", "Numéro"), QT_TRANSLATE_NOOP("TReplace", "le numéro"), BookColumn::Number, nullptr,
     false},
    {QT_TRANSLATE_NOOP("TReplace", "Taille"), QT_TRANSLATE_NOOP("TReplace", "la taille"), BookColumn::Size, nullptr,
     false},
    {QT_TRANSLATE_NOOP("TReplace", "Année"), QT_TRANSLATE_NOOP("TReplace", "l'année de parution"),
     BookColumn::PublishedYear, nullptr, false},
    {QT_TRANSLATE_NOOP("TReplace", "Maison d'édition"), QT_TRANSLATE_NOOP("TReplace", "la maison d'édition"),
     BookColumn::Publisher, nullptr, false},
    {QT_TRANSLATE_NOOP("TReplace", "Lieu d'édition"), QT_TRANSLATE_NOOP("TReplace", "le lieu d'édition"),
     BookColumn::PublishedPlace, nullptr, false},
    {QT_TRANSLATE_NOOP("TReplace", "Cycle"), QT_TRANSLATE_NOOP("TReplace", "le cycle"), BookColumn::Cycle, nullptr,
     false},
    {QT_TRANSLATE_NOOP("TReplace", "No de cycle"), QT_TRANSLATE_NOOP("TReplace", "le tome"), BookColumn::Volume,
     nullptr, false},
    {QT_TRANSLATE_NOOP("TReplace", "Nombre pages"), QT_TRANSLATE_NOOP("TReplace", "le nombre de pages"),
     BookColumn::PagesNb, nullptr, false},
    {QT_TRANSLATE_NOOP("TReplace", "Prix"), QT_TRANSLATE_NOOP("TReplace", "le prix"), BookColumn::Cost, nullptr, false},
    {QT_TRANSLATE_NOOP("TReplace", "Monnaie du prix"), QT_TRANSLATE_NOOP("TReplace", "la monnaie du prix"),
     BookColumn::Currency, nullptr, false},
    {QT_TRANSLATE_NOOP("TReplace", "Cote"), QT_TRANSLATE_NOOP("TReplace", "la cote"), BookColumn::Quote, nullptr,
     false},
    {QT_TRANSLATE_NOOP("TReplace", "Monnaie de la cote"), QT_TRANSLATE_NOOP("TReplace", "la monnaie de la cote"),
     BookColumn::QuoteCurrency, nullptr, false},
    {QT_TRANSLATE_NOOP("TReplace", "Localisation"), QT_TRANSLATE_NOOP("TReplace", "la localisation"),
     BookColumn::Location, nullptr, false},
    {QT_TRANSLATE_NOOP("TReplace", "Commentaire"), QT_TRANSLATE_NOOP("TReplace", "une partie du commentaire"),
     BookColumn::Comments, nullptr, true},
    {QT_TRANSLATE_NOOP("TReplace", "Images (nom du fichier)"),
     QT_TRANSLATE_NOOP("TReplace", "une partie du nom du fichier image"), BookColumn::Picture, &TBook::Pictures, true},
    {QT_TRANSLATE_NOOP("TReplace", "Liens"), QT_TRANSLATE_NOOP("TReplace", "une partie du lien"), BookColumn::Link,
     &TBook::Links, true},
    {QT_TRANSLATE_NOOP("TReplace", "Dimensions"), QT_TRANSLATE_NOOP("TReplace", "les dimensions"),
     BookColumn::Dimensions, nullptr, false},
    {QT_TRANSLATE_NOOP("TReplace", "Poids"), QT_TRANSLATE_NOOP("TReplace", "le poids"), BookColumn::Weight, nullptr,
     false},
    {QT_TRANSLATE_NOOP("TReplace", "Résumé"), QT_TRANSLATE_NOOP("TReplace", "le résumé"), BookColumn::Summary, nullptr,
     true},
    {QT_TRANSLATE_NOOP("TReplace", "Mots clés"), QT_TRANSLATE_NOOP("TReplace", "les mots clés"), BookColumn::Keywords,
     nullptr, true},
};

struct AuthorField
{
    const char *label;
    const char *description;
    AuthorColumn column;
    bool list; // the pictures
    bool partial;
};

// For authors the only list is Pictures, which walk and undo reach by name rather than through a
// member pointer.
const AuthorField AuthorFields[TReplace::AllAuthorFields] = {
    {QT_TRANSLATE_NOOP("TReplace", "Nom de l'auteur"), QT_TRANSLATE_NOOP("TReplace", "le nom d'un auteur"),
     AuthorColumn::LastName, false, false},
    {QT_TRANSLATE_NOOP("TReplace", "Prénom de l'auteur"), QT_TRANSLATE_NOOP("TReplace", "le prénom d'un auteur"),
     AuthorColumn::FirstName, false, false},
    {QT_TRANSLATE_NOOP("TReplace", "Pseudo de l'auteur"), QT_TRANSLATE_NOOP("TReplace", "le pseudo d'un auteur"),
     AuthorColumn::NickName, false, false},
    {QT_TRANSLATE_NOOP("TReplace", "Lieu de naissance"), QT_TRANSLATE_NOOP("TReplace", "le lieu de naissance"),
     AuthorColumn::BirthPlace, false, false},
    {QT_TRANSLATE_NOOP("TReplace", "Lieu de décès"), QT_TRANSLATE_NOOP("TReplace", "le lieu de décès"),
     AuthorColumn::DeathPlace, false, false},
    {QT_TRANSLATE_NOOP("TReplace", "Nationalité"), QT_TRANSLATE_NOOP("TReplace", "la nationalité"),
     AuthorColumn::Nationality, false, false},
    {QT_TRANSLATE_NOOP("TReplace", "Période"), QT_TRANSLATE_NOOP("TReplace", "la période"), AuthorColumn::Period, false,
     false},
    {QT_TRANSLATE_NOOP("TReplace", "Commentaire"), QT_TRANSLATE_NOOP("TReplace", "une partie du commentaire"),
     AuthorColumn::Comments, false, true},
    {QT_TRANSLATE_NOOP("TReplace", "Image (nom du fichier)"),
     QT_TRANSLATE_NOOP("TReplace", "une partie du nom du fichier image"), AuthorColumn::Picture, true, true},
};

// Lowercases one UTF-16 unit: ASCII A to Z, the Latin-1 range 0xC0 to 0xDE except 0xD7, and four
// other capitals; e.g. 0xC9 gives 0xE9. Any other unit comes back as it is, so one unit always
// maps to one.
char16_t lower1252(char16_t c)
{
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? char16_t(c + 0x20) : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return char16_t(c + 0x20);
    switch (c) {
    case 0x0160:
        return 0x0161; // Š
    case 0x0152:
        return 0x0153; // Œ
    case 0x017D:
        return 0x017E; // Ž
    case 0x0178:
        // Its lowercase lies at 0xFF, outside the offset-by-0x20 range handled above.
        return 0x00FF; // Ÿ
    default:
        return c;
    }
}

} // namespace

QString TReplace::fieldLabel(Target target, int field)
{
    // The index AllBookFields, one past the table, labels the all-fields choice; any other
    // out-of-range index gets an empty label.
    if (target == Target::Books)
        return field >= 0 && field < AllBookFields ? tr(BookFields[field].label)
                                                   : (field == AllBookFields ? tr("Tous") : QString());
    return field >= 0 && field < AllAuthorFields ? tr(AuthorFields[field].label)
                                                 : (field == AllAuthorFields ? tr("Tous") : QString());
}

QString TReplace::fieldDescription(Target target, int field)
{
    if (target == Target::Books)
        return field >= 0 && field < AllBookFields ? tr(BookFields[field].description) : QString();
    return field >= 0 && field < AllAuthorFields ? tr(AuthorFields[field].description) : QString();
}

bool TReplace::alwaysPartial(Target target, int field)
{
    if (target == Target::Books)
        return field >= 0 && field < AllBookFields && BookFields[field].partial;
    return field >= 0 && field < AllAuthorFields && AuthorFields[field].partial;
}

// The result has the input's length, unit for unit, so a position found in folded text is valid in
// the original.
QString TReplace::folded(QStringView text)
{
    // Qt::Uninitialized skips the fill; the loop writes every unit.
    QString out(text.size(), Qt::Uninitialized);
    char16_t *to = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        to[i] = lower1252(text[i].unicode());
    return out;
}

namespace {

// Whether text at `at` holds search, the letters compared as folded() has
// them (one character for one), in place.
bool foldedMatchAt(QStringView text, qsizetype at, QStringView search)
{
    // The caller must ensure at + search.size() <= text.size(); findIn's loop bound and
    // replacedInto's size check both do.
    for (qsizetype k = 0; k < search.size(); ++k) {
        if (lower1252(text[at + k].unicode()) != lower1252(search[k].unicode()))
            return false;
    }
    return true;
}

// The first place at or after from where text holds search (not empty), case
// ignored or not; -1 for none. Ignoring case finds what indexOf finds in the
// folded texts, without folding them.
qsizetype findIn(QStringView text, QStringView search, qsizetype from, bool ignoreCase)
{
    if (!ignoreCase)
        return text.indexOf(search, from);
    // Reading search[0] needs a non-empty search; replacedInto returns before this on an empty
    // one.
    const char16_t first = lower1252(search[0].unicode());
    // A cheap first-unit test runs before the full comparison; e.g. "ÉTÉ" in "l'été" matches at 2.
    for (qsizetype at = from; at + search.size() <= text.size(); ++at) {
        if (lower1252(text[at].unicode()) == first && foldedMatchAt(text, at, search))
            return at;
    }
    return -1;
}

// Asks for the texts of a row, past the first lines that the collection's
// prefetchAhead asked for, up to their end: writing a value moves the texts
// after it. The row's offsets are read, so they should be there already.
[[gnu::always_inline]] inline void prefetchTexts(const TRowValues &values)
{
    // A null or empty row has no texts to ask for.
    if (values.isNull() || values.size() == 0)
        return;
    const QStringView last = values.value(values.size() - 1);
    const char *end = reinterpret_cast<const char *>(last.utf16() + last.size());
    // The row's texts are treated as one span from the first text to the end of the last, touched
    // every 64 bytes after the first 64.
    for (const char *p = reinterpret_cast<const char *>(values.value(0).utf16()) + 64; p < end; p += 64)
        __builtin_prefetch(p);
}

} // namespace

bool TReplace::replacedInto(QString &out, QStringView value, QStringView search, QStringView replacement,
                            bool partial, bool ignoreCase)
{
    // Whole-value mode: the value must equal search in length and then unit by unit, folded or
    // exact, and is replaced entirely. An empty search matches only an empty value here.
    if (!partial) {
        const bool equal = value.size() == search.size()
            && (ignoreCase ? foldedMatchAt(value, 0, search) : value == search);
        if (!equal)
            return false;
        out.resize(0);
        out.append(replacement);
        return true;
    }
    // In partial mode an empty search would match at every position, so nothing is replaced.
    if (search.isEmpty())
        return false;
    qsizetype at = findIn(value, search, 0, ignoreCase);
    if (at < 0)
        return false;
    // resize(0) keeps the capacity: a reused out takes the value in place.
    out.resize(0);
    qsizetype from = 0;
    // Matches do not overlap and the search resumes after each one: "aaa" with search "aa" and
    // replacement "b" gives "ba".
    while (at >= 0) {
        out.append(value.mid(from, at - from));
        out.append(replacement);
        from = at + search.size();
        at = findIn(value, search, from, ignoreCase);
    }
    out.append(value.mid(from));
    return true;
}

bool TReplace::replaceIn(QString &value, QStringView search, QStringView replacement, bool partial, bool ignoreCase)
{
    QString result;
    // Built in a separate string and moved in only on a match, so value is untouched when nothing
    // matches.
    if (!replacedInto(result, value, search, replacement, partial, ignoreCase))
        return false;
    value = std::move(result);
    return true;
}

TReplace::TReplace(TCollections &collections, TUserInteraction &interaction)
    : m_collections(collections)
    , m_interaction(interaction)
{}

bool TReplace::step(QStringView value, int field)
{
    // After a Cancel answer every later value is refused without asking.
    if (m_cancelled)
        return false;
    // A field marked partial in its table is searched for parts even when the request asks for
    // whole values.
    const bool partial = m_request.partial || alwaysPartial(m_request.target, field);
    // m_result is reused across calls; on a match it holds the new text that walk then writes.
    if (!replacedInto(m_result, value, m_request.search, m_request.replacement, partial, m_request.ignoreCase))
        return false;
    // The name shown in a question or the preview: a run without questions
    // reads none.
    QString record;
    // The record is named only when it is shown, in a question or in the preview.
    if (m_preview || m_request.confirm)
        record = m_atBook ? m_atBook->Title() : m_atAuthor ? m_atAuthor->FullName() : QString();
    if (m_preview) {
        // In preview the edit is listed with its texts before and after and reported as no match,
        // so walk writes nothing and nothing is counted.
        m_previewed.append({record, field, m_atEntry, value.toString(), m_result});
        return false;
    }
    if (m_request.confirm) {
        const QString question =
            m_request.target == Target::Books
                ? tr("La chaîne de caractère recherchée a été trouvée dans %1 du livre '%2'. Voulez-vous "
                     "effectuer le remplacement ?")
                : tr("La chaîne de caractère recherchée a été trouvée dans %1 de l'auteur '%2'. Voulez-vous "
                     "effectuer le remplacement ?");
        // Yes replaces this value; YesToAll replaces it and stops the questions for the rest of
        // this walk, since m_request is walk's own copy; No skips it; any other answer cancels the
        // walk.
        switch (m_interaction.confirmCancelMany(question.arg(fieldDescription(m_request.target, field), record))) {
        case TUserInteraction::Answer::Yes:
            break;
        case TUserInteraction::Answer::YesToAll:
            m_request.confirm = false;
            break;
        case TUserInteraction::Answer::No:
            return false;
        default:
            m_cancelled = true;
            return false;
        }
    }
    ++m_count;
    return true;
}

// Appends text to the last block when it has room, else to a new block of at least BlockChars or
// the text's length, and returns its place as block index, offset and length.
TReplace::Undo::Text TReplace::Undo::keep(QStringView text)
{
    // Blocks of 16,384 characters (a longer value has one of its own): they
    // are filled and never grow, so nothing kept is copied again.
    constexpr qsizetype BlockChars = 16384;
    // Each append stays within the capacity reserved for its block, so a block's characters are
    // never reallocated and earlier Texts keep pointing at the right place.
    if (m_blocks.isEmpty() || m_blocks.last().capacity() - m_blocks.last().size() < text.size()) {
        QString block;
        block.reserve(qMax(BlockChars, text.size()));
        m_blocks.append(std::move(block));
    }
    QString &block = m_blocks.last();
    Text t;
    t.block = quint32(m_blocks.size() - 1);
    t.at = quint32(block.size());
    t.length = quint32(text.size());
    block.append(text);
    return t;
}

// Values are grouped by record: a new Undo::Record starts whenever the record differs from the
// last one, its firstValue pointing at its first Value. walk finishes each record before the next,
// so one record's values stay together.
void TReplace::keepBefore(QStringView value, int field)
{
    const void *record = m_atBook ? static_cast<const void *>(m_atBook) : m_atAuthor;
    if (record != m_undoRecord) {
        m_undoRecord = record;
        Undo::Record r;
        r.record = record;
        // Books keep a serial so that undo can tell a different book now at the same address;
        // authors get none.
        if (m_atBook)
            r.serial = m_atBook->serial();
        r.firstValue = m_undo.m_values.size();
        m_undo.m_records.append(r);
    }
    Undo::Value v;
    v.field = field;
    v.entry = m_atEntry;
    v.before = m_undo.keep(value);
    m_undo.m_values.append(v);
}

// The stored text is kept only when it differs from m_result, as when a column cuts it; otherwise
// undo remakes it from the text before.
void TReplace::keepAfter(QStringView stored)
{
    if (stored == QStringView(m_result))
        return;
    // Must follow keepBefore for the same value: it completes the last Value appended.
    Undo::Value &v = m_undo.m_values.last();
    v.stored = m_undo.keep(stored);
    v.storedKept = true;
}

int TReplace::run(const Request &request)
{
    m_preview = false;
    // Each run starts a fresh Undo, so only the latest run can be undone.
    m_undo = Undo();
    m_undo.m_target = request.target;
    // The books' generation is taken for either target; canUndo also compares the target's save
    // count, read after the walk so any save during it is already counted.
    m_undo.m_generation = m_collections.books().generation();
    m_undo.m_request = request;
    walk(request);
    m_undo.m_saves = request.target == Target::Books ? m_collections.books().saveCount()
                                                     : m_collections.authors().saveCount();
    m_interaction.information(tr("Nombre d'occurrences remplacées : %1").arg(m_count));
    return m_count;
}

// The same walk with m_preview set: step lists each match and writes nothing, and the list is
// handed out, leaving m_previewed empty.
QList<TReplace::Edit> TReplace::preview(const Request &request)
{
    m_preview = true;
    m_previewed.clear();
    walk(request);
    m_preview = false;
    return std::exchange(m_previewed, {});
}

void TReplace::walk(const Request &request)
{
    // m_request is a copy, so a YesToAll answer turns confirmation off for this walk only.
    m_request = request;
    m_cancelled = false;
    m_count = 0;
    m_atBook = nullptr;
    m_atAuthor = nullptr;
    m_atEntry = -1;
    // With m_undoRecord cleared, the first match of the walk opens a new Undo::Record.
    m_undoRecord = nullptr;
    // Whatever table of texts was used last, the loop below runs on clean
    // vector registers.
    TVectorState::clearUpper();
    const bool books = request.target == Target::Books;
    const int all = books ? AllBookFields : AllAuthorFields;
    // field == all selects every field, 0 to all - 1; otherwise only that field; an index out of
    // range does nothing.
    const int first = request.field == all ? 0 : request.field;
    const int last = request.field == all ? all - 1 : request.field;
    if (first < 0 || last >= all)
        return;

    // Every value is read in place; only those holding the text are written
    // (from m_result) and kept for the undo, before and after, in its one
    // string of texts.
    if (books) {
        TBookCollection &collection = m_collections.books();
        const int total = collection.count();
        QList<TBook *> changedBooks;
        bool changed = false; // the book stepped last
        {
            TProgress progress(m_interaction, tr("Remplacement"), 1, total);
            for (int i = 0; i < total && !m_cancelled; ++i) {
                progress.step(i + 1);
                collection.prefetchAhead(i);
                // While books are being changed, the next ones probably will
                // be too: a write moves the texts after the value, so the
                // rest of their values is asked for as well.
                if (changed && i + 2 < total)
                    prefetchTexts(collection.at(i + 2)->Values);
                TBook *book = collection.at(i);
                changed = false;
                if (request.visibleOnly && !book->Visible)
                    continue;
                m_atBook = book;
                for (int f = first; f <= last; ++f) {
                    const BookField &field = BookFields[f];
                    if (field.list) {
                        TBookStringList &list = book->*field.list;
                        for (int e = 0; e < list.size(); ++e) {
                            m_atEntry = e;
                            const QStringView value = list.view(e);
                            if (step(value, f)) {
                                // keepBefore must come before the write: value is a view into the
                                // book's texts, which the write can move or overwrite.
                                keepBefore(value, f);
                                list.replace(e, m_result);
                                // Read back from the list, since what is stored may differ from
                                // m_result.
                                keepAfter(list.view(e));
                                changed = true;
                            }
                        }
                    } else {
                        m_atEntry = -1;
                        const QStringView value = book->View(field.column);
                        if (step(value, f)) {
                            keepBefore(value, f);
                            // Cut to the column's length: the undo keeps it as stored.
                            book->SetText(field.column, m_result);
                            keepAfter(book->View(field.column));
                            changed = true;
                        }
                    }
                }
                if (changed) {
                    // Told at once, while the book is at hand.
                    m_collections.BookChanged(*book);
                    changedBooks.append(book);
                }
            }
            m_atBook = nullptr;
        }
        // Called once after the progress ends, with every changed book, an empty list when none
        // changed.
        m_collections.RefreshBookCopies(changedBooks);
    } else {
        TAuthorCollection &collection = m_collections.authors();
        const int total = collection.count();
        QList<TAuthorCollection::Rename> renames;
        {
            TProgress progress(m_interaction, tr("Remplacement"), 1, total);
            for (int i = 0; i < total && !m_cancelled; ++i) {
                progress.step(i + 1);
                TAuthor *author = collection.at(i);
                if (request.visibleOnly && !author->Visible)
                    continue;
                // The names before any change, compared once this author's fields are done to
                // detect a rename.
                const TAuthorCollection::Rename before{author, author->LastName(), author->FirstName(),
                                                       author->NickName()};
                m_atAuthor = author;
                for (int f = first; f <= last; ++f) {
                    const AuthorField &field = AuthorFields[f];
                    if (field.list) {
                        for (int e = 0; e < author->Pictures.size(); ++e) {
                            m_atEntry = e;
                            const QStringView value = author->Pictures.view(e);
                            if (step(value, f)) {
                                keepBefore(value, f);
                                author->Pictures.replace(e, m_result);
                                keepAfter(author->Pictures.view(e));
                            }
                        }
                    } else {
                        m_atEntry = -1;
                        const QStringView value = author->View(field.column);
                        if (step(value, f)) {
                            keepBefore(value, f);
                            author->SetText(field.column, m_result);
                            keepAfter(author->View(field.column));
                        }
                    }
                }
                // Only authors whose last, first or nick name changed are passed on.
                if (author->LastName() != before.oldLastName || author->FirstName() != before.oldFirstName ||
                    author->NickName() != before.oldNickName)
                    renames.append(before);
            }
            m_atAuthor = nullptr;
        }
        // The books and loans naming a renamed author follow it.
        if (!renames.isEmpty() && collection.AuthorsRenamed(renames))
            m_collections.books().setModified(true);
    }
}

bool TReplace::canUndo(const TCollections &collections, const Undo &undo)
{
    auto &c = const_cast<TCollections &>(collections);
    const quint64 saves = undo.m_target == Target::Books ? c.books().saveCount() : c.authors().saveCount();
    // Undo is allowed only when the record holds something and both the books' generation and the
    // target's save count are unchanged since the run.
    return !undo.isEmpty() && c.books().generation() == undo.m_generation && saves == undo.m_saves;
}

int TReplace::undo(TCollections &collections, TUserInteraction &interaction, const Undo &undo)
{
    // -1 without any message when undo is refused; otherwise the number of values restored, which
    // the user is also told.
    if (!canUndo(collections, undo))
        return -1;
    int restored = 0;
    const qsizetype records = undo.m_records.size();
    const Request &request = undo.m_request;
    QString remade;
    // Whether now holds what the run wrote into a value: kept, or made again
    // from the value before as the run made it.
    const auto holdsWritten = [&](QStringView now, const Undo::Value &v) {
        if (v.storedKept)
            return now == undo.text(v.stored);
        const bool partial = request.partial || alwaysPartial(request.target, v.field);
        return replacedInto(remade, undo.text(v.before), request.search, request.replacement, partial,
                            request.ignoreCase)
            && now == QStringView(remade);
    };
    // The values of record r.
    const auto valuesOf = [&undo, records](qsizetype r) {
        const qsizetype end = r + 1 < records ? undo.m_records.at(r + 1).firstValue : undo.m_values.size();
        return std::pair(undo.m_records.at(r).firstValue, end);
    };
    if (undo.m_target == Target::Books) {
        TBookCollection &books = collections.books();
        // The set of current books lets a kept address be checked before it is used; the serial
        // then rejects a different book now at that address.
        QSet<const TBook *> present;
        present.reserve(books.count());
        for (int i = 0; i < books.count(); ++i)
            present.insert(books.at(i));
        QList<TBook *> changedBooks;
        for (qsizetype r = 0; r < records; ++r) {
            const Undo::Record &record = undo.m_records.at(r);
            auto *book = static_cast<TBook *>(const_cast<void *>(record.record));
            if (!present.contains(book) || book->serial() != record.serial)
                continue;
            const auto [firstValue, end] = valuesOf(r);
            bool changed = false;
            for (qsizetype k = firstValue; k < end; ++k) {
                const Undo::Value &v = undo.m_values.at(k);
                // A field outside the table is skipped rather than used as an index.
                if (v.field < 0 || v.field >= AllBookFields)
                    continue;
                const BookField &field = BookFields[v.field];
                const QString before = undo.text(v.before).toString();
                if (field.list) {
                    TBookStringList &list = book->*field.list;
                    // An entry that has gone or whose text changed since the run is left alone.
                    if (v.entry < 0 || v.entry >= list.size() || !holdsWritten(list.view(v.entry), v))
                        continue;
                    list.replace(v.entry, before);
                } else {
                    if (!holdsWritten(book->View(field.column), v))
                        continue;
                    book->SetText(field.column, before);
                }
                ++restored;
                changed = true;
            }
            if (changed)
                changedBooks.append(book);
        }
        // BookChanged is called once all values are restored, then RefreshBookCopies once for all
        // changed books.
        for (TBook *book : std::as_const(changedBooks))
            collections.BookChanged(*book);
        collections.RefreshBookCopies(changedBooks);
    } else {
        TAuthorCollection &authors = collections.authors();
        QSet<const TAuthor *> present;
        for (int i = 0; i < authors.count(); ++i)
            present.insert(authors.at(i));
        QList<TAuthorCollection::Rename> renames;
        for (qsizetype r = 0; r < records; ++r) {
            // Authors are checked only for presence; no serial is kept for them.
            auto *author = static_cast<TAuthor *>(const_cast<void *>(undo.m_records.at(r).record));
            if (!present.contains(author))
                continue;
            const TAuthorCollection::Rename names{author, author->LastName(), author->FirstName(), author->NickName()};
            const auto [firstValue, end] = valuesOf(r);
            for (qsizetype k = firstValue; k < end; ++k) {
                const Undo::Value &v = undo.m_values.at(k);
                if (v.field < 0 || v.field >= AllAuthorFields)
                    continue;
                const AuthorField &field = AuthorFields[v.field];
                const QString before = undo.text(v.before).toString();
                if (field.list) {
                    if (v.entry < 0 || v.entry >= author->Pictures.size() || !holdsWritten(author->Pictures.view(v.entry), v))
                        continue;
                    author->Pictures.replace(v.entry, before);
                } else {
                    if (!holdsWritten(author->View(field.column), v))
                        continue;
                    author->SetText(field.column, before);
                }
                ++restored;
            }
            // As in the run, a name changed back by the restore goes to AuthorsRenamed so the
            // books and loans naming the author follow.
            if (author->LastName() != names.oldLastName || author->FirstName() != names.oldFirstName ||
                author->NickName() != names.oldNickName)
                renames.append(names);
        }
        if (!renames.isEmpty() && authors.AuthorsRenamed(renames))
            collections.books().setModified(true);
    }
    interaction.information(tr("Nombre de valeurs rétablies : %1").arg(restored));
    return restored;
}
