#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace ui
{

// Draws a straight line of `width` pixels from `from` to `to` with semicircular ends into a
// 32-bit image, without smoothing, and returns the rectangle it may have changed.
//
// Integer points lie on the corners between pixels, as in QPainter's aliased drawing, and a
// pixel is filled when its centre lies inside the line's outline, its left and top edges
// counting as inside and its right and bottom edges as outside, so that a level line of
// width w fills exactly w rows. A width below 1 draws a line one pixel wide.
QRect drawRoundLine(QImage& image, QPoint from, QPoint to, int width, QRgb colour);

} // namespace ui
