#pragma once

#include "exchange/TReportLayout.h"

#include <QFont>
#include <QFontMetricsF>

// The list report's text measures with its real fonts, in layout pixels: the
// report font and its title font (bold, two points larger).
class TReportFontMeasure : public TReportMeasure
{
public:
    // family and size in points.
    TReportFontMeasure(const QString &family, int pointSize);

    // Fonts sized in layout pixels (1/96 inch).
    static QFont layoutFont(const QString &family, double pointSize);
    const QFont &font() const { return m_font; }
    const QFont &titleFont() const { return m_titleFont; }
    const QFont &headerFont() const { return m_headerFont; }

    int textWidth(const QString &text) const override;
    int textHeight() const override;
    int titleTextHeight() const override;

private:
    QFont m_font;
    QFont m_titleFont;
    QFont m_headerFont;
    QFontMetricsF m_metrics;
    QFontMetricsF m_titleMetrics;
};
