/*
 * Holds the authors of the book editor in one of two modes, the four fields of a single author or
 * a list of entries, and moves them between a book and the editor. fillFrom() loads a book, the
 * change handlers and the complete functions fill the missing name parts from the known authors
 * while the user types, the entry functions edit the list, and writeTo() puts the result back into
 * a book. In multi-edit the multiple-values marker stands for parts that differ among the books.
 * Completion keeps those parts unless an author is found, and writing leaves them as they are.
 */
#include "TEditorAuthors.h"

#include "core/TConfiguration.h"
#include "core/TNames.h"
#include "data/TAuthorCollection.h"
#include "data/TBook.h"

#include <QCoreApplication>

namespace {

QString defaultRole()
{
    return QCoreApplication::translate("TEditorAuthors", "Auteur");
}

// A value other than empty and the marker.
bool holdsValue(const QString &text)
{
    return !text.isEmpty() && !isMultipleValues(text);
}

} // namespace

bool TAuthorEntry::hasMultipleValues() const
{
    return isMultipleValues(lastName) || isMultipleValues(firstName) || isMultipleValues(nickName)
        || isMultipleValues(role);
}

TEditorAuthors::TEditorAuthors(const TConfiguration &config, const TAuthorCollection *authors)
    : m_config(config)
    , m_authors(authors)
{
    clear();
}

void TEditorAuthors::clear()
{
    fields = {QString(), QString(), QString(), defaultRole()};
    m_several = false;
    m_differ = false;
    m_entries.clear();
}

void TEditorAuthors::fillFrom(const TBook &book)
{
    clear();
    // Lists of unequal lengths count as no author, so such a book fills the editor as an empty
    // single author with the default role.
    const int n = book.AuthorListsConsistent() ? book.AuthorCount() : 0;
    if (n == 1) {
        fields = {book.AuthorLastNames.at(0), book.AuthorFirstNames.at(0), book.AuthorNickNames.at(0),
                  book.AuthorRoles.at(0)};
    } else if (n > 1) {
        m_several = true;
        for (int i = 0; i < n; ++i)
            m_entries.append({book.AuthorLastNames.at(i), book.AuthorFirstNames.at(i), book.AuthorNickNames.at(i),
                              book.AuthorRoles.at(i)});
    }
}

void TEditorAuthors::completeLastName(TAuthorEntry &entry, bool multiEdit) const
{
    QString first, nick;
    if (m_authors && holdsValue(entry.lastName))
        m_authors->CompleteFromLastName(entry.lastName, first, nick);
    const bool found = !first.isEmpty() || !nick.isEmpty();
    // With no known author for the name, or with a last name that is empty or the marker, first
    // and nick stay empty. Outside multi-edit the fields are then emptied; in multi-edit they are
    // kept, so a "..." part survives.
    if (!multiEdit || found) {
        entry.firstName = first;
        entry.nickName = nick;
    }
}

void TEditorAuthors::completeFirstName(TAuthorEntry &entry, bool multiEdit) const
{
    // The last name drives completion: once one is typed, a change of the first name completes
    // nothing.
    if (holdsValue(entry.lastName))
        return;
    QString last, nick;
    if (m_authors && holdsValue(entry.firstName))
        m_authors->CompleteFromFirstName(entry.firstName, last, nick);
    const bool found = !last.isEmpty() || !nick.isEmpty();
    if (!multiEdit || found) {
        entry.lastName = last;
        entry.nickName = nick;
    }
}

void TEditorAuthors::completeNickName(TAuthorEntry &entry, bool /*multiEdit*/) const
{
    // Completes only while a last or a first name is missing. The multiEdit flag makes no
    // difference here, because the fields change only when an author is found.
    if (holdsValue(entry.lastName) && holdsValue(entry.firstName))
        return;
    // An empty nickname names no one.
    if (!m_authors || !holdsValue(entry.nickName))
        return;
    QString last, first;
    m_authors->CompleteFromNickName(entry.nickName, last, first);
    if (!last.isEmpty() || !first.isEmpty()) {
        entry.lastName = last;
        entry.firstName = first;
    }
}

void TEditorAuthors::lastNameChanged(bool multiEdit)
{
    completeLastName(fields, multiEdit);
}

void TEditorAuthors::firstNameChanged(bool multiEdit)
{
    completeFirstName(fields, multiEdit);
}

void TEditorAuthors::nickNameOrRoleChanged(bool multiEdit)
{
    completeNickName(fields, multiEdit);
}

