/*
 * Draws a preview of a TDisplayStyle. setStyle and setText store their value and request a
 * repaint. paintEvent fills a top-to-bottom gradient from Color to ColorTo, writes the text
 * centred in the style's font colour, bold and italic, and frames the widget.
 */
#include "TStyleSample.h"

#include "core/TColourSchemes.h"
#include "ui/grid/TColorResolver.h"

#include <QPainter>

TStyleSample::TStyleSample(QWidget *parent)
    : QWidget(parent)
    , m_text(tr("Exemple"))
{
}

void TStyleSample::setStyle(const TDisplayStyle &style)
{
    m_style = style;
    update();
}

void TStyleSample::setText(const QString &text)
{
    m_text = text;
    update();
}

void TStyleSample::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &p = palette();
    const QColor top = TColorResolver::toQColor(m_style.Color, p);
    // A ColorTo of TColors::None gives a flat fill in the top colour.
    const QColor bottom = m_style.ColorTo == TColors::None ? top : TColorResolver::toQColor(m_style.ColorTo, p);
    auto rgb = [](const QColor &c) { return TColors::rgb(c.red(), c.green(), c.blue()); };
    for (const TGradientBand &band : gradientBands(0, height(), rgb(top), rgb(bottom), 256))
        painter.fillRect(0, band.top, width(), band.height, TColorResolver::toQColor(band.colour, p));
    QFont font = this->font();
    font.setBold(m_style.FontBold);
    font.setItalic(m_style.FontItalic);
    painter.setFont(font);
    painter.setPen(TColorResolver::toQColor(m_style.FontColor, p));
    painter.drawText(rect(), Qt::AlignCenter, m_text);
    painter.setPen(p.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
