/*
 * Tests the stroke coach by writing characters the way an unsteady child would and checking what
 * the coach answers. A model stroke is bent, scaled and shifted by written() and handed as pad
 * points to StrokeCoach::judge(), whose verdict, line of text, hint step and progress are compared
 * with what the test expects. The models come from stroke data loaded once in initTestCase(),
 * which has to succeed before the tests run. The random numbers come from fixed seeds, so a
 * failing row fails the same way again. Steps and judgements count strokes from 1, while models
 * and nextStroke() count from 0.
 */
#include "coretestmain.h"
#include "logic/strokes/schoolstrokes.h"
#include "logic/strokes/strokecoach.h"
#include "logic/strokes/strokedata.h"

#include <QLineF>
#include <QRandomGenerator>
#include <QTest>
#include <cmath>

using strokes::HintStep;
using strokes::Judgement;
using strokes::Model;
using strokes::ModelStroke;
using strokes::Strictness;
using strokes::StrokeCoach;
using strokes::Verdict;

namespace
{

// The pad's writing square.
const QRectF kSquare(20, 10, 360, 360);

// A child's way of writing: the size of the character against the square, where it lies in
// the square (grid units), and the seed of the child's unsteady hand.
struct Child {
    double size;
    QPointF shift;
    quint32 seed;
};
// Some tests pick a child by its index, so the order matters: the first is neither scaled nor
// shifted, though its strokes still wobble.
const Child kChildren[] = {
    { 1.0, { 0, 0 }, 1 },
    { 0.8, { -18, 14 }, 2 },
    { 0.92, { 16, -12 }, 3 },
    { 0.85, { 10, 10 }, 4 },
    { 1.05, { -5, 5 }, 5 },
    { 0.8, { 20, -20 }, 6 },
    { 0.9, { -20, -10 }, 7 },
    { 1.0, { 8, 15 }, 8 },
    { 0.8, { 0, 0 }, 9 },
    { 0.95, { -15, 20 }, 10 },
    { 0.85, { 18, 18 }, 11 },
    { 1.0, { -10, -18 }, 12 },
};

// How one stroke of the model is written.
enum class Way { AsTaught, Backwards, Longer, Shorter };

// A hand-written stroke from a stroke of the model: the pen's path wobbles, begins a little
// off and ends a little short or long, now and then with a hook at the end or bent at a
// corner.
QList<QPointF> written(
    const ModelStroke& stroke, const Child& child, QRandomGenerator& hand, Way way = Way::AsTaught)
{
    // Gives a value between -most and most and uses up one random number. Adding or moving a call
    // changes every later stroke written with the same seed.
    auto jitter = [&hand](double most) { return (hand.generateDouble() * 2 - 1) * most; };
    QPointF start = stroke.start + QPointF(jitter(6), jitter(6));
    QPointF end = stroke.end + QPointF(jitter(6), jitter(6));
    // Short or long ending: a tenth at most either way.
    end = start + (end - start) * (1.0 + jitter(0.08));
    // Applied on top of the small random stretch: a stroke of 100 units that came out at 95 is
    // written 152 long here, or about 43 with Shorter.
    if (way == Way::Longer)
        end = start + (end - start) * 1.6;
    if (way == Way::Shorter)
        end = start + (end - start) * 0.45;
    // Swapped before the direction is worked out, so that the bow, corner and hook below follow
    // the way the pen really moves and not the model's.
    if (way == Way::Backwards)
        std::swap(start, end);
    const QPointF along = end - start;
    const double length = std::hypot(along.x(), along.y());
    // Unit vector at a right angle to the stroke. A stroke of no length gets a zero vector instead
    // of a division by zero.
    const QPointF across = length > 0 ? QPointF(-along.y(), along.x()) / length : QPointF();
    QList<QPointF> grid;
    // About one point for every 6 grid units: a length of 180 gives 30 steps and 31 points, and
    // the shortest stroke still gets 3 points.
    const int steps = std::max(2, int(length / 6));
    const double bow = jitter(4);
    // A turn to the right and down is now and then written as a corner, as a child does.
    const bool corner = along.x() > 60 && along.y() > 60 && hand.bounded(2) == 0;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        QPointF p;
        if (corner) {
            const QPointF knee(end.x(), start.y());
            // Share of the path that lies on the level leg. With along = (120, 80) it is 0.6, so t
            // = 0.3 is halfway to the knee and t = 0.8 halfway down from it. Both legs are over 60
            // long here, so neither division below is by zero.
            const double first = along.x() / (along.x() + along.y());
            p = t < first ? start + (knee - start) * (t / first)
                          : knee + (end - knee) * ((t - first) / (1 - first));
        } else {
            // The sine is 0 at both ends and 1 in the middle, so the bow bends the stroke without
            // moving its start or end.
            p = start + along * t + across * (bow * std::sin(M_PI * t));
        }
        grid.append(p + QPointF(jitter(1.5), jitter(1.5)));
    }
    // About one such stroke in three gets a hook of some 8 hundredths of its length, nearly 16
    // units on a stroke of 200. The second point builds on the one just appended, so the two
    // halves add up to the whole flick.
    if (length > 40 && hand.bounded(3) == 0) {
        // A hook: a short flick back across the stroke's end.
        const QPointF flick = (across * 0.7 - along / length * 0.7) * (0.08 * length);
        grid.append(grid.last() + flick * 0.5);
        grid.append(grid.last() + flick * 0.5);
    }
    // Only the first point is kept, so judge() can also be handed a path of a single point.
    if (length < 8 && hand.bounded(2) == 0)
        grid = { grid.first() }; // a dot tapped
    QList<QPointF> pad;
    for (const QPointF& g : grid) {
        // Size is applied around the middle of the grid, then the shift, then the step from 256
        // grid units to the 360 of the pad. For the second child the middle (128, 128) becomes
        // (110, 142) on the grid and about (174.7, 209.7) on the pad.
        const QPointF placed
            = (g - QPointF(128, 128)) * child.size + QPointF(128, 128) + child.shift;
        pad.append(kSquare.topLeft() + placed * (kSquare.width() / 256.0));
    }
    return pad;
}

