#include "logic/strokes/strokecoach.h"

#include "logic/strokes/strokecheck.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <optional>

namespace strokes
{

namespace
{

// Distances are in units of the model's grid (0 to 256 across the character's square).
struct Tolerance {
    double nearStart; // a stroke begins where the model's does within this distance
    double sameWay; // and goes the same way when it turns by at most this many degrees
    double firstStroke; // the first stroke of a character has no strokes to be fitted to
    double lengthShare; // how much of a length difference of the model a stroke must keep
    bool everyLength; // every clear length difference of parallel strokes, not only the rules
};

Tolerance toleranceOf(Strictness strictness)
{
    switch (strictness) {
    case Strictness::Gentle:
        return { 80.0, 65.0, 1.5, 0.0, false };
    case Strictness::Normal:
        break;
    case Strictness::Strict:
        return { 50.0, 45.0, 1.6, 0.3, true };
    }
    return { 64.0, 55.0, 1.3, 0.2, false };
}

// Shorter strokes (a dot, a tap) have no direction worth comparing.
constexpr double kNoDirection = 12.0;
// A stroke is taken for another one than the next only when it is clearly nearer to it; the
// first stroke of a character, whose place is known only from the square, much nearer.
constexpr double kClearlyNearer = 16.0;
constexpr double kClearlyNearerFirst = 50.0;
// Before any stroke is taken, the fit leans on the square as much as on two points this far
// from the middle of the strokes.
constexpr double kSquareWeight = 2 * 40.0 * 40.0;

double distance(const QPointF& a, const QPointF& b)
{
    return QLineF(a, b).length();
}

// The angle between two directions in degrees, 0 to 180.
double turn(const QPointF& fromA, const QPointF& toA, const QPointF& fromB, const QPointF& toB)
{
    const double angle = QLineF(fromA, toA).angleTo(QLineF(fromB, toB));
    return angle > 180.0 ? 360.0 - angle : angle;
}

double pathLength(const QList<QPointF>& points)
{
    double length = 0;
    for (qsizetype i = 1; i < points.size(); ++i)
        length += distance(points[i - 1], points[i]);
    return length;
}

QPointF pointAlong(const QList<QPointF>& points, double at)
{
    double walked = 0;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const double step = distance(points[i - 1], points[i]);
        if (walked + step >= at && step > 0)
            return points[i - 1] + (points[i] - points[i - 1]) * ((at - walked) / step);
        walked += step;
    }
    return points.last();
}

// Where the stroke ends, leaving out a hook that turns sharply in its last part (a はね is
// never held against a stroke).
QPointF mainEnd(const QList<QPointF>& points)
{
    const double length = pathLength(points);
    if (points.size() < 3 || length <= 0)
        return points.last();
    const QPointF before = pointAlong(points, 0.7 * length);
    const QPointF corner = pointAlong(points, 0.85 * length);
    const QPointF end = points.last();
    if (distance(before, corner) > 0 && distance(corner, end) > 0
        && turn(before, corner, corner, end) > 60.0)
        return corner;
    return end;
}

double modelLength(const ModelStroke& stroke)
{
    return distance(stroke.start, stroke.end);
}

} // namespace

QList<LengthRule> lengthRules(const QString& character)
{
    // The across strokes of 土 and 士, of 未 and 末, and the two sweeps of 人 and 入: which one
    // is longer makes the character.
    static const QList<std::pair<QString, QList<LengthRule>>> rules {
        { QStringLiteral("土"), { { 1, 3 } } },
        { QStringLiteral("士"), { { 3, 1 } } },
        { QStringLiteral("未"), { { 1, 2 } } },
        { QStringLiteral("末"), { { 2, 1 } } },
        { QStringLiteral("人"), { { 2, 1 } } },
        { QStringLiteral("入"), { { 1, 2 } } },
    };
    for (const auto& [kanji, list] : rules)
        if (kanji == character)
            return list;
    return {};
}

QString coachLine(const Judgement& judgement)
{
    switch (judgement.verdict) {
    case Verdict::Right:
        return QString();
    case Verdict::WrongStart:
        return QStringLiteral("はじめる ところが ちがうよ");
    case Verdict::Reversed:
        return QStringLiteral("むきが ぎゃくだよ");
    case Verdict::WrongWay:
        return QStringLiteral("むきが ちがうよ");
    case Verdict::OutOfOrder:
        if (judgement.expected == 1)
            return QStringLiteral("さいしょは １ばんめの せんだよ");
        return QStringLiteral("つぎは ") + fullWidthNumber(judgement.expected)
            + QStringLiteral("ばんめの せんだよ");
    case Verdict::TooLong:
        return QStringLiteral("もっと みじかく かこう");
    case Verdict::TooShort:
        return QStringLiteral("もっと ながく かこう");
    case Verdict::Extra:
        return QStringLiteral("せんが おおいよ");
    }
    return QString();
}

