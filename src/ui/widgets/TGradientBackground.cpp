/*
 * Paints a horizontal colour gradient behind chosen widgets, with the colours taken from the
 * configuration for each kind of surface. apply() picks the colours for a surface and hands them
 * to applyColours(). That function adds, updates or removes a single GradientPainter child found
 * by its object name. The painter is an event filter that draws a cached one-pixel-high strip
 * before the widget paints itself.
 */
#include "TGradientBackground.h"

#include "core/TColourSchemes.h"
#include "core/TConfiguration.h"
#include "ui/grid/TColorResolver.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace {
// Paints a left-to-right gradient under the widget it is installed on.
class GradientPainter : public QObject
{
public:
    explicit GradientPainter(QWidget *widget)
        : QObject(widget)
        , m_widget(widget)
    {
        // This object name is how applyColours finds an existing painter, so repeated calls reuse
        // it instead of stacking painters.
        setObjectName(QStringLiteral("tomaryGradientPainter"));
        widget->installEventFilter(this);
    }
    void setColours(const QColor &begin, const QColor &middle, const QColor &end)
    {
        m_begin = begin;
        m_middle = middle;
        m_end = end;
        // Emptying the cache makes the next paint rebuild the strip with the new colours.
        m_cache = QPixmap();
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint) {
            const QSize size = m_widget->size();
            // The strip is rebuilt only when the widget's width changes; height changes reuse it,
            // since it is tiled vertically.
            if (m_cache.size() != QSize(size.width(), 1)) {
                m_cache = QPixmap(qMax(1, size.width()), 1);
                QPainter p(&m_cache);
                // A three-colour gradient splits at the middle. For example, a width of 301 gives
                // half 151: the first part covers pixels 0–150 and the second covers 150 pixels
                // from 151.
                const int half = qRound(size.width() / 2.0);
                auto bands = [&p](int from, int extent, const QColor &a, const QColor &b) {
                    for (const TGradientBand &band : windowGradientBands(extent, TColors::rgb(a.red(), a.green(), a.blue()),
                                                                         TColors::rgb(b.red(), b.green(), b.blue()), 256))
                        p.fillRect(from + band.top, 0, band.height, 1,
                                   QColor(int(band.colour & 0xFF), int((band.colour >> 8) & 0xFF),
                                          int((band.colour >> 16) & 0xFF)));
                };
                // An invalid middle colour means a plain two-colour gradient over the whole width.
                if (m_middle.isValid()) {
                    bands(0, half, m_begin, m_middle);
                    bands(half, size.width() - half, m_middle, m_end);
                } else {
                    bands(0, size.width(), m_begin, m_end);
                }
            }
            QPainter painter(m_widget);
            painter.drawTiledPixmap(m_widget->rect(), m_cache);
        }
        // Returning false lets the widget's own paint run after the strip, so its content is drawn
        // over the gradient.
        return false;
    }

private:
    QWidget *m_widget;
    QColor m_begin, m_middle, m_end;
    QPixmap m_cache;
};
} // namespace

void TGradientBackground::apply(QWidget *widget, Surface surface, const TConfiguration &config)
{
    // A null widget is ignored.
    if (!widget)
        return;
    struct Colours
    {
        TColor begin, middle, end;
    };
    const TColor none = TColors::None;
    // This default, two colours with no middle, is what OtherDialog keeps.
    Colours c{config.OtherColor, none, config.OtherColorTo};
    switch (surface) {
    case Surface::BooksTab:
        // The tabs and a few choosers run from the base colour to the "To" colour at the centre
        // and back, while most dialogs run straight from base to "To".
        c = {config.BookColor, config.BookColorTo, config.BookColor};
        break;
    case Surface::AuthorsTab:
        c = {config.AuthorColor, config.AuthorColorTo, config.AuthorColor};
        break;
    case Surface::LoansTab:
        c = {config.LoanColor, config.LoanColorTo, config.LoanColor};
        break;
    case Surface::BorrowersTab:
        c = {config.BorrowerColor, config.BorrowerColorTo, config.BorrowerColor};
        break;
    case Surface::SearchTab:
        c = {config.SearchColor, config.SearchColorTo, config.SearchColor};
        break;
    case Surface::BookDialog:
        c = {config.BookColor, none, config.BookColorTo};
        break;
    case Surface::ReservationChooser:
        c = {config.BookColor, config.BookColorTo, config.BookColor};
        break;
    case Surface::AuthorDialog:
        c = {config.AuthorColor, none, config.AuthorColorTo};
        break;
    case Surface::LoanDialog:
        c = {config.LoanColor, none, config.LoanColorTo};
        break;
    case Surface::BorrowerDialog:
        c = {config.BorrowerColor, none, config.BorrowerColorTo};
        break;
    case Surface::SearchDialog:
        c = {config.SearchColor, none, config.SearchColorTo};
        break;
    case Surface::InformationDialog:
        c = {config.OtherColor, config.OtherColorTo, config.OtherColor};
        break;
    case Surface::OtherDialog:
        break;
    }
    // Whether any gradient is drawn comes from the configuration's AfficherDegrade; when it is
    // off, the painter is removed.
    applyColours(widget, c.begin, c.middle, c.end, config.AfficherDegrade);
}

void TGradientBackground::applyColours(QWidget *widget, TColor begin, TColor middle, TColor end, bool on)
{
    if (!widget)
        return;
    // A painter of the widget's own area: its children keep their own look
    // and show the gradient only where they are transparent.
    auto *painter = dynamic_cast<GradientPainter *>(
        widget->findChild<QObject *>(QStringLiteral("tomaryGradientPainter"), Qt::FindDirectChildrenOnly));
    if (!on) {
        // Deleting the painter also removes its event filter; when there was none, delete on a
        // null pointer does nothing.
        delete painter;
        widget->update();
        return;
    }
    if (!painter)
        painter = new GradientPainter(widget);
    const QPalette standard = QApplication::palette(widget);
    // Colours are resolved against the application palette for this widget, so TColor values tied
    // to the palette become concrete QColors.
    auto colour = [&standard](TColor t) { return TColorResolver::toQColor(t, standard); };
    painter->setColours(colour(begin), middle == TColors::None ? QColor() : colour(middle), colour(end));
    widget->update();
}
