#pragma once

#include <QString>
#include <QStringList>

class TAuthorCollection;
class TBook;
class TConfiguration;

// One author as the editors type it.
struct TAuthorEntry
{
    QString lastName;
    QString firstName;
    QString nickName;
    QString role;

    // No name part is typed (the role alone does not make an author).
    bool hasNoName() const { return lastName.isEmpty() && firstName.isEmpty() && nickName.isEmpty(); }
    // One part reads the multiple-values marker.
    bool hasMultipleValues() const;
};

// The authors of the book editor: either one set of fields (single-author
// mode) or a list of authors (several-authors mode), with the completion of
// the fields from the known authors while a name is typed.
class TEditorAuthors
{
public:
    TEditorAuthors(const TConfiguration &config, const TAuthorCollection *authors);

    // The fields of single-author mode.
    TAuthorEntry fields;
    bool severalAuthors() const { return m_several; }
    // In multi-edit, the list stands for authors that differ among the books
    // and is not written back.
    bool authorsDiffer() const { return m_differ; }

    // Single-author mode with empty names and the role "Auteur".
    void clear();
    // From a book or a working copy: one author in the fields, none as empty
    // names with the role "Auteur", several as a list.
    void fillFrom(const TBook &book);

    // Completion while typing (the editor is in multi-edit or not): a change
    // of the last name, the first name, the nickname or the role.
    void lastNameChanged(bool multiEdit);
    void firstNameChanged(bool multiEdit);
    void nickNameOrRoleChanged(bool multiEdit);
    // The same rules on any entry (the author dialog's fields).
    void completeLastName(TAuthorEntry &entry, bool multiEdit) const;
    void completeFirstName(TAuthorEntry &entry, bool multiEdit) const;
    void completeNickName(TAuthorEntry &entry, bool multiEdit) const;

    // Switches mode. Into the list: the typed author becomes its only entry
    // when it has a name; in multi-edit a field reading "..." leaves the list
    // empty and marked as differing instead. Out of it: "Effacer tout".
    void setSeveralAuthors(bool several, bool multiEdit);

    // The list (several-authors mode).
    int count() const { return int(m_entries.size()); }
    const TAuthorEntry &entry(int index) const { return m_entries.at(index); }
    const QList<TAuthorEntry> &entries() const { return m_entries; }
    // How an entry reads in the list (name and role, nickname alone when present).
    QString entryText(int index) const;
    QString entryText(const TAuthorEntry &entry) const;
    // Appends the author when it has a name and no entry reads the same text
    // (ignoring case); false when nothing was added.
    bool addEntry(const TAuthorEntry &entry);
    // Replaces an entry under the same conditions (the entry itself aside).
    bool replaceEntry(int index, const TAuthorEntry &entry);
    void removeEntry(int index);
    bool canMove(int index, int delta) const;
    void moveEntry(int index, int delta);
    // "Effacer tout": empties the list and returns to single-author mode.
    void clearAll();

    // The authors the book gets: the list, or the typed author (none when it
    // has no name).
    QList<TAuthorEntry> result() const;
    // Writes the authors into a book: a single book, or one book of a
    // multi-edit (where "..." parts are left as they are in the book).
    void writeTo(TBook &book, bool multiEdit) const;

private:
    const TConfiguration &m_config;
    const TAuthorCollection *m_authors;
    bool m_several = false;
    bool m_differ = false;
    QList<TAuthorEntry> m_entries;
};