StrokeCoach::StrokeCoach(QList<CoachedCharacter> characters, Strictness strictness)
    : characters_(std::move(characters))
    , strictness_(strictness)
{
    characters_.removeIf([](const CoachedCharacter& c) { return c.model.isEmpty(); });
    fit();
}

bool StrokeCoach::complete() const
{
    return character_ >= characters_.size();
}

HintStep StrokeCoach::hint() const
{
    if (complete() || misses_ == 0)
        return HintStep::None;
    if (misses_ == 1)
        return HintStep::StartDot;
    if (misses_ == 2)
        return HintStep::Arrow;
    return HintStep::DrawnForYou;
}

QPointF StrokeCoach::toPad(const QPointF& grid) const
{
    return offset_ + grid * scale_;
}

StrokeCoach::Fitted StrokeCoach::onGrid(const QList<QPointF>& stroke) const
{
    auto back = [this](const QPointF& p) { return (p - offset_) / scale_; };
    Fitted fitted;
    fitted.start = back(stroke.first());
    fitted.end = back(mainEnd(stroke));
    fitted.length = distance(fitted.start, fitted.end);
    return fitted;
}

void StrokeCoach::fit()
{
    if (complete())
        return;
    const CoachedCharacter& current = characters_[character_];
    const double squareScale = current.square.width() > 0 ? current.square.width() / 256.0 : 1.0;
    // Pairs of a point of the model and where the child put it.
    QList<std::pair<QPointF, QPointF>> pairs;
    for (qsizetype i = 0; i < drawn_.size(); ++i) {
        const ModelStroke& model = current.model[i];
        pairs.append({ model.start, drawn_[i].first() });
        if (modelLength(model) >= 2 * kNoDirection)
            pairs.append({ model.end, mainEnd(drawn_[i]) });
    }
    if (pairs.isEmpty()) {
        scale_ = squareScale;
        offset_ = current.square.topLeft();
        return;
    }
    // One scale for both directions and a shift, by least squares, held towards the square's
    // scale while few strokes are taken.
    QPointF modelMean, drawnMean;
    for (const auto& [m, d] : pairs) {
        modelMean += m;
        drawnMean += d;
    }
    modelMean /= double(pairs.size());
    drawnMean /= double(pairs.size());
    double spread = 0, together = 0;
    for (const auto& [m, d] : pairs) {
        const QPointF a = m - modelMean, b = d - drawnMean;
        spread += QPointF::dotProduct(a, a);
        together += QPointF::dotProduct(a, b);
    }
    const double scale = (together + kSquareWeight * squareScale) / (spread + kSquareWeight);
    scale_ = std::clamp(scale, 0.3 * squareScale, 3.0 * squareScale);
    offset_ = drawnMean - modelMean * scale_;
}

void StrokeCoach::advance()
{
    ++taken_;
    misses_ = 0;
    if (taken_ >= characters_[character_].model.size()) {
        ++character_;
        taken_ = 0;
        drawn_.clear();
    }
    fit();
}

