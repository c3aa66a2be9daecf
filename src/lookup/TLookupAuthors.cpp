/*
 * Maps the creator names a lookup returns onto the last, first and nick names that the author and
 * book bases already use, and keeps the dialog's author list free of duplicates.
 * TLookupAuthorNames builds its name table on the first split and keeps it, so later changes to
 * the bases are not seen by that object. The list helpers edit a QList in place and compare
 * entries by their three names, ignoring case and role.
 */
#include "TLookupAuthors.h"

#include "core/TConfiguration.h"
#include "core/TNames.h"
#include "data/TAuthor.h"
#include "data/TAuthorCollection.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"

#include <QCoreApplication>

namespace {

QString folded(const QString &text)
{
    // Inner whitespace is collapsed and case is folded, so "  Victor   HUGO" and "victor hugo"
    // give the same key.
    return text.simplified().toCaseFolded();
}

bool isNameWord(QStringView word)
{
    // Accepts letters, straight and typographic apostrophes, and hyphens only. Digits and dots
    // fail, so an initial such as "J." is not a name word.
    if (word.isEmpty())
        return false;
    for (QChar c : word)
        if (!c.isLetter() && c != u'\'' && c != u'-' && c != QChar(0x2019))
            return false;
    return true;
}

bool sameNames(const TLookupAuthor &a, const TLookupAuthor &b)
{
    // The role is not compared, so the same person in two roles counts as one entry.
    return a.lastName.compare(b.lastName, Qt::CaseInsensitive) == 0
           && a.firstName.compare(b.firstName, Qt::CaseInsensitive) == 0
           && a.nickName.compare(b.nickName, Qt::CaseInsensitive) == 0;
}

} // namespace

TLookupAuthorNames::TLookupAuthorNames(const TConfiguration &config, const TAuthorCollection *authors,
                                       const TBookCollection *books)
    : m_config(config)
    , m_authors(authors)
    , m_books(books)
{
}

void TLookupAuthorNames::add(const QString &last, const QString &first, const QString &nick) const
{
    if (last.isEmpty() && first.isEmpty() && nick.isEmpty())
        return;
    const TLookupAuthor names{last, first, nick, {}};
    // Each author can be found under three keys: first name first, last name first, and the
    // configured display format.
    const QString keys[] = {
        folded(first + u' ' + last),
        folded(last + u' ' + first),
        folded(formatName(m_config, last, first, nick, false)),
    };
    // The first entry stored under a key wins, and later spellings do not overwrite it. This is
    // why index adds the author base before the books.
    for (const QString &k : keys)
        if (!k.isEmpty() && !m_known.contains(k))
            m_known.insert(k, names);
}

void TLookupAuthorNames::index() const
{
    if (m_indexed)
        return;
    // The flag is set before filling, so the table is built at most once per object.
    m_indexed = true;
    // The author base first: its names win over a book's spelling.
    if (m_authors) {
        for (int i = 0; i < m_authors->count(); ++i) {
            const TAuthor *a = m_authors->at(i);
            add(a->LastName(), a->FirstName(), a->NickName());
        }
    }
    if (m_books) {
        for (int i = 0; i < m_books->count(); ++i) {
            const TBook *b = m_books->at(i);
            // A book whose parallel author lists disagree is skipped, because the loop below reads
            // all three lists at index n.
            if (!b->AuthorListsConsistent())
                continue;
            for (int n = 0; n < b->AuthorCount(); ++n)
                add(b->AuthorLastNames.at(n), b->AuthorFirstNames.at(n), b->AuthorNickNames.at(n));
        }
    }
}

TLookupAuthor TLookupAuthorNames::splitUnknown(const QString &name)
{
    const QString n = name.simplified();
    const QStringList words = n.split(u' ', Qt::SkipEmptyParts);
    // Two name words are read first name first: "Victor Hugo" gives last name Hugo and first name
    // Victor. A name such as "J. R. R. Tolkien", or a single word, is kept whole as the last name.
    if (words.size() == 2 && isNameWord(words.at(0)) && isNameWord(words.at(1)))
        return {words.at(1), words.at(0), {}, {}};
    return {n, {}, {}, {}};
}

TLookupAuthor TLookupAuthorNames::split(const TAmazonCreator &creator) const
{
    index();
    // The fallback split is computed even when the name is known.
    TLookupAuthor author = m_known.value(folded(creator.name), splitUnknown(creator.name));
    author.role = roleText(creator.role);
    return author;
}

QList<TLookupAuthor> TLookupAuthorNames::split(const QList<TAmazonCreator> &creators) const
{
    QList<TLookupAuthor> list;
    for (const TAmazonCreator &c : creators)
        TLookupAuthorList::add(list, split(c));
    return list;
}

QString TLookupAuthorNames::roleText(const QString &role)
{
    if (role == u"DefaultAuthor")
        return QCoreApplication::translate("TLookupAuthorNames", "Auteur");
    return role;
}

bool TLookupAuthorList::add(QList<TLookupAuthor> &list, const TLookupAuthor &author)
{
    for (const TLookupAuthor &a : list)
        if (sameNames(a, author))
            return false;
    list.append(author);
    return true;
}

bool TLookupAuthorList::replace(QList<TLookupAuthor> &list, int index, const TLookupAuthor &author)
{
    if (index < 0 || index >= list.size())
        return false;
    // Replacing an entry with its own names succeeds; only a clash with another entry is refused.
    for (int i = 0; i < list.size(); ++i)
        if (i != index && sameNames(list.at(i), author))
            return false;
    list[index] = author;
    return true;
}

void TLookupAuthorList::remove(QList<TLookupAuthor> &list, int index)
{
    if (index >= 0 && index < list.size())
        list.removeAt(index);
}

int TLookupAuthorList::moveUp(QList<TLookupAuthor> &list, int index)
{
    // The first entry, or an index out of range, returns the index unchanged.
    if (index <= 0 || index >= list.size())
        return index;
    list.swapItemsAt(index, index - 1);
    return index - 1;
}

int TLookupAuthorList::moveDown(QList<TLookupAuthor> &list, int index)
{
    // The last entry, or an index out of range, returns the index unchanged.
    if (index < 0 || index + 1 >= list.size())
        return index;
    list.swapItemsAt(index, index + 1);
    return index + 1;
}

QString TLookupAuthorList::line(const TConfiguration &config, const TLookupAuthor &author)
{
    return formatNameAndRole(config, author.lastName, author.firstName, author.nickName, author.role, true, false);
}
