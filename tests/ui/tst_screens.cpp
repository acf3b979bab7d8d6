/*
 * Tests the screen registry, which creates screens by name, shows them, unloads them and ends the
 * program, along with a few small text and rounding helpers. Registry defines test screens on a
 * fake platform, and these screens count their load and unload handlers, so a test can compare
 * what was called with what is visible. Main screens share one kept window, while the modal screen
 * is a dialog over it. Screens leave the registry at once but are destroyed later, so tests call
 * settle() before they check that a widget is gone. Tests that block in showModal start a timer
 * first, which acts from inside the dialog's loop.
 */
#include "fakeplatform.h"
#include "testmain.h"

#include "services/clock.h"
#include "services/dialogs.h"
#include "services/layout.h"
#include "services/messageboxes.h"
#include "services/screennames.h"
#include "ui/mainscreen.h"
#include "ui/mainwindow.h"
#include "ui/modalscreen.h"
#include "ui/screens.h"

#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace
{

// Kept outside the screens, so the numbers can still be read after a screen has been destroyed and
// go on adding up when it is loaded again.
struct Counts {
    int loads = 0;
    int unloads = 0;
};

// What a screen's load handler does besides counting.
enum class OnLoad { Nothing, EndProgram, UnloadItself };

// The base class is a parameter, so main and modal screens are counted by the same code and differ
// only in how the registry treats them.
template <class Base> class CountingScreen : public Base
{
public:
    CountingScreen(ui::Platform& platform, const QString& name, Counts& counts, OnLoad onLoad)
        : Base(platform, name)
        , counts_(counts)
        , onLoad_(onLoad)
    {
        // The base depends on the template parameter, so its members are reached through `this->`.
        // The title carries the screen's name, which lets tests tell whose title the window shows.
        this->setWindowTitle(QStringLiteral("title of ") + name);
    }
    void Form_Load() override
    {
        // Counted before anything else, so a load that ends the program or unloads the screen is
        // still recorded.
        ++counts_.loads;
        if (onLoad_ == OnLoad::EndProgram)
            this->platform_.screens.endProgram();
        else if (onLoad_ == OnLoad::UnloadItself)
            this->platform_.screens.unload(this->screenName());
    }
    // Counts only; tests use it to tell an unload, which runs this handler, from the end of the
    // program, which does not.
    void Form_Unload() override { ++counts_.unloads; }

private:
    // Refers to a counter in Registry, so the screen must not outlive that Registry.
    Counts& counts_;
    OnLoad onLoad_;
};

using TestMain = CountingScreen<ui::MainScreen>;
using TestModal = CountingScreen<ui::ModalScreen>;

// A fake platform with two main screens ("one", "two") and one modal screen ("dialog").
struct Registry {
    // The argument changes only what "one" does in its load handler; "two" and "dialog" just
    // count.
    Registry(OnLoad onLoadOfOne = OnLoad::Nothing)
    {
        ui::Platform& p = fake.platform();
        // Only a way to create the screen is registered here; the screen is made when it is
        // loaded. The functions keep `this` and references to the counters, so a Registry has to
        // stay at one address while it is in use.
        fake.screens.define(QStringLiteral("one"), [this, &p, onLoadOfOne] {
            return new TestMain(p, QStringLiteral("one"), one, onLoadOfOne);
        });
        fake.screens.define(QStringLiteral("two"),
            [this, &p] { return new TestMain(p, QStringLiteral("two"), two, OnLoad::Nothing); });
        fake.screens.define(QStringLiteral("dialog"), [this, &p] {
            return new TestModal(p, QStringLiteral("dialog"), dialog, OnLoad::Nothing);
        });
    }
    ~Registry()
    {
        // Screens still loaded are deleted before the members go. The counters are declared after
        // `fake` and so are destroyed before it; a screen left to `fake` would hold a reference to
        // a counter that no longer exists.
        for (const QString& name : fake.screens.loadedNames())
            delete fake.screens.find(name)->widget();
        // Lets deletions that are still waiting happen while the counters exist.
        testing::TestProgram::settle();
    }
    // Gives null when the registry finds no such screen, so a test may ask for a screen that is
    // not loaded.
    QWidget* widget(const char* name) const
    {
        ui::Screen* screen = fake.screens.find(QString::fromLatin1(name));
        return screen ? screen->widget() : nullptr;
    }

    testing::FakePlatform fake;
    // A short name for fake.screens, declared after `fake` because members are initialised in the
    // order of declaration.
    ui::Screens& screens = fake.screens;
    Counts one;
    Counts two;
    Counts dialog;
};

} // namespace

