/*
 * Builds the list report's fonts in layout pixels and measures text with them. Widths and heights
 * are rounded up to whole pixels so the layout never gives less room than the drawn text takes.
 */
#include "TReportFontMeasure.h"

#include <QtMath>

QFont TReportFontMeasure::layoutFont(const QString &family, double pointSize)
{
    QFont font(family);
    // Points become 96 dpi pixels: 10 pt gives 13.33, rounded to 13, and never less than 1 pixel.
    font.setPixelSize(std::max(1, qRound(pointSize * 96.0 / 72.0)));
    // Measured widths are those drawn at any scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

namespace {
QFont styled(QFont font, bool bold, bool italic)
{
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
} // namespace

TReportFontMeasure::TReportFontMeasure(const QString &family, int pointSize)
    : m_font(layoutFont(family, pointSize))
    , m_titleFont(styled(layoutFont(family, pointSize + 2), true, false))
    , m_headerFont(styled(m_font, false, true))
    , m_metrics(m_font)
    , m_titleMetrics(m_titleFont)
{
}

int TReportFontMeasure::textWidth(const QString &text) const
{
    return qCeil(m_metrics.horizontalAdvance(text));
}

int TReportFontMeasure::textHeight() const
{
    return qCeil(m_metrics.height());
}

int TReportFontMeasure::titleTextHeight() const
{
    return qCeil(m_titleMetrics.height());
}
