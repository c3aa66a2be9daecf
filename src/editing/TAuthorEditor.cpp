/*
 * Runs the author editor's logic on TRecordEditor, with the fields listed by editedColumns. The
 * constructor starts a blank add. openModify loads one author or a merged working copy and keeps
 * the picture and link lists beside the fields. Typing in a name field goes through TEditorAuthors
 * completion, and checkOnOk must pass before store. store writes every record through writeTo,
 * then hands the old names to the author collection so books and loans follow.
 */
#include "TAuthorEditor.h"

#include "core/TChoiceList.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TNames.h"
#include "core/TUserInteraction.h"
#include "data/TChoiceLists.h"
#include "data/TCollections.h"
#include "editing/TAuthorAge.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// Looks strings up under the "TAuthorEditor" translation context.
QString tr(const char *text)
{
    return QCoreApplication::translate("TAuthorEditor", text);
}

} // namespace

TAuthorEditor::TAuthorEditor(TCollections &collections)
    : TRecordEditor(collections.configuration(), editedColumns(), {AuthorColumn::Comments})
    , m_c(collections)
    , m_completion(collections.configuration(), &collections.authors())
{
    // Starts the editor as a blank add.
    openAdd();
}

const QList<AuthorColumn> &TAuthorEditor::editedColumns()
{
    static const QList<AuthorColumn> columns = {
        AuthorColumn::LastName,   AuthorColumn::FirstName, AuthorColumn::NickName,   AuthorColumn::BirthDate,
        AuthorColumn::BirthPlace, AuthorColumn::DeathDate, AuthorColumn::DeathPlace, AuthorColumn::Nationality,
        AuthorColumn::Period,     AuthorColumn::Comments};
    return columns;
}

void TAuthorEditor::openAdd()
{
    clearRecord();
    pictures.clear();
    links.clear();
}

void TAuthorEditor::openModify(const QList<TAuthor *> &authors)
{
    openRecords(authors);
    // In multi-edit the working copy holds the merged values, so its lists stand for all the
    // authors; an empty selection leaves both lists empty.
    const TAuthor *shown = multiEdit() ? workingCopy() : (authors.isEmpty() ? nullptr : authors.first());
    pictures = shown ? shown->Pictures.toStringList() : QStringList();
    links = shown ? shown->Links.toStringList() : QStringList();
}

QString TAuthorEditor::caption() const
{
    if (mode() == Mode::Add)
        return tr("Ajout d'un nouvel auteur");
    return multiEdit() ? tr("Modification des auteurs") : tr("Modification de l'auteur");
}

void TAuthorEditor::lastNameChanged()
{
    // The fourth member is left empty. Only the two other fields are written back, so the field
    // being typed keeps the user's text.
    TAuthorEntry entry{text(AuthorColumn::LastName), text(AuthorColumn::FirstName), text(AuthorColumn::NickName), {}};
    m_completion.completeLastName(entry, multiEdit());
    setText(AuthorColumn::FirstName, entry.firstName);
    setText(AuthorColumn::NickName, entry.nickName);
}

void TAuthorEditor::firstNameChanged()
{
    TAuthorEntry entry{text(AuthorColumn::LastName), text(AuthorColumn::FirstName), text(AuthorColumn::NickName), {}};
    m_completion.completeFirstName(entry, multiEdit());
    setText(AuthorColumn::LastName, entry.lastName);
    setText(AuthorColumn::NickName, entry.nickName);
}

void TAuthorEditor::nickNameChanged()
{
    TAuthorEntry entry{text(AuthorColumn::LastName), text(AuthorColumn::FirstName), text(AuthorColumn::NickName), {}};
    m_completion.completeNickName(entry, multiEdit());
    setText(AuthorColumn::LastName, entry.lastName);
    setText(AuthorColumn::FirstName, entry.firstName);
}

QString TAuthorEditor::formattedName() const
{
    return formatName(m_config, text(AuthorColumn::LastName), text(AuthorColumn::FirstName),
                      text(AuthorColumn::NickName), false);
}

QString TAuthorEditor::age(QDate today) const
{
    return authorAgeText(m_config, text(AuthorColumn::BirthDate), text(AuthorColumn::DeathDate), today);
}

