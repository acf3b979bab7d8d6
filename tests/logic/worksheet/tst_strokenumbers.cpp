#include "logic/worksheet/strokenumbers.h"

#include <QTest>
#include <array>
#include <cmath>

using worksheet::strokeNumberBoxes;

// A stroke on the stroke data's grid: start x, start y, end x, end y.
using GridStroke = std::array<double, 4>;
using GridStrokes = QList<GridStroke>;

namespace
{

// Strokes on the stroke data's grid of 0 to 255 (start x, start y, end x, end y), laid on a
// square of 21.5 mm at (151, 34).
QList<QLineF> onSquare(const GridStrokes& grid, const QRectF& square)
{
    QList<QLineF> lines;
    const double scale = square.width() / 256.0;
    for (const auto& [x1, y1, x2, y2] : grid)
        lines << QLineF(
            square.topLeft() + QPointF(x1, y1) * scale, square.topLeft() + QPointF(x2, y2) * scale);
    return lines;
}

} // namespace

class TestStrokeNumbers : public QObject
{
    Q_OBJECT
private slots:
    void numbersStandApartNearTheirStarts_data();
    void numbersStandApartNearTheirStarts();
    void aNumberGoesBehindItsStroke();
};

void TestStrokeNumbers::numbersStandApartNearTheirStarts_data()
{
    QTest::addColumn<GridStrokes>("grid");
    QTest::newRow("先") << GridStrokes { { 87, 49, 57, 105 }, { 89, 74, 177, 68 },
        { 123, 28, 128, 116 }, { 37, 124, 220, 115 }, { 105, 130, 46, 225 },
        { 141, 125, 217, 199 } };
    QTest::newRow("生") << GridStrokes { { 73, 60, 38, 126 }, { 72, 95, 185, 80 },
        { 122, 29, 127, 205 }, { 68, 149, 186, 139 }, { 36, 211, 218, 202 } };
    // Three starts side by side at the top: 1, 2 and 3 must not read as 123.
    QTest::newRow("川") << GridStrokes { { 63, 60, 40, 196 }, { 125, 55, 128, 177 },
        { 200, 36, 204, 221 } };
}

void TestStrokeNumbers::numbersStandApartNearTheirStarts()
{
    QFETCH(GridStrokes, grid);
    const QRectF square(151, 34, 21.5, 21.5);
    const QList<QLineF> strokes = onSquare(grid, square);
    const QList<QSizeF> sizes(strokes.size(), QSizeF(2.6, 4.0));
    const QList<QRectF> boxes = strokeNumberBoxes(square, strokes, sizes);
    QCOMPARE(boxes.size(), strokes.size());
    for (qsizetype n = 0; n < boxes.size(); ++n) {
        QCOMPARE(boxes[n].size(), sizes[n]);
        QVERIFY(square.contains(boxes[n]));
        // Within two number heights of its stroke's start.
        const QPointF off = boxes[n].center() - strokes[n].p1();
        QVERIFY2(std::hypot(off.x(), off.y()) < 8.0, qPrintable(QString::number(n + 1)));
        // Apart from every other number, with a gap beside it.
        for (qsizetype m = 0; m < n; ++m)
            QVERIFY2(!boxes[n].adjusted(-0.9, 0, 0.9, 0).intersects(boxes[m]),
                qPrintable(QStringLiteral("%1 and %2").arg(m + 1).arg(n + 1)));
    }
}

void TestStrokeNumbers::aNumberGoesBehindItsStroke()
{
    // A stroke from the middle to the right: its number stands to the left of its start.
    const QRectF square(0, 0, 20, 20);
    const QList<QRectF> boxes
        = strokeNumberBoxes(square, { QLineF(10, 10, 18, 10) }, { QSizeF(2, 3) });
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0].right() <= 10.0);
    QCOMPARE(boxes[0].center().y(), 10.0);
}

QTEST_APPLESS_MAIN(TestStrokeNumbers)
#include "tst_strokenumbers.moc"
