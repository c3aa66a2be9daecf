/*
 * Steps, labels and sizes the viewer's zoom factors; fitting starts at 1:1 and steps out with
 * zoomOut, measuring each factor with scaled, until the picture plus its borders fits.
 */
#include "TPictureZoom.h"

#include <QCoreApplication>

namespace TPictureZoom {

int zoomIn(int factor)
{
    if (factor >= 1)
        return factor + 1;
    // From 1:2 (-2) a step in reaches 1:1; from 1:3 (-3) it reaches 1:2.
    return factor <= -3 ? factor + 1 : 1;
}

int zoomIn(int factor, QSize picture)
{
    const int next = zoomIn(factor);
    if (next <= 1)
        return next;
    const qint64 longest = qMax(picture.width(), picture.height());
    // qint64 keeps the product from overflowing: a 9000-pixel side at 2:1 gives 18000, past 16384,
    // so the factor stays.
    return longest * next > MaxScaledSide ? factor : next;
}

int zoomOut(int factor)
{
    if (factor >= 2)
        return factor - 1;
    // From 1:1 a step out goes straight to 1:2 (-2).
    return factor >= 1 ? -2 : factor - 1;
}

QString text(int factor)
{
    if (factor > 1)
        return QString::number(factor) + QStringLiteral(":1");
    if (factor >= -1)
        return QStringLiteral("1:1");
    return QStringLiteral("1:") + QString::number(-factor);
}

QString caption(int factor)
{
    return QCoreApplication::translate("TViewIma", "Aperçu de l'image") + QStringLiteral(" (") + text(factor)
           + QStringLiteral(")");
}

QSize scaled(QSize picture, int factor)
{
    if (factor >= 1)
        return QSize(qMax(1, picture.width() * factor), qMax(1, picture.height() * factor));
    const int n = -factor;
    return QSize(qMax(1, picture.width() / n), qMax(1, picture.height() / n));
}

int fitting(QSize picture, QSize borders, QSize room)
{
    int factor = 1;
    while (true) {
        const QSize size = scaled(picture, factor) + borders;
        if (size.width() <= room.width() && size.height() <= room.height())
            return factor;
        const QSize smaller = scaled(picture, zoomOut(factor));
        // Stops once a further step would leave the picture a pixel or less each way, so even a
        // tiny room ends the loop.
        if (smaller.width() <= 1 && smaller.height() <= 1)
            return factor;
        factor = zoomOut(factor);
    }
}

} // namespace TPictureZoom
