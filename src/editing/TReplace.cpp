#include "TReplace.h"

#include "core/TProgress.h"
#include "core/TUserInteraction.h"
#include "data/TAuthor.h"
#include "data/TAuthorCollection.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TCollections.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>

#include <iterator>
#include <utility>

namespace {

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
    bool partial;
};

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
        return 0x00FF; // Ÿ
    default:
        return c;
    }
}

} // namespace

QString TReplace::fieldLabel(Target target, int field)
{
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

QString TReplace::folded(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    char16_t *to = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        to[i] = lower1252(text[i].unicode());
    return out;
}

bool TReplace::replaceIn(QString &value, QStringView search, QStringView replacement, bool partial, bool ignoreCase)
{
    if (!partial) {
        const bool equal = ignoreCase ? folded(value) == folded(search) : value == search;
        if (!equal)
            return false;
        value = replacement.toString();
        return true;
    }
    if (search.isEmpty())
        return false;
    if (!ignoreCase) {
        if (!value.contains(search))
            return false;
        value.replace(search.data(), search.size(), replacement.data(), replacement.size());
        return true;
    }
    // Folding keeps one character for one, so the positions found in the
    // folded text are those of the value.
    const QString foldedValue = folded(value);
    const QString foldedSearch = folded(search);
    qsizetype at = foldedValue.indexOf(foldedSearch);
    if (at < 0)
        return false;
    QString result;
    result.reserve(value.size() + replacement.size());
    qsizetype from = 0;
    while (at >= 0) {
        result += QStringView(value).mid(from, at - from);
        result += replacement;
        from = at + search.size();
        at = foldedValue.indexOf(foldedSearch, from);
    }
    result += QStringView(value).mid(from);
    value = result;
    return true;
}

TReplace::TReplace(TCollections &collections, TUserInteraction &interaction)
    : m_collections(collections)
    , m_interaction(interaction)
{}

bool TReplace::mayHold(QStringView value, int field) const
{
    if (m_request.ignoreCase)
        return true;
    if (m_request.partial || alwaysPartial(m_request.target, field))
        return !m_request.search.isEmpty() && value.contains(m_request.search);
    return value == m_request.search;
}

bool TReplace::step(QString &value, int field)
{
    if (m_cancelled)
        return false;
    const bool partial = m_request.partial || alwaysPartial(m_request.target, field);
    QString changed = value;
    if (!replaceIn(changed, m_request.search, m_request.replacement, partial, m_request.ignoreCase))
        return false;
    Edit edit;
    edit.author = m_at.author;
    edit.entry = m_at.entry;
    if (m_atBook)
        edit.bookId = m_atBook->Id();
    // The name shown in a question or the preview: a run without questions
    // keeps none.
    if (m_preview || m_request.confirm)
        edit.record = m_atBook ? m_atBook->Title() : m_at.author ? m_at.author->FullName() : QString();
    edit.field = field;
    edit.before = value;
    edit.after = changed;
    if (m_preview) {
        m_previewed.append(edit);
        return false;
    }
    if (m_request.confirm) {
        const QString question =
            m_request.target == Target::Books
                ? tr("La chaîne de caractère recherchée a été trouvée dans %1 du livre '%2'. Voulez-vous "
                     "effectuer le remplacement ?")
                : tr("La chaîne de caractère recherchée a été trouvée dans %1 de l'auteur '%2'. Voulez-vous "
                     "effectuer le remplacement ?");
        switch (m_interaction.confirmCancelMany(question.arg(fieldDescription(m_request.target, field), edit.record))) {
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
    value = changed;
    m_undo.edits.append(std::move(edit));
    ++m_count;
    return true;
}

int TReplace::run(const Request &request)
{
    m_preview = false;
    m_undo = Undo();
    m_undo.target = request.target;
    m_undo.generation = m_collections.books().generation();
    walk(request);
    m_undo.saves = request.target == Target::Books ? m_collections.books().saveCount()
                                                   : m_collections.authors().saveCount();
    m_interaction.information(tr("Nombre d'occurrences remplacées : %1").arg(m_count));
    return m_count;
}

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
    m_request = request;
    m_cancelled = false;
    m_count = 0;
    m_at = Edit();
    const bool books = request.target == Target::Books;
    const int all = books ? AllBookFields : AllAuthorFields;
    const int first = request.field == all ? 0 : request.field;
    const int last = request.field == all ? all - 1 : request.field;
    if (first < 0 || last >= all)
        return;

    if (books) {
        TBookCollection &collection = m_collections.books();
        const int total = collection.count();
        QList<TBook *> changedBooks;
        {
            TProgress progress(m_interaction, tr("Remplacement"), 1, total);
            for (int i = 0; i < total && !m_cancelled; ++i) {
                progress.step(i + 1);
                collection.prefetchAhead(i);
                TBook *book = collection.at(i);
                if (request.visibleOnly && !book->Visible)
                    continue;
                bool changed = false;
                m_atBook = book;
                for (int f = first; f <= last; ++f) {
                    const BookField &field = BookFields[f];
                    if (field.list) {
                        TBookStringList &list = book->*field.list;
                        for (int e = 0; e < list.size(); ++e) {
                            QString value = list.at(e);
                            m_at.entry = e;
                            if (step(value, f)) {
                                list.replace(e, value);
                                m_undo.edits.last().after = list.at(e); // as stored
                                changed = true;
                            }
                        }
                    } else {
                        // Most values do not hold the text: those are not copied.
                        if (!mayHold(book->View(field.column), f))
                            continue;
                        QString value = book->Text(field.column);
                        m_at.entry = -1;
                        if (step(value, f)) {
                            book->SetText(field.column, value);
                            // As stored: cut to the column's length.
                            const int length = TBook::maxLength(int(field.column));
                            if (length > 0 && value.size() > length)
                                m_undo.edits.last().after = book->Text(field.column);
                            changed = true;
                        }
                    }
                }
                if (changed)
                    changedBooks.append(book);
            }
            m_atBook = nullptr;
        }
        for (TBook *book : std::as_const(changedBooks))
            m_collections.BookChanged(*book);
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
                const TAuthorCollection::Rename before{author, author->LastName(), author->FirstName(),
                                                       author->NickName()};
                m_at.author = author;
                for (int f = first; f <= last; ++f) {
                    const AuthorField &field = AuthorFields[f];
                    if (field.list) {
                        for (int e = 0; e < author->Pictures.size(); ++e) {
                            QString value = author->Pictures.at(e);
                            m_at.entry = e;
                            if (step(value, f)) {
                                author->Pictures.replace(e, value);
                                m_undo.edits.last().after = author->Pictures.at(e);
                            }
                        }
                    } else {
                        QString value = author->Text(field.column);
                        m_at.entry = -1;
                        if (step(value, f)) {
                            author->SetText(field.column, value);
                            m_undo.edits.last().after = author->Text(field.column);
                        }
                    }
                }
                if (author->LastName() != before.oldLastName || author->FirstName() != before.oldFirstName ||
                    author->NickName() != before.oldNickName)
                    renames.append(before);
            }
        }
        // The books and loans naming a renamed author follow it.
        if (!renames.isEmpty() && collection.AuthorsRenamed(renames))
            m_collections.books().setModified(true);
    }
}

