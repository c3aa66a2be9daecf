#pragma once

#include <QHash>
#include <QString>

class TBook;
class TBookCollection;

// Hash look-ups over the books of a collection, built once for work that
// looks up many books in a row (linking loans, reading old loan files), so
// that such work stays linear. It does not follow later changes of the
// collection: build a new one after books are added, changed or removed.
class TBookFinder
{
public:
    explicit TBookFinder(const TBookCollection &books);

    // The first book whose Id is exactly id.
    TBook *byId(const QString &id);
    // The first book whose author text and title, trimmed and ignoring case,
    // equal the given ones.
    TBook *byAuthorAndTitle(const QString &authorsText, const QString &title);

    static QString authorTitleKey(QStringView authorsText, QStringView title);

private:
    const TBookCollection &m_books;
    // Views of the books' own identifiers: no copy of each.
    QHash<QStringView, TBook *> m_byId;
    QHash<QString, TBook *> m_byAuthorTitle;
    bool m_idsBuilt = false;
    bool m_titlesBuilt = false;
};
