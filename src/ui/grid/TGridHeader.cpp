/*
 * Draws the grid's horizontal header and handles its mouse input. paintSection paints each caption
 * over a cached white-to-grey strip, shortens the caption with shortenCaption and adds the sort
 * arrow. On the last visible section it also draws the chooser button. chooserButtonRect
 * recomputes that button's rectangle from the current geometry on every call, and the painting,
 * mouse, tooltip and context-menu handlers all test against it. A press and release on the button
 * emit chooserClicked, a double click on a column border emits autoFitRequested, and a double
 * click on the tree column emits treeHeaderDoubleClicked.
 */
#include "TGridHeader.h"

#include "grid/TCellLook.h"
#include "grid/TGrid.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QToolTip>

TGridHeader::TGridHeader(TGrid *grid, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_grid(grid)
{
    setDefaultAlignment(Qt::AlignCenter);
    setHighlightSections(false);
    // A click on a caption sorts on its column (see TGrid::SortOnColumn).
    setSectionsClickable(true);
    setSortIndicatorShown(true);
    // Section -1 with the indicator shown means no arrow appears until a column is sorted.
    setSortIndicator(-1, Qt::AscendingOrder);
    setMouseTracking(true);
}

int TGridHeader::lastVisibleSection() const
{
    // Visual positions are walked from the right, so a moved column counts by where it is shown.
    // The logical index is returned because paintSection compares against it. The result is -1
    // when there are no sections or every one is hidden.
    for (int visual = count() - 1; visual >= 0; --visual) {
        const int logical = logicalIndex(visual);
        if (!isSectionHidden(logical))
            return logical;
    }
    return -1;
}

int TGridHeader::buttonSize() const
{
    // The button is a square of the header's height minus 2 pixels above and below: a 24-pixel
    // header gives a 20-pixel button.
    return height() - 4;
}

QRect TGridHeader::chooserButtonRect() const
{
    const int last = lastVisibleSection();
    if (last < 0 || !m_grid->Chooser().ChooserAvailable())
        return {};
    const int width = sectionSize(last);
    const int size = buttonSize();
    // The section must be more than 4 pixels wider than the button: a 20-pixel button shows only
    // in sections wider than 24 pixels.
    if (size + 4 >= width)
        return {};
    // The rectangle is in viewport coordinates, so horizontal scrolling moves the button with its
    // column. It sits 2 pixels in from the section's right edge and 2 pixels from the top.
    const int right = sectionViewportPosition(last) + width;
    return QRect(right - size - 2, 2, size, size);
}

void TGridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // Only the last visible section looks up the button. Every other section gets a null rectangle
    // and keeps its full width for the caption.
    const QRect button = logicalIndex == lastVisibleSection() ? chooserButtonRect() : QRect();
    QRect captionRect = rect;
    if (!button.isNull())
        captionRect.setRight(button.left() - 1);
    painter->save();
    // The whole section is first filled with the button colour, so the area beside the caption and
    // behind the button is painted.
    if (!button.isNull())
        painter->fillRect(rect, palette().button());
    // A gradient from white to grey, the section's edges, then the caption
    // shortened to its room with "...".
    const bool sorted = isSortIndicatorShown() && sortIndicatorSection() == logicalIndex;
    // The strip is one pixel shorter than the caption, which leaves the bottom row for the Mid
    // line drawn next.
    painter->drawTiledPixmap(captionRect.adjusted(0, 0, 0, -1), headerStrip(captionRect.height() - 1));
    painter->setPen(palette().color(QPalette::Mid));
    painter->drawLine(captionRect.right(), captionRect.top(), captionRect.right(), captionRect.bottom());
    painter->drawLine(captionRect.left(), captionRect.bottom(), captionRect.right(), captionRect.bottom());
    QFont font = this->font();
    // The model's font role replaces the widget font. When the model gives no font there,
    // value<QFont>() returns a default QFont.
    if (model())
        font = model()->headerData(logicalIndex, Qt::Horizontal, Qt::FontRole).value<QFont>();
    painter->setFont(font);
    painter->setPen(palette().color(QPalette::WindowText));
    // On the sorted column the caption is centred in its width minus SortArrowRoom, so it never
    // runs under the arrow.
    const int room = captionRect.width() - (sorted ? SortArrowRoom : 0);
    const QFontMetrics metrics(font);
    const QString caption = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    const QString shown =
        shortenCaption(caption, room, [&metrics](QStringView t) { return metrics.horizontalAdvance(t.toString()); });
    painter->drawText(QRect(captionRect.left(), captionRect.top(), room, captionRect.height()), Qt::AlignCenter, shown);
    painter->restore();
    // The arrow is drawn after restore, with its own saved state.
    if (sorted)
        paintSortArrow(painter, captionRect, sortIndicatorOrder());
    if (button.isNull())
        return;

    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = button;
    // The bevel is sunken only while a press that started on the button is held.
    option.state |= m_buttonPressed ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, painter, this);
    // A column-list glyph and a down-pointing triangle.
    painter->save();
    painter->setPen(palette().color(QPalette::WindowText));
    const QRect inner = button.adjusted(3, 3, -3, -3);
    // Three short strokes, 3 pixels apart, across the left half of the inner area.
    for (int i = 0; i < 3; ++i) {
        const int y = inner.top() + 1 + i * 3;
        painter->drawLine(inner.left(), y, inner.left() + inner.width() / 2, y);
    }
    painter->setBrush(palette().color(QPalette::WindowText));
    const int tx = inner.left() + inner.width() / 2 + 2;
    const int ty = inner.bottom() - 4;
    // A small triangle, 3 pixels tall and pointing down, to the right of the strokes.
    const QPoint triangle[3] = {QPoint(tx, ty), QPoint(inner.right(), ty), QPoint((tx + inner.right()) / 2, ty + 3)};
    painter->drawPolygon(triangle, 3);
    painter->restore();
}

