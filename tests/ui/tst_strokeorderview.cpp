#include "fakeplatform.h"
#include "logic/strokes/strokedata.h"
#include "testmain.h"
#include "ui/fonts.h"
#include "ui/strokeorderview.h"

#include <QPushButton>

#include <QMouseEvent>
#include <QTest>

namespace
{

// Two strokes of a made-up character: across, then down.
const strokes::Model kTwo { { QPointF(30, 120), QPointF(220, 120) },
    { QPointF(128, 30), QPointF(128, 230) } };

// Runs the clock's pauses one at a time and notes how many strokes were shown after each.
QList<int> runPauses(testing::ManualClock& clock, const ui::StrokeOrderView& view)
{
    // The count before any pause comes first, so a fresh play of two strokes gives 0, 1, 2.
    QList<int> shown { view.strokesShown() };
    // The limit ends the loop should the view go on asking for pauses for ever.
    for (int steps = 0; !clock.waits.isEmpty() && steps < 1000; ++steps) {
        const auto wait = clock.waits.takeFirst();
        if (wait.context)
            wait.then();
        // One stroke can take many pauses; noting only changes keeps the result free of how many
        // there are.
        if (shown.last() != view.strokesShown())
            shown << view.strokesShown();
    }
    return shown;
}

// Counts the pixels that differ at all from the paper. The bottom and right of a QRect belong to
// it, hence <=: the caller's 130 by 6 area is columns 60 to 189 and rows 117 to 122, 780 pixels.
int inkIn(const QImage& image, const QRect& area, const QColor& paper)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) != paper ? 1 : 0;
    return n;
}

} // namespace

class TestStrokeOrderView : public QObject
{
    Q_OBJECT
private slots:
    void strokesComeOneAfterAnother();
    void withoutDataTheFaceShowsAtOnce();
    void aNewPlayStopsTheOldOne();
    void aClickPlaysItAgain();
    void eachStrokeIsDrawnAlongTheTextbookShape_data();
    void eachStrokeIsDrawnAlongTheTextbookShape();
    void theButtonsStepAndReplay();
    void numbersStandApartAtTheirStarts_data();
    void numbersStandApartAtTheirStarts();
    void aboutASecondAStrokeUnlessSet();
};

void TestStrokeOrderView::strokesComeOneAfterAnother()
{
    testing::ManualClock clock;
    ui::StrokeOrderView view(clock);
    view.resize(256, 256);
    view.setFaces(QString(), QStringLiteral("IPAGothic"));
    view.play(QStringLiteral("十"), { kTwo });
    QCOMPARE(view.strokeCount(), 2);
    QVERIFY(!view.finished());
    QCOMPARE(runPauses(clock, view), QList<int>({ 0, 1, 2 }));
    QVERIFY(view.finished());
    const QImage done = view.grab().toImage();
    // The across arrow lies on row 120 of the data's grid, from 30 to 220.
    QVERIFY(inkIn(done, QRect(60, 117, 130, 6), QColor(0xFF, 0xFF, 0xF4)) > 300);
}

void TestStrokeOrderView::withoutDataTheFaceShowsAtOnce()
{
    testing::ManualClock clock;
    ui::StrokeOrderView view(clock);
    view.resize(256, 256);
    view.setFaces(QStringLiteral("KanjiStrokeOrders"), QStringLiteral("IPAGothic"));
    view.play(QStringLiteral("十"), { strokes::Model() });
    QVERIFY(view.finished());
    QCOMPARE(view.strokeCount(), 0);
    // With no stroke data there is nothing to animate, so no pause may be left in the clock.
    QVERIFY(clock.waits.isEmpty());
    // The character is drawn (in black) on the square.
    const QImage shown = view.grab().toImage();
    int black = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            black += shown.pixelColor(x, y).lightness() < 60 ? 1 : 0;
    QVERIFY2(black > 500, qPrintable(QString::number(black)));
}

