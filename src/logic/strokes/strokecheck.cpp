/*
 * Compares a drawing with a model by reducing each stroke to the straight line from its first
 * point to its last, then puts the finding into words. The path between those points plays no
 * part. compareStrokes fits the drawn lines to the model's box before any distance is measured,
 * because the tolerances are in grid units. It stops at the first stroke that fails, so a
 * Comparison names one stroke at most.
 */
#include "logic/strokes/strokecheck.h"

#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace strokes
{

namespace
{

// A stroke starts where the model's does when it begins within this distance on the 0 to 255
// grid (about a quarter of the character), and goes the same way when its direction turns by
// at most kSameWay degrees from the model's.
constexpr double kNearStart = 64.0;
constexpr double kSameWay = 60.0;
// Shorter strokes (a dot, a tap) have no direction worth comparing.
constexpr double kNoDirection = 12.0;

struct Line {
    QPointF start;
    QPointF end;
    double length() const { return QLineF(start, end).length(); }
};

QRectF boxOf(const QList<Line>& lines)
{
    // The starting values are beyond any real coordinate, so the first point sets all four sides.
    // The list must not be empty, or the box comes out inverted; compareStrokes returns early in
    // that case.
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (const Line& line : lines) {
        for (const QPointF& p : { line.start, line.end }) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The angle between two directions in degrees, 0 to 180.
double turn(const Line& a, const Line& b)
{
    // angleTo() measures one way round, up to 360, so 350 degrees is really a turn of 10.
    const double angle = QLineF(a.start, a.end).angleTo(QLineF(b.start, b.end));
    return angle > 180.0 ? 360.0 - angle : angle;
}

bool sameWay(const Line& drawn, const Line& model)
{
    // With either stroke this short, alike() rests on the start point alone.
    if (drawn.length() < kNoDirection || model.length() < kNoDirection)
        return true;
    return turn(drawn, model) <= kSameWay;
}

bool alike(const Line& drawn, const Line& model)
{
    return QLineF(drawn.start, model.start).length() <= kNearStart && sameWay(drawn, model);
}

bool reversed(const Line& drawn, const Line& model)
{
    // Short strokes fail here, while sameWay() lets them pass: a dot cannot be called backwards.
    // The turn must be at least 120 degrees.
    return drawn.length() >= kNoDirection && model.length() >= kNoDirection
        && QLineF(drawn.start, model.end).length() <= kNearStart
        && QLineF(drawn.end, model.start).length() <= kNearStart
        && turn(drawn, model) >= 180.0 - kSameWay;
}

} // namespace

Comparison compareStrokes(const Drawing& drawing, const Model& model)
{
    QList<Line> drawn;
    // Strokes without points are dropped before counting, so the reported number counts only
    // strokes that have points.
    for (const QList<QPointF>& stroke : drawing)
        if (!stroke.isEmpty())
            drawn.append({ stroke.first(), stroke.last() });
    if (drawn.isEmpty() || model.isEmpty())
        return {};
    if (drawn.size() != model.size())
        return { Finding::CountDiffers, 0 };

    QList<Line> wanted;
    for (const ModelStroke& stroke : model)
        wanted.append({ stroke.start, stroke.end });
    const QRectF from = boxOf(drawn);
    const QRectF to = boxOf(wanted);
    const double fromSide = std::max(from.width(), from.height());
    const double toSide = std::max(to.width(), to.height());
    const double scale = fromSide > 0 ? toSide / fromSide : 1.0;
    auto fit = [&](const QPointF& p) { return to.center() + (p - from.center()) * scale; };
    for (Line& line : drawn)
        line = { fit(line.start), fit(line.end) };

    for (qsizetype i = 0; i < drawn.size(); ++i) {
        if (alike(drawn[i], wanted[i]))
            continue;
        const int n = int(i) + 1;
        // Tested before the order, so a stroke drawn backwards is reported as such even if it also
        // resembles another stroke of the model.
        if (reversed(drawn[i], wanted[i]))
            return { Finding::DirectionDiffers, n };
        // Earlier and later strokes of the model both count, including those already matched.
        for (qsizetype j = 0; j < wanted.size(); ++j)
            if (j != i && alike(drawn[i], wanted[j]))
                return { Finding::OrderDiffers, n };
        return { Finding::StrokeDiffers, n };
    }
    return { Finding::Matches, 0 };
}

QString fullWidthNumber(int n)
{
    QString digits = QString::number(n);
    // Full-width digits run in the same sequence as ASCII ones, so one fixed shift turns 1 into １.
    // It suits digits only, so n must not be negative.
    for (QChar& c : digits)
        c = QChar(c.unicode() - u'0' + u'０');
    return digits;
}

QString hintText(const Comparison& comparison)
{
    // Findings without a stroke carry 0 here, and their lines leave the number out.
    const QString n = fullWidthNumber(comparison.stroke);
    switch (comparison.finding) {
    case Finding::NotChecked:
        return QString();
    case Finding::Matches:
        return QStringLiteral("かきじゅん ばっちり！");
    case Finding::CountDiffers:
        return QStringLiteral("かくすうが ちがうよ");
    case Finding::OrderDiffers:
        return n + QStringLiteral("ばんめの せんの じゅんばんを みてみよう");
    case Finding::DirectionDiffers:
        return n + QStringLiteral("ばんめの せんの むきを みてみよう");
    case Finding::StrokeDiffers:
        return n + QStringLiteral("ばんめの せんを よく みてみよう");
    }
    return QString();
}

} // namespace strokes
