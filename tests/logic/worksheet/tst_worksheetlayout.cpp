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
    void answerRowsStayInTheirBands();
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

    // The copies of a one-kanji answer 3 mm apart; of a two-kanji one, the word 先生 three
    // times (the second kanji of the third copy last).
    QTest::newRow("first, one kanji")
        << 0 << 6 << 1 << QRectF(66.5, 34, 8.5, 8.5) << QList<QRectF>({ QRectF(111, 34, 18, 18) })
        << 3 << QRectF(50, 45, 10, 10);
    QTest::newRow("sixth, ten kana, two kanji")
        << 5 << 10 << 2 << QRectF(100.5, 160.5, 8.5, 8.5)
        << QList<QRectF>({ QRectF(111, 160.5, 18, 18), QRectF(130, 160.5, 18, 18) }) << 6
        << QRectF(80, 171.5, 10, 10);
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
    // Copy by copy along the line, each copy the answer's kanji in order.
    for (qsizetype t = 1; t < row.trace.size(); ++t)
        QCOMPARE_GT(row.trace[t].left(), row.trace[t - 1].right() - 0.001);
    const double copyGap = answer == 1 ? 3.0 : 0.0;
    QCOMPARE(row.trace[1].left() - row.trace[0].right(), copyGap);
    // The stroke order's squares are large enough for numbers that can be read.
    for (const QRectF& square : row.strokeOrder)
        QCOMPARE(square.width(), worksheet::kStrokeSquare);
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

void TestWorksheetLayout::answerRowsStayInTheirBands()
{
    // Number, sentence, reading and kanji side by side, apart, within the band and the margins;
    // the headings above the first row, below the title.
    for (int i = 0; i < worksheet::kProblems; ++i) {
        const worksheet::AnswerRow row = worksheet::answerRow(i);
        const QList<QRectF> columns { row.number, row.sentence, row.reading, row.kanji };
        for (qsizetype c = 0; c < columns.size(); ++c) {
            QVERIFY(problemBand(i).contains(columns[c]));
            if (c > 0)
                QVERIFY(columns[c].left() >= columns[c - 1].right());
        }
    }
    const worksheet::AnswerRow headings = worksheet::answerHeadings();
    QVERIFY(headings.kanji.bottom() <= problemBand(0).top());
    QVERIFY(headings.kanji.top() >= worksheet::headerLayout().title.bottom());
    QCOMPARE(headings.reading.left(), worksheet::answerRow(0).reading.left());
}

QTEST_APPLESS_MAIN(TestWorksheetLayout)
#include "tst_worksheetlayout.moc"
