// How every screen's window meets the window manager: main windows fitted to the available
// area by their frame, outer sizes applied to the frame, fixed borders as fixed size hints.
#include "testmain.h"

#include "fakeplatform.h"
#include "logic/app/version.h"
#include "problemtext.h"
#include "ui/framefit.h"
#include "ui/mainscreen.h"
#include "ui/qtdisplay.h"
#include "widgettesting.h"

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

// A set to practise (in writing for the writing quiz) and a display of 1280 × 770 below a
// 30-pixel panel, whose window manager draws kFrame.
void prepareFor(TestProgram& program, const QString& screen)
{
    putSet(program.state);
    program.state.write_mode = screen == QStringLiteral("frmkanjik");
    program.fake.display.geometry = QRect(0, 30, 1280, 770);
    program.fake.display.frame = kFrame;
}

struct Seen {
    QRect frame;
    QSize client;
    bool fixed = false;
};

// Shows a screen (a modal one while a timer looks at it) and reports its window (for a main
// screen the kept window it is a page of).
Seen showAndLook(TestProgram& program, const QString& name, bool modal)
{
    Seen seen;
    auto look = [&] {
        QWidget* screen = program.screen<QWidget>(name);
        QVERIFY(screen);
        QWidget* window = screen->window();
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
    void eachScreenTakesOnTheKeptWindow_data();
    void eachScreenTakesOnTheKeptWindow();
    void keptWindowsComeBack();
    void keptWindowFollowsTheFrameOfEachScreen();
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
    prepareFor(program, screen);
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
    // 640 × 480 pixels; the others in twips, 15 to the pixel, each grown where the window
    // manager's title bar and edges would cut off a control: every control then keeps 8 pixels
    // of room right of and below it (the learners' list and "決定" below the menu bar, the
    // pen thickness's OK, the save location's folder list).
    QTest::newRow("records table") << QStringLiteral("frmkekka") << QSize(640, 480);
    QTest::newRow("learners") << QStringLiteral("frmsiyousya") << QSize(456 + 1, 246 + 23);
    QTest::newRow("pen thickness") << QStringLiteral("frmfutosa") << QSize(164, 230 + 29);
    QTest::newRow("save location") << QStringLiteral("frmfile") << QSize(270 + 7, 220 + 24);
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
    QWidget* ownerWindow = program.screen<QWidget>(owner)->window();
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

void TestWindows::eachScreenTakesOnTheKeptWindow_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("sameWindow"); // the editor's window is another kept one
    const QRect area(0, 30, 1280, 770);
    const QString cover = QStringLiteral("もじぴよ。　１ねん Ver " MOJIPIYO_VERSION);
    const QStringList coverMenus { u"えらぶ(&F)"_qs, u"成績表の使用について"_qs, u"オプション"_qs,
        u"プリント"_qs };
    const QStringList editorMenus { u"えらぶ"_qs, u"問題"_qs, u"位置と文字数について"_qs,
        u"せつめい"_qs, u"プリント"_qs };
    const QStringList writingMenus { u"えらぶ"_qs, u"きのう"_qs, u"ほぞんしたこたえ"_qs,
        u"つかいかた"_qs };
    // The editor: a client area of 479 × 233 below its menu bar, centred by it, the frame
    // around it.
    const int editorHeight = 233 + testing::menuHeight(editorMenus);
    const QRect editor(area.x() + (1280 - 479) / 2, area.y() + (770 - editorHeight) / 2,
        479 + kFrame.left() + kFrame.right(), editorHeight + kFrame.top() + kFrame.bottom());
    QTest::newRow("cover to reading quiz")
        << u"frmhyosi"_qs << u"frmkanjiy1"_qs << u"ぴよほん　１ねん"_qs
        << QStringList { u"えらぶ"_qs } << area << false << true;
    QTest::newRow("reading quiz to score")
        << u"frmkanjiy1"_qs << u"frmtokuten"_qs << u"もじぴよ　１ねん　とくてん"_qs << QStringList()
        << area << true << true;
    QTest::newRow("score to cover")
        << u"frmtokuten"_qs << u"frmhyosi"_qs << cover << coverMenus << area << true << true;
    QTest::newRow("cover to editor")
        << u"frmhyosi"_qs << u"frmmondai"_qs << u"もんだいを作ります。"_qs << editorMenus << editor
        << true << false;
    QTest::newRow("editor to cover")
        << u"frmmondai"_qs << u"frmhyosi"_qs << cover << coverMenus << area << true << false;
    QTest::newRow("cover to writing quiz")
        << u"frmhyosi"_qs << u"frmkanjik"_qs << u"ぴよふで　１ねん"_qs << writingMenus << area
        << true << true;
    QTest::newRow("writing quiz to score")
        << u"frmkanjik"_qs << u"frmtokuten"_qs << u"もじぴよ　１ねん　とくてん"_qs << QStringList()
        << area << true << true;
    QTest::newRow("score to reading quiz")
        << u"frmtokuten"_qs << u"frmkanjiy1"_qs << u"ぴよほん　１ねん"_qs
        << QStringList { u"えらぶ"_qs } << area << false << true;
}

void TestWindows::eachScreenTakesOnTheKeptWindow()
{
    // One screen hands over to the next: the same window, with the next one's title, menus,
    // frame and border, as its own window had them.
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, title);
    QFETCH(QStringList, menus);
    QFETCH(QRect, frame);
    QFETCH(bool, fixed);
    QFETCH(bool, sameWindow);
    TestProgram program;
    prepareFor(program, to);
    program.fake.screens.show(from);
    QWidget* window = program.screen<QWidget>(from)->window();
    QVERIFY(program.fake.screens.switchTo(to, from));
    TestProgram::settle();
    QCOMPARE(program.fake.screens.loadedNames(), QStringList { to });
    auto* page = program.screen<ui::MainScreen>(to);
    QCOMPARE(page->window() == window, sameWindow);
    // The window of the screen before has gone from the display when it was another one.
    QCOMPARE(window->isVisible(), sameWindow);
    window = page->window();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(QRect(window->pos(), window->size().grownBy(kFrame)), frame);
    QCOMPARE(window->minimumSize() == window->maximumSize(), fixed);
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    // The menus across the top of the window are the screen's, and only they.
    QStringList shownMenus;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->mapTo(window, QPoint(0, 0)), QPoint(0, 0));
        QCOMPARE(bar->width(), window->width());
        for (QAction* title : bar->actions())
            shownMenus << title->text();
    }
    QCOMPARE(shownMenus, menus);
    // The controls' area fills the rest of the window.
    QCOMPARE(page->inner()->mapTo(window, QPoint(0, 0)),
        QPoint(0, menus.isEmpty() ? 0 : page->menuBar()->height()));
    QCOMPARE(page->inner()->width(), window->width());
    QCOMPARE(
        page->inner()->mapTo(window, QPoint(0, 0)).y() + page->inner()->height(), window->height());
}

