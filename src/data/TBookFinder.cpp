/*
 * Builds two hash indexes over a collection's books, one by identifier and one by trimmed,
 * case-folded author text and title. Each index is filled on the first call that needs it and
 * reused afterwards.
 */
#include "TBookFinder.h"

#include "data/TBook.h"
#include "data/TBookCollection.h"

TBookFinder::TBookFinder(const TBookCollection &books)
    : m_books(books)
{}

QString TBookFinder::authorTitleKey(QStringView authorsText, QStringView title)
{
    // The 0x1F separator keeps the parts apart, so author "A" with title "BC" and author "AB" with
    // title "C" give different keys.
    return authorsText.trimmed().toString().toCaseFolded() + QChar(0x1F) + title.trimmed().toString().toCaseFolded();
}

TBook *TBookFinder::byId(const QString &id)
{
    if (!m_idsBuilt) {
        m_byId.reserve(m_books.count());
        // Walked backwards: insert() keeps the last one given, so the first book wins.
        for (int i = m_books.count() - 1; i >= 0; --i)
            m_byId.insert(m_books.at(i)->IdView(), m_books.at(i));
        m_idsBuilt = true;
    }
    // An absent identifier gives a null pointer.
    return m_byId.value(QStringView(id));
}

TBook *TBookFinder::byAuthorAndTitle(const QString &authorsText, const QString &title)
{
    if (!m_titlesBuilt) {
        m_byAuthorTitle.reserve(m_books.count());
        // Also walked backwards, so of two matching books the earlier one is kept.
        for (int i = m_books.count() - 1; i >= 0; --i) {
            TBook *book = m_books.at(i);
            m_byAuthorTitle.insert(authorTitleKey(book->View(BookColumn::AuthorsText), book->View(BookColumn::Title)),
                                   book);
        }
        m_titlesBuilt = true;
    }
    return m_byAuthorTitle.value(authorTitleKey(authorsText, title));
}
