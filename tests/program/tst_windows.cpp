// How every screen's window meets the window manager: main windows fitted to the available
// area by their frame, outer sizes applied to the frame, fixed borders as fixed size hints.
#include "testmain.h"

#include "fakeplatform.h"
#include "problemtext.h"
#include "ui/framefit.h"
#include "ui/qtdisplay.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

using testing::TestProgram;

namespace
{

// A frame as a window manager draws one: a title bar and thin edges.
const QMargins kFrame(4, 22, 4, 4);

void putSet(app::SharedState& s)
{
    problems::putTenCopies(s, QStringLiteral("かわであそぶ"), QStringLiteral("川"), 2);
}

struct Seen {
    QRect frame;
    QSize client;
    bool fixed = false;
};

// Shows a screen (a modal one while a timer looks at it) and reports its window.
Seen showAndLook(TestProgram& program, const QString& name, bool modal)
{
    Seen seen;
    auto look = [&] {
        QWidget* window = program.screen<QWidget>(name);
        QVERIFY(window);
        seen.client = window->size();
        // A top-level window's position is that of its frame.
        seen.frame = QRect(window->pos(), window->size().grownBy(kFrame));
        seen.fixed = window->minimumSize() == window->maximumSize()
            && window->minimumSize() == window->size();
    };
    if (modal) {
        QTimer::singleShot(0, [&] {
            look();
            program.fake.screens.unload(name);
        });
        program.fake.screens.showModal(name);
    } else {
        program.fake.screens.show(name);
        look();
    }
    return seen;
}

} // namespace

class TestWindows : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowsFitTheirFrame_data();
    void mainWindowsFitTheirFrame();
    void dialogsHaveTheirOuterSize_data();
    void dialogsHaveTheirOuterSize();
    void dialogsBelongToTheScreenTheyAreShownOver_data();
    void dialogsBelongToTheScreenTheyAreShownOver();
    void realFrameCorrectsTheEstimate();
};

void TestWindows::mainWindowsFitTheirFrame_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("cover") << QStringLiteral("frmhyosi") << true;
    QTest::newRow("score") << QStringLiteral("frmtokuten") << true;
    QTest::newRow("writing quiz") << QStringLiteral("frmkanjik") << true;
    // The reading quiz keeps a sizable border.
    QTest::newRow("reading quiz") << QStringLiteral("frmkanjiy1") << false;
}

void TestWindows::mainWindowsFitTheirFrame()
{
    QFETCH(QString, screen);
    QFETCH(bool, fixed);
    TestProgram program;
    putSet(program.state);
    program.state.write_mode = screen == QStringLiteral("frmkanjik");
    program.fake.display.geometry = QRect(0, 30, 1280, 770);
    program.fake.display.frame = kFrame;
    const Seen seen = showAndLook(program, screen, false);
    // The whole frame, title bar and edges included, is the available area: nothing hangs
    // off the bottom of the screen.
    QCOMPARE(seen.frame, QRect(0, 30, 1280, 770));
    QCOMPARE(seen.client, QSize(1280 - 8, 770 - 26));
    QCOMPARE(seen.fixed, fixed);
}

void TestWindows::dialogsHaveTheirOuterSize_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("outer");
    // 640 × 480 pixels; the others in twips, 15 to the pixel.
    QTest::newRow("records table") << QStringLiteral("frmkekka") << QSize(640, 480);
    QTest::newRow("learners") << QStringLiteral("frmsiyousya") << QSize(456, 246);
    QTest::newRow("pen thickness") << QStringLiteral("frmfutosa") << QSize(164, 230);
    QTest::newRow("save location") << QStringLiteral("frmfile") << QSize(270, 220);
}

void TestWindows::dialogsHaveTheirOuterSize()
{
    QFETCH(QString, screen);
    QFETCH(QSize, outer);
    TestProgram program;
    program.fake.display.geometry = QRect(0, 0, 1280, 800);
    program.fake.display.frame = kFrame;
    const Seen seen = showAndLook(program, screen, true);
    QCOMPARE(seen.frame.size(), outer);
    QCOMPARE(seen.client, outer.shrunkBy(kFrame));
    // Centred by its frame, and the window manager may not resize it.
    QCOMPARE(seen.frame.topLeft(), QPoint((1280 - outer.width()) / 2, (800 - outer.height()) / 2));
    QVERIFY(seen.fixed);
}

void TestWindows::dialogsBelongToTheScreenTheyAreShownOver_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("learners over the cover")
        << QStringLiteral("frmhyosi") << QStringLiteral("frmsiyousya");
    QTest::newRow("pen thickness over the writing quiz")
        << QStringLiteral("frmkanjik") << QStringLiteral("frmfutosa");
}

void TestWindows::dialogsBelongToTheScreenTheyAreShownOver()
{
    QFETCH(QString, owner);
    QFETCH(QString, dialog);
    TestProgram program;
    putSet(program.state);
    program.state.write_mode = true;
    program.fake.screens.show(owner);
    QWidget* ownerWindow = program.screen<QWidget>(owner);
    QWindow* transientParent = nullptr;
    QTimer::singleShot(0, [&] {
        if (QWidget* shown = program.screen<QWidget>(dialog); shown && shown->windowHandle())
            transientParent = shown->windowHandle()->transientParent();
        program.fake.screens.unload(dialog);
    });
    program.fake.screens.showModal(dialog);
    // Not a window of its own in the task bar: raising its screen brings it back.
    QVERIFY(ownerWindow->windowHandle());
    QCOMPARE(transientParent, ownerWindow->windowHandle());
}

void TestWindows::realFrameCorrectsTheEstimate()
{
    // The real display: a window shown with no estimate of its frame is corrected once the
    // platform has framed it, so that its frame, not its client area, has the given place
    // and size.
    ui::QtDisplay display;
    QWidget window;
    ui::FrameFit fit(&window, display);
    const QRect frame(100, 80, 400, 300);
    QCOMPARE(fit.place(frame, QMargins(), true), QSize(400, 300));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QMargins real = ui::frameMarginsOf(&window);
    if (real.isNull())
        QSKIP("this platform draws no frame around windows");
    QTRY_COMPARE(window.frameGeometry(), frame);
    QCOMPARE(window.size(), frame.size().shrunkBy(real));
    QCOMPARE(window.minimumSize(), window.maximumSize());
}

MOJIPIYO_TEST_MAIN(TestWindows)
#include "tst_windows.moc"
