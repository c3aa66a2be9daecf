#pragma once

#include "grid/TRowValues.h"

#include <QString>
#include <QStringList>

// Which entry of a bound list its column shows.
enum class TBoundEntry { First, Last };

// A list of texts owned by a record and bound to one of its columns, its
// entries in a block of their own: an author's pictures and links
// (TAuthorStringList, the first entry shown), a loan's reminder dates, oldest
// first (TLoanStringList, the last one shown). After every change the shown
// entry, or the empty text, is written into the bound column of the record's
// values; nothing else is recomputed. (A book's lists share one block with
// the book's identifier and run the book's hook: TBookStringList.)
template <TBoundEntry Shown>
class TBoundStringList
{
public:
    // values: the Values of the record that owns the list.
    TBoundStringList(TRowValues *values, int column)
        : m_values(values)
        , m_column(column)
    {}
    TBoundStringList(const TBoundStringList &) = delete;
    TBoundStringList &operator=(const TBoundStringList &) = delete;

    int column() const { return m_column; }
    int size() const { return m_items.size(); }
    int count() const { return m_items.size(); }
    bool isEmpty() const { return m_items.size() == 0; }
    QString at(int index) const { return m_items.text(index); }
    QString operator[](int index) const { return m_items.text(index); }
    // Valid until the next change of the list.
    QStringView view(int index) const { return m_items.value(index); }
    QString last() const { return isEmpty() ? QString() : m_items.text(m_items.size() - 1); }
    QStringList toStringList() const { return m_items.toStringList(); }
    // Every entry followed by CR LF: the whole list as one text.
    QString text() const;

    void append(const QString &text);
    void insert(int index, const QString &text);
    void removeAt(int index);
    void replace(int index, const QString &text);
    void clear();
    void assign(const QStringList &texts);
    void assign(const TBoundStringList &other);

    bool operator==(const TBoundStringList &other) const { return m_items == other.m_items; }
    bool operator!=(const TBoundStringList &other) const { return !(m_items == other.m_items); }

private:
    void changed();

    TRowValues m_items;
    TRowValues *m_values;
    int m_column;
};

extern template class TBoundStringList<TBoundEntry::First>;
extern template class TBoundStringList<TBoundEntry::Last>;

using TAuthorStringList = TBoundStringList<TBoundEntry::First>;
using TLoanStringList = TBoundStringList<TBoundEntry::Last>;
