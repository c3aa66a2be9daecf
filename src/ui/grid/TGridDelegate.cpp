#include "TGridDelegate.h"

#include "grid/TGrid.h"

#include <QPainter>

TGridDelegate::TGridDelegate(TGrid *grid, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_grid(grid)
{
}

void TGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem plain = option;
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    if (!m_grid->IsGrouped() || index.column() != 0 || m_grid->Empty())
        return;
    const int row = index.row() + 1;
    const QRect cell = option.rect;
    const int d = qRound((cell.height() - 9) / 2.0);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    const int x = cell.left() + 8;
    const int middle = cell.top() + d + 4;
    if (m_grid->LastRow() > 1) {
        const int top = row == 1 ? middle : cell.top();
        const int bottom = row == m_grid->LastRow() ? middle : cell.bottom();
        painter->drawLine(x, top, x, bottom);
    }
    painter->drawLine(x, middle, cell.right(), middle);
    if (const TGridGroup *group = m_grid->GroupAt(row)) {
        const QRect box(cell.left() + 4, cell.top() + d, 8, 8);
        painter->fillRect(box, option.palette.color(QPalette::Base));
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawRect(box);
        painter->drawLine(box.left() + 2, box.center().y(), box.right() - 2, box.center().y());
        if (!group->Expanded)
            painter->drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
    }
    painter->restore();
}