void TEditorAuthors::setSeveralAuthors(bool several, bool multiEdit)
{
    if (several == m_several)
        return;
    // Leaving the list goes through clearAll(), so its entries are lost rather than put back into
    // the fields.
    if (!several) {
        clearAll();
        return;
    }
    m_several = true;
    m_entries.clear();
    m_differ = false;
    // Example: in multi-edit with the last name "...", the list starts empty with authorsDiffer()
    // true, so writeTo() leaves every book's authors alone until an entry is added or replaced.
    if (multiEdit && fields.hasMultipleValues())
        m_differ = true;
    else if (!fields.hasNoName())
        m_entries.append(fields);
}

QString TEditorAuthors::entryText(const TAuthorEntry &e) const
{
    return formatNameAndRole(m_config, e.lastName, e.firstName, e.nickName, e.role, true, false);
}

QString TEditorAuthors::entryText(int index) const
{
    return entryText(m_entries.at(index));
}

bool TEditorAuthors::addEntry(const TAuthorEntry &entry)
{
    return replaceEntry(-1, entry);
}

bool TEditorAuthors::replaceEntry(int index, const TAuthorEntry &entry)
{
    if (entry.hasNoName())
        return false;
    const QString text = entryText(entry);
    // An index of -1 (from addEntry) matches no entry, so every entry is compared; the entry being
    // replaced is skipped here and checked below.
    for (int i = 0; i < m_entries.size(); ++i) {
        if (i != index && entryText(i).compare(text, Qt::CaseInsensitive) == 0)
            return false;
    }
    // An entry equal to the one it replaces but for the letter case is dropped.
    if (index >= 0 && entryText(index).compare(text, Qt::CaseInsensitive) == 0)
        return false;
    if (index >= 0)
        m_entries[index] = entry;
    else
        m_entries.append(entry);
    // The user now says what the authors are: the list is no longer a
    // stand-in for differing authors, and is written back.
    m_differ = false;
    return true;
}

void TEditorAuthors::removeEntry(int index)
{
    if (index >= 0 && index < m_entries.size())
        m_entries.removeAt(index);
}

bool TEditorAuthors::canMove(int index, int delta) const
{
    // Example: with three entries, canMove(0, -1) and canMove(2, 1) are false and canMove(1, 1) is
    // true.
    const int target = index + delta;
    return index >= 0 && index < m_entries.size() && target >= 0 && target < m_entries.size();
}

void TEditorAuthors::moveEntry(int index, int delta)
{
    if (canMove(index, delta))
        m_entries.move(index, index + delta);
}

void TEditorAuthors::clearAll()
{
    m_entries.clear();
    m_several = false;
    m_differ = false;
    fields = {QString(), QString(), QString(), defaultRole()};
}

QList<TAuthorEntry> TEditorAuthors::result() const
{
    // In list mode the list is returned even when it is empty, so a book can be left with no
    // author.
    if (m_several)
        return m_entries;
    if (fields.hasNoName())
        return {};
    return {fields};
}

void TEditorAuthors::writeTo(TBook &book, bool multiEdit) const
{
    auto assign = [&book](const QList<TAuthorEntry> &authors) {
        // Compares the book's authors part by part and writes nothing when they equal the new
        // ones, so an unchanged book is not cleared and rebuilt.
        bool same = book.AuthorListsConsistent() && book.AuthorCount() == authors.size();
        for (int i = 0; same && i < authors.size(); ++i) {
            const TAuthorEntry &a = authors.at(i);
            same = book.AuthorLastNames.view(i) == a.lastName && book.AuthorFirstNames.view(i) == a.firstName
                && book.AuthorNickNames.view(i) == a.nickName && book.AuthorRoles.view(i) == a.role;
        }
        if (same)
            return;
        book.ClearAuthors();
        for (const TAuthorEntry &a : authors)
            book.AppendAuthor(a.lastName, a.firstName, a.nickName, a.role);
    };
    if (!multiEdit || m_several) {
        // In multi-edit, a list still marked as differing is not written, and each book keeps its
        // own authors.
        if (!(multiEdit && m_differ))
            assign(result());
        return;
    }
    if (!fields.hasMultipleValues()) {
        assign(result());
        return;
    }
    // Differing authors: each typed part goes into every author of the book.
    auto spread = [](TBookStringList &list, const QString &value) {
        if (isMultipleValues(value))
            return;
        // Only the authors the book already has are changed, so a book with no author gets none,
        // and a part holding the marker leaves that part of every author alone.
        for (int i = 0; i < list.size(); ++i) {
            if (list.view(i) != value)
                list.replace(i, value);
        }
    };
    spread(book.AuthorLastNames, fields.lastName);
    spread(book.AuthorFirstNames, fields.firstName);
    spread(book.AuthorNickNames, fields.nickName);
    spread(book.AuthorRoles, fields.role);
}