// Lets the enum be a column type in data tests. The macro has to stand outside any namespace and
// before the first use of the type as a column.
Q_DECLARE_METATYPE(OnLoad)

class TestScreens : public QObject
{
    Q_OBJECT
private slots:
    void loadRunsFormLoadOnceWithoutShowing();
    void showDisplaysAndShowingAgainDoesNotReload();
    void unloadRunsFormUnloadAndAlaterShowLoadsAgain();
    void handOverLeavesOneMainScreen();
    void mainScreensArePagesOfOneKeptWindow();
    void switchToShowsTheNextAndUnloadsThisOne_data();
    void switchToShowsTheNextAndUnloadsThisOne();
    void unloadingTheShownScreenTakesTheWindowAway();
    void modalScreensAreDialogsOverTheKeptWindow();
    void endProgramClosesEverythingWithoutUnload();
    void loadThatEndsOrUnloadsShowsNothing_data();
    void loadThatEndsOrUnloadsShowsNothing();
    void showModalWaitsUntilHiddenOrUnloaded_data();
    void showModalWaitsUntilHiddenOrUnloaded();
    void modalCloseBoxUnloadsOnlyTheDialog_data();
    void modalCloseBoxUnloadsOnlyTheDialog();
    void mainCloseBoxEndsTheProgram();
    void unknownNameWarnsAndDoesNothing();
    void everyNamedScreenIsDefined();

    // The tests from here on check free functions of ui and build no Registry.
    void qtFileFilter_data();
    void qtFileFilter();
    void roundHalfEvenRoundsHalvesToEven_data();
    void roundHalfEvenRoundsHalvesToEven();
    void shortDate_data();
    void shortDate();
    void joinLines_data();
    void joinLines();
};

void TestScreens::loadRunsFormLoadOnceWithoutShowing()
{
    Registry r;
    ui::Screen* first = r.screens.load(QStringLiteral("one"));
    QVERIFY(first);
    QCOMPARE(r.one.loads, 1);
    QVERIFY(r.screens.isLoaded(QStringLiteral("one")));
    QVERIFY(!r.screens.isVisible(QStringLiteral("one")));
    QVERIFY(!first->widget()->isVisible());

    // A second load gives back the same object and does not run the load handler again.
    QCOMPARE(r.screens.load(QStringLiteral("one")), first);
    QCOMPARE(r.one.loads, 1);
    QCOMPARE(r.screens.get<TestMain>(QStringLiteral("one")), dynamic_cast<TestMain*>(first));
    // Asking for a loaded screen as the wrong type gives null, not a badly cast pointer.
    QCOMPARE(r.screens.get<TestModal>(QStringLiteral("one")), nullptr);
    QCOMPARE(r.screens.loadedNames(), QStringList { QStringLiteral("one") });
}

void TestScreens::showDisplaysAndShowingAgainDoesNotReload()
{
    Registry r;
    r.screens.show(QStringLiteral("one"));
    QCOMPARE(r.one.loads, 1);
    QVERIFY(r.screens.isVisible(QStringLiteral("one")));
    // A QPointer becomes null when its widget is destroyed, so the later checks prove that hiding
    // kept this very object.
    QPointer<QWidget> shown = r.widget("one");
    QVERIFY(shown->isVisible());

    r.screens.hide(QStringLiteral("one"));
    QVERIFY(!shown->isVisible());
    QVERIFY(r.screens.isLoaded(QStringLiteral("one")));

    r.screens.show(QStringLiteral("one"));
    QCOMPARE(r.one.loads, 1);
    QCOMPARE(r.one.unloads, 0);
    QCOMPARE(r.widget("one"), shown.data());
    QVERIFY(shown->isVisible());
}

