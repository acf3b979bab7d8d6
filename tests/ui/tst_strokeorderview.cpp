/*
 * Plays stroke orders in ui::StrokeOrderView on a hand-run clock, so that no test waits for real
 * time. Each pause the view asks for is queued in clock.waits; a test takes it out and calls its
 * `then`, which moves the view on and may queue the next pause. The tests follow strokesShown()
 * and finished() on the way, and look at the grabbed pixels for what was drawn.
 */
#include "fakeplatform.h"
#include "testmain.h"
#include "ui/strokeorderview.h"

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
    // Twelve pauses bring the view to where one stroke of the two is shown, with a pause still
    // queued. takeFirst() needs a filled queue, so the first stroke must not take fewer pauses
    // than this.
    for (int i = 0; i < 12; ++i) {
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

MOJIPIYO_TEST_MAIN(TestStrokeOrderView)
#include "tst_strokeorderview.moc"
