/*
 * Checks the geometry behind the writing screen: one scale unit is worked out from the inner width
 * and height, and control rectangles, line widths, answer cells and answer font sizes are derived
 * from that unit. The target marker is the exception, taking a start pixel and a font size in
 * points instead. Each test reads its cases from the matching _data slot. Many rows pin exact
 * pixels, so a changed rounding rule shows up as a failure here.
 */
#include "logic/writing/writinglayout.h"

#include <QTest>

using writing::WritingControl;

class TestWritingLayout : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: X_data fills the table, then X runs once per row, so both names
    // must change together.
    void unitFollowsWidthUnlessTheHeightIsShort_data();
    void unitFollowsWidthUnlessTheHeightIsShort();
    void everyControlStaysInsideTheInnerArea_data();
    void everyControlStaysInsideTheInnerArea();
    void placesRoundHalvesToEven_data();
    void placesRoundHalvesToEven();
    void lineWidthsOfTheFiveLevels_data();
    void lineWidthsOfTheFiveLevels();
    void answerCells_data();
    void answerCells();
    void answerFontSizes_data();
    void answerFontSizes();
    void targetMarker_data();
    void targetMarker();
};

// The expected unit is the smaller of width / 1016 and height / 660. For 1280 x 775 that is
// min(1.260, 1.174), so the height decides; for 1024 x 743 it is min(1.008, 1.126), so the width
// does.
void TestWritingLayout::unitFollowsWidthUnlessTheHeightIsShort_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("unit");
    QTest::addRow("1016 wide, tall enough") << 1016 << 775 << 1.0f;
    QTest::addRow("800 wide") << 800 << 575 << 800.0f / 1016.0f;
    QTest::addRow("exactly the canvas") << 1016 << 660 << 1.0f;
    QTest::addRow("1280 x 800 screen") << 1280 << 775 << 775.0f / 660.0f;
    QTest::addRow("3840 x 2160 screen") << 3840 << 2130 << 2130.0f / 660.0f;
    QTest::addRow("1024 x 768 screen") << 1024 << 743 << 1024.0f / 1016.0f;
}

void TestWritingLayout::unitFollowsWidthUnlessTheHeightIsShort()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(float, unit);
    // QCOMPARE on floats allows a tiny relative difference, so the last bit of the division need
    // not match.
    QCOMPARE(writing::layoutUnit(width, height), unit);
}

void TestWritingLayout::everyControlStaysInsideTheInnerArea_data()
{
    QTest::addColumn<QSize>("inner");
    for (QSize size : { QSize(1016, 775), QSize(800, 575), QSize(1280, 775), QSize(1920, 1050),
             QSize(3840, 2130), QSize(1024, 743), QSize(1366, 738), QSize(640, 455) })
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
}

void TestWritingLayout::everyControlStaysInsideTheInnerArea()
{
    QFETCH(QSize, inner);
    const float u = writing::layoutUnit(inner.width(), inner.height());
    const QRect area(QPoint(0, 0), inner);
    // The places are found by array index, so the next line confirms that entry 7 still is
    // pictool; a reordered array would otherwise test against the wrong box.
    const QRect tool = writing::placeRect(writing::kWritingPlaces[7], u);
    QCOMPARE(writing::kWritingPlaces[7].control, WritingControl::pictool);
    for (const writing::WritingPlace& place : writing::kWritingPlaces) {
        QRect r = writing::placeRect(place, u);
        // Controls from cmdsen onward in the enum have coordinates relative to pictool. They must
        // fit a box of its size at the origin, and are then shifted by its corner to be checked
        // against the whole area. The order of the enum therefore matters here.
        if (place.control >= WritingControl::cmdsen) {
            QVERIFY(QRect(QPoint(0, 0), tool.size()).contains(r));
            r.translate(tool.topLeft());
        }
        QVERIFY2(area.contains(r), qPrintable(QString::number(int(place.control))));
    }
}

void TestWritingLayout::placesRoundHalvesToEven_data()
{
    // Rows name a place by its index in kWritingPlaces, so reordering that array means new indices
    // here too.
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("expected");
    // At a unit of 0.25 many places fall on halves: 2.5 goes to 2, 7.5 to 8, 17.5 to 18.
    QTest::addRow("cmdsen") << 13 << QRect(2, 2, 20, 8);
    QTest::addRow("cmdmaru") << 9 << QRect(82, 145, 18, 18);
    QTest::addRow("lblmondai") << 2 << QRect(12, 20, 225, 25);
    QTest::addRow("cmdcolor") << 18 << QRect(2, 52, 20, 8);
}

// Both kinds of half are needed: 2.5 going to 2 rules out rounding halves up, while 7.5 going to 8
// rules out cutting the fraction off.
void TestWritingLayout::placesRoundHalvesToEven()
{
    QFETCH(int, index);
    QFETCH(QRect, expected);
    QCOMPARE(writing::placeRect(writing::kWritingPlaces[size_t(index)], 0.25f), expected);
}

void TestWritingLayout::lineWidthsOfTheFiveLevels_data()
{
    QTest::addColumn<int>("innerWidth");
    QTest::addColumn<QList<int>>("widths");
    QTest::addRow("1016") << 1016 << QList<int> { 3, 6, 10, 15, 20 };
    // The unit is 0.787, which turns the widths of the row above into 2.36, 4.72, 7.87, 11.81 and
    // 15.75 before rounding.
    QTest::addRow("800") << 800 << QList<int> { 2, 5, 8, 12, 16 };
    // 0.75, 1.5, 2.5, 3.75, 5: the halves go to the even neighbour.
    QTest::addRow("254") << 254 << QList<int> { 1, 2, 2, 4, 5 };
}

