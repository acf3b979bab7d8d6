#include "ui/strokeglyph.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

namespace ui
{

namespace
{

constexpr int kGrid = 256;

// How much of a way runs over the shape's ink (a point counts when ink lies within a few
// units of it, as the shapes of the face and of the data differ a little).
double onInk(const QImage& ink, const QList<QPointF>& way)
{
    int inked = 0, samples = 0;
    for (qsizetype i = std::min<qsizetype>(1, way.size() - 1); i < way.size(); ++i) {
        const QLineF leg(way[std::max<qsizetype>(0, i - 1)], way[i]);
        const int steps = std::max(1, int(leg.length() / 4));
        for (int s = 0; s <= steps; ++s) {
            const QPointF p = leg.pointAt(double(s) / steps);
            bool found = false;
            for (int dy = -6; dy <= 6 && !found; dy += 3)
                for (int dx = -6; dx <= 6 && !found; dx += 3) {
                    const int x = int(std::lround(p.x())) + dx, y = int(std::lround(p.y())) + dy;
                    found = x >= 0 && y >= 0 && x < kGrid && y < kGrid
                        && qAlpha(ink.pixel(x, y)) > 128;
                }
            inked += found ? 1 : 0;
            ++samples;
        }
    }
    return samples ? double(inked) / samples : 0.0;
}

QImage inkOf(const QPainterPath& shape)
{
    QImage ink(kGrid, kGrid, QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    QPainter painter(&ink);
    painter.fillPath(shape, Qt::black);
    return ink;
}

double wayLength(const QList<QPointF>& way)
{
    double length = 0;
    for (qsizetype i = 1; i < way.size(); ++i)
        length += QLineF(way[i - 1], way[i]).length();
    return length;
}

} // namespace

StrokeGlyph::StrokeGlyph(
    const QString& character, const QString& family, const strokes::Model& model)
{
    QFont font(family);
    font.setPixelSize(kGrid);
    // The character's square (its em box, whose top lies 0.88 em above the baseline) on the
    // grid, as the stroke data's grid is.
    const double advance = QFontMetricsF(font).horizontalAdvance(character);
    shape_.addText(QPointF((kGrid - advance) / 2, 0.88 * kGrid), font, character);
    shape_.setFillRule(Qt::WindingFill);

    // The face's shape and the data's strokes are drawn by different hands: the shape is moved
    // a little when clearly more of the strokes' ends then lie on its ink.
    const QImage firstInk = inkOf(shape_);
    auto endsOnInk = [&](const QPointF& shift) {
        double share = 0;
        for (const strokes::ModelStroke& stroke : model)
            share += onInk(firstInk, { stroke.start + shift })
                + onInk(firstInk, { stroke.end + shift });
        return share;
    };
    const double asDrawn = endsOnInk(QPointF());
    double bestShare = asDrawn;
    QPointF bestShift;
    for (int dy = -12; dy <= 12; dy += 3)
        for (int dx = -12; dx <= 12; dx += 3) {
            const double share = endsOnInk(QPointF(dx, dy));
            if (share > bestShare)
                bestShare = share, bestShift = QPointF(dx, dy);
        }
    QTransform onStrokes;
    if (bestShare >= asDrawn + 0.1 * 2 * model.size())
        onStrokes = QTransform::fromTranslate(-bestShift.x(), -bestShift.y());
    shape_ = onStrokes.map(shape_);
    const QImage ink = inkOf(shape_);
    for (const strokes::ModelStroke& stroke : model) {
        const QPointF a = stroke.start, b = stroke.end;
        QList<QPointF> best { a, b };
        double bestInk = onInk(ink, best);
        // A sweep bowed to either side, as a brush's sweep is, when the straight way misses
        // much of the ink and the bowed one clearly runs over more.
        const double straight = bestInk;
        // Strokes across and down are straight.
        const double slope = std::abs(std::atan2(b.y() - a.y(), b.x() - a.x()) * 180 / M_PI);
        const bool level = std::min({ slope, std::abs(slope - 90), std::abs(180 - slope) }) < 15;
        const QPointF middle = (a + b) / 2;
        const QPointF across(a.y() - b.y(), b.x() - a.x()); // the stroke turned a right angle
        for (const double bow : { -0.25, -0.15, 0.15, 0.25 }) {
            const QPointF control = middle + across * bow;
            QList<QPointF> bowed;
            for (int i = 0; i <= 12; ++i) {
                const double t = i / 12.0;
                bowed.append(a * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + b * (t * t));
            }
            const double share = onInk(ink, bowed);
            if (!level && straight < 0.85 && share > std::max(bestInk, straight + 0.1)) {
                best = bowed;
                bestInk = share;
            }
        }
        // A corner only when it clearly runs over more of the ink than any sweep; the knee
        // is looked for near where the two legs would meet, as the shapes differ a little.
        const double sweep = bestInk;
        for (const QPointF& knee : { QPointF(b.x(), a.y()), QPointF(a.x(), b.y()) }) {
            if (QLineF(a, knee).length() < 24 || QLineF(knee, b).length() < 24)
                continue;
            for (int dy = -40; dy <= 40; dy += 8)
                for (int dx = -40; dx <= 40; dx += 8) {
                    const QList<QPointF> cornered { a, knee + QPointF(dx, dy), b };
                    const double share = onInk(ink, cornered);
                    if (share > std::max(bestInk, sweep + 0.15)) {
                        best = cornered;
                        bestInk = share;
                    }
                }
        }
        ways_.append(best);
    }
}

QPainterPath StrokeGlyph::covered(int stroke, double part) const
{
    QPainterPath area;
    if (stroke < 0 || stroke >= ways_.size() || part <= 0)
        return area;
    const QList<QPointF>& way = ways_[stroke];
    const double goal = wayLength(way) * std::min(1.0, part);
    QPainterPath line(way.first());
    double walked = 0;
    for (qsizetype i = 1; i < way.size() && walked < goal; ++i) {
        const QLineF leg(way[i - 1], way[i]);
        const double step = std::min(leg.length(), goal - walked);
        line.lineTo(leg.length() > 0 ? leg.pointAt(step / leg.length()) : way[i]);
        walked += step;
    }
    area.addEllipse(way.first(), kReach, kReach);
    QPainterPathStroker brush;
    brush.setWidth(2 * kReach);
    brush.setCapStyle(Qt::RoundCap);
    brush.setJoinStyle(Qt::RoundJoin);
    return area.united(brush.createStroke(line));
}

const QPainterPath& StrokeGlyph::paintedArea(int whole, double part) const
{
    Areas& areas = *areas_;
    if (areas.whole == whole && areas.part == part)
        return areas.painted;
    // Merged one stroke after another from the first, so each is the same path however far
    // it was asked for before.
    const int done = std::clamp(whole, 0, int(ways_.size()));
    if (areas.finished.isEmpty())
        areas.finished.append(QPainterPath());
    while (areas.finished.size() <= done) {
        const int s = int(areas.finished.size()) - 1;
        areas.finished.append(areas.finished.constLast().united(covered(s, 1.0)));
    }
    areas.painted = areas.finished[done].united(covered(whole, part));
    areas.whole = whole;
    areas.part = part;
    return areas.painted;
}

void StrokeGlyph::paint(QPainter& painter, const QTransform& toTarget, int whole, double part,
    const QColor& colour) const
{
    paintThrough(painter, toTarget, paintedArea(whole, part), colour);
}

void StrokeGlyph::paintThrough(QPainter& painter, const QTransform& toTarget,
    const QPainterPath& area, const QColor& colour) const
{
    if (area.isEmpty())
        return;
    painter.save();
    painter.setTransform(toTarget, true);
    painter.setClipPath(area, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    painter.fillPath(shape_, colour);
    painter.restore();
}

} // namespace ui