Judgement StrokeCoach::judge(const QList<QPointF>& stroke)
{
    if (stroke.isEmpty())
        return { Verdict::Right, character_, taken_ };
    if (complete()) {
        const int last = int(characters_.size()) - 1;
        return { Verdict::Extra, std::max(0, last),
            last < 0 ? 0 : int(characters_[last].model.size()) };
    }
    const Tolerance tolerance = toleranceOf(strictness_);
    const int meant = character_;
    const CoachedCharacter& current = characters_[character_];
    const Model& model = current.model;
    const Fitted drawn = onGrid(stroke);
    const double near = tolerance.nearStart * (taken_ == 0 ? tolerance.firstStroke : 1.0);
    const int e = taken_;
    const int expected = e + 1;

    auto directed = [&](const ModelStroke& m) {
        return drawn.length >= kNoDirection && modelLength(m) >= kNoDirection;
    };
    auto sameWay = [&](const ModelStroke& m) {
        return !directed(m) || turn(drawn.start, drawn.end, m.start, m.end) <= tolerance.sameWay;
    };
    auto alike = [&](const ModelStroke& m) {
        return distance(drawn.start, m.start) <= near && sameWay(m);
    };
    auto reversed = [&](const ModelStroke& m) {
        return drawn.length >= 2 * kNoDirection && modelLength(m) >= 2 * kNoDirection
            && distance(drawn.start, m.end) <= near && distance(drawn.end, m.start) <= near
            && turn(drawn.start, drawn.end, m.start, m.end) >= 180.0 - tolerance.sameWay;
    };
    // How far the stroke is from a stroke of the model, all told.
    auto apart = [&](const ModelStroke& m) {
        double score = distance(drawn.start, m.start);
        if (directed(m))
            score += 0.5 * distance(drawn.end, m.end)
                + 40.0 * turn(drawn.start, drawn.end, m.start, m.end) / 90.0;
        return score;
    };
    auto nearestOther = [&](auto&& like) -> std::optional<int> {
        std::optional<int> best;
        for (int j = 0; j < model.size(); ++j)
            if (j != e && like(model[j]) && (!best || apart(model[j]) < apart(model[*best])))
                best = j;
        return best;
    };
    auto miss = [&](Verdict verdict) {
        ++misses_;
        return Judgement { verdict, meant, expected };
    };

    const ModelStroke& next = model[e];
    if (alike(next)) {
        const auto other = nearestOther(alike);
        const double margin = e == 0 ? kClearlyNearerFirst : kClearlyNearer;
        if (other && apart(model[*other]) + margin < apart(next))
            return miss(Verdict::OutOfOrder);
        // The lengths the shape depends on, against the strokes taken before.
        QList<LengthRule> rules = current.lengths;
        if (tolerance.everyLength) {
            for (int a = 0; a < e; ++a) {
                const double la = modelLength(model[a]), lb = modelLength(next);
                const bool parallel
                    = turn(model[a].start, model[a].end, next.start, next.end) <= 20.0;
                if (parallel && std::min(la, lb) >= 80.0
                    && std::min(la, lb) <= 0.7 * std::max(la, lb))
                    rules.append(
                        la < lb ? LengthRule { a + 1, expected } : LengthRule { expected, a + 1 });
            }
        }
        for (const LengthRule& rule : rules) {
            const int other = rule.shorter == expected ? rule.longer : rule.shorter;
            if ((rule.shorter != expected && rule.longer != expected) || other > e)
                continue;
            const Fitted before = onGrid(drawn_[other - 1]);
            const double drawnShorter = rule.shorter == expected ? drawn.length : before.length;
            const double drawnLonger = rule.shorter == expected ? before.length : drawn.length;
            const double modelRatio = modelLength(model[rule.shorter - 1])
                / std::max(1.0, modelLength(model[rule.longer - 1]));
            const double allowed = 1.0 - tolerance.lengthShare * (1.0 - modelRatio);
            if (drawnShorter > allowed * drawnLonger)
                return miss(rule.shorter == expected ? Verdict::TooLong : Verdict::TooShort);
        }
        drawn_.append(stroke);
        advance();
        return { Verdict::Right, meant, expected };
    }
    // Drawn backwards, unless it is more like another stroke drawn out of order.
    const auto other = nearestOther(alike);
    if (reversed(next)) {
        const double backwards = distance(drawn.start, next.end)
            + 0.5 * distance(drawn.end, next.start)
            + 40.0 * (180.0 - turn(drawn.start, drawn.end, next.start, next.end)) / 90.0;
        if (!other || backwards <= apart(model[*other]))
            return miss(Verdict::Reversed);
    }
    if (other)
        return miss(Verdict::OutOfOrder);
    if (distance(drawn.start, next.start) <= near)
        return miss(Verdict::WrongWay);
    if (sameWay(next))
        return miss(Verdict::WrongStart);
    if (nearestOther(reversed))
        return miss(Verdict::OutOfOrder);
    return miss(Verdict::WrongStart);
}

void StrokeCoach::restart(const QList<QList<QPointF>>& onPad)
{
    character_ = 0;
    taken_ = 0;
    misses_ = 0;
    drawn_.clear();
    fit();
    for (const QList<QPointF>& stroke : onPad) {
        if (complete() || judge(stroke).verdict != Verdict::Right)
            break;
    }
    misses_ = 0;
}

} // namespace strokes