void TestStrokeOrderView::aNewPlayStopsTheOldOne()
{
    testing::ManualClock clock;
    ui::StrokeOrderView view(clock);
    view.resize(256, 256);
    view.play(QStringLiteral("十"), { kTwo });
    for (int i = 0; i < ui::StrokeOrderView::kStepsPerStroke * 3 / 2; ++i) {
        const auto wait = clock.waits.takeFirst();
        wait.then();
    }
    QCOMPARE(view.strokesShown(), 1);
    view.play(QStringLiteral("十"), { kTwo });
    QCOMPARE(view.strokesShown(), 0);
    // The old play's pause is still waiting but does nothing: the strokes count up once.
    QCOMPARE(runPauses(clock, view), QList<int>({ 0, 1, 2 }));
    QVERIFY(view.finished());
}

void TestStrokeOrderView::aClickPlaysItAgain()
{
    testing::ManualClock clock;
    ui::StrokeOrderView view(clock);
    view.resize(256, 256);
    view.play(QStringLiteral("十"), { kTwo });
    runPauses(clock, view);
    QVERIFY(view.finished());
    // The click alone restarts the play from no strokes, with the character and data given before.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QVERIFY(!view.finished());
    QCOMPARE(view.strokesShown(), 0);
    QCOMPARE(runPauses(clock, view), QList<int>({ 0, 1, 2 }));
}