const QPixmap &TGridHeader::headerStrip(int height) const
{
    // The strip is rebuilt only when the height changes; its width of 256 pixels is tiled across
    // every section.
    if (m_strip.isNull() || m_strip.height() != qMax(1, height)) {
        m_strip = QPixmap(256, qMax(1, height));
        QPainter p(&m_strip);
        // The colours are in the 0x00BBGGRR layout and are unpacked the same way as
        // TColorResolver's RGB case.
        for (const TGradientBand &band : gradientBands(0, height, 0xFFFFFF, 0xA4A0A0, 32))
            p.fillRect(0, band.top, 256, band.height,
                       QColor(int(band.colour & 0xFF), int((band.colour >> 8) & 0xFF), int((band.colour >> 16) & 0xFF)));
    }
    return m_strip;
}

void TGridHeader::paintSortArrow(QPainter *painter, const QRect &caption, Qt::SortOrder order) const
{
    // A small filled triangle at the right of the caption: up for an
    // ascending sort, down for a descending one.
    const int width = qMin(SortArrowRoom - 6, caption.width() / 3);
    if (width < 5)
        return;
    // The height is half the width rounded up: a width of 9 gives a height of 5.
    const int height = (width + 1) / 2;
    const int left = caption.right() - width - 4;
    const int top = caption.center().y() - height / 2;
    const QPoint up[3] = {QPoint(left, top + height), QPoint(left + width, top + height),
                          QPoint(left + width / 2, top)};
    const QPoint down[3] = {QPoint(left, top), QPoint(left + width, top), QPoint(left + width / 2, top + height)};
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor colour = palette().color(QPalette::WindowText);
    // The arrow is partly transparent, so it reads as lighter than the caption text.
    colour.setAlpha(190);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawPolygon(order == Qt::AscendingOrder ? up : down, 3);
    painter->restore();
}

void TGridHeader::mousePressEvent(QMouseEvent *event)
{
    // A left press on the button is consumed here, so QHeaderView never starts a sort or a resize
    // from it. It only marks the button pressed and repaints.
    if (event->button() == Qt::LeftButton && chooserButtonRect().contains(event->position().toPoint())) {
        m_buttonPressed = true;
        viewport()->update();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void TGridHeader::mouseReleaseEvent(QMouseEvent *event)
{
    // Once the button is pressed, the next release of any mouse button ends here. The signal fires
    // only for a left release still inside the button, and it carries the button's bottom-right
    // corner in global coordinates.
    if (m_buttonPressed) {
        m_buttonPressed = false;
        viewport()->update();
        const QRect button = chooserButtonRect();
        if (event->button() == Qt::LeftButton && button.contains(event->position().toPoint()))
            Q_EMIT chooserClicked(viewport()->mapToGlobal(button.bottomRight()));
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

void TGridHeader::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Double clicks with any button other than the left do nothing and are not passed on to
    // QHeaderView.
    if (event->button() != Qt::LeftButton)
        return;
    const int x = event->position().toPoint().x();
    // A border: from 1 pixel left to 5 pixels right of a column's right edge.
    for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical))
            continue;
        const int right = sectionViewportPosition(logical) + sectionSize(logical);
        // A column ending at x = 100 answers at 99 to 105. The first border hit in visual order
        // ends the search. The tree column of a grouped grid never auto-fits, and a hit on any
        // border never reaches the tree check below.
        if (x >= right - 1 && x <= right + 5) {
            if (!(m_grid->IsGrouped() && logical == 0))
                Q_EMIT autoFitRequested(logical);
            return;
        }
    }
    // A double click on column 0 of a grouped grid toggles all groups only when it lands away from
    // every border.
    if (m_grid->IsGrouped() && logicalIndexAt(x) == 0)
        Q_EMIT treeHeaderDoubleClicked();
}

bool TGridHeader::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // The chooser hint comes first, then the tree-column hint in a grouped grid. Anywhere else
        // any shown tip is hidden and the event is still consumed, so QHeaderView never shows its
        // own tooltips.
        if (chooserButtonRect().contains(help->pos())) {
            QToolTip::showText(help->globalPos(), m_grid->Chooser().ChooserHint(), this);
            return true;
        }
        if (m_grid->IsGrouped() && logicalIndexAt(help->pos()) == 0) {
            QToolTip::showText(help->globalPos(), tr("Double-clic : Tout déployer/réduire"), this);
            return true;
        }
        QToolTip::hideText();
        return true;
    }
    return QHeaderView::viewportEvent(event);
}

void TGridHeader::contextMenuEvent(QContextMenuEvent *event)
{
    // No context menu over the chooser button.
    if (chooserButtonRect().contains(event->pos())) {
        event->accept();
        return;
    }
    // An ignored context-menu event travels on to the parent widget.
    event->ignore();
}