QString nextLine(int stroke)
{
    // The first stroke has a wording of its own. The others pick their full-width digit by
    // position, so the number must stay between 2 and 9.
    return stroke == 1
        ? QStringLiteral("さいしょは １ばんめの せんだよ")
        : QStringLiteral("つぎは ") + QStringLiteral("０１２３４５６７８９").at(stroke)
            + QStringLiteral("ばんめの せんだよ");
}

const QString kReversed = QStringLiteral("むきが ぎゃくだよ");
const QString kExtra = QStringLiteral("せんが おおいよ");

// One stroke the child writes: a stroke of the model (1-based) and how.
struct Step {
    int stroke;
    Way way = Way::AsTaught;
};

} // namespace

// These let the test tables carry both types through addColumn() and QFETCH(). They have to stand
// outside the namespace above.
Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(Strictness)

class TestStrokeCoach : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this first and skips the tests when it fails, so the other slots and their
    // tables use data_ without asking whether it is set.
    void initTestCase();
    void rightOrderIsTaken_data();
    void rightOrderIsTaken();
    void wrongStrokesGetTheirLine_data();
    void wrongStrokesGetTheirLine();
    void hintsComeInSteps();
    void restartTakesTheRightStrokesOnThePad();
    void strictnessDecidesHowFarOff_data();
    void strictnessDecidesHowFarOff();
    void followsTheCharactersOfAnAnswer();

private:
    StrokeCoach coachFor(const QString& kanji, Strictness strictness) const;
    std::optional<strokes::StrokeData> data_;
};

void TestStrokeCoach::initTestCase()
{
    data_ = strokes::StrokeData::load(strokes::kKanjidrawData);
    QVERIFY2(data_, "the stroke data (python3-kanjidraw) is not installed");
}

// Builds a coach for one character filling kSquare, with the length rules of that character. A
// character without a model gets an empty one instead of failing here.
StrokeCoach TestStrokeCoach::coachFor(const QString& kanji, Strictness strictness) const
{
    const Model model = data_->strokesOf(kanji).value_or(Model());
    return StrokeCoach({ { model, kSquare, strokes::lengthRules(kanji) } }, strictness);
}

void TestStrokeCoach::rightOrderIsTaken_data()
{
    QTest::addColumn<QString>("kanji");
    QTest::addColumn<Strictness>("strictness");
    QTest::addColumn<int>("child");
    const std::pair<const char*, Strictness> levels[] = { { "やさしい", Strictness::Gentle },
        { "ふつう", Strictness::Normal }, { "きびしい", Strictness::Strict } };
    // Gives 36 rows for each kanji: 3 levels times 12 children.
    for (const QChar kanji : strokes::firstYearKanji())
        for (const auto& [name, level] : levels)
            for (int child = 0; child < int(std::size(kChildren)); ++child)
                QTest::addRow("%s %s child %d", qPrintable(QString(kanji)), name, child)
                    << QString(kanji) << level << child;
}

