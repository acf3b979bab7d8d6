#include "ui/smoothline.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ui
{

void StrokeCoverage::reset(QSize size)
{
    size_ = size;
    bytes_.assign(size_t(std::max(0, size.width())) * size_t(std::max(0, size.height())), 0);
    touched_ = QRect();
}

void StrokeCoverage::clear()
{
    const QRect area = touched_ & QRect(QPoint(0, 0), size_);
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memset(row(y) + area.left(), 0, size_t(area.width()));
    touched_ = QRect();
}

namespace
{

struct Span {
    double lo = 1e300;
    double hi = -1e300;
    bool empty() const { return lo > hi; }
    void add(double a, double b)
    {
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
};

// The segment with everything a row needs of it.
struct Capsule {
    double ax, ay, bx, by;
    double ux = 0, uy = 0; // along, unit
    double length = 0;

    // Where the row through y meets the points within `radius` of the segment.
    Span row(double y, double radius) const
    {
        Span span;
        for (const auto& [cx, cy] : { std::pair { ax, ay }, std::pair { bx, by } }) {
            const double d = y - cy;
            const double h2 = radius * radius - d * d;
            if (h2 >= 0) {
                const double h = std::sqrt(h2);
                span.add(cx - h, cx + h);
            }
        }
        if (length > 0) {
            // The band between the end discs: -radius <= n.(p-a) <= radius and
            // 0 <= u.(p-a) <= length, with n = (-uy, ux); each is an interval of x.
            double lo = -1e300, hi = 1e300;
            auto limit = [&lo, &hi](double c, double d, double from, double to) {
                // from <= c x + d <= to
                if (c == 0) {
                    if (d < from || d > to)
                        hi = -1e300;
                    return;
                }
                double x1 = (from - d) / c, x2 = (to - d) / c;
                if (x1 > x2)
                    std::swap(x1, x2);
                lo = std::max(lo, x1);
                hi = std::min(hi, x2);
            };
            const double dy = y - ay;
            limit(-uy, ux * dy + uy * ax, -radius, radius);
            limit(ux, uy * dy - ux * ax, 0, length);
            if (lo <= hi)
                span.add(lo, hi);
        }
        return span;
    }

    double distance2(double x, double y) const
    {
        double px = x - ax, py = y - ay;
        if (length > 0) {
            const double t = std::clamp(px * ux + py * uy, 0.0, length);
            px -= t * ux;
            py -= t * uy;
        }
        return px * px + py * py;
    }
};

// Pixels whose centre lies in the span, clipped to [0, limit].
std::pair<int, int> pixelsOf(const Span& span, int limit)
{
    if (span.empty())
        return { 1, 0 };
    const int first = std::max(0, int(std::ceil(span.lo - 0.5)));
    const int last = std::min(limit, int(std::floor(span.hi - 0.5)));
    return { first, last };
}

inline QRgb blend(QRgb under, QRgb over, int k)
{
    // under + (over - under) × k / 255, per channel, rounded.
    auto mix = [k](int a, int b) { return a + ((b - a) * k + (b >= a ? 127 : -127)) / 255; };
    return qRgb(mix(qRed(under), qRed(over)), mix(qGreen(under), qGreen(over)),
        mix(qBlue(under), qBlue(over)));
}

} // namespace

QRect drawSmoothLine(
    QImage& image, StrokeCoverage& coverage, QPointF from, QPointF to, qreal width, QRgb colour)
{
    Q_ASSERT(image.depth() == 32);
    if (coverage.size() != image.size())
        coverage.reset(image.size());
    const double r = std::max(width, qreal(1)) / 2.0;
    const double outer = r + 0.5;
    const double inner = r - 0.5;
    Capsule line { from.x(), from.y(), to.x(), to.y() };
    line.length = std::hypot(line.bx - line.ax, line.by - line.ay);
    if (line.length > 0) {
        line.ux = (line.bx - line.ax) / line.length;
        line.uy = (line.by - line.ay) / line.length;
    }
    const int firstRow = std::max(0, int(std::floor(std::min(line.ay, line.by) - outer)));
    const int lastRow
        = std::min(image.height() - 1, int(std::ceil(std::max(line.ay, line.by) + outer)));
    const int limit = image.width() - 1;
    const double outer2 = outer * outer;
    const double inner2 = inner > 0 ? inner * inner : -1;
    colour |= 0xFF000000u;
    int left = image.width(), right = -1, top = -1, bottom = -1;
    for (int y = firstRow; y <= lastRow; ++y) {
        const double cy = y + 0.5;
        const auto [first, last] = pixelsOf(line.row(cy, outer), limit);
        if (first > last)
            continue;
        auto [innerFirst, innerLast]
            = inner > 0 ? pixelsOf(line.row(cy, inner), limit) : std::pair { 1, 0 };
        if (innerFirst > innerLast)
            innerFirst = innerLast = last + 1;
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        uchar* cover = coverage.row(y);
        auto edge = [&](int x) {
            const double d2 = line.distance2(x + 0.5, cy);
            if (d2 >= outer2)
                return;
            int m = 255;
            if (d2 > inner2)
                m = std::min(255, int((outer - std::sqrt(d2)) * 255.0 + 0.5));
            const int old = cover[x];
            if (m <= old)
                return;
            cover[x] = uchar(m);
            pixels[x] = m == 255 ? colour : blend(pixels[x], colour, (m - old) * 255 / (255 - old));
        };
        for (int x = first; x < std::min(innerFirst, last + 1); ++x)
            edge(x);
        // Wholly covered: the pen's colour, whatever was there.
        const int fillFirst = innerFirst, fillLast = std::min(innerLast, last);
        if (fillFirst <= fillLast) {
            std::memset(cover + fillFirst, 255, size_t(fillLast - fillFirst + 1));
            std::fill(pixels + fillFirst, pixels + fillLast + 1, colour);
        }
        for (int x = std::max(innerLast + 1, first); x <= last; ++x)
            edge(x);
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    if (top < 0)
        return QRect();
    const QRect changed(QPoint(left, top), QPoint(right, bottom));
    coverage.covered(changed);
    return changed;
}

} // namespace ui
