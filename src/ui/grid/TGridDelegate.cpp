/*
 * Paints one grid cell per call. paint gathers the row's state from the TGrid into a
 * TCellLookInput and lets chooseCellLook pick the colours and font style. It then fills the
 * background, draws the selection frame, the tree column and finally the text. Gradients come from
 * cached 256-pixel-wide strips that are tiled over the cell, and elided texts come from a second
 * cache keyed by text, width and style. That second cache is emptied when the base font changes or
 * when it grows past MaxShownTexts. Both caches are mutable because paint is const.
 */
#include "TGridDelegate.h"

#include "grid/TCellLook.h"
#include "grid/TGrid.h"
#include "ui/grid/TColorResolver.h"

#include <QApplication>
#include <QPainter>

namespace {
// Alpha is dropped: only red, green and blue go through TColors::rgb.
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
    // The key packs top's RGB into bits 40 to 63, bottom's RGB into bits 16 to 39 and the height's
    // low 16 bits below them.
    const quint64 key = (quint64(top.rgb() & 0xFFFFFF) << 40) | (quint64(bottom.rgb() & 0xFFFFFF) << 16) |
                        quint64(height & 0xFFFF);
    auto it = m_strips.find(key);
    if (it != m_strips.end())
        return *it;
    // Once more than 256 strips are held, the whole cache is dropped rather than one entry, which
    // keeps its size bounded.
    if (m_strips.size() > 256)
        m_strips.clear();
    // Wide enough that a cell takes a few copies of it, not one per pixel.
    QPixmap strip(256, qMax(1, height));
    QPainter p(&strip);
    for (const TGradientBand &band : gradientBands(0, height, toTColor(top), toTColor(bottom), 32))
        p.fillRect(0, band.top, 256, band.height, TColorResolver::toQColor(band.colour, QPalette()));
    p.end();
    // QHash::insert returns an iterator to the stored copy. The reference handed back stays usable
    // until m_strips is next changed, so callers draw with it at once.
    return *m_strips.insert(key, strip);
}

void TGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Grid rows count from 1 while model rows count from 0, so model row 0 is grid row 1.
    const int row = index.row() + 1;
    const int column = index.column();
    const QPalette &palette = option.palette;
    // An empty grid still paints backgrounds and frames, but it never highlights a row and draws
    // neither the tree nor any text.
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
    // Selection colours are worked out only for a highlighted row under a gradient selection; in
    // every other case in.selection keeps its default value.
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
    // In a group row, every column after the first reaches 2 pixels past its right edge, so
    // neighbouring cells overlap and no seam shows between them.
    if (in.group && column > 0)
        cell.setRight(cell.right() + 2);
    // The height is at least 1, so even a one-pixel cell gets filled. A 20-pixel cell gets 19
    // filled rows, and filled.bottom() is then top + 18.
    const QRect filled(cell.left(), cell.top(), cell.width(), qMax(1, cell.height() - 1));
    const QColor top = TColorResolver::toQColor(look.top, palette);
    // A look without a bottom colour is a flat fill in the top colour.
    const QColor bottom = look.bottom == TColors::None ? top : TColorResolver::toQColor(look.bottom, palette);
    // Equal colours skip the strip cache altogether.
    if (top == bottom)
        painter->fillRect(filled, top);
    else
        painter->drawTiledPixmap(filled, gradientStrip(top, bottom, filled.height()));
    if (look.frame) {
        // paintFrame receives filled.bottom(), so its inner bottom line lands on the last filled
        // row and the outer frame line lands on the unfilled row below it. Only the first and last
        // columns get side edges.
        paintFrame(painter, option.rect, filled.bottom(), column == 0, column == index.model()->columnCount() - 1,
                   in.selection, palette);
    }
    if (empty)
        return;
    // The tree is drawn only in column 0 of a grouped grid, on top of the background. The top
    // colour fills the node box.
    if (m_grid->IsGrouped() && column == 0)
        paintTree(painter, option.rect, row, top);

    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    QFont font = option.font;
    if (look.bold)
        font.setBold(true);
    if (look.italic)
        font.setItalic(true);
    painter->setFont(font);
    painter->setPen(TColorResolver::toQColor(look.font, palette));
    QRect textRect = option.rect.adjusted(2, 0, -2, 0);
    // A group header's text starts 16 pixels in, past the tree node, and may run up to 2000 pixels
    // to the right with clipping off. It therefore overflows into the following cells instead of
    // being elided.
    if (in.group && column == 0) {
        // Group header rows run their text over the next columns.
        textRect.setLeft(option.rect.left() + 16);
        textRect.setRight(option.rect.left() + 2000);
        painter->save();
        painter->setClipping(false);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->restore();
        return;
    }
    // Ordinary cells keep 2 pixels of padding on each side and get their text elided through
    // shownText.
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, shownText(text, font, option.font, textRect.width()));
}