void TestStrokeCoach::rightOrderIsTaken()
{
    QFETCH(QString, kanji);
    QFETCH(Strictness, strictness);
    QFETCH(int, child);
    const Model model = *data_->strokesOf(kanji);
    StrokeCoach coach = coachFor(kanji, strictness);
    const Child& hand = kChildren[child];
    // The level is not part of the seed, so one child's writing of a kanji is the same at all
    // three levels and only the judging differs. The third child writing 一 (U+4E00, 19968) gets
    // 22968.
    QRandomGenerator random(hand.seed * 1000 + kanji.at(0).unicode());
    for (int s = 0; s < model.size(); ++s) {
        const Judgement got = coach.judge(written(model[s], hand, random));
        QVERIFY2(got.verdict == Verdict::Right,
            qPrintable(QStringLiteral("stroke %1: %2").arg(s + 1).arg(strokes::coachLine(got))));
        QCOMPARE(got.expected, s + 1);
    }
    QVERIFY(coach.complete());
    QCOMPARE(coach.hint(), HintStep::None);
}

// Each row pairs a list of strokes with the line expected after each of them, so both lists have
// the same length. An empty line means that the stroke is taken without a remark.
void TestStrokeCoach::wrongStrokesGetTheirLine_data()
{
    QTest::addColumn<QString>("kanji");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QStringList>("lines");
    auto row = [](const QString& name, const QString& kanji, const QList<Step>& steps,
                   const QStringList& lines) {
        QTest::newRow(qPrintable(name)) << kanji << steps << lines;
    };
    // Both ends are included, and a range such as 1 to 0 gives an empty list, which the rows below
    // use when the wrong stroke is the very first.
    auto inOrder = [](int from, int to) {
        QList<Step> steps;
        for (int s = from; s <= to; ++s)
            steps.append(Step { s });
        return steps;
    };
    const QString none;
    row("右 across first", "右", { { 2 } }, { nextLine(1) });
    // A refused stroke does not move the coach on: it still waits for stroke 1, and the whole
    // character can follow without a restart.
    row("右 across first, then as taught", "右", { { 2 }, { 1 }, { 2 }, { 3 }, { 4 }, { 5 } },
        { nextLine(1), none, none, none, none, none });
    row("左 sweep first", "左", { { 2 } }, { nextLine(1) });
    row("左 sweep first, then as taught", "左", { { 2 }, { 1 }, { 2 }, { 3 }, { 4 }, { 5 } },
        { nextLine(1), none, none, none, none, none });
    row("田 frame closed first", "田", { { 1 }, { 2 }, { 5 } }, { none, none, nextLine(3) });
    row("田 across before down", "田", { { 1 }, { 2 }, { 4 } }, { none, none, nextLine(3) });
    row("九 hook first", "九", { { 2 } }, { nextLine(1) });
    row("力 sweep first", "力", { { 2 } }, { nextLine(1) });
    row("九 hook first, then as taught", "九", { { 2 }, { 1 }, { 2 } },
        { nextLine(1), none, none });
    // Here the order is right and only the length is wrong, so the remark has to come from the
    // length rules that coachFor() passes on.
    row("土 with the top longer (士)", "土", { { 1 }, { 2 }, { 3, Way::Shorter } },
        { none, none, QStringLiteral("もっと ながく かこう") });
    row("人 with the right sweep longer (入)", "人", { { 1 }, { 2, Way::Longer } },
        { none, QStringLiteral("もっと みじかく かこう") });
    row("入 with the right sweep shorter (人)", "入", { { 1 }, { 2, Way::Shorter } },
        { none, QStringLiteral("もっと ながく かこう") });
    row("十 down drawn upwards", "十", { { 1 }, { 2, Way::Backwards } }, { none, kReversed });

    for (const QChar c : strokes::firstYearKanji()) {
        const QString kanji(c);
        const Model model = *data_->strokesOf(kanji);
        const int n = int(model.size());
        // The longest stroke, drawn from its end to its start.
        int longest = 0;
        // A long stroke is chosen because the wobble at its ends cannot hide its direction, and it
        // is never cut to a tapped dot. Of equal lengths the first wins.
        for (int s = 1; s < n; ++s)
            if (QLineF(model[s].start, model[s].end).length()
                > QLineF(model[longest].start, model[longest].end).length())
                longest = s;
        // longest counts from 0, so it is also the number of strokes before it. If it is 2,
        // strokes 1 and 2 are written as taught and stroke 3 backwards, with two empty lines
        // before the remark.
        QList<Step> steps = inOrder(1, longest);
        steps.append(Step { longest + 1, Way::Backwards });
        QStringList lines(longest, none);
        lines.append(kReversed);
        row(kanji + " a reversed stroke", kanji, steps, lines);
        // A stroke left out: the one after it comes too soon.
        if (n >= 2) {
            // With 5 strokes the third is left out: 1, 2 and 4 are written and the coach asks for
            // 3. With 2 strokes the formula would give the last one, which has no stroke after it,
            // hence the special case.
            const int missing = n == 2 ? 1 : n / 2 + 1; // 1-based, never the last
            steps = inOrder(1, missing - 1);
            steps.append(Step { missing + 1 });
            lines = QStringList(missing - 1, none);
            lines.append(nextLine(missing));
            row(kanji + " a missing stroke", kanji, steps, lines);
        }
        // One stroke too many.
        steps = inOrder(1, n);
        // The last stroke is written a second time, when the character is already complete.
        steps.append(Step { n });
        lines = QStringList(n, none);
        lines.append(kExtra);
        row(kanji + " an extra stroke", kanji, steps, lines);
    }
}