namespace
{

// The view of one kanji from the installed data in the textbook face, 300 pixels a side.
struct Shown {
    explicit Shown(const QString& kanji)
        : view(clock)
    {
        const auto data = strokes::StrokeData::load(strokes::kKanjidrawData);
        if (!data)
            QTest::qFail(
                "the stroke data (python3-kanjidraw) is not installed", __FILE__, __LINE__);
        model = data ? data->strokesOf(kanji).value_or(strokes::Model()) : strokes::Model();
        view.resize(300, 300);
        // The textbook face as this locale lists it.
        const QString textbook = ui::listedFamily(QStringLiteral("Klee One"));
        if (textbook.isEmpty())
            QTest::qFail("Klee One (fonts-klee) is not installed", __FILE__, __LINE__);
        view.setFaces(ui::listedFamily(QStringLiteral("KanjiStrokeOrders")), textbook);
        view.play(kanji, { model });
    }
    // Runs `steps` steps of the drawing.
    void run(int steps)
    {
        for (int i = 0; i < steps && !clock.waits.isEmpty(); ++i) {
            const auto wait = clock.waits.takeFirst();
            if (wait.context)
                wait.then();
        }
    }
    QPoint at(const QPointF& grid) const
    {
        const QRectF square = view.cell(0);
        return (square.topLeft() + grid * (square.width() / 256.0)).toPoint();
    }
    // How many pixels of `colour` lie within `reach` grid units of a point of the grid.
    int near(const QPointF& grid, double reach, const QColor& colour)
    {
        const QImage image = view.grab().toImage();
        const int r = int(reach * view.cell(0).width() / 256.0);
        const QPoint c = at(grid);
        int n = 0;
        for (int y = c.y() - r; y <= c.y() + r; ++y)
            for (int x = c.x() - r; x <= c.x() + r; ++x)
                n += image.rect().contains(x, y) && image.pixelColor(x, y) == colour ? 1 : 0;
        return n;
    }
    void click(const char* name)
    {
        QTest::mouseClick(view.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }

    testing::ManualClock clock;
    ui::StrokeOrderView view;
    strokes::Model model;
};

} // namespace

void TestStrokeOrderView::eachStrokeIsDrawnAlongTheTextbookShape_data()
{
    QTest::addColumn<QString>("kanji");
    QTest::addColumn<int>("stroke"); // 1-based
    QTest::addColumn<QPointF>("inked"); // on the stroke's way over the shape
    QTest::addColumn<QPointF>("bare"); // on the straight line from its start to its end only
    // 口's second stroke goes across and then down, never through the middle.
    QTest::newRow("口 across then down")
        << QStringLiteral("口") << 2 << QPointF(178, 84) << QPointF(120, 128);
    // 山's second stroke goes down and then across.
    QTest::newRow("山 down then across")
        << QStringLiteral("山") << 2 << QPointF(52, 182) << QPointF(96, 144);
}

void TestStrokeOrderView::eachStrokeIsDrawnAlongTheTextbookShape()
{
    QFETCH(QString, kanji);
    QFETCH(int, stroke);
    QFETCH(QPointF, inked);
    QFETCH(QPointF, bare);
    Shown s(kanji);
    const int steps = ui::StrokeOrderView::kStepsPerStroke;
    // Halfway through the first stroke: drawn from its start, not yet at its end.
    s.run(steps / 2);
    QCOMPARE(s.view.strokesShown(), 0);
    const strokes::ModelStroke first = s.model[0];
    QVERIFY(s.near(first.start, 12, ui::StrokeOrderView::kDrawing) > 20);
    QCOMPARE(s.near(first.end, 8, ui::StrokeOrderView::kDrawing), 0);
    // The stroke asked for, wholly drawn: in ink where the shape goes, none across the middle.
    s.run(steps * stroke - steps / 2);
    QCOMPARE(s.view.strokesShown(), stroke);
    QVERIFY(s.near(inked, 8, ui::StrokeOrderView::kDone) > 20);
    QCOMPARE(s.near(bare, 8, ui::StrokeOrderView::kDone), 0);
}

void TestStrokeOrderView::theButtonsStepAndReplay()
{
    Shown s(QStringLiteral("十"));
    s.run(3);
    s.click("cmdtugi");
    QCOMPARE(s.view.strokesShown(), 1);
    QVERIFY(s.view.finished()); // stopped there
    s.click("cmdtugi");
    s.click("cmdtugi");
    QCOMPARE(s.view.strokesShown(), 2);
    s.click("cmdmae");
    QCOMPARE(s.view.strokesShown(), 1);
    // Only the first stroke in ink: the down stroke's middle shows the faint shape.
    QCOMPARE(s.near(QPointF(125, 60), 4, ui::StrokeOrderView::kDone), 0);
    QVERIFY(s.near(QPointF(60, 117), 6, ui::StrokeOrderView::kDone) > 10);
    s.click("cmdmae");
    s.click("cmdmae");
    QCOMPARE(s.view.strokesShown(), 0);
    s.click("cmdmouitido");
    QVERIFY(!s.view.finished());
    s.run(1000);
    QVERIFY(s.view.finished());
    QCOMPARE(s.view.strokesShown(), 2);
}

void TestStrokeOrderView::numbersStandApartAtTheirStarts_data()
{
    QTest::addColumn<QString>("kanji");
    for (const char* kanji : { "森", "学", "雨", "右" })
        QTest::newRow(kanji) << QString::fromUtf8(kanji);
}

void TestStrokeOrderView::numbersStandApartAtTheirStarts()
{
    QFETCH(QString, kanji);
    Shown s(kanji);
    s.run(100000);
    QVERIFY(s.view.finished());
    const QList<QPointF> centres = s.view.numberCentres();
    const qreal r = s.view.numberRadius();
    QCOMPARE(centres.size(), s.model.size());
    const QImage image = s.view.grab().toImage();
    for (qsizetype i = 0; i < centres.size(); ++i) {
        // A badge of the ink's colour, under the number's digits.
        QCOMPARE(image.pixelColor((centres[i] + QPointF(0, 0.8 * r)).toPoint()),
            ui::StrokeOrderView::kDone);
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY(QLineF(centres[i], centres[j]).length() >= 2 * r);
    }
}

void TestStrokeOrderView::aboutASecondAStrokeUnlessSet()
{
    testing::ManualClock clock;
    ui::StrokeOrderView view(clock);
    view.resize(256, 256);
    view.play(QStringLiteral("十"), { kTwo });
    QCOMPARE(view.strokeMs(), 1000);
    QCOMPARE(clock.waits.first().ms * ui::StrokeOrderView::kStepsPerStroke, 1000);
    view.setStrokeMs(2000);
    view.play(QStringLiteral("十"), { kTwo });
    QCOMPARE(clock.waits.last().ms * ui::StrokeOrderView::kStepsPerStroke, 2000);
}

MOJIPIYO_TEST_MAIN(TestStrokeOrderView)
#include "tst_strokeorderview.moc"
