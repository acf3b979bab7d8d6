// The real waiting of the program (ui::QtWaiting), as a change waits for a lock held by
// another computer: the window goes on painting, the cursor is busy, and a line across the
// foot of the window says that the program waits; all of it goes once the wait is over.
#include "testmain.h"

#include "logic/app/lockwait.h"
#include "logic/textfile/sharedfile.h"
#include "ui/qtwaiting.h"

#include <QCursor>
#include <QLabel>
#include <QLockFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <thread>

namespace
{

// A window that counts how often it is painted.
class CountingWindow : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

QLabel* waitingLine(QWidget* window)
{
    return window->findChild<QLabel*>(QStringLiteral("waitingLine"));
}

} // namespace

class TestQtWaiting : public QObject
{
    Q_OBJECT
private slots:
    void windowPaintsAndShowsTheWait();
    void changeWaitsWithTheWindowPainting();
    void offTheWindowThreadItSleeps();
};

void TestQtWaiting::windowPaintsAndShowsTheWait()
{
    CountingWindow window;
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    ui::QtWaiting waiting;
    int paintsBefore = 0;
    int paintsDuring = 0;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    QString line;
    QRect lineAt;
    QImage seen;
    // Meanwhile, as the pause runs: the window is asked to paint again, and looked at.
    QTimer::singleShot(50, &window, [&] {
        paintsBefore = window.paints;
        window.update();
    });
    QTimer::singleShot(200, &window, [&] {
        paintsDuring = window.paints;
        if (const QCursor* shown = QApplication::overrideCursor())
            cursor = shown->shape();
        if (QLabel* label = waitingLine(&window); label && label->isVisible()) {
            line = label->text();
            lineAt = label->geometry();
        }
        seen = window.grab().toImage();
    });
    waiting.pause(300);

    QVERIFY2(paintsDuring > paintsBefore, "the window was not painted during the wait");
    QCOMPARE(cursor, Qt::BusyCursor);
    QCOMPARE(line, ui::kWaitingLine);
    QCOMPARE(lineAt.bottom(), window.height() - 1);
    QCOMPARE(lineAt.width(), window.width());
    // The line is painted on the window: its pale yellow at its foot, the window's white above.
    const qreal ratio = seen.devicePixelRatio();
    const QPoint inLine((lineAt.left() + 4) * ratio, (lineAt.bottom() - 2) * ratio);
    QCOMPARE(seen.pixelColor(inLine), QColor(0xFF, 0xFF, 0xC0));
    QCOMPARE(seen.pixelColor(QPoint(4, 4)), QColor(Qt::white));

    // A second pause of the same wait shows nothing twice.
    waiting.pause(20);
    QCOMPARE(window.findChildren<QLabel*>(QStringLiteral("waitingLine")).size(), 1);
    waiting.finished();
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(waitingLine(&window), nullptr);
}

void TestQtWaiting::changeWaitsWithTheWindowPainting()
{
    // A change of a shared file whose lock another copy of the program holds, waiting through
    // the real waiting for a second: the window paints meanwhile, and the change gives up
    // with the window as it was.
    CountingWindow window;
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("piyokiroku.dat"));
    QLockFile other(textfile::lockPathOf(path));
    QVERIFY(other.tryLock(0));
    ui::QtWaiting waiting;
    textfile::LockTimes times = app::lockTimesFor(waiting);
    times.waitMs = 1000;
    int paints = 0;
    bool lineShown = false;
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, &window, [&] {
        window.update();
        lineShown = lineShown || waitingLine(&window);
    });
    repaint.start(50);
    const int before = window.paints;
    const textfile::UpdateResult result = textfile::updateSharedFile(
        path, [](const textfile::Found&) { return textfile::Decision::keep(); }, times);
    paints = window.paints - before;
    QCOMPARE(result.status, textfile::UpdateStatus::Busy);
    QVERIFY2(paints >= 5, qPrintable(QString::number(paints)));
    QVERIFY(lineShown);
    QCOMPARE(waitingLine(&window), nullptr);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestQtWaiting::offTheWindowThreadItSleeps()
{
    // A change on another thread (the history's) waits without touching any window.
    CountingWindow window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ui::QtWaiting waiting;
    bool shownMeanwhile = false;
    std::thread other([&] {
        waiting.pause(100);
        shownMeanwhile = QApplication::overrideCursor() != nullptr;
        waiting.finished();
    });
    other.join();
    QVERIFY(!shownMeanwhile);
    QCOMPARE(waitingLine(&window), nullptr);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

MOJIPIYO_TEST_MAIN(TestQtWaiting)
#include "tst_qtwaiting.moc"