void TestScreens::unloadRunsFormUnloadAndAlaterShowLoadsAgain()
{
    Registry r;
    r.screens.show(QStringLiteral("one"));
    QPointer<QWidget> before = r.widget("one");

    r.screens.unload(QStringLiteral("one"));
    QCOMPARE(r.one.unloads, 1);
    QVERIFY(!r.screens.isLoaded(QStringLiteral("one")));
    // Right after unload the widget is hidden and out of the registry but still exists. This
    // matters to a screen that unloads itself from its own handler, as its code is still running.
    QVERIFY(!before.isNull() && !before->isVisible());
    testing::TestProgram::settle();
    QVERIFY(before.isNull()); // its controls are gone

    r.screens.unload(QStringLiteral("one")); // not loaded: nothing happens
    QCOMPARE(r.one.unloads, 1);

    r.screens.show(QStringLiteral("one"));
    // Showing after an unload makes a new screen and runs its load handler again, so the count
    // goes from 1 to 2.
    QCOMPARE(r.one.loads, 2);
    QVERIFY(r.screens.isVisible(QStringLiteral("one")));
    QCOMPARE(r.fake.endCount, 0);
}

void TestScreens::handOverLeavesOneMainScreen()
{
    Registry r;
    r.screens.show(QStringLiteral("one"));
    // A main screen hands over: it shows the next one first, then unloads itself.
    r.screens.show(QStringLiteral("two"));
    r.screens.unload(QStringLiteral("one"));
    testing::TestProgram::settle();
    QCOMPARE(r.screens.loadedNames(), QStringList { QStringLiteral("two") });
    QVERIFY(r.screens.isVisible(QStringLiteral("two")));
    QCOMPARE(r.one.unloads, 1);
    // Unloading a screen while another is on display does not end the program.
    QCOMPARE(r.fake.endCount, 0);
    QVERIFY(!r.screens.ended());
}

void TestScreens::mainScreensArePagesOfOneKeptWindow()
{
    Registry r;
    r.screens.show(QStringLiteral("one"));
    // The window is remembered here, so that it can be compared with the one the second screen
    // appears in.
    QWidget* window = r.widget("one")->window();
    QCOMPARE(window, &r.screens.mainWindow());
    QVERIFY(!r.widget("one")->isWindow());
    QCOMPARE(window->windowTitle(), u"title of one"_qs);
    auto* one = r.screens.get<TestMain>(QStringLiteral("one"));
    // Gives the first screen a menu bar with something in it, so that finding no menu bar later
    // means it left with its screen.
    one->menuBar()->addMenu(QStringLiteral("えらぶ"));

    r.screens.show(QStringLiteral("two"));
    r.screens.unload(QStringLiteral("one"));
    testing::TestProgram::settle();
    // The same window, now with the second screen's title and without the first one's menus.
    QCOMPARE(r.widget("two")->window(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), u"title of two"_qs);
    QVERIFY(window->findChildren<QMenuBar*>().isEmpty());
    // Gathers the visible top-level windows, to show that the change of screens left no second
    // window behind.
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown << w;
    QCOMPARE(shown, QList<QWidget*> { window });

    // A title set while the screen is on display is the window's at once.
    r.widget("two")->setWindowTitle(QStringLiteral("つぎ"));
    QCOMPARE(window->windowTitle(), u"つぎ"_qs);
}

void TestScreens::switchToShowsTheNextAndUnloadsThisOne_data()
{
    QTest::addColumn<OnLoad>("onLoadOfOne");
    // `switched` is what switchTo returns, and `loaded` lists the screens that remain registered
    // afterwards.
    QTest::addColumn<bool>("switched");
    QTest::addColumn<QStringList>("loaded");
    QTest::newRow("handed over") << OnLoad::Nothing << true << QStringList { u"one"_qs };
    // The program ended while the next screen loaded: nothing more is done.
    QTest::newRow("the next one ends the program") << OnLoad::EndProgram << false << QStringList();
    // The next screen could not stay: this one goes all the same, as it asked.
    QTest::newRow("the next one unloads itself") << OnLoad::UnloadItself << true << QStringList();
}

