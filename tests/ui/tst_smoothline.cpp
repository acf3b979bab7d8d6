// The smoothed line of the drawing pad, drawn straight into images.
#include "ui/smoothline.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <cstring>

namespace
{

const QRgb kPaper = 0xFF008000;
const QRgb kInk = 0xFFFFFFFF;
const QRgb kRed = 0xFFFF0000;

// One call of drawSmoothLine: to a point, with a width and a colour; `clear` empties the
// stroke's cover first (a new stroke).
struct Step {
    QPointF to;
    qreal width;
    QRgb colour = kInk;
    bool clear = false;
};

// What drawing the steps did: the rectangle each call reported, and how many pixels a call
// changed outside the rectangle it reported.
struct Drawn {
    QList<QRect> rects;
    int outside = 0;
};

// Draws the steps from `start` into `image`; with `forgetEnds`, every segment is drawn as if
// the one before had ended elsewhere.
Drawn draw(QImage& image, QPointF start, const QList<Step>& steps, bool forgetEnds)
{
    ui::StrokeCoverage coverage;
    Drawn drawn;
    QPointF at = start;
    for (const Step& step : steps) {
        if (step.clear)
            coverage.clear();
        if (forgetEnds)
            coverage.setEnd({});
        const QImage before = image.copy();
        const QRect rect
            = ui::drawSmoothLine(image, coverage, at, step.to, step.width, step.colour);
        for (int y = 0; y < image.height(); ++y) {
            if (std::memcmp(image.constScanLine(y), before.constScanLine(y), image.bytesPerLine())
                == 0)
                continue;
            for (int x = 0; x < image.width(); ++x)
                drawn.outside += image.pixel(x, y) != before.pixel(x, y) && !rect.contains(x, y);
        }
        drawn.rects.append(rect);
        at = step.to;
    }
    return drawn;
}

// Whether every rectangle of `inner` lies in the one of `outer` at the same place.
bool within(const QList<QRect>& inner, const QList<QRect>& outer)
{
    if (inner.size() != outer.size())
        return false;
    for (qsizetype i = 0; i < inner.size(); ++i)
        if (!inner.at(i).isEmpty() && !outer.at(i).contains(inner.at(i)))
            return false;
    return true;
}

// The share of pixel (x, y) that a line from a to b, `width` wide, covers: 1 within half the
// width less half a pixel of the pixel's centre, 0 beyond half the width and half a pixel,
// in between along the distance.
double share(int x, int y, QPointF a, QPointF b, double width)
{
    const double px = x + 0.5 - a.x(), py = y + 0.5 - a.y();
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
    const double d = std::hypot(px - t * dx, py - t * dy);
    return std::clamp(std::max(width, 1.0) / 2.0 + 0.5 - d, 0.0, 1.0);
}

} // namespace

Q_DECLARE_METATYPE(Step)

class TestSmoothLine : public QObject
{
    Q_OBJECT
private slots:
    void oneLineCoversEachPixelByItsShare_data();
    void oneLineCoversEachPixelByItsShare();
    void segmentsOfAStrokeLeaveWhatSegmentsDrawnApartLeave_data();
    void segmentsOfAStrokeLeaveWhatSegmentsDrawnApartLeave();
    void randomStrokesLeaveWhatSegmentsDrawnApartLeave();
};

void TestSmoothLine::oneLineCoversEachPixelByItsShare_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("width");
    QTest::addRow("level, even width") << QPointF(10, 40) << QPointF(70, 40) << 16.0;
    QTest::addRow("slanted") << QPointF(10.3, 12.8) << QPointF(70.5, 41.1) << 9.0;
    QTest::addRow("steep") << QPointF(40, 5) << QPointF(47, 75) << 32.0;
    QTest::addRow("a dot") << QPointF(30.5, 30.5) << QPointF(30.5, 30.5) << 21.0;
    QTest::addRow("thin") << QPointF(5, 70) << QPointF(75, 8) << 1.0;
    QTest::addRow("leaving the image") << QPointF(60, 60) << QPointF(120, -30) << 24.0;
}

void TestSmoothLine::oneLineCoversEachPixelByItsShare()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(double, width);
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(kPaper);
    ui::StrokeCoverage coverage;
    const QRect changed = ui::drawSmoothLine(image, coverage, from, to, width, kInk);
    int covered = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            // White over green: red and blue are the share of white, to a level either way.
            const double expected = 255.0 * share(x, y, from, to, width);
            const QRgb pixel = image.pixel(x, y);
            QVERIFY2(std::abs(qRed(pixel) - expected) <= 1.0,
                qPrintable(QStringLiteral("%1,%2: %3 for %4")
                               .arg(x)
                               .arg(y)
                               .arg(qRed(pixel))
                               .arg(expected)));
            if (pixel != kPaper) {
                ++covered;
                QVERIFY(changed.contains(x, y));
            }
        }
    }
    QVERIFY(covered > 0);
}

