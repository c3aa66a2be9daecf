/*
 * Draws each column heading as its caption over a character ruler when the ruler is on. A left
 * click becomes a split request and a right click a merge request; the column and the character
 * offset are worked out from the click position, Margin and the character width.
 */
#include "TImportRulerHeader.h"

#include <QMouseEvent>
#include <QPainter>

TImportRulerHeader::TImportRulerHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImportRulerHeader::setCharacterWidth(int width)
{
    // The width is at least 1 because paintSection and mousePressEvent both divide by it.
    m_charWidth = std::max(1, width);
    viewport()->update();
}

void TImportRulerHeader::setRulerShown(bool shown)
{
    m_ruler = shown;
    // With the ruler the widths follow the characters and cannot be dragged; the delimited preview
    // lets the user resize columns.
    setSectionResizeMode(shown ? QHeaderView::Fixed : QHeaderView::Interactive);
    viewport()->update();
}

QSize TImportRulerHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(fontMetrics().height() + 14);
    return size;
}

void TImportRulerHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    painter->fillRect(rect, palette().button());
    painter->setPen(palette().color(QPalette::Mid));
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->setPen(palette().color(QPalette::ButtonText));
    const QString caption = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    painter->drawText(rect.adjusted(Margin, 1, -2, 0), Qt::AlignLeft | Qt::AlignTop, caption);
    if (!m_ruler) {
        painter->restore();
        return;
    }
    const int bottom = rect.bottom() - 1;
    // The number of whole characters after the margin: a 90-pixel cell with 8-pixel characters
    // gives (90−3)/8 = 10, so ticks 0 to 10 are drawn.
    const int count = (rect.width() - Margin) / m_charWidth;
    for (int i = 0; i <= count; ++i) {
        const int x = rect.left() + Margin + i * m_charWidth;
        // Every tenth tick is 8 pixels long and every fifth 5; the others are 2.
        const int length = i % 10 == 0 ? 8 : i % 5 == 0 ? 5 : 2;
        painter->drawLine(x, bottom - length, x, bottom);
    }
    painter->restore();
}

void TImportRulerHeader::mousePressEvent(QMouseEvent *event)
{
    const int x = int(event->position().x());
    const int section = logicalIndexAt(x);
    // Clicks outside any section, or with the ruler off, are ignored, and QHeaderView's own
    // handling is never called.
    if (section < 0 || !m_ruler)
        return;
    if (event->button() == Qt::LeftButton) {
        // Rounded to the nearest character boundary: 30 pixels into the section with 8-pixel
        // characters gives (30−3+4)/8 = 3. Offset 0, before the first character, asks for nothing.
        const int offset = (x - sectionViewportPosition(section) - Margin + m_charWidth / 2) / m_charWidth;
        if (offset > 0)
            Q_EMIT splitRequested(section + 1, offset);
    } else if (event->button() == Qt::RightButton && section > 0) {
        // The signal counts columns from 1, so section 1 (the second column) sends 2.
        Q_EMIT mergeRequested(section + 1);
    }
    event->accept();
}

void TImportRulerHeader::mouseReleaseEvent(QMouseEvent *event)
{
    // The release is taken too, so it never reaches QHeaderView's own handling either.
    event->accept();
}