QString TGridDelegate::shownText(const QString &text, const QFont &font, const QFont &baseFont, int width) const
{
    // Measuring a text lays it out as much as drawing it does: the texts
    // of the screen are measured once, and again only with another font.
    if (baseFont != m_shownFont || m_shown.size() > MaxShownTexts) {
        m_shown.clear();
        m_shownFont = baseFont;
    }
    const ShownKey key{text, width, font.bold(), font.italic()};
    const auto it = m_shown.constFind(key);
    if (it != m_shown.cend())
        return it.value();
    const QFontMetrics metrics(font);
    // A text that fits is returned as it is, without calling elidedText.
    const QString shown =
        metrics.horizontalAdvance(text) <= width ? text : metrics.elidedText(text, Qt::ElideRight, width);
    m_shown.insert(key, shown);
    return shown;
}

void TGridDelegate::paintFrame(QPainter *painter, const QRect &cell, int bottom, bool first, bool last,
                               const TSelectionColours &colours, const QPalette &palette) const
{
    // Lines of one pixel, filled: much cheaper than pen strokes.
    const int L = cell.left();
    const int T = cell.top();
    const int R = cell.right() + 1;
    const int B = bottom;
    const int from = first ? L + 2 : L;
    const int to = last ? R - 2 : R;
    const QColor frame = TColorResolver::toQColor(colours.frame, palette);
    const QColor corner = TColorResolver::toQColor(colours.corner, palette);
    const QColor innerTop = TColorResolver::toQColor(colours.innerTop, palette);
    const QColor innerBottom = TColorResolver::toQColor(colours.innerBottom, palette);
    // Both ends are inclusive: hline(0, 3, y, c) covers 4 pixels.
    auto hline = [painter](int x1, int x2, int y, const QColor &c) { painter->fillRect(x1, y, x2 - x1 + 1, 1, c); };
    auto vline = [painter](int x, int y1, int y2, const QColor &c) { painter->fillRect(x, y1, 1, y2 - y1 + 1, c); };
    hline(from, to, T, innerTop);
    hline(from, to, B, innerBottom);
    hline(from, to, B + 1, frame);
    // The first column gets an outer frame edge at L and an inner edge at L + 1, with corner
    // pixels at the top and bottom of that inner edge.
    if (first) {
        vline(L, T + 1, B, frame);
        vline(L + 1, T + 1, B, innerTop);
        painter->fillRect(L + 1, T, 1, 1, corner);
        painter->fillRect(L + 1, B, 1, 1, corner);
    }
    // The last column mirrors this at R - 1 and R - 2, with its inner edge drawn in innerBottom.
    if (last) {
        vline(R - 1, T + 1, B, frame);
        vline(R - 2, T + 1, B, innerBottom);
        painter->fillRect(R - 2, T, 1, 1, corner);
        painter->fillRect(R - 2, B, 1, 1, corner);
    }
}

void TGridDelegate::paintTree(QPainter *painter, const QRect &cell, int row, const QColor &background) const
{
    // d centres the node vertically. A 20-pixel cell gives d = qRound(5.5) = 6, which puts the
    // middle at top + 10.
    const int d = qRound((cell.height() - 9) / 2.0);
    painter->save();
    const int x = cell.left() + 8;
    const int middle = cell.top() + d + 4;
    if (m_grid->NodeLines) {
        // Node lines take their colour from the application palette, not from the view's palette.
        painter->setPen(TColorResolver::toQColor(m_grid->NodeColor, QApplication::palette()));
        // The vertical line spans the whole cell, except on the first row, where it starts at the
        // middle, and on the last row, where it stops at the middle. The line therefore ends at
        // the first and last nodes.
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
        // A folded group adds the vertical stroke, which turns the minus into a plus.
        if (!group->Expanded)
            painter->drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
    }
    painter->restore();
}
