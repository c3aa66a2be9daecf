/*
 * Keeps a list of media link entries with a current index, which is -1 when the list is empty. A
 * list read as differing among several records is held empty and flagged as multiple. Any edit
 * goes through touch(), which ends that state and marks the list as touched.
 */
#include "TMediaList.h"

#include "TLinkRules.h"

#include <algorithm>

void TMediaList::fill(const QStringList &list)
{
    m_multiple = isMultipleList(list);
    m_list = m_multiple ? QStringList() : list;
    m_index = m_list.isEmpty() ? -1 : 0;
    m_touched = false;
}

void TMediaList::clear()
{
    m_list.clear();
    m_index = -1;
    m_multiple = false;
    m_touched = false;
}

void TMediaList::setIndex(int index)
{
    if (index >= 0 && index < count())
        m_index = index;
}

void TMediaList::previous()
{
    if (hasPrevious())
        --m_index;
}

void TMediaList::next()
{
    if (hasNext())
        ++m_index;
}

void TMediaList::touch()
{
    m_multiple = false;
    m_touched = true;
}

void TMediaList::append(const QString &entry)
{
    touch();
    m_list << entry;
    m_index = count() - 1;
}

void TMediaList::replaceCurrent(const QString &entry)
{
    touch();
    // With no current entry, the new one is appended and becomes current.
    if (m_index < 0)
        append(entry);
    else
        m_list[m_index] = entry;
}

void TMediaList::removeCurrent()
{
    if (m_index < 0)
        return;
    touch();
    m_list.removeAt(m_index);
    // Removing the last entry moves the index back by one, and to -1 once the list is empty.
    m_index = qMin(m_index, count() - 1);
}

void TMediaList::reverse()
{
    if (count() < 2)
        return;
    touch();
    std::reverse(m_list.begin(), m_list.end());
    m_index = 0;
}

void TMediaList::leaveMultiple()
{
    touch();
}
