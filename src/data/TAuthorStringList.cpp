/*
 * Keeps the texts in a TRowValues. Every call that changes the list then runs changed, which
 * writes the first entry, or an empty view, into the author's bound column.
 */
#include "TAuthorStringList.h"

#include "data/TAuthor.h"

TAuthorStringList::TAuthorStringList(TAuthor *author, int column)
    : m_author(author)
    , m_column(column)
{}

QString TAuthorStringList::text() const
{
    QString result;
    for (int i = 0; i < m_items.size(); ++i)
        result += m_items.value(i) + QStringLiteral("\r\n");
    return result;
}

void TAuthorStringList::changed()
{
    m_author->Values.set(m_column, isEmpty() ? QStringView() : m_items.value(0));
}

void TAuthorStringList::append(const QString &text)
{
    m_items.append(text);
    changed();
}

void TAuthorStringList::insert(int index, const QString &text)
{
    // The index is clamped into 0..size: a negative index inserts first, and a too-large one
    // appends.
    m_items.insert(qBound(0, index, m_items.size()), text);
    changed();
}

void TAuthorStringList::removeAt(int index)
{
    // An out-of-range index is ignored, and the bound column is left as it is.
    if (index < 0 || index >= m_items.size())
        return;
    m_items.removeAt(index);
    changed();
}

void TAuthorStringList::replace(int index, const QString &text)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_items.set(index, text);
    changed();
}

void TAuthorStringList::clear()
{
    m_items.resize(0);
    changed();
}

void TAuthorStringList::assign(const QStringList &texts)
{
    m_items.assign(texts);
    changed();
}

void TAuthorStringList::assign(const TAuthorStringList &other)
{
    // Self-assignment returns early.
    if (&other == this)
        return;
    m_items = other.m_items;
    changed();
}
