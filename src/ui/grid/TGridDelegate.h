#pragma once

#include <QStyledItemDelegate>

class TGrid;

// Paints the cells of a grid view: the row's background, font and colour
// come from the model; in a grouped grid, the tree column shows the
// expand/collapse node of each group header row.
class TGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TGridDelegate(TGrid *grid, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    TGrid *m_grid;
};