void TestScreens::switchToShowsTheNextAndUnloadsThisOne()
{
    QFETCH(OnLoad, onLoadOfOne);
    QFETCH(bool, switched);
    QFETCH(QStringList, loaded);
    // "one" is the screen being switched to, so its load handler decides the row; "two" is the
    // screen that leaves.
    Registry r(onLoadOfOne);
    r.screens.show(QStringLiteral("two"));
    QCOMPARE(
        r.screens.get<TestMain>(QStringLiteral("two"))->switchTo(QStringLiteral("one")), switched);
    QCOMPARE(r.one.loads, 1);
    // In the row that ends the program "two" goes as well, but without its unload handler, so its
    // count stays 0.
    QCOMPARE(r.two.unloads, switched ? 1 : 0);
    QCOMPARE(r.screens.loadedNames(), loaded);
    QCOMPARE(r.screens.isVisible(QStringLiteral("one")), loaded.contains(u"one"_qs));
}

void TestScreens::unloadingTheShownScreenTakesTheWindowAway()
{
    Registry r;
    // With "two" already loaded, there is another page that could wrongly come up when "one" is
    // taken away.
    r.screens.load(QStringLiteral("two")); // loaded, never shown
    r.screens.show(QStringLiteral("one"));
    QWidget* window = r.widget("one")->window();
    r.screens.unload(QStringLiteral("one"));
    // As a window of its own would go: the loaded screen behind it does not come up.
    QVERIFY(!window->isVisible());
    QVERIFY(!r.widget("two")->isVisible());
    r.screens.show(QStringLiteral("two"));
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), u"title of two"_qs);
    // Hiding the page on display takes the kept window away too, but the screen stays loaded.
    r.screens.hide(QStringLiteral("two"));
    QVERIFY(!window->isVisible());
    QVERIFY(r.screens.isLoaded(QStringLiteral("two")));
}

void TestScreens::modalScreensAreDialogsOverTheKeptWindow()
{
    Registry r;
    r.screens.show(QStringLiteral("one"));
    // Loading is enough here: the dialog already has its parent and title before it is shown.
    QWidget* dialog = r.screens.load(QStringLiteral("dialog"))->widget();
    QVERIFY(dialog->isWindow());
    QCOMPARE(dialog->parentWidget(), r.widget("one")->window());
    QCOMPARE(dialog->windowTitle(), u"title of dialog"_qs);
}

void TestScreens::endProgramClosesEverythingWithoutUnload()
{
    Registry r;
    r.screens.show(QStringLiteral("one"));
    r.screens.load(QStringLiteral("two")); // loaded but hidden
    // Uses show, not showModal, so the call returns and the test can go on with the dialog open.
    r.screens.show(QStringLiteral("dialog"));
    QPointer<QWidget> one = r.widget("one");
    QPointer<QWidget> two = r.widget("two");
    QPointer<QWidget> dialog = r.widget("dialog");

    r.screens.endProgram();
    QCOMPARE(r.fake.endCount, 1);
    QVERIFY(r.screens.ended());
    QCOMPARE(r.screens.loadedNames(), QStringList());
    QVERIFY(!one->isVisible());
    QVERIFY(!dialog->isVisible());
    // The counts cannot be negative, so a sum of 0 means that none of the three unload handlers
    // ran.
    QCOMPARE(r.one.unloads + r.two.unloads + r.dialog.unloads, 0);

    // A second end is ignored: the fake platform still counts one.
    r.screens.endProgram();
    QCOMPARE(r.fake.endCount, 1);
    r.screens.show(QStringLiteral("two")); // after the end nothing comes back
    // The single load is the one made before the end; showing "two" afterwards created nothing.
    QCOMPARE(r.two.loads, 1);
    QCOMPARE(r.screens.loadedNames(), QStringList());

    testing::TestProgram::settle();
    QVERIFY(one.isNull());
    QVERIFY(two.isNull());
    QVERIFY(dialog.isNull());
    QCOMPARE(r.one.unloads + r.two.unloads + r.dialog.unloads, 0);
}

