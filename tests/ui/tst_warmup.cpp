/*
 * Checks that ui::WarmUp runs its added steps from the event loop, in order, and not before
 * start(). Steps write to a log or a counter that the test reads after turning the loop by hand.
 */
#include "testmain.h"
#include "ui/warmup.h"

#include <QSignalSpy>
#include <QStringList>

namespace
{

// Runs the event loop until `warmUp` has run every step.
void runToTheEnd(ui::WarmUp& warmUp)
{
    // The limit on turns keeps a step that never runs from hanging the test; the caller's checks
    // then fail.
    for (int turn = 0; turn < 1000 && !warmUp.isDone(); ++turn)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
}

} // namespace

class TestWarmUp : public QObject
{
    Q_OBJECT
private slots:
    void runsItsStepsInOrderWithTheEventLoopBetween();
    void waitsForItsStart();
    void runsStepsAddedLater();
};

void TestWarmUp::runsItsStepsInOrderWithTheEventLoopBetween()
{
    ui::WarmUp warmUp;
    QStringList log;
    // Listening begins before start(), so that no signal is missed.
    QSignalSpy done(&warmUp, &ui::WarmUp::done);
    warmUp.add([&] {
        log << QStringLiteral("first");
        // Something that comes in during a step (a click, a key) is handled before the next.
        QMetaObject::invokeMethod(
            &warmUp, [&] { log << QStringLiteral("input"); }, Qt::QueuedConnection);
    });
    warmUp.add([&] { log << QStringLiteral("second"); });
    warmUp.add([&] { log << QStringLiteral("third"); });
    QCOMPARE(warmUp.pending(), qsizetype(3));
    warmUp.start();
    runToTheEnd(warmUp);
    QCOMPARE(log,
        QStringList({ QStringLiteral("first"), QStringLiteral("input"), QStringLiteral("second"),
            QStringLiteral("third") }));
    QVERIFY(warmUp.isDone());
    // isDone() can be true before done() has arrived, so the signal gets turns of its own.
    for (int turn = 0; turn < 1000 && done.isEmpty(); ++turn)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    QCOMPARE(done.count(), 1);
}

void TestWarmUp::waitsForItsStart()
{
    ui::WarmUp warmUp;
    int runs = 0;
    warmUp.add([&] { ++runs; });
    // The loop has to turn here, or the count would stay 0 even if steps ran without start().
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    QCOMPARE(runs, 0);
    QVERIFY(!warmUp.isDone());
    warmUp.start();
    runToTheEnd(warmUp);
    QCOMPARE(runs, 1);
}

void TestWarmUp::runsStepsAddedLater()
{
    ui::WarmUp warmUp;
    QStringList log;
    // Started with no steps, it is done at once. A step added afterwards makes it undone again and
    // runs without a second start().
    warmUp.start();
    runToTheEnd(warmUp);
    QVERIFY(warmUp.isDone());
    warmUp.add([&] { log << QStringLiteral("late"); });
    QVERIFY(!warmUp.isDone());
    runToTheEnd(warmUp);
    QCOMPARE(log, QStringList({ QStringLiteral("late") }));
}

MOJIPIYO_TEST_MAIN(TestWarmUp)
#include "tst_warmup.moc"
