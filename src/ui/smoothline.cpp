#include "ui/smoothline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ui
{

void StrokeCoverage::reset(QSize size)
{
    size_ = size;
    bytes_.assign(size_t(std::max(0, size.width())) * size_t(std::max(0, size.height())), 0);
    touched_ = QRect();
    end_ = End();
}

void StrokeCoverage::clear()
{
    const QRect area = touched_ & QRect(QPoint(0, 0), size_);
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memset(row(y) + area.left(), 0, size_t(area.width()));
    touched_ = QRect();
    end_ = End();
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
    // The band between the end discs: -radius <= n.(p-a) <= radius with n = (-uy, ux), and
    // 0 <= u.(p-a) <= length; on the row through y each is an interval of x, whose ends move
    // along the row by fixed steps per unit of y.
    double invAcross = 0, invAlong = 0;

    void prepare()
    {
        length = std::hypot(bx - ax, by - ay);
        if (length > 0) {
            ux = (bx - ax) / length;
            uy = (by - ay) / length;
            invAcross = uy != 0 ? -1.0 / uy : 0;
            invAlong = ux != 0 ? 1.0 / ux : 0;
        }
    }

    // Where the row through y meets the points within `outer` and within `inner` of the
    // segment (inner <= outer; no inner span when inner <= 0).
    void row(double y, double outer, double inner, Span& out, Span& in) const
    {
        const double da = y - ay, db = y - by;
        const double da2 = da * da, db2 = db * db;
        auto discs = [&](double radius, Span& span) {
            const double r2 = radius * radius;
            if (r2 >= da2) {
                const double h = std::sqrt(r2 - da2);
                span.add(ax - h, ax + h);
            }
            if (r2 >= db2) {
                const double h = std::sqrt(r2 - db2);
                span.add(bx - h, bx + h);
            }
        };
        discs(outer, out);
        if (inner > 0)
            discs(inner, in);
        if (length <= 0)
            return;
        // Along: 0 <= ux (x - ax) + uy da <= length, the same for both radii.
        double alongLo = -1e300, alongHi = 1e300;
        if (ux != 0) {
            alongLo = ax + (-uy * da) * invAlong;
            alongHi = ax + (length - uy * da) * invAlong;
            if (alongLo > alongHi)
                std::swap(alongLo, alongHi);
        } else if (uy * da < 0 || uy * da > length) {
            return;
        }
        // Across: -radius <= -uy (x - ax) + ux da <= radius.
        auto band = [&](double radius, Span& span) {
            double lo = alongLo, hi = alongHi;
            if (uy != 0) {
                double x1 = ax + (-radius - ux * da) * invAcross;
                double x2 = ax + (radius - ux * da) * invAcross;
                if (x1 > x2)
                    std::swap(x1, x2);
                lo = std::max(lo, x1);
                hi = std::min(hi, x2);
            } else if (std::abs(ux * da) > radius) {
                return;
            }
            if (lo <= hi)
                span.add(lo, hi);
        };
        band(outer, out);
        if (inner > 0)
            band(inner, in);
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

// std::floor and std::ceil for values well inside the range of int, without a library call.
inline int floorOf(double x)
{
    const int i = int(x);
    return i - (x < i ? 1 : 0);
}
inline int ceilOf(double x)
{
    const int i = int(x);
    return i + (x > i ? 1 : 0);
}

// Pixels whose centre lies in the span, clipped to [0, limit].
inline std::pair<int, int> pixelsOf(const Span& span, int limit)
{
    if (span.empty())
        return { 1, 0 };
    const int first = std::max(0, ceilOf(std::max(span.lo, -1e9) - 0.5));
    const int last = std::min(limit, floorOf(std::min(span.hi, 1e9) - 0.5));
    return { first, last };
}

// x / 255 rounded to the nearest, for 0 <= x <= 65535, without a division.
inline int div255(int x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline QRgb blend(QRgb under, QRgb over, int k)
{
    // under + (over - under) × k / 255, per channel, rounded.
    auto mix
        = [k](int a, int b) { return b >= a ? a + div255((b - a) * k) : a - div255((a - b) * k); };
    return qRgb(mix(qRed(under), qRed(over)), mix(qGreen(under), qGreen(over)),
        mix(qBlue(under), qBlue(over)));
}

// Sets `count` pixels to `colour`, four at a time where the processor can.
inline void fillPixels(QRgb* pixels, int count, QRgb colour)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(int(colour));
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), four);
#endif
    for (; i < count; ++i)
        pixels[i] = colour;
}

// 255 / (255 - old) for every cover a pixel may already have (0 to 254).
struct Raise {
    float factor[255];
    constexpr Raise()
        : factor()
    {
        for (int old = 0; old < 255; ++old)
            factor[old] = 255.0f / float(255 - old);
    }
};
constexpr Raise kRaise;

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
    line.prepare();
    const int firstRow = std::max(0, floorOf(std::max(std::min(line.ay, line.by) - outer, -1e9)));
    const int lastRow
        = std::min(image.height() - 1, ceilOf(std::min(std::max(line.ay, line.by) + outer, 1e9)));
    const int limit = image.width() - 1;
    const double outer2 = outer * outer;
    const double inner2 = inner > 0 ? inner * inner : -1;
    colour |= 0xFF000000u;
    // The round end of the line before, when this one starts there in the same colour: its
    // pixels are wholly covered in this colour already, so they are passed over (each of them
    // would be left as it is).
    const StrokeCoverage::End before = coverage.end();
    const bool skipBefore = before.radius > 0 && before.colour == colour
        && before.centre.x() == from.x() && before.centre.y() == from.y();
    const double before2 = before.radius * before.radius;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    int left = image.width(), right = -1, top = -1, bottom = -1;
    for (int y = firstRow; y <= lastRow; ++y) {
        const double cy = y + 0.5;
        Span outerSpan, innerSpan;
        line.row(cy, outer, inner, outerSpan, innerSpan);
        const auto [first, last] = pixelsOf(outerSpan, limit);
        if (first > last)
            continue;
        auto [innerFirst, innerLast] = pixelsOf(innerSpan, limit);
        if (innerFirst > innerLast)
            innerFirst = innerLast = last + 1;
        // The pixels of this row that the end before covers wholly (as it found them then).
        int skipFirst = last + 1, skipLast = last;
        if (skipBefore) {
            const double da = cy - before.centre.y();
            if (before2 >= da * da) {
                const double h = std::sqrt(before2 - da * da);
                Span span;
                span.add(before.centre.x() - h, before.centre.x() + h);
                const auto [a, b] = pixelsOf(span, limit);
                if (a <= b) {
                    skipFirst = a;
                    skipLast = b;
                }
            }
        }
        auto* pixels = reinterpret_cast<QRgb*>(bits + stride * y);
        uchar* cover = coverage.row(y);
        int rowLeft = last + 1, rowRight = first - 1; // the pixels written in this row
        // The smoothed edge: each pixel brought up to the share of it the line covers.
        auto edges = [&](int from, int to) {
            for (int x = from; x <= to; ++x) {
                if (cover[x] == 255)
                    continue; // already wholly covered by this stroke (most of a segment's back)
                const double d2 = line.distance2(x + 0.5, cy);
                if (d2 >= outer2)
                    continue;
                int m = 255;
                if (d2 > inner2)
                    m = std::min(255, int((outer - std::sqrt(d2)) * 255.0 + 0.5));
                const int old = cover[x];
                if (m <= old)
                    continue;
                cover[x] = uchar(m);
                const int k = old == 0 ? m : int(float(m - old) * kRaise.factor[old] + 0.5f);
                pixels[x] = m == 255 ? colour : blend(pixels[x], colour, std::min(k, 255));
                rowLeft = std::min(rowLeft, x);
                rowRight = std::max(rowRight, x);
            }
        };
        // Calls `visit` for the stretches of first to last that the end before leaves out,
        // with the first and last pixel of each.
        auto outside = [skipFirst, skipLast](int from, int to, auto&& visit) {
            if (from > to)
                return;
            if (skipFirst > to || skipLast < from) {
                visit(from, to);
                return;
            }
            if (from < skipFirst)
                visit(from, skipFirst - 1);
            if (skipLast < to)
                visit(skipLast + 1, to);
        };
        outside(first, std::min(innerFirst - 1, last), edges);
        // Wholly covered: the pen's colour, whatever was there.
        outside(innerFirst, std::min(innerLast, last), [&](int from, int to) {
            std::memset(cover + from, 255, size_t(to - from + 1));
            fillPixels(pixels + from, to - from + 1, colour);
            rowLeft = std::min(rowLeft, from);
            rowRight = std::max(rowRight, to);
        });
        outside(std::max(innerLast + 1, first), last, edges);
        if (rowLeft > rowRight)
            continue; // nothing written in this row
        left = std::min(left, rowLeft);
        right = std::max(right, rowRight);
        if (top < 0)
            top = y;
        bottom = y;
    }
    coverage.setEnd({ to, inner2 > 0 ? inner : -1, colour });
    if (top < 0)
        return QRect();
    const QRect changed(QPoint(left, top), QPoint(right, bottom));
    coverage.covered(changed);
    return changed;
}

} // namespace ui
