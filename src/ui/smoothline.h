#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <vector>

namespace ui
{

// How much of each image pixel the stroke being drawn covers, 0 to 255, so that the segments
// of one stroke, which overlap at every joint, cover a pixel only as much as the most of them
// does (no darker beads where they meet).
class StrokeCoverage
{
public:
    // Sized for an image and all zero.
    void reset(QSize size);
    // Back to zero (only where something was covered), for the next stroke.
    void clear();
    QSize size() const { return size_; }
    uchar* row(int y) { return bytes_.data() + qsizetype(y) * size_.width(); }
    void covered(const QRect& area) { touched_ |= area; }

    // The round end of the latest line drawn with this cover: its centre, and the radius
    // within which every pixel centre is wholly covered in `colour` (none after a clear).
    struct End {
        QPointF centre;
        double radius = -1;
        QRgb colour = 0;
    };
    const End& end() const { return end_; }
    void setEnd(const End& end) { end_ = end; }

private:
    QSize size_;
    std::vector<uchar> bytes_;
    QRect touched_;
    End end_;
};

// Draws a straight line `width` image pixels wide from `from` to `to` with round ends into a
// 32-bit image, smoothed: each pixel takes the colour in the share of it that the line covers
// (measured from the pixel's centre; a line edge through the centre covers half), blended over
// what is there. `coverage` holds what this stroke has covered so far; a pixel is only ever
// brought up to the largest cover, never blended twice. Points are in image pixels, integer
// points on the corners between pixels, so that a level line of an even width covers exactly
// that many whole rows. A width below 1 draws a line one pixel wide. Returns the rectangle of
// the pixels it has written (none of what the stroke covered wholly before, which it leaves).
QRect drawSmoothLine(
    QImage& image, StrokeCoverage& coverage, QPointF from, QPointF to, qreal width, QRgb colour);

} // namespace ui
