/*
 * Checks ui::drawRoundLine against plain geometry, pixel by pixel, on small images in memory. One
 * test draws lines of many slopes and widths and compares each pixel with its distance from the
 * segment, leaving a narrow band at the edge undecided. The other settles that band for level and
 * upright lines by counting the pixels across them. The reported rectangle is checked against the
 * pixels that really changed.
 */
#include "ui/roundline.h"

#include <QTest>
#include <cmath>

namespace
{

const QRgb kPaper = 0xFF008000;
const QRgb kInk = 0xFFFFFFFF;

// The distance from the centre of pixel (x, y) to the segment from a to b.
double distance(int x, int y, QPoint a, QPoint b)
{
    // Pixel centres lie at half coordinates while the end points are whole numbers. For the
    // segment (10,40) to (70,40) and pixel (40,41), px is 30.5 and py is 1.5; t becomes about 0.51
    // and the distance 1.5.
    const double px = x + 0.5 - a.x(), py = y + 0.5 - a.y();
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double length2 = dx * dx + dy * dy;
    // Clamping t to 0..1 measures from the nearer end point beyond the ends, which is what makes
    // the ends round. When both points are equal, t is 0, which avoids dividing by zero and turns
    // the line into a disc.
    const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(px - t * dx, py - t * dy);
}

} // namespace

class TestRoundLine : public QObject
{
    Q_OBJECT
private slots:
    void fillsWhatLiesWithinHalfTheWidth_data();
    void fillsWhatLiesWithinHalfTheWidth();
    void levelAndUprightLinesFillExactlyTheirWidth_data();
    void levelAndUprightLinesFillExactlyTheirWidth();
};

void TestRoundLine::fillsWhatLiesWithinHalfTheWidth_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("width");
    QTest::addRow("slanted") << QPoint(10, 12) << QPoint(70, 41) << 9;
    QTest::addRow("steep") << QPoint(40, 5) << QPoint(47, 75) << 14;
    QTest::addRow("short and thick") << QPoint(40, 40) << QPoint(43, 38) << 31;
    QTest::addRow("a dot") << QPoint(30, 30) << QPoint(30, 30) << 20;
    QTest::addRow("thin") << QPoint(5, 70) << QPoint(75, 8) << 1;
    QTest::addRow("no width") << QPoint(5, 5) << QPoint(60, 60) << 0;
    QTest::addRow("backwards") << QPoint(70, 60) << QPoint(10, 20) << 12;
    QTest::addRow("leaving the image") << QPoint(60, 60) << QPoint(120, -30) << 16;
    QTest::addRow("wholly outside") << QPoint(-50, -50) << QPoint(-10, -20) << 10;
    QTest::addRow("over the whole image") << QPoint(-20, 40) << QPoint(100, 40) << 200;
}

void TestRoundLine::fillsWhatLiesWithinHalfTheWidth()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, width);
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(kPaper);
    const QRect changed = ui::drawRoundLine(image, from, to, width, kInk);
    // A width of 0 is expected to draw like a width of 1, with a radius of 0.5.
    const double r = std::max(width, 1) / 2.0;
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool ink = image.pixel(x, y) == kInk;
            const double d = distance(x, y, from, to);
            // Pixels within 0.01 of the edge are not judged either way, so rounding in either
            // calculation cannot fail the test.
            if (d < r - 0.01)
                QVERIFY2(ink, qPrintable(QStringLiteral("%1,%2 missing").arg(x).arg(y)));
            if (d > r + 0.01)
                QVERIFY2(!ink, qPrintable(QStringLiteral("%1,%2 stray").arg(x).arg(y)));
            if (ink)
                inked |= QRect(x, y, 1, 1);
        }
    // The rectangle reported holds every pixel drawn, and no more.
    QCOMPARE(changed, inked);
}

void TestRoundLine::levelAndUprightLinesFillExactlyTheirWidth_data()
{
    QTest::addColumn<int>("width");
    for (int width : { 1, 2, 3, 4, 7, 10, 15, 20 })
        QTest::addRow("%d", width) << width;
}

void TestRoundLine::levelAndUprightLinesFillExactlyTheirWidth()
{
    QFETCH(int, width);
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(kPaper);
    ui::drawRoundLine(image, QPoint(10, 40), QPoint(70, 40), width, kInk);
    // Counted at x = 40, far from both round ends. With width 3, four row centres lie within 1.5
    // of the line, the outer two exactly on the edge, yet just 3 rows may be filled; with width 4
    // the four centres at 0.5 and 1.5 fit by themselves.
    int rows = 0;
    for (int y = 0; y < 80; ++y)
        rows += image.pixel(40, y) == kInk ? 1 : 0;
    QCOMPARE(rows, width);
    image.fill(kPaper);
    // Drawn from bottom to top, so the count must hold for that direction too.
    ui::drawRoundLine(image, QPoint(40, 70), QPoint(40, 10), width, kInk);
    int columns = 0;
    for (int x = 0; x < 80; ++x)
        columns += image.pixel(x, 40) == kInk ? 1 : 0;
    QCOMPARE(columns, width);
}

// No application object is created, as QImage drawing needs none.
QTEST_APPLESS_MAIN(TestRoundLine)
#include "tst_roundline.moc"
