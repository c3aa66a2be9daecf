#include "TGridDelegate.h"

#include "grid/TCellLook.h"
#include "grid/TGrid.h"
#include "ui/grid/TColorResolver.h"

#include <QApplication>
#include <QPainter>

namespace {
TColor toTColor(const QColor &c)
{
    return TColors::rgb(c.red(), c.green(), c.blue());
}
} // namespace

TGridDelegate::TGridDelegate(TGrid *grid, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_grid(grid)
{
}

const QPixmap &TGridDelegate::gradientStrip(const QColor &top, const QColor &bottom, int height) const
{
    const QString key = QStringLiteral("%1:%2:%3").arg(top.rgb()).arg(bottom.rgb()).arg(height);
    auto it = m_strips.find(key);
    if (it != m_strips.end())
        return *it;
    if (m_strips.size() > 256)
        m_strips.clear();
    QPixmap strip(1, qMax(1, height));
    QPainter p(&strip);
    for (const TGradientBand &band : gradientBands(0, height, toTColor(top), toTColor(bottom), 32))
        p.fillRect(0, band.top, 1, band.height, TColorResolver::toQColor(band.colour, QPalette()));
    p.end();
    return *m_strips.insert(key, strip);
}

void TGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int row = index.row() + 1;
    const int column = index.column();
    const QPalette &palette = option.palette;
    const bool empty = m_grid->Empty();

    TCellLookInput in;
    in.group = m_grid->GroupAt(row) != nullptr;
    in.selected = !empty && m_grid->SelectionModel().IsRowHighlighted(row);
    in.gradientSelection = m_grid->SelectionLook.gradient;
    in.transparentSelect = m_grid->TransparentSelect;
    in.gridStyle = m_grid->CellStyle;
    in.groupStyle = m_grid->GroupStyle;
    in.record = m_grid->RecordAt(row);
    in.window = toTColor(palette.color(QPalette::Base));
    if (in.selected && in.gradientSelection) {
        const TSelectionLook &look = m_grid->SelectionLook;
        const TColor highlight = toTColor(palette.color(QPalette::Highlight));
        const TColor custom = toTColor(TColorResolver::toQColor(look.custom, palette));
        in.selection = selectionColours(look.scheme, schemeBaseColour(look.scheme, highlight, custom));
    }
    const TCellLook look = chooseCellLook(in);

    // The background over the cell but its last pixel row; group header rows
    // read as one band.
    QRect cell = option.rect;
    if (in.group && column > 0)
        cell.setRight(cell.right() + 2);
    const QRect filled(cell.left(), cell.top(), cell.width(), qMax(1, cell.height() - 1));
    const QColor top = TColorResolver::toQColor(look.top, palette);
    const QColor bottom = look.bottom == TColors::None ? top : TColorResolver::toQColor(look.bottom, palette);
    if (top == bottom)
        painter->fillRect(filled, top);
    else
        painter->drawTiledPixmap(filled, gradientStrip(top, bottom, filled.height()));
    if (look.frame) {
        paintFrame(painter, option.rect, filled.bottom(), column == 0, column == index.model()->columnCount() - 1,
                   in.selection, palette);
    }
    if (empty)
        return;
    if (m_grid->IsGrouped() && column == 0)
        paintTree(painter, option.rect, row, top);

    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    QFont font = option.font;
    font.setBold(look.bold);
    font.setItalic(look.italic);
    painter->save();
    painter->setFont(font);
    painter->setPen(TColorResolver::toQColor(look.font, palette));
    QRect textRect = option.rect.adjusted(2, 0, -2, 0);
    if (in.group && column == 0)
        textRect.setLeft(option.rect.left() + 16);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, textRect.width());
    // Group header rows run their text over the next columns.
    if (in.group)
        painter->setClipping(false);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, in.group ? text : shown);
    painter->restore();
}

void TGridDelegate::paintFrame(QPainter *painter, const QRect &cell, int bottom, bool first, bool last,
                               const TSelectionColours &colours, const QPalette &palette) const
{
    const int L = cell.left();
    const int T = cell.top();
    const int R = cell.right() + 1;
    const int B = bottom;
    const int from = first ? L + 2 : L;
    const int to = last ? R - 2 : R;
    auto colour = [&palette](TColor c) { return TColorResolver::toQColor(c, palette); };
    painter->save();
    painter->setPen(colour(colours.innerTop));
    painter->drawLine(from, T, to, T);
    painter->setPen(colour(colours.innerBottom));
    painter->drawLine(from, B, to, B);
    painter->setPen(colour(colours.frame));
    painter->drawLine(from, B + 1, to, B + 1);
    if (first) {
        painter->drawLine(L, T + 1, L, B);
        painter->setPen(colour(colours.innerTop));
        painter->drawLine(L + 1, T + 1, L + 1, B);
        painter->setPen(colour(colours.corner));
        painter->drawPoint(L + 1, T);
        painter->drawPoint(L + 1, B);
    }
    if (last) {
        painter->setPen(colour(colours.frame));
        painter->drawLine(R - 1, T + 1, R - 1, B);
        painter->setPen(colour(colours.innerBottom));
        painter->drawLine(R - 2, T + 1, R - 2, B);
        painter->setPen(colour(colours.corner));
        painter->drawPoint(R - 2, T);
        painter->drawPoint(R - 2, B);
    }
    painter->restore();
}

void TGridDelegate::paintTree(QPainter *painter, const QRect &cell, int row, const QColor &background) const
{
    const int d = qRound((cell.height() - 9) / 2.0);
    painter->save();
    const int x = cell.left() + 8;
    const int middle = cell.top() + d + 4;
    if (m_grid->NodeLines) {
        painter->setPen(TColorResolver::toQColor(m_grid->NodeColor, QApplication::palette()));
        if (m_grid->LastRow() > 1) {
            const int top = row == 1 ? middle : cell.top();
            const int bottom = row == m_grid->LastRow() ? middle : cell.bottom();
            painter->drawLine(x, top, x, bottom);
        }
        painter->drawLine(x, middle, cell.right(), middle);
    }
    if (const TGridGroup *group = m_grid->GroupAt(row)) {
        // The node: a 9 by 9 box with a minus, or a plus when folded.
        const QRect box(cell.left() + 4, cell.top() + d, 8, 8);
        painter->fillRect(box, background);
        painter->setPen(QApplication::palette().color(QPalette::Text));
        painter->drawRect(box);
        painter->drawLine(box.left() + 2, box.center().y(), box.right() - 2, box.center().y());
        if (!group->Expanded)
            painter->drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
    }
    painter->restore();
}