void TestWritingLayout::lineWidthsOfTheFiveLevels()
{
    QFETCH(int, innerWidth);
    QFETCH(QList<int>, widths);
    // The height side comes to 10000 / 660, about 15.15, far above the units of these widths, so
    // the width alone decides.
    const float u = writing::layoutUnit(innerWidth, 10000);
    QList<int> got;
    // An unexpected empty result is recorded as -1, which no row expects, so the list comparison
    // fails and shows the level.
    for (int level = 0; level < 5; ++level)
        got << writing::lineWidth(u, level).value_or(-1);
    QCOMPARE(got, widths);
    // Levels run from 0 to 4; a level just outside yields no value rather than the nearest width.
    QVERIFY(!writing::lineWidth(u, -1));
    QVERIFY(!writing::lineWidth(u, 5));
}

// Places count from 0 in rows of five: the column is place % 5 and the row place / 5. Place 7 is
// column 2, row 1, so with a side of 251.97 its left is 503.94, stored as 504, and its top is 252.
void TestWritingLayout::answerCells_data()
{
    QTest::addColumn<float>("unit");
    QTest::addColumn<int>("place");
    QTest::addColumn<QRect>("cell");
    QTest::addRow("first") << 1.0f << 0 << QRect(0, 0, 200, 200);
    QTest::addRow("fifth") << 1.0f << 4 << QRect(800, 0, 200, 200);
    QTest::addRow("sixth starts the second row") << 1.0f << 5 << QRect(0, 200, 200, 200);
    QTest::addRow("tenth") << 1.0f << 9 << QRect(800, 200, 200, 200);
    // side 251.97: each left is roundHalfEven(column × side), not column × roundHalfEven(side).
    const float u = 1280.0f / 1016.0f;
    QTest::addRow("fourth at 1280") << u << 3 << QRect(756, 0, 252, 252);
    QTest::addRow("eighth at 1280") << u << 7 << QRect(504, 252, 252, 252);
}

void TestWritingLayout::answerCells()
{
    QFETCH(float, unit);
    QFETCH(int, place);
    QFETCH(QRect, cell);
    QCOMPARE(writing::answerCell(unit, place), cell);
}

// Exactly one character takes the large sizes; an empty answer and longer ones share the smaller
// pair. The numbers are for a unit of 1.
void TestWritingLayout::answerFontSizes_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("label");
    QTest::addColumn<double>("pad");
    QTest::addRow("one kanji") << QStringLiteral("川") << 200.0 << 280.0;
    QTest::addRow("two kanji") << QStringLiteral("大人") << 120.0 << 180.0;
    QTest::addRow("empty") << QString() << 120.0 << 180.0;
    QTest::addRow("three") << QStringLiteral("一二三") << 120.0 << 180.0;
}

void TestWritingLayout::answerFontSizes()
{
    QFETCH(QString, answer);
    QFETCH(double, label);
    QFETCH(double, pad);
    // 0.75 is exact in binary, so going from float to double adds no error: 200 becomes 150 and
    // 280 becomes 210.
    const float u = 0.75f;
    const auto sizes = writing::answerFontSizes(u, answer);
    QCOMPARE(sizes.label, label * 0.75);
    QCOMPARE(sizes.pad, pad * 0.75);
}

// Positions count from 1, and left is 50 + (position - 1) × 84.48, rounded: position 3 gives
// 218.96, so 219. Text running past the end is cut. A start past the end gives empty text but is
// still shown, with left growing as before: 725.84, so 726, for position 9. Left stops at 32767.
void TestWritingLayout::targetMarker_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("left");
    const QString s = QStringLiteral("かわであそぶ");
    // Font 64 points: each character 84.48 pixels; the sentence starts at 50.
    QTest::addRow("at the start") << s << 1 << 2 << true << QStringLiteral("かわ") << 50;
    QTest::addRow("third character") << s << 3 << 2 << true << QStringLiteral("であ") << 219;
    QTest::addRow("last character") << s << 6 << 1 << true << QStringLiteral("ぶ") << 472;
    QTest::addRow("runs past the end") << s << 5 << 4 << true << QStringLiteral("そぶ") << 388;
    QTest::addRow("starts past the end") << s << 9 << 2 << true << QString() << 726;
    // A position or a length below 1 hides the marker.
    QTest::addRow("no position") << s << 0 << 2 << false << QString() << 0;
    QTest::addRow("no length") << s << 2 << 0 << false << QString() << 0;
    QTest::addRow("negative position") << s << -3 << 2 << false << QString() << 0;
    QTest::addRow("negative length") << s << 2 << -1 << false << QString() << 0;
    QTest::addRow("largest numbers") << s << 32767 << 32767 << true << QString() << 32767;
    QTest::addRow("empty sentence") << QString() << 1 << 1 << true << QString() << 50;
}

void TestWritingLayout::targetMarker()
{
    QFETCH(QString, sentence);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    QFETCH(int, left);
    const auto marker = writing::targetMarker(sentence, position, length, 50, 64.0);
    QCOMPARE(marker.shown, shown);
    QCOMPARE(marker.text, text);
    // Hidden rows carry a 0 for left only to fill the column.
    if (shown)
        QCOMPARE(marker.left, left);
}

// The functions under test take plain numbers, strings and geometry, so no application object is
// created.
QTEST_APPLESS_MAIN(TestWritingLayout)
#include "tst_writinglayout.moc"
