#pragma once

#include "TEditorAuthors.h"
#include "TMultiEdit.h"
#include "data/TAuthor.h"
#include "data/TChangedRecords.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class TCollections;

// The author editor without its window: one new author, one author or
// several at once (the working copy), the name completion of the book
// editor, the age, the date checks on OK, and writing back, with a rename
// carried into every book that names the author.
class TAuthorEditor : public TRecordEditor<TAuthor, AuthorColumn, AuthorColumnCount>
{
public:
    explicit TAuthorEditor(TCollections &collections);

    TCollections &collections() const { return m_c; }
    const TConfiguration &configuration() const { return m_config; }

    // Add: every field empty, no pictures or links, the plain style.
    void openAdd();
    // Modify: one author, or several through the working copy.
    void openModify(const QList<TAuthor *> &authors);

    QString caption() const;
    // The fields the dialog shows, in its order (the comment last).
    static const QList<AuthorColumn> &editedColumns();

    // Pictures and links: "..." as the only entry stands for lists that differ.
    QStringList pictures;
    QStringList links;

    // Completion while a name is typed (the book editor's rules).
    void lastNameChanged();
    void firstNameChanged();
    void nickNameChanged();
    // The author's name from the three fields, as the picture frame names a
    // picture it fetches.
    QString formattedName() const;

    // "Age": from the birth date to the death date (to today without one);
    // empty when either date is a non-empty text that is not a date.
    QString age(QDate today) const;

    // The drop-downs of the three names (last, first, nickname): the names
    // in use in the books and the author base; when adding with
    // IgnoreExistingAuthors, only the books' authors not in the base yet.
    std::array<QStringList, 3> nameChoices() const;

    // The checks of OK, in order; the first failure is told and false returned.
    bool checkOnOk(QDate today) const;
    // The first failing check's message, empty when all pass.
    QString dateError(QDate today) const;

    // Stores the values: a new author, or every edited one (names carried
    // into the books and loans). Returns the authors created or changed.
    QList<TAuthor *> store();
    // The books and loans the last store() changed besides the authors.
    const TChangedRecords &changedRecords() const { return m_changedRecords; }

private:
    void writeTo(TAuthor &author, bool multi) const;

    TCollections &m_c;
    TEditorAuthors m_completion;
    TChangedRecords m_changedRecords;
};
