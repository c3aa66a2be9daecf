/*
 * Computes the picture wall's geometry from a cell width and height ratio: column and row counts,
 * thumbnail size and a picture's fitted rectangle.
 */
#include "TPictureLayout.h"

#include <QtMath>

int TPictureLayout::columns(int clientWidth, int size)
{
    return size > 0 ? qMax(1, clientWidth / size) : 1;
}

int TPictureLayout::rows(int cellCount, int columns)
{
    if (cellCount <= 0 || columns <= 0)
        return 1;
    return (cellCount + columns - 1) / columns;
}

int TPictureLayout::cellHeight(int size, double ratio)
{
    return qRound(size * ratio);
}

QSize TPictureLayout::thumbnailSize(int size, double ratio, int margin)
{
    return QSize(qMax(1, size - margin), qMax(1, cellHeight(size, ratio) - margin));
}

QRect TPictureLayout::fit(const QSize &picture, const QSize &thumbnail)
{
    const int w = picture.width(), h = picture.height();
    const int W = thumbnail.width(), H = thumbnail.height();
    if (w <= 0 || h <= 0)
        return {};
    // A tall picture fills the height: 100×200 into 90×90 gives width round(90×100/200)=45 at
    // x=(90−45)/2=22; otherwise it fills the width.
    if (w < h) {
        const int width = qRound(double(H) * w / h);
        return QRect((W - width) / 2, 0, width, H);
    }
    const int height = qRound(double(W) * h / w);
    return QRect(0, (H - height) / 2, W, height);
}
