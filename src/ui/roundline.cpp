#include "ui/roundline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui
{

namespace
{

// One side of the line's body: x along the side for the rows between its two ends.
struct Side {
    double top = 0, bottom = -1; // rows between, both included
    double x0 = 0, y0 = 0, slope = 0;
    double xTop = 0, xBottom = 0; // ends of a level side
    bool level = false;
};

Side makeSide(double ax, double ay, double bx, double by)
{
    Side side;
    side.top = std::min(ay, by);
    side.bottom = std::max(ay, by);
    side.level = ay == by;
    side.x0 = ax;
    side.y0 = ay;
    side.xTop = ax;
    side.xBottom = bx;
    if (!side.level)
        side.slope = (bx - ax) / (by - ay);
    return side;
}

// The smallest whole number not below x (std::ceil without a library call).
int ceilOf(double x)
{
    const int i = int(x);
    return i + (x > i ? 1 : 0);
}

} // namespace

QRect drawRoundLine(QImage& image, QPoint from, QPoint to, int width, QRgb colour)
{
    Q_ASSERT(image.depth() == 32);
    const double r = std::max(width, 1) / 2.0;
    const double r2 = r * r;
    const double ax = from.x(), ay = from.y(), bx = to.x(), by = to.y();
    const double dx = bx - ax, dy = by - ay;
    const double length = std::hypot(dx, dy);
    // The line is the two end discs and the rectangle swept between them; each row meets
    // each of them in one stretch, and, the whole being convex, their union is one stretch.
    Side sides[4];
    const bool body = length > 0;
    if (body) {
        const double nx = -dy / length * r, ny = dx / length * r;
        const double cx[4] = { ax + nx, bx + nx, bx - nx, ax - nx };
        const double cy[4] = { ay + ny, by + ny, by - ny, ay - ny };
        for (int i = 0; i < 4; ++i)
            sides[i] = makeSide(cx[i], cy[i], cx[(i + 1) % 4], cy[(i + 1) % 4]);
    }
    const double top = std::min(ay, by) - r;
    const double bottom = std::max(ay, by) + r;
    // Rows whose centre lies in [top, bottom).
    const int firstRow = std::max(0, ceilOf(top - 0.5));
    const int lastRow = std::min(image.height() - 1, ceilOf(bottom - 0.5) - 1);
    if (firstRow > lastRow)
        return QRect();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int widthLimit = image.width() - 1;
    int changedLeft = image.width();
    int changedRight = -1;
    int changedTop = -1;
    int changedBottom = -1;
    for (int row = firstRow; row <= lastRow; ++row) {
        const double y = row + 0.5;
        double left = 1e300;
        double right = -1e300;
        for (const auto& [cx, cy] : { std::pair { ax, ay }, std::pair { bx, by } }) {
            const double d = y - cy;
            const double h2 = r2 - d * d;
            if (h2 >= 0) {
                const double h = std::sqrt(h2);
                left = std::min(left, cx - h);
                right = std::max(right, cx + h);
            }
        }
        if (body) {
            for (const Side& side : sides) {
                if (y < side.top || y > side.bottom)
                    continue;
                if (side.level) {
                    left = std::min({ left, side.xTop, side.xBottom });
                    right = std::max({ right, side.xTop, side.xBottom });
                    continue;
                }
                const double x = side.x0 + (y - side.y0) * side.slope;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (left > right)
            continue;
        // Pixels whose centre lies in [left, right).
        const int first = std::max(0, ceilOf(left - 0.5));
        const int last = std::min(widthLimit, ceilOf(right - 0.5) - 1);
        if (first > last)
            continue;
        auto* pixel = reinterpret_cast<QRgb*>(bits + row * stride) + first;
        auto* const end = pixel + (last - first + 1);
        for (; end - pixel >= 4; pixel += 4) {
            pixel[0] = colour;
            pixel[1] = colour;
            pixel[2] = colour;
            pixel[3] = colour;
        }
        for (; pixel < end; ++pixel)
            *pixel = colour;
        changedLeft = std::min(changedLeft, first);
        changedRight = std::max(changedRight, last);
        if (changedTop < 0)
            changedTop = row;
        changedBottom = row;
    }
    if (changedTop < 0)
        return QRect();
    return QRect(QPoint(changedLeft, changedTop), QPoint(changedRight, changedBottom));
}

} // namespace ui
