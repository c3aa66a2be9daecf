#include "TBookStringList.h"

#include "data/TBook.h"

#include <QVarLengthArray>

TBookStringList::TBookStringList(TBook *book, int column, int list)
    : m_book(book)
    , m_column(column)
    , m_list(list)
{
    Q_ASSERT(book && list >= 0 && list < TBook::ListCount);
}

int TBookStringList::base() const
{
    int position = TBook::FirstListEntry;
    for (int k = 0; k < m_list; ++k)
        position += m_book->m_listCounts[size_t(k)];
    return position;
}

int TBookStringList::size() const
{
    return m_book->m_listCounts[size_t(m_list)];
}

QStringView TBookStringList::view(int index) const
{
    Q_ASSERT(index >= 0 && index < size());
    return m_book->m_lists.value(base() + index);
}

int TBookStringList::indexOf(QStringView text, Qt::CaseSensitivity cs) const
{
    const int b = base();
    for (int i = 0; i < size(); ++i) {
        if (m_book->m_lists.value(b + i).compare(text, cs) == 0)
            return i;
    }
    return -1;
}

QStringList TBookStringList::toStringList() const
{
    QStringList result;
    const int b = base();
    const int n = size();
    result.reserve(n);
    for (int i = 0; i < n; ++i)
        result.append(m_book->m_lists.text(b + i));
    return result;
}

QString TBookStringList::text() const
{
    QString result;
    const int b = base();
    for (int i = 0; i < size(); ++i)
        result.append(m_book->m_lists.value(b + i)).append(QStringLiteral("\r\n"));
    return result;
}

bool TBookStringList::operator==(const TBookStringList &other) const
{
    const int n = size();
    if (other.size() != n)
        return false;
    for (int i = 0; i < n; ++i) {
        if (view(i) != other.view(i))
            return false;
    }
    return true;
}

void TBookStringList::splice(int index, int removeCount, const QStringView *texts, int textCount, bool runHook)
{
    Q_ASSERT(index >= 0 && removeCount >= 0 && index + removeCount <= size());
    m_book->m_lists.splice(base() + index, removeCount, texts, textCount);
    m_book->m_listCounts[size_t(m_list)] += textCount - removeCount;
    if (runHook)
        m_book->listChanged(*this);
}

void TBookStringList::append(const QString &text)
{
    const QStringView v(text);
    splice(size(), 0, &v, 1);
}

void TBookStringList::insert(int index, const QString &text)
{
    const QStringView v(text);
    splice(index, 0, &v, 1);
}

void TBookStringList::removeAt(int index)
{
    splice(index, 1, nullptr, 0);
}

void TBookStringList::replace(int index, const QString &text)
{
    Q_ASSERT(index >= 0 && index < size());
    m_book->m_lists.set(base() + index, text);
    m_book->listChanged(*this);
}

void TBookStringList::clear()
{
    splice(0, size(), nullptr, 0);
}

void TBookStringList::assign(const QStringList &texts)
{
    QVarLengthArray<QStringView, 8> views;
    for (const QString &t : texts)
        views.append(t);
    splice(0, size(), views.constData(), int(views.size()));
}

void TBookStringList::assign(const TBookStringList &other)
{
    if (this == &other) {
        m_book->listChanged(*this);
        return;
    }
    // The other list may belong to this very book: copy its entries out first.
    const QStringList texts = other.toStringList();
    assign(texts);
}