bool TReplace::canUndo(const TCollections &collections, const Undo &undo)
{
    auto &c = const_cast<TCollections &>(collections);
    const quint64 saves =
        undo.target == Target::Books ? c.books().saveCount() : c.authors().saveCount();
    return !undo.edits.isEmpty() && c.books().generation() == undo.generation && saves == undo.saves;
}

int TReplace::undo(TCollections &collections, TUserInteraction &interaction, const Undo &undo)
{
    if (!canUndo(collections, undo))
        return -1;
    int restored = 0;
    if (undo.target == Target::Books) {
        TBookCollection &books = collections.books();
        // The books by identifier, looked up once each (the first of an
        // identifier, as findById has it).
        QHash<QString, TBook *> byId;
        byId.reserve(books.count());
        for (int i = books.count() - 1; i >= 0; --i)
            byId.insert(books.at(i)->Id(), books.at(i));
        QList<TBook *> changedBooks;
        QSet<const TBook *> counted;
        for (auto it = undo.edits.crbegin(); it != undo.edits.crend(); ++it) {
            TBook *book = byId.value(it->bookId);
            if (!book || it->field < 0 || it->field >= AllBookFields)
                continue;
            const BookField &field = BookFields[it->field];
            if (field.list) {
                TBookStringList &list = book->*field.list;
                if (it->entry < 0 || it->entry >= list.size() || list.at(it->entry) != it->after)
                    continue;
                list.replace(it->entry, it->before);
            } else {
                if (book->Text(field.column) != it->after)
                    continue;
                book->SetText(field.column, it->before);
            }
            ++restored;
            if (!counted.contains(book)) {
                counted.insert(book);
                changedBooks.append(book);
            }
        }
        for (TBook *book : std::as_const(changedBooks))
            collections.BookChanged(*book);
        collections.RefreshBookCopies(changedBooks);
    } else {
        TAuthorCollection &authors = collections.authors();
        QSet<const TAuthor *> present;
        for (int i = 0; i < authors.count(); ++i)
            present.insert(authors.at(i));
        QList<TAuthorCollection::Rename> renames;
        QSet<const TAuthor *> named;
        for (auto it = undo.edits.crbegin(); it != undo.edits.crend(); ++it) {
            if (!present.contains(it->author) || it->field < 0 || it->field >= AllAuthorFields)
                continue;
            TAuthor *author = authors.at(authors.indexOf(it->author));
            const AuthorField &field = AuthorFields[it->field];
            const QString now = field.list ? (it->entry >= 0 && it->entry < author->Pictures.size()
                                                  ? author->Pictures.at(it->entry)
                                                  : QString())
                                           : author->Text(field.column);
            if (now != it->after || (field.list && (it->entry < 0 || it->entry >= author->Pictures.size())))
                continue;
            if (!named.contains(author)) {
                named.insert(author);
                renames.append({author, author->LastName(), author->FirstName(), author->NickName()});
            }
            if (field.list)
                author->Pictures.replace(it->entry, it->before);
            else
                author->SetText(field.column, it->before);
            ++restored;
        }
        QList<TAuthorCollection::Rename> renamed;
        for (const TAuthorCollection::Rename &r : std::as_const(renames)) {
            if (r.author->LastName() != r.oldLastName || r.author->FirstName() != r.oldFirstName ||
                r.author->NickName() != r.oldNickName)
                renamed.append(r);
        }
        if (!renamed.isEmpty() && authors.AuthorsRenamed(renamed))
            collections.books().setModified(true);
    }
    interaction.information(tr("Nombre de valeurs rétablies : %1").arg(restored));
    return restored;
}