void TestWindows::keptWindowsComeBack()
{
    // The cover and the editor go back and forth: each time the same two windows, one on
    // display at a time; no other window is made.
    TestProgram program;
    auto& screens = program.fake.screens;
    screens.show(ui::screenNames::frmhyosi);
    QWidget* shared = program.screen<QWidget>(ui::screenNames::frmhyosi)->window();
    QWidget* editor = nullptr;
    const auto before = QApplication::topLevelWidgets().size();
    for (int visit = 0; visit < 2; ++visit) {
        QVERIFY(screens.switchTo(ui::screenNames::frmmondai, ui::screenNames::frmhyosi));
        QWidget* now = program.screen<QWidget>(ui::screenNames::frmmondai)->window();
        QVERIFY(now != shared);
        if (editor)
            QCOMPARE(now, editor);
        editor = now;
        QVERIFY(editor->isVisible() && !shared->isVisible());
        QVERIFY(screens.switchTo(ui::screenNames::frmhyosi, ui::screenNames::frmmondai));
        QCOMPARE(program.screen<QWidget>(ui::screenNames::frmhyosi)->window(), shared);
        QVERIFY(shared->isVisible() && !editor->isVisible());
        TestProgram::settle();
    }
    // Besides the two kept windows, only the editor's preview was ever a window.
    QVERIFY(QApplication::topLevelWidgets().size() <= before + 2);
}

void TestWindows::keptWindowFollowsTheFrameOfEachScreen()
{
    // A window manager frames a fixed-size window and one that can be resized differently (a
    // resize grip along the bottom). The kept window goes from the fixed cover to the quiz
    // and on to the fixed score screen without being shown anew: each time the frame it
    // really gets is taken, and its frame, not its client area, fills the available area.
    TestProgram program;
    prepareFor(program, QStringLiteral("frmkanjiy1"));
    const QRect area = program.fake.display.geometry;
    const QMargins grip = kFrame + QMargins(0, 0, 0, 5);
    auto& screens = program.fake.screens;
    screens.show(ui::screenNames::frmhyosi);
    QWidget* window = program.screen<QWidget>(ui::screenNames::frmhyosi)->window();
    QTRY_COMPARE(window->size(), area.size().shrunkBy(kFrame));
    // What a window's first showing starts is over.
    QTest::qWait(600);

    const struct {
        const char* from;
        const char* to;
        std::optional<QMargins> shown;
    } steps[] = {
        { "frmhyosi", "frmkanjiy1", grip },
        { "frmkanjiy1", "frmtokuten", std::nullopt },
    };
    for (const auto& step : steps) {
        QVERIFY(screens.switchTo(QLatin1String(step.to), QLatin1String(step.from)));
        QCOMPARE(program.screen<QWidget>(QLatin1String(step.to))->window(), window);
        program.fake.display.shownFrame = step.shown;
        const QMargins real = step.shown.value_or(kFrame);
        QTRY_COMPARE(window->size(), area.size().shrunkBy(real));
        QCOMPARE(window->pos(), area.topLeft());
    }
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
