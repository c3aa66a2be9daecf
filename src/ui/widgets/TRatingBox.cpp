/*
 * Draws the rating pictures as 60×12 pixmaps, matching the icon size set on the box, and fills a
 * drop-down from ratingChoices.
 */
#include "TRatingBox.h"

#include "core/TRatings.h"

#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace {

// A row of small stars, the pictures of the rating list.
QIcon starsIcon(int stars)
{
    const int size = 12;
    QPixmap pixmap(size * 5, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    for (int s = 0; s < stars; ++s) {
        QPainterPath star;
        for (int k = 0; k < 10; ++k) {
            // Ten points alternate an outer radius of 5.5 and an inner radius of 12 / 4.5 ≈ 2.67.
            // They start straight up (π/2) and step 36°. Star s is shifted by s × 12 px, so five
            // stars fill the 60 px width.
            const double r = k % 2 == 0 ? size / 2.0 - 0.5 : size / 4.5;
            const double a = M_PI / 2 + k * M_PI / 5;
            const QPointF point(s * size + size / 2.0 + r * std::cos(a), size / 2.0 - r * std::sin(a) + 0.5);
            if (k == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        // Fixed fill colour given as RGB components.
        p.fillPath(star, QColor(0xE8, 0xA3, 0x17));
    }
    return QIcon(pixmap);
}

QIcon markIcon(const QColor &color)
{
    QPixmap pixmap(60, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(color);
    p.setPen(Qt::NoPen);
    // A 10 px dot at the left of a 60×12 pixmap, so marks line up with the first star.
    p.drawEllipse(QRectF(1, 1, 10, 10));
    return QIcon(pixmap);
}

} // namespace

QIcon ratingIcon(const TRatingChoice &choice)
{
    switch (choice.picture) {
    case TRatingPicture::Stars:
        return starsIcon(choice.stars);
    case TRatingPicture::Nul:
        return markIcon(QColor(0xC0, 0x40, 0x40));
    case TRatingPicture::Undefined:
        return markIcon(QColor(0xB0, 0xB0, 0xB0));
    case TRatingPicture::None:
        break;
    }
    // None gives a null icon; fillRatingBox adds such choices with text only.
    return QIcon();
}

void fillRatingBox(QComboBox *box, const TConfiguration &config, const QStringList &usedRatings)
{
    const TRatingChoices choices = ratingChoices(config, usedRatings);
    box->clear();
    box->setEditable(choices.editable);
    for (const TRatingChoice &choice : choices.items) {
        if (choice.picture == TRatingPicture::None)
            box->addItem(choice.text);
        else
            box->addItem(ratingIcon(choice), choice.text);
    }
    if (choices.editable)
        box->lineEdit()->setMaxLength(50);
    box->setIconSize(QSize(60, 12));
}