void TestStrokeCoach::wrongStrokesGetTheirLine()
{
    QFETCH(QString, kanji);
    QFETCH(QList<Step>, steps);
    QFETCH(QStringList, lines);
    const Model model = *data_->strokesOf(kanji);
    // Each row is written 24 times, by 12 children at two levels. Gentle is left out, so these
    // rows say nothing about it.
    for (const Strictness strictness : { Strictness::Normal, Strictness::Strict }) {
        StrokeCoach coach = coachFor(kanji, strictness);
        for (const Child& child : kChildren) {
            // The coach is shared by the children of one level, so the progress of the one before
            // has to be cleared.
            coach.restart({});
            QRandomGenerator random(child.seed);
            for (int i = 0; i < steps.size(); ++i) {
                const QString got = strokes::coachLine(
                    coach.judge(written(model[steps[i].stroke - 1], child, random, steps[i].way)));
                QVERIFY2(got == lines[i],
                    qPrintable(QStringLiteral("step %1 (child %2, strictness %3): %4 instead of %5")
                                   .arg(i + 1)
                                   .arg(child.seed)
                                   .arg(int(strictness))
                                   .arg(got, lines[i])));
            }
        }
    }
}

void TestStrokeCoach::hintsComeInSteps()
{
    const Model model = *data_->strokesOf(QStringLiteral("右"));
    StrokeCoach coach = coachFor(QStringLiteral("右"), Strictness::Normal);
    QRandomGenerator random(7);
    const HintStep after[]
        = { HintStep::StartDot, HintStep::Arrow, HintStep::DrawnForYou, HintStep::DrawnForYou };
    // The second stroke is written four times in place of the first. The help grows with each miss
    // and then stays at DrawnForYou, while the coach goes on waiting for stroke 0.
    for (const HintStep step : after) {
        QCOMPARE(coach.judge(written(model[1], kChildren[0], random)).verdict, Verdict::OutOfOrder);
        QCOMPARE(coach.hint(), step);
        QCOMPARE(coach.nextStroke(), 0);
    }
    // The model's first stroke lies on the square until a stroke is taken.
    QCOMPARE(coach.toPad(model[0].start), kSquare.topLeft() + model[0].start * (360.0 / 256.0));
    // A right stroke clears both the hint and the count of misses.
    QCOMPARE(coach.judge(written(model[0], kChildren[0], random)).verdict, Verdict::Right);
    QCOMPARE(coach.hint(), HintStep::None);
    QCOMPARE(coach.misses(), 0);
    // A miss of the second stroke starts the steps again.
    QCOMPARE(coach.judge(written(model[0], kChildren[0], random)).verdict, Verdict::OutOfOrder);
    QCOMPARE(coach.hint(), HintStep::StartDot);
}

