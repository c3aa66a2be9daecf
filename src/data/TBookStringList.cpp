#include "TBookStringList.h"

#include "data/TBook.h"

#include <QVarLengthArray>

#include <cstddef>

namespace {
// The column fed by each list, in the order of the book's members.
constexpr int ListColumns[TBook::ListCount] = {
    toIndex(BookColumn::AuthorLastName), toIndex(BookColumn::AuthorFirstName), toIndex(BookColumn::AuthorNickName),
    toIndex(BookColumn::AuthorRole),     toIndex(BookColumn::Picture),         toIndex(BookColumn::Link),
};

// Where the first list lies in a book. The book has a virtual table, so the
// language leaves offsetof to the compiler; GCC and Clang give it for a class
// without virtual bases, and the constructor below checks it on every book.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr std::ptrdiff_t FirstListOffset = offsetof(TBook, AuthorLastNames);
static_assert(offsetof(TBook, Links) == FirstListOffset + TBook::ListCount - 1,
              "the six lists are members one after the other, in the order of their numbers");
#pragma GCC diagnostic pop
} // namespace

TBookStringList::TBookStringList(TBook *book, int column, int list)
    : m_list(quint8(list))
{
    Q_ASSERT(list >= 0 && list < TBook::ListCount);
    Q_ASSERT(column == ListColumns[list]);
    Q_ASSERT(book && this->book() == book);
    Q_UNUSED(book);
    Q_UNUSED(column);
}

TBook *TBookStringList::book() const
{
    // The lists are one-byte members one after the other: this one is m_list
    // bytes after the first.
    static_assert(sizeof(TBookStringList) == 1);
    auto *first = reinterpret_cast<char *>(const_cast<TBookStringList *>(this)) - m_list;
    return reinterpret_cast<TBook *>(first - FirstListOffset);
}

int TBookStringList::column() const
{
    return ListColumns[m_list];
}

int TBookStringList::base() const
{
    int position = TBook::FirstListEntry;
    for (int k = 0; k < m_list; ++k)
        position += book()->m_listCounts[size_t(k)];
    return position;
}

int TBookStringList::size() const
{
    return book()->m_listCounts[size_t(m_list)];
}

QStringView TBookStringList::view(int index) const
{
    Q_ASSERT(index >= 0 && index < size());
    return book()->m_lists.value(base() + index);
}

int TBookStringList::indexOf(QStringView text, Qt::CaseSensitivity cs) const
{
    const int b = base();
    for (int i = 0; i < size(); ++i) {
        if (book()->m_lists.value(b + i).compare(text, cs) == 0)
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
        result.append(book()->m_lists.text(b + i));
    return result;
}

QString TBookStringList::text() const
{
    QString result;
    const int b = base();
    for (int i = 0; i < size(); ++i)
        result.append(book()->m_lists.value(b + i)).append(QStringLiteral("\r\n"));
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
    book()->m_lists.splice(base() + index, removeCount, texts, textCount);
    book()->m_listCounts[size_t(m_list)] += textCount - removeCount;
    if (runHook)
        book()->listChanged(*this);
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
    book()->m_lists.set(base() + index, text);
    book()->listChanged(*this);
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
        book()->listChanged(*this);
        return;
    }
    // The other list may belong to this very book: copy its entries out first.
    const QStringList texts = other.toStringList();
    assign(texts);
}
