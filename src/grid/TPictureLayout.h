#pragma once

#include <QRect>
#include <QSize>

// The geometry of the picture wall: how many cells across and down, the
// thumbnail size of a cell and where a picture sits in its thumbnail.
namespace TPictureLayout {

// The cells of width `size` that fit in the width, at least one.
int columns(int clientWidth, int size);
// Rows for n cells: one row when there is none.
int rows(int cellCount, int columns);
// Cell height: nearest(size × ratio).
int cellHeight(int size, double ratio);
// The thumbnail: (size − margin) by (nearest(size × ratio) − margin).
QSize thumbnailSize(int size, double ratio, int margin);
// The picture fitted inside the thumbnail keeping its proportions, centred
// across its short side (the offset truncated).
QRect fit(const QSize &picture, const QSize &thumbnail);

} // namespace TPictureLayout
