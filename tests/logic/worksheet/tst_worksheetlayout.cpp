#include "logic/worksheet/worksheetlayout.h"

#include <QTest>

using worksheet::problemBand;

class TestWorksheetLayout : public QObject
{
    Q_OBJECT
private slots:
    void bandsFillThePage();
    void writingRow_data();
    void writingRow();
    void readingBox_data();
    void readingBox();
};

void TestWorksheetLayout::bandsFillThePage()
{
    // Ten bands below a 20 mm header that begins 12 mm from the top, down to 12 mm from the
    // bottom of the A4 page, 180 mm wide between 15 mm margins.
    QCOMPARE(problemBand(0).top(), 32.0);
    QCOMPARE(problemBand(0).left(), 15.0);
    QCOMPARE(problemBand(0).width(), 180.0);
    QCOMPARE(problemBand(9).bottom(), 285.0);
    for (int i = 1; i < 10; ++i)
        QCOMPARE(problemBand(i).top(), problemBand(i - 1).bottom());
}

void TestWorksheetLayout::writingRow_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("sentence");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QRectF>("lastCell");
    QTest::addColumn<QList<QRectF>>("squares");
    QTest::addColumn<int>("traces");
    QTest::addColumn<QRectF>("lastTrace");

    QTest::newRow("first, one kanji")
        << 0 << 6 << 1 << QRectF(69, 34, 9, 9) << QList<QRectF>({ QRectF(117, 34, 18, 18) }) << 3
        << QRectF(44, 45, 10, 10);
    QTest::newRow("sixth, ten kana, two kanji")
        << 5 << 10 << 2 << QRectF(105, 160.5, 9, 9)
        << QList<QRectF>({ QRectF(117, 160.5, 18, 18), QRectF(136, 160.5, 18, 18) }) << 6
        << QRectF(74, 171.5, 10, 10);
}

void TestWorksheetLayout::writingRow()
{
    QFETCH(int, index);
    QFETCH(int, sentence);
    QFETCH(int, answer);
    QFETCH(QRectF, lastCell);
    QFETCH(QList<QRectF>, squares);
    QFETCH(int, traces);
    QFETCH(QRectF, lastTrace);
    const worksheet::WritingRow row = worksheet::writingRow(index, sentence, answer);
    QCOMPARE(row.sentence.size(), sentence);
    QCOMPARE(row.sentence.last(), lastCell);
    QCOMPARE(row.squares, squares);
    QCOMPARE(row.strokeOrder.size(), answer);
    QCOMPARE(row.trace.size(), traces);
    QCOMPARE(row.trace.last(), lastTrace);
    // Nothing of the row leaves its band or the page's right margin.
    const QRectF band = problemBand(index);
    for (const QRectF& r : row.sentence + row.squares + row.trace + row.strokeOrder) {
        QVERIFY(band.contains(r));
    }
}

void TestWorksheetLayout::readingBox_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("reading");
    QTest::addColumn<QRectF>("box");
    // Above the kanji, as wide as they are, or 7 mm a kana and 2 mm more when wider.
    QTest::newRow("川 かわ at the start") << 1 << 1 << 2 << QRectF(24, 33, 16, 9);
    QTest::newRow("山 やま in the middle") << 4 << 1 << 2 << QRectF(60, 33, 16, 9);
    QTest::newRow("先生 せんせい") << 1 << 2 << 4 << QRectF(24, 33, 30, 9);
    QTest::newRow("一 ひとつ... one kana") << 2 << 1 << 1 << QRectF(36, 33, 12, 9);
}

void TestWorksheetLayout::readingBox()
{
    QFETCH(int, position);
    QFETCH(int, answer);
    QFETCH(int, reading);
    QFETCH(QRectF, box);
    const worksheet::ReadingRow row = worksheet::readingRow(0, 8, position, answer, reading);
    QCOMPARE(row.readingBox, box);
    QCOMPARE(row.sentence[position - 1].left(), box.left());
    QVERIFY(row.readingBox.bottom() <= row.sentence.first().top());
}

QTEST_APPLESS_MAIN(TestWorksheetLayout)
#include "tst_worksheetlayout.moc"
