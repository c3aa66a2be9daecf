#pragma once

#include <QSize>
#include <QString>

// The zoom of the picture viewer: n >= 1 shows the picture enlarged n times
// (n:1), -n with n >= 2 reduced n times (1:n). One step in from 1:2 is 1:1,
// one step out from 1:1 is 1:2.
namespace TPictureZoom {

int zoomIn(int factor);
int zoomOut(int factor);
// The largest side, in pixels, a picture is enlarged to.
constexpr int MaxScaledSide = 16384;
// One step in for this picture; the same factor once a step more would
// enlarge it past MaxScaledSide.
int zoomIn(int factor, QSize picture);
// "3:1", "1:1", "1:4".
QString text(int factor);
// The viewer's caption: "Aperçu de l'image (1:2)".
QString caption(int factor);
// The picture's size at that factor (at least one pixel each way).
QSize scaled(QSize picture, int factor);
// The first factor, from 1:1 outwards, at which the picture plus the
// window's borders fits in the room (1:1 when it fits at once; never past
// the point where the picture would vanish).
int fitting(QSize picture, QSize borders, QSize room);

} // namespace TPictureZoom
