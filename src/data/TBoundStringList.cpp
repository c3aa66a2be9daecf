/*
 * Implements the bound lists. Every change to the entries ends in changed, which writes the shown
 * entry (the first for First, the last for Last) into the owner's column, or an empty view when
 * the list is empty. Both instantiations are compiled here, matching the extern declarations in
 * the header.
 */
#include "TBoundStringList.h"

template <TBoundEntry Shown>
QString TBoundStringList<Shown>::text() const
{
    QString result;
    for (int i = 0; i < m_items.size(); ++i)
        result += m_items.value(i) + QStringLiteral("\r\n");
    return result;
}

template <TBoundEntry Shown>
void TBoundStringList<Shown>::changed()
{
    // For a Last list of three entries the shown index is 2; an empty list gives -1, but the
    // isEmpty check writes the empty view instead.
    const int shown = Shown == TBoundEntry::First ? 0 : m_items.size() - 1;
    m_values->set(m_column, isEmpty() ? QStringView() : m_items.value(shown));
}

template <TBoundEntry Shown>
void TBoundStringList<Shown>::append(const QString &text)
{
    m_items.append(text);
    changed();
}

template <TBoundEntry Shown>
void TBoundStringList<Shown>::insert(int index, const QString &text)
{
    // Out-of-range positions are clamped: -3 inserts at the front, and any index past the end
    // appends.
    m_items.insert(qBound(0, index, m_items.size()), text);
    changed();
}

template <TBoundEntry Shown>
void TBoundStringList<Shown>::removeAt(int index)
{
    // An index outside the list is ignored, and the bound column is left as it was.
    if (index < 0 || index >= m_items.size())
        return;
    m_items.removeAt(index);
    changed();
}

template <TBoundEntry Shown>
void TBoundStringList<Shown>::replace(int index, const QString &text)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_items.set(index, text);
    changed();
}

template <TBoundEntry Shown>
void TBoundStringList<Shown>::clear()
{
    m_items.resize(0);
    changed();
}

template <TBoundEntry Shown>
void TBoundStringList<Shown>::assign(const QStringList &texts)
{
    m_items.assign(texts);
    changed();
}

template <TBoundEntry Shown>
void TBoundStringList<Shown>::assign(const TBoundStringList &other)
{
    // Assigning a list to itself does nothing, not even a rewrite of the column.
    if (&other == this)
        return;
    m_items = other.m_items;
    changed();
}

template class TBoundStringList<TBoundEntry::First>;
template class TBoundStringList<TBoundEntry::Last>;