void TestStrokeCoach::restartTakesTheRightStrokesOnThePad()
{
    const Model model = *data_->strokesOf(QStringLiteral("田"));
    QRandomGenerator random(11);
    const Child& child = kChildren[1];
    // All four come from one generator, so their order here decides their shapes. The fourth is
    // the model's fifth stroke, meant to come too early.
    const QList<QPointF> s1 = written(model[0], child, random),
                         s2 = written(model[1], child, random),
                         s3 = written(model[2], child, random),
                         s5 = written(model[4], child, random);
    StrokeCoach coach = coachFor(QStringLiteral("田"), Strictness::Normal);
    coach.judge(s1);
    coach.judge(s5);
    QCOMPARE(coach.misses(), 1);
    // The strokes on the pad are judged anew, so the earlier miss is forgotten and three strokes
    // count as taken.
    coach.restart({ s1, s2, s3 });
    QCOMPARE(coach.nextStroke(), 3);
    QCOMPARE(coach.misses(), 0);
    // Neither s5 nor s3 is the second stroke, so only s1 counts.
    coach.restart({ s1, s5, s3 });
    QCOMPARE(coach.nextStroke(), 1);
    coach.restart({});
    QCOMPARE(coach.nextStroke(), 0);
    QVERIFY(!coach.complete());
}

void TestStrokeCoach::strictnessDecidesHowFarOff_data()
{
    // The rows close in on each level's limit from both sides: Normal gives way between 56 and 72
    // units and Gentle between 72 and 90, while Strict already refuses 56.
    QTest::addColumn<Strictness>("strictness");
    QTest::addColumn<double>("off"); // grid units down from where the second stroke begins
    QTest::addColumn<QString>("line");
    const QString start = QStringLiteral("はじめる ところが ちがうよ");
    QTest::newRow("やさしい, 56 off") << Strictness::Gentle << 56.0 << QString();
    QTest::newRow("ふつう, 56 off") << Strictness::Normal << 56.0 << QString();
    QTest::newRow("きびしい, 56 off") << Strictness::Strict << 56.0 << start;
    QTest::newRow("やさしい, 72 off") << Strictness::Gentle << 72.0 << QString();
    QTest::newRow("ふつう, 72 off") << Strictness::Normal << 72.0 << start;
    QTest::newRow("やさしい, 90 off") << Strictness::Gentle << 90.0 << start;
}

void TestStrokeCoach::strictnessDecidesHowFarOff()
{
    QFETCH(Strictness, strictness);
    QFETCH(double, off);
    QFETCH(QString, line);
    // 十 with its down stroke begun too low.
    StrokeCoach coach = coachFor(QStringLiteral("十"), strictness);
    auto pad = [](const QPointF& g) { return kSquare.topLeft() + g * (360.0 / 256.0); };
    // The across stroke has to be taken first, or the down stroke would not be the one expected.
    QCOMPARE(coach.judge({ pad({ 27, 119 }), pad({ 120, 114 }), pad({ 224, 107 }) }).verdict,
        Verdict::Right);
    // The end stays put and the middle moves by half as much as the start, so the points keep an
    // even spacing. With off = 56 the heights are 83, 158 and 232.
    const QList<QPointF> down { pad({ 122, 27 + off }), pad({ 124, 130 + off / 2 }),
        pad({ 126, 232 }) };
    QCOMPARE(strokes::coachLine(coach.judge(down)), line);
}

void TestStrokeCoach::followsTheCharactersOfAnAnswer()
{
    // 十 in the left square, 一 in the right one.
    const Model ten = *data_->strokesOf(QStringLiteral("十"));
    const Model one = *data_->strokesOf(QStringLiteral("一"));
    // Starts where the first square ends: x runs from 380 to 740.
    const QRectF right = kSquare.translated(360, 0);
    StrokeCoach coach({ { ten, kSquare, {} }, { one, right, {} } }, Strictness::Normal);
    QRandomGenerator random(5);
    QCOMPARE(coach.judge(written(ten[0], kChildren[0], random)).verdict, Verdict::Right);
    QCOMPARE(
        coach.judge(written(ten[1], kChildren[0], random)), (Judgement { Verdict::Right, 0, 2 }));
    // The last stroke of 十 moves the coach on at once, without a call in between.
    QCOMPARE(coach.currentCharacter(), 1);
    // 一 written in the left square again is not where the second character begins.
    QCOMPARE(coach.judge(written(one[0], kChildren[0], random)).verdict, Verdict::WrongStart);
    // Written for the left square, then moved by one square's width in pad units.
    QList<QPointF> inRight = written(one[0], kChildren[0], random);
    for (QPointF& p : inRight)
        p += QPointF(360, 0);
    QCOMPARE(coach.judge(inRight), (Judgement { Verdict::Right, 1, 1 }));
    QVERIFY(coach.complete());
    // Nothing is expected any more, so the judgement names the last character and its last stroke.
    QCOMPARE(coach.judge(inRight), (Judgement { Verdict::Extra, 1, 1 }));
}

MOJIPIYO_TEST_MAIN(TestStrokeCoach)
#include "tst_strokecoach.moc"