std::array<QStringList, 3> TAuthorEditor::nameChoices() const
{
    const AuthorColumn parts[] = {AuthorColumn::LastName, AuthorColumn::FirstName, AuthorColumn::NickName};
    std::array<QStringList, 3> lists;
    TBookCollection &books = m_c.books();
    TAuthorCollection &authors = m_c.authors();
    // Outside adding, or without IgnoreExistingAuthors, every name in use in the books and the
    // base is offered.
    if (mode() != Mode::Add || !m_config.IgnoreExistingAuthors) {
        for (size_t p = 0; p < 3; ++p)
            lists[p] = authorNameChoices(books, authors, parts[p]);
        return lists;
    }
    // Only the books' authors the base does not know yet.
    QSet<QString> known;
    known.reserve(authors.count());
    for (int i = 0; i < authors.count(); ++i)
        known.insert(authors.at(i)->FullName().toCaseFolded());
    std::array<TChoiceList, 3> choices;
    for (int b = 0; b < books.count(); ++b) {
        const TBook *book = books.at(b);
        // Books whose three name lists differ in length are skipped, so at(e) never reads past a
        // shorter list.
        if (!book->AuthorListsConsistent())
            continue;
        for (int e = 0; e < book->AuthorCount(); ++e) {
            const QString last = book->AuthorLastNames.at(e);
            const QString first = book->AuthorFirstNames.at(e);
            const QString nick = book->AuthorNickNames.at(e);
            if (known.contains(formatName(m_config, last, first, nick, false).toCaseFolded()))
                continue;
            choices[0].add(last);
            choices[1].add(first);
            choices[2].add(nick);
        }
    }
    for (size_t p = 0; p < 3; ++p)
        lists[p] = choices[p].values();
    return lists;
}

QString TAuthorEditor::dateError(QDate today) const
{
    const QString birth = text(AuthorColumn::BirthDate);
    const QString death = text(AuthorColumn::DeathDate);
    const QString &replacement = m_config.ChaineRemplacement;
    // The replacement text passes as is in either field.
    if (!birth.isEmpty() && birth != replacement && !isDateText(birth, false))
        return tr("Le format de la date de naissance est incorrect (%1).").arg(birth);
    if (!death.isEmpty() && death != replacement && !isDateText(death, false))
        return tr("La format de la date du décès est incorrect (%1).").arg(death);
    // Only whole dates are compared (a replacement text of ten characters is none).
    const QDate born = birth.size() == 10 ? parseDate(birth) : QDate();
    const QDate died = death.size() == 10 ? parseDate(death) : QDate();
    // A four-character text, such as a year alone, yields an invalid QDate here, so it takes no
    // part in these comparisons.
    if (born.isValid() && died.isValid() && died < born)
        return tr("La date du décès est antérieure à celle de naissance.");
    if (born.isValid() && born > today)
        return tr("La date de naissance est dans le futur.");
    if (died.isValid() && died > today)
        return tr("La date du décès est dans le futur.");
    return {};
}

bool TAuthorEditor::checkOnOk(QDate today) const
{
    const QString error = dateError(today);
    if (error.isEmpty())
        return true;
    // The message goes to the user, and false keeps the dialog from storing.
    m_c.interaction().error(error);
    return false;
}

void TAuthorEditor::writeTo(TAuthor &author, bool multi) const
{
    writeFields(author, multi);
    // A frame standing for several different lists leaves them alone.
    if (!(multi && TMultiEdit::isMarkerList(pictures)) && author.Pictures.toStringList() != pictures)
        author.Pictures.assign(pictures);
    if (!(multi && TMultiEdit::isMarkerList(links)) && author.Links.toStringList() != links)
        author.Links.assign(links);
    TAuthorCollection &authors = m_c.authors();
    const int displayMode = authors.displayMode;
    // The style is set after writeFields, so FullName is already the new name. The HasBooks lookup
    // is made only in the authors-without-books display; every other mode passes true.
    author.UpdateAlertStyle(displayMode, displayMode == TAuthorCollection::AuthorsWithoutBooksDisplay
                                             ? authors.HasBooks(author.FullName())
                                             : true);
}

QList<TAuthor *> TAuthorEditor::store()
{
    TAuthorCollection &authors = m_c.authors();
    // Reset on each call, so it describes only this store.
    m_changedRecords = {};
    if (mode() == Mode::Add) {
        // The new author is written in single mode, and the collection takes ownership; add
        // returns the pointer that is handed back.
        auto author = std::make_unique<TAuthor>(&m_config);
        writeTo(*author, false);
        return {authors.add(std::move(author))};
    }
    const bool multi = multiEdit();
    QList<TAuthorCollection::Rename> renames;
    renames.reserve(records().size());
    for (TAuthor *author : records()) {
        // The old names are captured before writeTo overwrites them, so AuthorsRenamed can still
        // find the books filed under them.
        renames.append({author, author->LastName(), author->FirstName(), author->NickName()});
        writeTo(*author, multi);
    }
    // The books naming them and the loans' author texts follow, in one walk.
    authors.AuthorsRenamed(renames, &m_changedRecords);
    return records();
}
