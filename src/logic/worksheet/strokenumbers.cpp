#include "logic/worksheet/strokenumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace worksheet
{

namespace
{

// `box` moved as little as needed to lie within `square`.
QRectF inside(QRectF box, const QRectF& square)
{
    box.moveLeft(std::clamp(box.left(), square.left(), square.right() - box.width()));
    box.moveTop(std::clamp(box.top(), square.top(), square.bottom() - box.height()));
    return box;
}

double overlap(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.isEmpty() ? 0.0 : common.width() * common.height();
}

// Two numbers closer than this side by side read as one number of two digits (1 and 2 as 12).
constexpr double kNumberGap = 1.0;

} // namespace

QList<QRectF> strokeNumberBoxes(
    const QRectF& square, const QList<QLineF>& strokes, const QList<QSizeF>& sizes)
{
    QList<QRectF> boxes;
    for (qsizetype n = 0; n < strokes.size(); ++n) {
        const QLineF& stroke = strokes[n];
        const QSizeF size = n < sizes.size() ? sizes[n] : QSizeF();
        // The stroke's direction and the one across it; a dot goes as if written downwards.
        QPointF along(0, 1);
        if (stroke.length() > 0)
            along = (stroke.p2() - stroke.p1()) / stroke.length();
        const QPointF across(-along.y(), along.x());
        const double reach = std::hypot(size.width(), size.height()) / 2 + 0.3;
        // Around the start, best first: behind it, then turning either way, then farther.
        const QPointF ways[] = { -along, -along + across, -along - across, across, -across,
            along + across, along - across, along };
        QRectF best;
        double bestCost = std::numeric_limits<double>::max();
        int rank = 0; // a later place costs a little more, so that the first free one is taken
        for (const double distance : { reach, reach * 1.6, reach * 2.2 }) {
            for (const QPointF& way : ways) {
                const double length = std::hypot(way.x(), way.y());
                const QPointF centre = stroke.p1() + way * (distance / length);
                QRectF box(QPointF(), size);
                box.moveCenter(centre);
                box = inside(box, square);
                double cost = rank++ * 0.01;
                for (const QRectF& placed : boxes)
                    cost += 10
                        * overlap(
                            box.adjusted(-kNumberGap, -kNumberGap / 3, kNumberGap, kNumberGap / 3),
                            placed);
                for (qsizetype other = 0; other < strokes.size(); ++other) {
                    if (other == n)
                        continue;
                    QRectF start(QPointF(), QSizeF(1.2, 1.2));
                    start.moveCenter(strokes[other].p1());
                    cost += 2 * overlap(box, start);
                }
                // A number pushed away from its start by the square's edge reads as another's.
                const QPointF moved = box.center() - centre;
                cost += 0.5 * std::hypot(moved.x(), moved.y());
                if (cost < bestCost) {
                    bestCost = cost;
                    best = box;
                }
            }
        }
        boxes << best;
    }
    return boxes;
}

} // namespace worksheet
