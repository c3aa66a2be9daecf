#pragma once

#include "library/TRecentDatabase.h"

#include <QList>

class TConfiguration;

// The rows of the recent-databases dialog and what its buttons do to them.
// Changes stay here until writeTo() puts the list back into the recent slots.
class TRecentDatabaseList
{
public:
    TRecentDatabaseList() = default;
    explicit TRecentDatabaseList(QList<TRecentDatabase> rows);
    // The rows of the configuration's recent slots (reads every header).
    static TRecentDatabaseList fromConfiguration(const TConfiguration &configuration);

    int count() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const TRecentDatabase &at(int row) const { return m_rows.at(row); }
    const QList<TRecentDatabase> &rows() const { return m_rows; }

    // What the buttons allow with row current (-1: none).
    bool canOpen(int row) const { return valid(row) && m_rows.at(row).exists; }
    bool canRemove(int row) const { return valid(row); }
    bool canMoveUp(int row) const { return valid(row) && row > 0; }
    bool canMoveDown(int row) const { return valid(row) && row < count() - 1; }
    // Some listed file is missing.
    bool canClean() const;

    // Each returns the row to make current afterwards (-1: none).
    int remove(int row);
    int moveUp(int row);
    int moveDown(int row);
    // Drops every row whose file is missing; the new index of the row that
    // was current, or the nearest row left.
    int clean(int current);

    // Every slot "<Aucune>", then the first five rows in list order.
    void writeTo(TConfiguration &configuration) const;

private:
    bool valid(int row) const { return row >= 0 && row < count(); }

    QList<TRecentDatabase> m_rows;
};
