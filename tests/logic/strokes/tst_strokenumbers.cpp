/*
 * Checks where the numbers of the strokes are placed around a character, on the 256-unit grid of
 * the models. For each first-year kanji and two number sizes, the places from numberPlaces() must
 * lie inside the square, near the start of their strokes and clear of one another. A hand-made 十
 * pins down exact places. The kanji rows need the data that initTestCase() loads first.
 */
#include "coretestmain.h"
#include "logic/strokes/schoolstrokes.h"
#include "logic/strokes/strokedata.h"
#include "logic/strokes/strokenumbers.h"

#include <QLineF>
#include <QTest>

class TestStrokeNumbers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void numbersNeverOverlap_data();
    void numbersNeverOverlap();
    void aNumberStandsBeforeItsStroke();

private:
    std::optional<strokes::StrokeData> data_;
};

void TestStrokeNumbers::initTestCase()
{
    data_ = strokes::StrokeData::load(strokes::kKanjidrawData);
    QVERIFY2(data_, "the stroke data (python3-kanjidraw) is not installed");
}

void TestStrokeNumbers::numbersNeverOverlap_data()
{
    QTest::addColumn<QString>("kanji");
    QTest::addColumn<double>("radius");
    for (const QChar kanji : strokes::firstYearKanji())
        for (const double radius : { 10.0, 13.0 })
            QTest::addRow("%s, radius %g", qPrintable(QString(kanji)), radius)
                << QString(kanji) << radius;
}

void TestStrokeNumbers::numbersNeverOverlap()
{
    QFETCH(QString, kanji);
    QFETCH(double, radius);
    const strokes::Model model = *data_->strokesOf(kanji);
    const QList<QPointF> places = strokes::numberPlaces(model, radius);
    // The loop uses one index for both lists, so their sizes have to match first.
    QCOMPARE(places.size(), model.size());
    for (qsizetype i = 0; i < places.size(); ++i) {
        // Inside the square, near where its stroke starts.
        QVERIFY(places[i].x() >= radius && places[i].x() <= 256 - radius);
        QVERIFY(places[i].y() >= radius && places[i].y() <= 256 - radius);
        // At radius 10 this allows 43 units; the 0.01 leaves room for rounding.
        QVERIFY2(QLineF(places[i], model[i].start).length() <= 4.3 * radius + 0.01,
            qPrintable(QStringLiteral("number %1").arg(i + 1)));
        // Two circles of radius 10 with centres 20 apart just touch, which still passes.
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY2(QLineF(places[i], places[j]).length() >= 2 * radius,
                qPrintable(QStringLiteral("numbers %1 and %2").arg(j + 1).arg(i + 1)));
    }
}

void TestStrokeNumbers::aNumberStandsBeforeItsStroke()
{
    // 十: the across stroke's number to its left, the down stroke's above it.
    const strokes::Model ten { { QPointF(30, 120), QPointF(220, 120) },
        { QPointF(128, 30), QPointF(128, 230) } };
    const QList<QPointF> places = strokes::numberPlaces(ten, 10);
    // 13 units, or 1.3 times the radius, back from the start at x = 30.
    QCOMPARE(places[0], QPointF(17, 120));
    QCOMPARE(places[1], QPointF(128, 17));
}

MOJIPIYO_TEST_MAIN(TestStrokeNumbers)
#include "tst_strokenumbers.moc"
