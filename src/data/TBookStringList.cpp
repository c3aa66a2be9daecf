#include "TBookStringList.h"

#include "data/TBook.h"

TBookStringList::TBookStringList(TBook *book, int column)
    : m_book(book)
    , m_column(column)
{
}

int TBookStringList::indexOf(QStringView text, Qt::CaseSensitivity cs) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.value(i).compare(text, cs) == 0)
            return i;
    }
    return -1;
}

QString TBookStringList::text() const
{
    QString result;
    result.reserve(m_items.totalLength() + 2 * m_items.size());
    for (int i = 0; i < m_items.size(); ++i)
        result.append(m_items.value(i)).append(QStringLiteral("\r\n"));
    return result;
}

void TBookStringList::append(const QString &text)
{
    m_items.append(text);
    changed();
}

void TBookStringList::insert(int index, const QString &text)
{
    m_items.insert(index, text);
    changed();
}

void TBookStringList::removeAt(int index)
{
    m_items.removeAt(index);
    changed();
}

void TBookStringList::replace(int index, const QString &text)
{
    m_items.set(index, text);
    changed();
}

void TBookStringList::clear()
{
    m_items = TRowValues();
    changed();
}

void TBookStringList::assign(const QStringList &texts)
{
    m_items.assign(texts);
    changed();
}

void TBookStringList::assign(const TBookStringList &other)
{
    if (this != &other) {
        m_items = other.m_items;
        m_items.squeeze();
    }
    changed();
}

void TBookStringList::changed()
{
    if (m_book)
        m_book->listChanged(*this);
}