void TestSmoothLine::segmentsOfAStrokeLeaveWhatSegmentsDrawnApartLeave_data()
{
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addRow("short steps") << QPointF(20, 20)
                                 << QList<Step> { { { 26, 21 }, 32 }, { { 32, 23 }, 32 },
                                        { { 38, 26 }, 32 }, { { 40, 34 }, 32 },
                                        { { 37, 41 }, 32 } };
    QTest::addRow("pressure changes the width")
        << QPointF(30.25, 40.5)
        << QList<Step> { { { 34.5, 44 }, 12.8 }, { { 40, 47.75 }, 30.4 }, { { 47, 50 }, 6.4 },
               { { 55, 50 }, 51.2 }, { { 60, 48 }, 19.2 } };
    QTest::addRow("back over itself") << QPointF(50, 50)
                                      << QList<Step> { { { 70, 50 }, 24 }, { { 50, 50 }, 24 },
                                             { { 50, 50 }, 24 }, { { 30, 52 }, 24 } };
    QTest::addRow("colour changed on the way")
        << QPointF(20, 60)
        << QList<Step> { { { 30, 60 }, 20 }, { { 40, 62 }, 20, kRed }, { { 50, 64 }, 20, kRed },
               { { 60, 66 }, 20 } };
    QTest::addRow("a new stroke from the same point")
        << QPointF(40, 40)
        << QList<Step> { { { 60, 45 }, 16 }, { { 70, 60 }, 16, kInk, true }, { { 80, 70 }, 16 } };
    QTest::addRow("over the edges of the image")
        << QPointF(5, 5)
        << QList<Step> { { { -10, 20 }, 40 }, { { 3, 118 }, 40 }, { { 95, 118 }, 40 },
               { { 130, 60 }, 40 }, { { 95, 0 }, 40 } };
    QTest::addRow("thinner than a pixel") << QPointF(
        10, 100) << QList<Step> { { { 20, 95 }, 0.5 }, { { 30, 90 }, 1 }, { { 40, 85 }, 2 } };
}

namespace
{

// Draws the steps on paper of `size` as one stroke and as segments drawn apart: the same
// pixels either way, and each call reports where it wrote, which is no more than when it knows
// no end before. The picture of the stroke.
QImage compareJoinedAndApart(QSize size, QPointF start, const QList<Step>& steps)
{
    QImage joined(size, QImage::Format_RGB32);
    joined.fill(kPaper);
    QImage apart = joined.copy();
    const Drawn joinedDrawn = draw(joined, start, steps, false);
    const Drawn apartDrawn = draw(apart, start, steps, true);
    [&] {
        QCOMPARE(joined, apart);
        QCOMPARE(joinedDrawn.outside, 0);
        QCOMPARE(apartDrawn.outside, 0);
        QVERIFY(within(joinedDrawn.rects, apartDrawn.rects));
    }();
    return joined;
}

} // namespace

void TestSmoothLine::segmentsOfAStrokeLeaveWhatSegmentsDrawnApartLeave()
{
    QFETCH(QPointF, start);
    QFETCH(QList<Step>, steps);
    const QImage joined = compareJoinedAndApart(QSize(100, 120), start, steps);
    QVERIFY(joined.pixel(qBound(0, int(start.x()), 99), qBound(0, int(start.y()), 119)) != kPaper);
}

void TestSmoothLine::randomStrokesLeaveWhatSegmentsDrawnApartLeave()
{
    // Many strokes of every kind, on images of several sizes: the same pixels either way.
    QRandomGenerator random(20261220);
    for (int stroke = 0; stroke < 300; ++stroke) {
        const int width = 40 + int(random.bounded(160)), height = 40 + int(random.bounded(160));
        const bool whole = random.bounded(2) == 0; // points on pixel corners, as at ratio 1
        auto point = [&](QPointF near, double reach) {
            const QPointF p = near
                + QPointF(random.bounded(2 * reach) - reach, random.bounded(2 * reach) - reach);
            return whole ? QPointF(p.toPoint()) : p;
        };
        QPointF at = point(QPointF(width / 2.0, height / 2.0), width / 2.0);
        const QPointF start = at;
        QList<Step> steps;
        QRgb colour = kInk;
        for (int i = 0; i < 60; ++i) {
            if (random.bounded(25) == 0)
                colour = colour == kInk ? kRed : kInk;
            const QPointF to = random.bounded(12) == 0 ? at : point(at, 20);
            const qreal lineWidth = random.bounded(3) == 0 ? random.bounded(70.0)
                                                           : qreal(8 * (1 + random.bounded(8)));
            steps.append({ to, lineWidth, colour, random.bounded(20) == 0 });
            at = to;
        }
        compareJoinedAndApart(QSize(width, height), start, steps);
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_APPLESS_MAIN(TestSmoothLine)
#include "tst_smoothline.moc"
