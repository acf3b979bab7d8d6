/*
 * Places one badge per stroke, in order, by trying spots on four widening rings around the
 * stroke's start. Each choice joins the list that later strokes must keep clear of, so the order
 * of the strokes affects the result.
 */
#include "logic/strokes/strokenumbers.h"

#include <QLineF>
#include <cmath>

namespace strokes
{

QList<QPointF> numberPlaces(const Model& model, double radius)
{
    constexpr double kGrid = 256.0;
    const double apart = 2 * radius + 2; // the gap between two badges
    QList<QPointF> places;
    for (const ModelStroke& stroke : model) {
        QLineF way(stroke.start, stroke.end);
        // Before the start, against the way the stroke goes; a dot goes down and right.
        const double ahead = way.length() >= 1 ? way.angle() : 315.0;
        QPointF best = stroke.start;
        double bestRoom = -1;
        bool found = false;
        for (const double distance : { 1.3, 2.3, 3.3, 4.3 }) {
            for (const double turn : { 180.0, 135.0, 225.0, 90.0, 270.0, 45.0, 315.0, 0.0 }) {
                // The line is made from the origin, so it is moved to the start. With radius 10
                // and a stroke going right, the first spot tried is 13 units left of the start.
                QLineF out = QLineF::fromPolar(distance * radius, ahead + turn);
                out.translate(stroke.start);
                const QPointF at = out.p2();
                if (at.x() < radius || at.y() < radius || at.x() > kGrid - radius
                    || at.y() > kGrid - radius)
                    continue;
                double room = 1e9;
                for (const QPointF& other : places)
                    room = std::min(room, QLineF(at, other).length());
                if (room >= apart) {
                    best = at;
                    found = true;
                    break;
                }
                // Kept in case no spot is clear: the roomiest one inside the square wins, and the
                // start itself only if none was inside.
                if (room > bestRoom) {
                    bestRoom = room;
                    best = at;
                }
            }
            if (found)
                break;
        }
        places.append(best);
    }
    return places;
}

} // namespace strokes
