/*
 * Holds the dialog's rows as a list that the button methods edit in place, each returning the row
 * to make current. writeTo copies the first RecentCount paths back into the configuration's recent
 * slots and fills the rest with empty slots.
 */
#include "TRecentDatabaseList.h"

#include "core/TConfiguration.h"

#include <algorithm>

TRecentDatabaseList::TRecentDatabaseList(QList<TRecentDatabase> rows)
    : m_rows(std::move(rows))
{
}

TRecentDatabaseList TRecentDatabaseList::fromConfiguration(const TConfiguration &configuration)
{
    return TRecentDatabaseList(TRecentDatabase::readAll(configuration.Recent, configuration.programFolder()));
}

bool TRecentDatabaseList::canClean() const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [](const TRecentDatabase &row) { return !row.exists; });
}

int TRecentDatabaseList::remove(int row)
{
    if (!valid(row))
        return -1;
    m_rows.removeAt(row);
    // Removing the last row selects the one above it; removing the only row gives -1.
    return std::min(row, count() - 1);
}

int TRecentDatabaseList::moveUp(int row)
{
    if (!canMoveUp(row))
        return row;
    m_rows.swapItemsAt(row, row - 1);
    return row - 1;
}

int TRecentDatabaseList::moveDown(int row)
{
    if (!canMoveDown(row))
        return row;
    m_rows.swapItemsAt(row, row + 1);
    return row + 1;
}

int TRecentDatabaseList::clean(int current)
{
    // Whether the current row stays or goes, the rows kept before it tell
    // where it (or the row that followed it) is now.
    int keptBefore = 0;
    QList<TRecentDatabase> left;
    for (int i = 0; i < count(); ++i) {
        if (!m_rows.at(i).exists)
            continue;
        if (i < current)
            ++keptBefore;
        left << m_rows.at(i);
    }
    m_rows = left;
    if (isEmpty())
        return -1;
    // With rows [A, B missing, C, D] and current 2 (C), one row is kept before it, so C is now row
    // 1. With current 1 (B), the result is also 1, which is now C. A current of -1 selects row 0,
    // and a current past the kept rows is clamped to the last row.
    return std::min(std::max(keptBefore, 0), count() - 1);
}

void TRecentDatabaseList::writeTo(TConfiguration &configuration) const
{
    QList<TDatabase> slots;
    for (const TRecentDatabase &row : m_rows) {
        if (slots.size() == TConfiguration::RecentCount)
            break;
        slots << configuration.makeDatabase(row.path);
    }
    while (slots.size() < TConfiguration::RecentCount)
        slots << configuration.makeDatabase(TDatabase::emptySlotText());
    configuration.Recent = slots;
}