void TestScreens::loadThatEndsOrUnloadsShowsNothing_data()
{
    QTest::addColumn<OnLoad>("onLoad");
    QTest::addColumn<int>("endCount");
    QTest::addColumn<int>("unloads");

    // Ending the program skips the unload handler, so this row expects one end and no unload; the
    // next row is the reverse.
    QTest::newRow("load ends the program") << OnLoad::EndProgram << 1 << 0;
    QTest::newRow("load unloads the screen") << OnLoad::UnloadItself << 0 << 1;
}

void TestScreens::loadThatEndsOrUnloadsShowsNothing()
{
    QFETCH(OnLoad, onLoad);
    QFETCH(int, endCount);
    QFETCH(int, unloads);

    Registry r(onLoad);
    r.screens.show(QStringLiteral("one"));
    QCOMPARE(r.one.loads, 1);
    QCOMPARE(r.one.unloads, unloads);
    QCOMPARE(r.fake.endCount, endCount);
    QVERIFY(!r.screens.isLoaded(QStringLiteral("one")));
    // Checks all top-level widgets, not just the screen, so a kept window left open without a page
    // would be noticed too.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

// The three ways out of a modal wait. They differ in whether the dialog stays loaded, whether its
// unload handler runs, and whether the program ends.
enum class CloseBy { Hide, Unload, EndProgram };
Q_DECLARE_METATYPE(CloseBy)

void TestScreens::showModalWaitsUntilHiddenOrUnloaded_data()
{
    QTest::addColumn<CloseBy>("closeBy");
    QTest::addColumn<bool>("stillLoaded");
    QTest::addColumn<int>("unloads");
    QTest::addColumn<int>("endCount");

    QTest::newRow("hidden") << CloseBy::Hide << true << 0 << 0;
    QTest::newRow("unloaded") << CloseBy::Unload << false << 1 << 0;
    QTest::newRow("program ended") << CloseBy::EndProgram << false << 0 << 1;
}

void TestScreens::showModalWaitsUntilHiddenOrUnloaded()
{
    QFETCH(CloseBy, closeBy);
    QFETCH(bool, stillLoaded);
    QFETCH(int, unloads);
    QFETCH(int, endCount);

    Registry r;
    r.screens.show(QStringLiteral("one"));
    bool returned = false;
    bool shownWhileWaiting = false;
    // Starts as true, the value the check refuses, so the test fails if the timer never runs while
    // showModal waits.
    bool returnedWhileWaiting = true;
    // Must be started before showModal, which does not return until something inside its loop
    // closes the dialog.
    QTimer::singleShot(0, [&] {
        shownWhileWaiting
            = r.screens.isVisible(QStringLiteral("dialog")) && r.widget("dialog")->isModal();
        // At this point showModal has not come back, so `returned` must still be false. That is
        // the proof that the call waits.
        returnedWhileWaiting = returned;
        switch (closeBy) {
        case CloseBy::Hide:
            r.screens.hide(QStringLiteral("dialog"));
            break;
        case CloseBy::Unload:
            r.screens.unload(QStringLiteral("dialog"));
            break;
        case CloseBy::EndProgram:
            r.screens.endProgram();
            break;
        }
    });
    r.screens.showModal(QStringLiteral("dialog"));
    returned = true;

    QVERIFY(shownWhileWaiting);
    QVERIFY(!returnedWhileWaiting);
    QCOMPARE(r.dialog.loads, 1);
    QCOMPARE(r.dialog.unloads, unloads);
    QCOMPARE(r.screens.isLoaded(QStringLiteral("dialog")), stillLoaded);
    QVERIFY(!r.screens.isVisible(QStringLiteral("dialog")));
    QCOMPARE(r.fake.endCount, endCount);
    // Hiding or unloading the dialog leaves the main screen loaded; the end of the program removes
    // it as well.
    QCOMPARE(r.screens.isLoaded(QStringLiteral("one")), endCount == 0);

    if (stillLoaded) {
        // Shown modally again, the hidden dialog is not loaded anew.
        QTimer::singleShot(0, [&] { r.screens.unload(QStringLiteral("dialog")); });
        r.screens.showModal(QStringLiteral("dialog"));
        QCOMPARE(r.dialog.loads, 1);
        // The first showing was only hidden, so this is the dialog's first unload.
        QCOMPARE(r.dialog.unloads, 1);
    }
}

// The close box and the Esc key are tested alike, since both must unload the dialog and neither
// may end the program.
enum class CloseKey { CloseBox, Escape };
Q_DECLARE_METATYPE(CloseKey)

void TestScreens::modalCloseBoxUnloadsOnlyTheDialog_data()
{
    QTest::addColumn<CloseKey>("how");
    QTest::newRow("close box") << CloseKey::CloseBox;
    QTest::newRow("Esc") << CloseKey::Escape;
}

void TestScreens::modalCloseBoxUnloadsOnlyTheDialog()
{
    QFETCH(CloseKey, how);

    Registry r;
    r.screens.show(QStringLiteral("one"));
    // Looks the dialog up inside the timer because it does not exist yet when the timer is
    // started; showModal loads it.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = r.widget("dialog");
        if (how == CloseKey::CloseBox)
            dialog->close();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    r.screens.showModal(QStringLiteral("dialog"));

    // The unload handler runs once for either way of closing, so a dialog that both closed and
    // unloaded itself separately would fail here.
    QCOMPARE(r.dialog.unloads, 1);
    QVERIFY(!r.screens.isLoaded(QStringLiteral("dialog")));
    QVERIFY(r.screens.isVisible(QStringLiteral("one")));
    QCOMPARE(r.one.unloads, 0);
    QCOMPARE(r.fake.endCount, 0);
    QVERIFY(!r.screens.ended());
}

void TestScreens::mainCloseBoxEndsTheProgram()
{
    Registry r;
    r.screens.show(QStringLiteral("one"));
    // A second screen is loaded but not shown, so the test also covers what the end does to hidden
    // screens.
    r.screens.load(QStringLiteral("dialog"));
    QWidget* window = r.widget("one")->window();
    window->close(); // the kept window's close box
    QVERIFY(!window->isVisible());
    QCOMPARE(r.fake.endCount, 1);
    QVERIFY(r.screens.ended());
    QCOMPARE(r.screens.loadedNames(), QStringList());
    // Closing the kept window counts as the end of the program, so unload handlers do not run,
    // unlike when a dialog is closed.
    QCOMPARE(r.one.unloads + r.dialog.unloads, 0);
}

void TestScreens::unknownNameWarnsAndDoesNothing()
{
    // A bare registry: the fake platform would (rightly) fail this test on the warning.
    ui::Screens screens;
    // One warning is expected from each of load, show and unload below. Qt Test also fails the
    // test if an announced message does not come, so none of the three may stay silent.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg, "unknown screen name: frmnothing");
    QCOMPARE(screens.load(QStringLiteral("frmnothing")), nullptr);
    screens.show(QStringLiteral("frmnothing"));
    screens.unload(QStringLiteral("frmnothing"));
    QCOMPARE(screens.loadedNames(), QStringList());
}

void TestScreens::everyNamedScreenIsDefined()
{
    // Uses the full test program instead of Registry, because the real screen names are checked
    // here, not the test screens.
    testing::TestProgram p;
    const QStringList names { ui::screenNames::frmhyosi, ui::screenNames::frmfile,
        ui::screenNames::frmmondai, ui::screenNames::frmkanjiy1, ui::screenNames::frmkanjik,
        ui::screenNames::frmfutosa, ui::screenNames::frmtokuten, ui::screenNames::frmkekka,
        ui::screenNames::frmsiyousya, ui::screenNames::frmgurafu, ui::screenNames::frmitiran };
    // Written out as literals, so changing the value of a name constant fails the test even if the
    // screen is defined under the new value.
    const QStringList expected { QStringLiteral("frmhyosi"), QStringLiteral("frmfile"),
        QStringLiteral("frmmondai"), QStringLiteral("frmkanjiy1"), QStringLiteral("frmkanjik"),
        QStringLiteral("frmfutosa"), QStringLiteral("frmtokuten"), QStringLiteral("frmkekka"),
        QStringLiteral("frmsiyousya"), QStringLiteral("frmgurafu"), QStringLiteral("frmitiran") };
    QCOMPARE(names, expected);
    for (const QString& name : names)
        QVERIFY2(p.fake.screens.isDefined(name), qPrintable(name));
}

void TestScreens::qtFileFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");

    QTest::newRow("editor load") << QStringLiteral("漢字問題１年|*.ka1|漢字問題ファイル|*.kam")
                                 << QStringLiteral(
                                        "漢字問題１年 (*.ka1);;漢字問題ファイル (*.kam)");
    QTest::newRow("editor save") << QStringLiteral("漢字問題１年|*.ka1")
                                 << QStringLiteral("漢字問題１年 (*.ka1)");
    // Patterns of one filter are separated by semicolons on the way in and by spaces in Qt's form.
    QTest::newRow("several patterns")
        << QStringLiteral("問題|*.ka1;*.kam") << QStringLiteral("問題 (*.ka1 *.kam)");
}

