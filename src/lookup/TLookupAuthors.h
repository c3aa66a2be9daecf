#pragma once

#include "lookup/TAmazonItems.h"

#include <QHash>
#include <QList>
#include <QString>

class TAuthorCollection;
class TBookCollection;
class TConfiguration;

// One author of a looked-up book, as the book will hold it.
struct TLookupAuthor
{
    QString lastName, firstName, nickName, role;
    bool operator==(const TLookupAuthor &) const = default;
};

// Splits the catalogue's creator names into last name, first name and
// nickname: a name already known (an author of the author base, or of a
// book of the book base, written first name first or as formatted) takes
// that author's names; otherwise a name of exactly two words (letters,
// apostrophes and hyphens) is first name and last name, and any other name
// is a last name alone. The catalogue's "DefaultAuthor" role is "Auteur".
class TLookupAuthorNames
{
public:
    TLookupAuthorNames(const TConfiguration &config, const TAuthorCollection *authors,
                       const TBookCollection *books);

    TLookupAuthor split(const TAmazonCreator &creator) const;
    QList<TLookupAuthor> split(const QList<TAmazonCreator> &creators) const;

    static QString roleText(const QString &role);
    // The rule for a name not in the bases.
    static TLookupAuthor splitUnknown(const QString &name);

private:
    void index() const;
    void add(const QString &last, const QString &first, const QString &nick) const;

    const TConfiguration &m_config;
    const TAuthorCollection *m_authors;
    const TBookCollection *m_books;
    mutable bool m_indexed = false;
    mutable QHash<QString, TLookupAuthor> m_known; // case-folded name → names
};

// The dialog's list of authors: a name already listed is not added twice.
namespace TLookupAuthorList {
// False (list unchanged) when the same names are already listed.
bool add(QList<TLookupAuthor> &list, const TLookupAuthor &author);
// False when the new names are those of another entry.
bool replace(QList<TLookupAuthor> &list, int index, const TLookupAuthor &author);
void remove(QList<TLookupAuthor> &list, int index);
// The new index of the moved entry.
int moveUp(QList<TLookupAuthor> &list, int index);
int moveDown(QList<TLookupAuthor> &list, int index);
// One line: the formatted name with its role.
QString line(const TConfiguration &config, const TLookupAuthor &author);
} // namespace TLookupAuthorList