void TestScreens::qtFileFilter()
{
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(ui::qtFileFilter(filter), qt);
}

void TestScreens::roundHalfEvenRoundsHalvesToEven_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("pixels");

    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, where ordinary rounding
    // would give 3 and 4.
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("-2.5") << -2.5 << -2;
    // This row and the next lie just beside the half, where the nearer whole number wins: 2 and 3.
    QTest::newRow("2.49") << 2.49 << 2;
    QTest::newRow("2.51") << 2.51 << 3;
    // 437.5 can be held exactly by a float, so it is still a true half after widening to double,
    // and goes up to the even 438.
    QTest::newRow("437.5") << double(437.5f) << 438;
}

void TestScreens::roundHalfEvenRoundsHalvesToEven()
{
    QFETCH(double, x);
    QFETCH(int, pixels);
    QCOMPARE(ui::roundHalfEven(x), pixels);
}

void TestScreens::shortDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");

    QTest::newRow("2026-12-20") << QDate(2026, 12, 20) << QStringLiteral("26/12/20");
    QTest::newRow("leading zeros") << QDate(2009, 1, 5) << QStringLiteral("09/01/05");
    // The year keeps both digits when they are zeros, so 2000 becomes "00" and not "0" or an empty
    // text.
    QTest::newRow("year 2000") << QDate(2000, 2, 29) << QStringLiteral("00/02/29");
}

void TestScreens::shortDate()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(ui::shortDate(date), text);
    // Two digits each for year, month and day plus two slashes make 8 characters, for example
    // "09/01/05".
    QCOMPARE(ui::shortDate(date).size(), 8);
}

void TestScreens::joinLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("joined");

    // Lines are joined by a single carriage return, without a line feed, and none follows the last
    // line.
    QTest::newRow("three lines") << QStringList { QStringLiteral("成績表を"),
        QStringLiteral("使用しますか"), QStringLiteral("？") }
                                 << QStringLiteral("成績表を\r使用しますか\r？");
    QTest::newRow("one line") << QStringList { QStringLiteral("はい") } << QStringLiteral("はい");
    // The empty line in the middle is kept and shows as two carriage returns in a row; dropping it
    // would give "a\rb".
    QTest::newRow("empty line kept") << QStringList { QStringLiteral("a"), QString(),
        QStringLiteral("b") } << QStringLiteral("a\r\rb");
}

void TestScreens::joinLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, joined);
    QCOMPARE(ui::joinLines(lines), joined);
}

MOJIPIYO_TEST_MAIN(TestScreens)
#include "tst_screens.moc"
