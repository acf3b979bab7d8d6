/*
 * Tests the cover screen from start to hand-over: its layout at several sizes, the list of problem
 * sets, the records, sound, save location and font menus, the typed credit word and the settings
 * file written at start. Tests about files or options prepare them first, call start() and then
 * work the real controls, looking at the program's state, the files and the recorded messages.
 * Tests about layout or the list set the save path themselves and show the screen directly.
 * Messages and the font dialog are answered from queues, so answers are queued before the action
 * that asks. The save location dialog is modal, so work inside it is scheduled before the menu
 * entry that opens it.
 */
#include "testfiles.h"
#include "testmain.h"
#include "widgettesting.h"

#include "fakeplatform.h"
#include "logic/app/settingsfile.h"
#include "logic/cover/coverlayout.h"
#include "logic/textfile/reader.h"
#include "screens/cover/frmfile.h"
#include "screens/cover/frmhyosi.h"
#include "ui/firstpaint.h"
#include "ui/folderlist.h"
#include "ui/widgets.h"

#include <QAction>
#include <QBackingStore>
#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

using testing::TestProgram;

namespace
{

// The bytes that a start without a settings file must write. fontOption() also derives its
// expected file from them.
const QByteArray kDefaultSettings = testing::kDefaultSettingsBytes;

// One problem that can be told apart, followed by nine equal ones, which makes the ten a playable
// set needs. The first one shows that the loaded problems begin at index 0.
QList<TestProgram::Problem> tenProblems(const QString& first = QStringLiteral("かわであそぶ"))
{
    QList<TestProgram::Problem> problems;
    problems << TestProgram::Problem { first, QStringLiteral("川"), 1, 2 };
    for (int i = 1; i < 10; ++i)
        problems << TestProgram::Problem { QStringLiteral("やまにのぼる"), QStringLiteral("山"), 1,
            2 };
    return problems;
}

} // namespace

// Each test that needs a program makes its own TestProgram, so no state, file or message passes
// from one test to the next. Qt Test runs the function ending in _data first and then the test
// once for each of its rows.
class TestFrmhyosi : public QObject
{
    Q_OBJECT
private slots:
    void layoutTable_data();
    void layoutTable();
    void layoutOnScreen_data();
    void layoutOnScreen();
    void loadResetsStateAndListsSortedSets();
    void setsInNaturalOrder();
    void longListIsDrawnInTheFirstPaint();
    void emptyListSaysWhereItLooked();
    void recordsMenuFollowsStoredOption_data();
    void recordsMenuFollowsStoredOption();
    void recordsOnAsksFirst_data();
    void recordsOnAsksFirst();
    void recordsOff();
    void startLoadsSetAndHandsOver_data();
    void startLoadsSetAndHandsOver();
    void startFailureStaysOnCover();
    void doubleClickSelectsAndStarts();
    void enterBeforeChoosingDoesNothing();
    void soundMenu();
    void creditKeys_data();
    void creditKeys();
    void creditKeysThroughTheApplication_data();
    void creditKeysThroughTheApplication();
    void missingSaveLocationListsProgramFolder();
    void saveLocationDialogButtons_data();
    void saveLocationDialogButtons();
    void saveLocationRefusesDoubleQuote();
    void driveWithoutDiskAsks();
    void fontOption();
    void fontOptionCancelAndRefusal();
    void startUpWritesDefaultSettings();
    void startUpKeepsDamagedSettingsAndSaysSoOnce();
    void editorButtonHandsOver();
};

void TestFrmhyosi::layoutTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QRect>("expected");
    // At scale 1 the rectangle is the table's own entry, so this row gives the base values for the
    // other File1 rows.
    QTest::newRow("File1 at 800") << 1 << 1.0f << QRect(50, 100, 400, 350);
    QTest::newRow("File1 at 1600") << 1 << 2.0f << QRect(100, 200, 800, 700);
    QTest::newRow("lbl1 at 1600") << 0 << 2.0f << QRect(300, 80, 1200, 80);
    // 10 × 0.25 = 2.5 → 2; 12.5 → 12; 37.5 → 38: halves go to the even neighbour.
    QTest::newRow("half to even down") << 7 << 0.25f << QRect(2, 2, 32, 10);
    QTest::newRow("half to even down 12.5") << 6 << 0.25f << QRect(12, 112, 38, 12);
    // The row checks both directions at once. From the base 50, 100, 400, 350 the left edge 37.5
    // goes up to 38, while the height 350 × 0.75 = 262.5 goes down to 262, its even neighbour.
    // Rounding halves up would give 263.
    QTest::newRow("half to even up 37.5") << 1 << 0.75f << QRect(38, 75, 300, 262);
}

void TestFrmhyosi::layoutTable()
{
    QFETCH(int, index);
    QFETCH(float, scale);
    QFETCH(QRect, expected);
    QCOMPARE(cover::coverRect(cover::kCoverPlaces[index], scale), expected);
}

void TestFrmhyosi::layoutOnScreen_data()
{
    QTest::addColumn<int>("innerWidth");
    QTest::addColumn<int>("innerHeight");
    QTest::addColumn<QRect>("file1");
    QTest::addColumn<double>("lbl1Points");
    // The width decides here: 800 wide gives scale 1, while the height alone would allow 581 /
    // 520, about 1.12. The smaller of the two has to win or the controls would run off the right
    // edge.
    QTest::newRow("800 wide") << 800 << 581 << QRect(50, 100, 400, 350) << 30.0;
    QTest::newRow("1600 wide") << 1600 << 1162 << QRect(100, 200, 800, 700) << 60.0;
    // A wide screen: the height sets the scale (781 / 520), so the start button stays on it.
    QTest::newRow("1280 by 800") << 1280 << 781 << QRect(75, 150, 601, 526) << 45.0577;
}

void TestFrmhyosi::layoutOnScreen()
{
    QFETCH(int, innerWidth);
    QFETCH(int, innerHeight);
    QFETCH(QRect, file1);
    QFETCH(double, lbl1Points);
    TestProgram program;
    // The screen is shown without start(), which would otherwise have set the save path from the
    // settings file.
    program.state.save_path = app::kAppPath;
    // The menu bar takes its height from the window, so it is added to the display height to leave
    // exactly innerHeight for the controls.
    program.fake.display.geometry
        = QRect(0, 0, innerWidth, innerHeight + testing::menuHeight(QStringLiteral("えらぶ(&F)")));
    program.fake.screens.show(ui::screenNames::frmhyosi);
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    QVERIFY(cover);
    QCOMPARE(testing::control<QListView>(cover, "File1")->geometry(), file1);
    QVERIFY(cover->findChild<QListView*>(QStringLiteral("File1")));
    // The expected size is rounded to four decimals, and font sizes are floating point, so a small
    // difference is allowed.
    QVERIFY(qAbs(testing::control<QLabel>(cover, "lbl1")->font().pointSizeF() - lbl1Points) < 0.01);
    const QRect ok = testing::control<QPushButton>(cover, "cmdok")->geometry();
    QVERIFY(ok.bottom() < innerHeight);
    QCOMPARE(cover->windowTitle(), QStringLiteral("もじぴよ。　１ねん Ver 1.31"));
    // Every control of the table at its own place (found by its name, which the table's
    // control names).
    const char* const names[cover::kCoverControls] = { "lbl1", "File1", "cmdok", "cmdseiseki",
        "cmdmondai", "imghyosi", "cmdsiyosya", "opyomi", "opkaki", "lblsiyousya" };
    const float scale = cover::coverScale(innerWidth, innerHeight);
    // The control of a place is the index into names, so the order of that array has to follow the
    // enumerators. A control added to the table needs its name added there at the same position.
    for (const cover::CoverPlace& place : cover::kCoverPlaces)
        QCOMPARE(testing::control(cover, names[size_t(place.control)])->geometry(),
            cover::coverRect(place, scale));
}

void TestFrmhyosi::loadResetsStateAndListsSortedSets()
{
    TestProgram program;
    program.state.save_path = app::kAppPath;
    // Everything the load must reset is first set to something else, as if a round had just been
    // played. Without this the checks below would also pass on a screen that resets nothing.
    program.state.sound_on = false;
    program.state.write_mode = true;
    program.state.last_index = 9;
    for (int i = 0; i < 10; ++i) {
        program.state.problem_text[i] = QStringLiteral("もんだい");
        program.state.answer[i] = QStringLiteral("答");
    }
    // b is written before a to show that the list sorts and does not follow the order of creation.
    // The .kam and .txt files must not appear.
    program.writeSet(QStringLiteral("b.ka1"), tenProblems());
    program.writeSet(QStringLiteral("a.ka1"), tenProblems());
    program.writeSet(QStringLiteral("c.kam"), tenProblems());
    program.writeFile(QStringLiteral("notes.txt"), { QStringLiteral("x") });
    program.fake.screens.show(ui::screenNames::frmhyosi);
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);

    QCOMPARE(testing::rowTexts(testing::control<QListView>(cover, "File1")),
        QStringList({ QStringLiteral("a.ka1"), QStringLiteral("b.ka1") }));
    QVERIFY(!testing::control<QListView>(cover, "File1")->selectionModel()->hasSelection());
    QCOMPARE(program.state.sound_on, true);
    QCOMPARE(program.state.write_mode, false);
    QCOMPARE(program.state.last_index, qint16(0));
    // Eleven slots are checked though ten were filled, since the arrays have one more slot than a
    // set has problems.
    for (int i = 0; i < 11; ++i) {
        QVERIFY(program.state.problem_text[i].isEmpty());
        QVERIFY(program.state.answer[i].isEmpty());
    }
    // The reading button is chosen from the beginning, in step with write_mode being false.
    // Nothing is selected in the list yet, so both ways to start, the button and the menu entry,
    // are disabled.
    QVERIFY(testing::control<QPushButton>(cover, "opyomi")->isChecked());
    QVERIFY(!testing::control<QPushButton>(cover, "cmdok")->isEnabled());
    QVERIFY(!testing::control<QAction>(cover, "mnugakusyu")->isEnabled());
    QCOMPARE(program.folders.working(), program.folders.program());
}

// Digits at the front of a name are compared as a number, so 2 comes before 10 and 11, where a
// plain comparison of characters would put 10 and 11 before 2. Names without a number follow.
void TestFrmhyosi::setsInNaturalOrder()
{
    TestProgram program;
    program.state.save_path = app::kAppPath;
    for (const char* name :
        { "10たしざん.ka1", "2ようび.ka1", "1かず.ka1", "ふゆ.ka1", "11ひく.ka1" })
        program.writeSet(QString::fromUtf8(name), tenProblems());
    program.fake.screens.show(ui::screenNames::frmhyosi);
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    auto* list = cover->findChild<QListView*>(QStringLiteral("File1"));
    QVERIFY(list);

    QCOMPARE(testing::rowTexts(list),
        (QStringList { QStringLiteral("1かず.ka1"), QStringLiteral("2ようび.ka1"),
            QStringLiteral("10たしざん.ka1"), QStringLiteral("11ひく.ka1"),
            QStringLiteral("ふゆ.ka1") }));
    auto* notice = cover->findChild<QLabel*>(QStringLiteral("empty_notice"));
    QVERIFY(notice);
    // The notice label exists even when there are sets; it is only hidden. Its absence can
    // therefore not be used as the sign of a filled list.
    QVERIFY(!notice->isVisible());
}

void TestFrmhyosi::longListIsDrawnInTheFirstPaint()
{
    TestProgram program;
    program.state.save_path = app::kAppPath;
    // Far more sets than the list shows at once, and more than a hundred.
    for (int i = 1; i <= 250; ++i)
        program.writeSet(QStringLiteral("%1かず.ka1").arg(i), tenProblems());
    // What the window's first paint put on the screen (the offscreen platform's picture of
    // the window), where the list is, taken as soon as that paint is done.
    QImage first;
    // Copies the list's part out of the window's backing store without asking the widget to paint
    // again, since a new paint would hide what the first one left out. Returns a null image when
    // there is no list or the store is not a QImage.
    const auto onScreen = [&program] {
        auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
        auto* list = cover->findChild<QListView*>(QStringLiteral("File1"));
        // The cast further down is only valid because devType() is checked first; on a platform
        // whose backing store is something else the test fails at the null check.
        QPaintDevice* device = cover->backingStore()->paintDevice();
        if (!list || device->devType() != QInternal::Image)
            return QImage();
        // copy() makes an image of its own, so later paints into the backing store do not change
        // it. mapTo() turns the list's corner into window coordinates, which are what the store
        // uses.
        return static_cast<QImage*>(device)->copy(
            QRect(list->mapTo(cover, QPoint(0, 0)), list->size()));
    };
    // The watcher has to be made and installed before the screen is shown, or the first paint
    // would pass unseen. onScreen looks the cover up when it is called, as the screen does not
    // exist yet at this point.
    ui::FirstPaintWatcher watcher(ui::screenNames::frmhyosi, [&] { first = onScreen(); });
    qApp->installEventFilter(&watcher);
    program.fake.screens.show(ui::screenNames::frmhyosi);
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    QVERIFY(testing::afterFirstPaint(cover));
    qApp->removeEventFilter(&watcher);
    QVERIFY(watcher.seen());
    auto* list = testing::control<QListView>(cover, "File1");
    // All 250 names have to be in the list, and 250 at the end shows that they are in number
    // order; sorted as text, 99 would come last.
    QCOMPARE(testing::rowTexts(list).size(), 250);
    QCOMPARE(testing::rowTexts(list).value(0), QStringLiteral("1かず.ka1"));
    QCOMPARE(testing::rowTexts(list).value(249), QStringLiteral("250かず.ka1"));

    // The rows and the scroll bar are there in the first paint, as they stay.
    QVERIFY(!first.isNull());
    // Images of different formats do not compare equal, so the grabbed picture is brought to the
    // format of the backing store first.
    const QImage settled = list->grab().toImage().convertToFormat(first.format());
    QCOMPARE(first, settled);

    // Drawn as a list of one item per name is drawn.
    QListWidget same(list->parentWidget());
    // Font, geometry, parent and texts are taken from the real list, so a difference in the
    // picture can only come from the way the rows are drawn.
    same.setFont(list->font());
    same.setGeometry(list->geometry());
    same.setUniformItemSizes(true);
    same.addItems(testing::rowTexts(list));
    same.show();
    QCOMPARE(same.grab().toImage().convertToFormat(first.format()), settled);
    // The comparison list lies exactly on top of the real one, so it is hidden before the keyboard
    // part begins.
    same.hide();

    // The keyboard walks the whole list: End chooses the last set, which then starts.
    list->setFocus();
    QVERIFY(!testing::control<QPushButton>(cover, "cmdok")->isEnabled());
    // No row is current before this key. End must both move to the last row and select it, because
    // the selection is what enables cmdok.
    QTest::keyClick(list, Qt::Key_End);
    QVERIFY(testing::control<QPushButton>(cover, "cmdok")->isEnabled());
    QTest::mouseClick(testing::control<QPushButton>(cover, "cmdok"), Qt::LeftButton);
    QVERIFY(program.fake.screens.isLoaded(ui::screenNames::frmkanjiy1));
    // The content is the mode, a comma and the name of the set without its extension.
    QCOMPARE(program.state.study_content, QStringLiteral("よむ,250かず"));
}

void TestFrmhyosi::emptyListSaysWhereItLooked()
{
    TestProgram program;
    program.state.save_path = app::kAppPath;
    program.fake.screens.show(ui::screenNames::frmhyosi);
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    auto* list = cover->findChild<QListView*>(QStringLiteral("File1"));
    auto* notice = cover->findChild<QLabel*>(QStringLiteral("empty_notice"));
    QVERIFY(list && notice);
    QCOMPARE(testing::rowTexts(list), QStringList());
    // Exactly this case shows the notice: the folder can be read but holds no .ka1 file. It names
    // the folder, and no message box opens.
    QVERIFY(notice->isVisible());
    QVERIFY(
        notice->text().startsWith(QStringLiteral("もんだい（.ka1 の ファイル）が ありません。")));
    QVERIFY(notice->text().contains(program.folders.program()));
    // Inside the list, where the sets would be.
    QVERIFY(list->rect().contains(QRect(notice->mapTo(list, QPoint(0, 0)), notice->size())));
    QVERIFY(notice->width() > list->width() / 2);
    QVERIFY(program.fake.messages.shown.isEmpty());

    // Once a set is there, the cover built anew lists it and says nothing more.
    program.writeSet(QStringLiteral("1かず.ka1"), tenProblems());
    // The set list is built when the screen loads, so the cover is unloaded and shown again.
    // settle() comes in between to let the old screen go.
    program.fake.screens.unload(ui::screenNames::frmhyosi);
    TestProgram::settle();
    program.fake.screens.show(ui::screenNames::frmhyosi);
    // The old cover, list and notice pointers belong to the unloaded screen, so each is looked up
    // again before use.
    cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    notice = cover->findChild<QLabel*>(QStringLiteral("empty_notice"));
    QCOMPARE(testing::rowTexts(cover->findChild<QListView*>(QStringLiteral("File1"))).size(), 1);
    QVERIFY(!notice->isVisible());
}

void TestFrmhyosi::recordsMenuFollowsStoredOption_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    QTest::newRow("True") << QStringLiteral("True") << true;
    QTest::newRow("False") << QStringLiteral("False") << false;
    // A null string stands for an option that was never stored; the test then leaves the key out
    // entirely instead of storing an empty text.
    QTest::newRow("missing") << QString() << false;
    // Only the text True switches the records on. Anything else, "yes" included, counts as off.
    QTest::newRow("other text") << QStringLiteral("yes") << false;
}

void TestFrmhyosi::recordsMenuFollowsStoredOption()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);
    TestProgram program;
    if (!stored.isNull())
        program.fake.settings.values.insert(
            QStringLiteral("mojipiyo/password/seiseki_siyou"), stored);
    program.start();
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    QVERIFY(cover);
    QCOMPARE(program.state.use_records, on);
    // isVisibleTo() asks whether the control would be seen if the cover were shown, so the result
    // does not depend on the state of the window itself.
    QCOMPARE(testing::control<QPushButton>(cover, "cmdseiseki")->isVisibleTo(cover), on);
    QCOMPARE(testing::control<QPushButton>(cover, "cmdsiyosya")->isVisibleTo(cover), on);
    QCOMPARE(testing::control<QAction>(cover, "mnugakusyusya")->isEnabled(), on);
    QCOMPARE(testing::control<QAction>(cover, "mnuseiseki")->isEnabled(), on);
    // The two switch entries are opposites: the one that would change nothing is disabled. Tests
    // that trigger one must first bring the program into the other state.
    QCOMPARE(testing::control<QAction>(cover, "mnuonsiyou")->isEnabled(), !on);
    QCOMPARE(testing::control<QAction>(cover, "mnunosiyou")->isEnabled(), on);
}

void TestFrmhyosi::recordsOnAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestFrmhyosi::recordsOnAsksFirst()
{
    QFETCH(bool, yes);
    TestProgram program;
    program.start();
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    // Queued before trigger(), because the question is asked and answered inside that call.
    program.fake.messages.answerNext(yes ? ui::Answer::Yes : ui::Answer::No);
    testing::control<QAction>(cover, "mnuonsiyou")->trigger();

    QCOMPARE(program.fake.messages.shown.size(), 1);
    QCOMPARE(program.fake.messages.shown[0].prompt, QStringLiteral("成績表を使用しますか。"));
    QCOMPARE(program.fake.messages.shown[0].title, QStringLiteral("成績表について"));
    QCOMPARE(program.fake.messages.shown[0].buttons, ui::Buttons::YesNo);
    QCOMPARE(program.state.use_records, yes);
    QCOMPARE(testing::control<QPushButton>(cover, "cmdseiseki")->isVisibleTo(cover), yes);
    QCOMPARE(testing::control<QAction>(cover, "mnuonsiyou")->isEnabled(), !yes);
    // After No the key must not exist at all. Looking up a missing key gives an empty string,
    // which equals QString().
    QCOMPARE(program.fake.settings.values.value(QStringLiteral("mojipiyo/password/seiseki_siyou")),
        yes ? QStringLiteral("True") : QString());
}

void TestFrmhyosi::recordsOff()
{
    TestProgram program;
    program.fake.settings.values.insert(
        QStringLiteral("mojipiyo/password/seiseki_siyou"), QStringLiteral("True"));
    program.start();
    // A learner is logged in while the records are switched off, to show that the name outlives
    // the switch.
    program.state.learner_mode = true;
    program.state.learner_name = QStringLiteral("たろう");
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    testing::control<QAction>(cover, "mnunosiyou")->trigger();
    // Switching off asks nothing, in contrast to switching on.
    QVERIFY(program.fake.messages.shown.isEmpty());
    QCOMPARE(program.state.use_records, false);
    QVERIFY(!testing::control<QPushButton>(cover, "cmdseiseki")->isVisibleTo(cover));
    QVERIFY(!testing::control<QPushButton>(cover, "cmdsiyosya")->isVisibleTo(cover));
    QVERIFY(!testing::control<QAction>(cover, "mnuseiseki")->isEnabled());
    QVERIFY(testing::control<QAction>(cover, "mnuonsiyou")->isEnabled());
    QCOMPARE(program.fake.settings.values.value(QStringLiteral("mojipiyo/password/seiseki_siyou")),
        QStringLiteral("False"));
    QCOMPARE(program.state.learner_name, QStringLiteral("たろう"));
}

void TestFrmhyosi::startLoadsSetAndHandsOver_data()
{
    QTest::addColumn<bool>("writing");
    QTest::addColumn<QString>("quiz");
    QTest::addColumn<QString>("content");
    QTest::newRow("reading") << false << ui::screenNames::frmkanjiy1 << QStringLiteral("よむ,abc");
    QTest::newRow("writing") << true << ui::screenNames::frmkanjik << QStringLiteral("かく,abc");
}

void TestFrmhyosi::startLoadsSetAndHandsOver()
{
    QFETCH(bool, writing);
    QFETCH(QString, quiz);
    QFETCH(QString, content);
    TestProgram program;
    program.writeSet(QStringLiteral("abc.ka1"), tenProblems());
    program.start();
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    // Reading is the mode after the load, so only the writing row has to click. The mode is chosen
    // before the start because it decides which quiz opens and where the answers go.
    if (writing)
        QTest::mouseClick(testing::control<QPushButton>(cover, "opkaki"), Qt::LeftButton);
    QCOMPARE(program.state.write_mode, writing);
    QVERIFY(testing::clickRow(testing::control<QListView>(cover, "File1"), 0));
    QVERIFY(testing::control<QPushButton>(cover, "cmdok")->isEnabled());
    QVERIFY(testing::control<QAction>(cover, "mnugakusyu")->isEnabled());
    QTest::mouseClick(testing::control<QPushButton>(cover, "cmdok"), Qt::LeftButton);

    QVERIFY(program.fake.messages.shown.isEmpty());
    // The quiz screen is loaded and the cover unloaded, so cover and the controls found through it
    // must not be used from here on.
    QVERIFY(program.fake.screens.isLoaded(quiz));
    QVERIFY(!program.fake.screens.isLoaded(ui::screenNames::frmhyosi));
    QCOMPARE(program.state.study_content, content);
    QCOMPARE(program.state.problem_text[0], QStringLiteral("かわであそぶ"));
    QCOMPARE(program.state.position[0], qint16(1));
    QCOMPARE(program.state.reading_length[0], qint16(2));
    // The kanji goes into a different array in each mode: answer for writing, answer_kanji for
    // reading. A quiz that looks into the other array would find nothing.
    QCOMPARE(
        writing ? program.state.answer[0] : program.state.answer_kanji[0], QStringLiteral("川"));
    // This only tests something in the writing row, where answer_kanji must stay empty; in the
    // reading row the empty string makes it pass.
    QVERIFY((writing ? program.state.answer_kanji[0] : QString()).isEmpty());
    // Ten problems fill the slots 0 to 9, and the eleventh has to stay empty.
    QVERIFY(program.state.problem_text[10].isEmpty());
}

void TestFrmhyosi::startFailureStaysOnCover()
{
    TestProgram program;
    // Only one problem follows a first line of 9, so the file ends too early. This is a failure to
    // read, and its message lacks the second sentence that a complete set of the wrong size gets.
    program.writeFile(
        QStringLiteral("bad.ka1"), { QStringLiteral("9"), QStringLiteral("\"あ\",\"亜\",1,1") });
    program.start();
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    QVERIFY(testing::clickRow(testing::control<QListView>(cover, "File1"), 0));
    // Started through the menu entry this time, which has to refuse a bad set just as the button
    // does.
    testing::control<QAction>(cover, "mnugakusyu")->trigger();
    QCOMPARE(program.fake.messages.prompts(),
        QStringList { QStringLiteral("この問題は読み込めません。") });
    QCOMPARE(program.fake.messages.titles(), QStringList { QStringLiteral("エラー") });
    QVERIFY(program.fake.screens.isVisible(ui::screenNames::frmhyosi));
    QVERIFY(!program.fake.screens.isLoaded(ui::screenNames::frmkanjiy1));
}

void TestFrmhyosi::doubleClickSelectsAndStarts()
{
    TestProgram program;
    program.writeSet(QStringLiteral("abc.ka1"), tenProblems());
    program.start();
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    // A double-click: the first press selects the file, the double-click starts.
    QVERIFY(testing::doubleClickRow(testing::control<QListView>(cover, "File1"), 0));
    QVERIFY(program.fake.screens.isLoaded(ui::screenNames::frmkanjiy1));
    QVERIFY(!program.fake.screens.isLoaded(ui::screenNames::frmhyosi));
    // The double-click alone has to be enough: no cmdok click follows, yet the set under the mouse
    // is the one that is loaded.
    QCOMPARE(program.state.study_content, QStringLiteral("よむ,abc"));
}

void TestFrmhyosi::enterBeforeChoosingDoesNothing()
{
    TestProgram program;
    // A set is listed but not selected. Enter would otherwise have something to start, so the test
    // shows that the missing selection is what stops it.
    program.writeSet(QStringLiteral("abc.ka1"), tenProblems());
    program.start();
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    cover->activateWindow();
    QTest::keyClick(cover, Qt::Key_Return);
    QVERIFY(program.fake.messages.shown.isEmpty());
    QVERIFY(program.fake.screens.isLoaded(ui::screenNames::frmhyosi));
    QVERIFY(!program.fake.screens.isLoaded(ui::screenNames::frmkanjiy1));
}

void TestFrmhyosi::soundMenu()
{
    TestProgram program;
    program.start();
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    testing::control<QAction>(cover, "mnuotonasi")->trigger();
    QCOMPARE(program.state.sound_on, false);
    testing::control<QAction>(cover, "mnuotoari")->trigger();
    QCOMPARE(program.state.sound_on, true);
    // The sound is switched off once more so that the reload has something to change; left on, the
    // last check would prove nothing.
    testing::control<QAction>(cover, "mnuotonasi")->trigger();
    // The next load of the cover screen switches the sound on again.
    program.fake.screens.unload(ui::screenNames::frmhyosi);
    program.fake.screens.show(ui::screenNames::frmhyosi);
    QCOMPARE(program.state.sound_on, true);
}

void TestFrmhyosi::creditKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("shown");
    QTest::newRow("the word") << QStringLiteral("hiyoko") << true;
    // Only the last six letters count, so letters typed by chance before the word do no harm.
    QTest::newRow("seven letters, last six the word") << QStringLiteral("ohiyoko") << true;
    QTest::newRow("shifted letters count") << QStringLiteral("HIYOKO") << true;
    // The last six letters are then iyaoko, so a wrong letter inside the word spoils it.
    QTest::newRow("other letter inside") << QStringLiteral("hiyaoko") << false;
    // A digit is not simply skipped: if it were, the letters left over would spell the word and
    // the credits would appear.
    QTest::newRow("digit inside") << QStringLiteral("hiy1oko") << false;
    QTest::newRow("Enter inside") << QStringLiteral("hiy\noko") << false;
    // After a break the word has to be typed again from its first letter; the hiy from before does
    // not count towards it.
    QTest::newRow("retyped after a break") << QStringLiteral("hiy\nhiyoko") << true;
    QTest::newRow("five letters") << QStringLiteral("hiyok") << false;
}

void TestFrmhyosi::creditKeys()
{
    QFETCH(QString, typed);
    QFETCH(bool, shown);
    TestProgram program;
    program.start();
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    // Each key goes where a real key would: to the control with the focus, or to the window.
    const auto press = [cover](int key) {
        // The focus can be nowhere or in another window, and in both cases the key goes to the
        // cover itself.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(
            focus && focus->window() == cover ? focus : static_cast<QWidget*>(cover), Qt::Key(key));
    };
    for (QChar c : typed) {
        if (c == QLatin1Char('\n'))
            press(Qt::Key_Return);
        else if (c.isDigit())
            press(Qt::Key_0 + c.digitValue());
        else {
            // Shift is sent as a key press of its own, as a real keyboard does, and must not break
            // the word. The letter that follows is sent without the modifier.
            if (c.isUpper())
                press(Qt::Key_Shift);
            // Key codes for letters run on from Key_A in alphabetical order, so h, seven places
            // after a, becomes Key_H.
            press(Qt::Key_A + (c.toLower().unicode() - 'a'));
        }
    }
    // Looks for the title among all messages, as a key typed on the way might have led to another
    // one.
    QCOMPARE(program.fake.messages.titles().contains(QStringLiteral("制作")), shown);
    if (shown)
        QCOMPARE(program.fake.messages.shown.last().prompt,
            QStringLiteral("もじぴよ。　１ねん Ver 1.31\rつくったひと：もじぴよ せいさくチーム"));
}

void TestFrmhyosi::creditKeysThroughTheApplication_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("shown");
    QTest::newRow("the word, focus on a button")
        << QStringLiteral("cmdmondai") << QStringLiteral("hiyoko") << true;
    QTest::newRow("Enter inside, focus on a button")
        << QStringLiteral("cmdmondai") << QStringLiteral("hiy\noko") << false;
    QTest::newRow("Enter inside, focus on the list")
        << QStringLiteral("File1") << QStringLiteral("hiy\noko") << false;
    QTest::newRow("Enter inside, focus on an option button")
        << QStringLiteral("opyomi") << QStringLiteral("hiy\noko") << false;
    QTest::newRow("retyped after Enter")
        << QStringLiteral("opkaki") << QStringLiteral("hi\nhiyoko") << true;
    QTest::newRow("a digit inside")
        << QStringLiteral("cmdmondai") << QStringLiteral("hiy1oko") << false;
}

// Differs from creditKeys() in where the typing begins: each row puts the focus on a chosen
// control first, since buttons and the list react to keys themselves and could swallow some before
// the cover counts them.
void TestFrmhyosi::creditKeysThroughTheApplication()
{
    QFETCH(QString, focus);
    QFETCH(QString, typed);
    QFETCH(bool, shown);
    TestProgram program;
    program.writeSet(QStringLiteral("abc.ka1"), tenProblems());
    program.start();
    auto* cover = program.screen<cover::frmhyosi>(QStringLiteral("frmhyosi"));
    cover->activateWindow();
    // A widget only becomes the application's focus widget once its window is active, so the test
    // waits here before it sets the focus.
    QVERIFY(QTest::qWaitForWindowActive(cover));
    auto* target = cover->findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    // Real key events through the application, to the control with the focus: the default
    // button's Enter shortcut sees them as the window's key preview does.
    for (QChar c : typed) {
        // The focus widget is asked for again at each key, because a key may have moved the focus.
        if (c == QLatin1Char('\n'))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    // Enter on a focused button or list must neither start a set nor open the editor, either of
    // which would have unloaded the cover.
    QVERIFY(program.fake.screens.isLoaded(QStringLiteral("frmhyosi")));
    QCOMPARE(program.fake.messages.titles().contains(QStringLiteral("制作")), shown);
}

void TestFrmhyosi::missingSaveLocationListsProgramFolder()
{
    TestProgram program;
    // The folder is never created, so the stored save location points nowhere.
    const QString gone = program.path(QStringLiteral("gone"));
    program.writeFile(app::kSettingsFileName,
        { QStringLiteral("\"%1\",\"ＭＳ ゴシック\",#FALSE#,#FALSE#").arg(gone) });
    program.writeSet(QStringLiteral("own.ka1"), tenProblems());
    program.start();
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    QCOMPARE(program.fake.messages.shown.size(), 1);
    QVERIFY(program.fake.messages.shown[0].prompt.contains(gone));
    QCOMPARE(testing::rowTexts(testing::control<QListView>(cover, "File1")).size(), 1);
    QCOMPARE(testing::rowTexts(testing::control<QListView>(cover, "File1")).value(0),
        QStringLiteral("own.ka1"));
    // As with the notice in the list, only the display falls back; the stored location is kept for
    // the time when the folder is there again.
    QCOMPARE(program.state.save_path, gone);
}

void TestFrmhyosi::saveLocationDialogButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expectedPath"); // "<chosen>" for the folder opened in the list
    QTest::newRow("決定") << QStringLiteral("cmdhenko") << QStringLiteral("<chosen>");
    // This button ignores the folder opened in the list and goes back to app_path, the stored word
    // for the program's own folder.
    QTest::newRow("元に戻す") << QStringLiteral("cmdmodoru") << QStringLiteral("app_path");
    QTest::newRow("やめる") << QStringLiteral("CMDCANCEL") << QStringLiteral("<unchanged>");
    QTest::newRow("close box") << QStringLiteral("<close>") << QStringLiteral("<unchanged>");
}

void TestFrmhyosi::saveLocationDialogButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, expectedPath);
    TestProgram program;
    // The comma in the folder name is deliberate test data: the settings file separates its fields
    // by commas, so the path has to come back whole from between its quotes.
    const QString sets = program.path(QStringLiteral("sets, and more"));
    QDir().mkpath(sets);
    program.writeSet(QStringLiteral("sets, and more/new.ka1"), tenProblems());
    program.writeSet(QStringLiteral("own.ka1"), tenProblems());
    program.start();
    // Taken after start(), which has written the default file, so that the rows that change
    // nothing can compare the exact bytes.
    const QByteArray before = program.readBytes(app::kSettingsFileName);
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);

    QString shownPath;
    // trigger() below does not return until the dialog is closed. The timer fires inside the
    // dialog's own event loop, so it has to be set before. The work must end by closing the
    // dialog, or the test would hang.
    QTimer::singleShot(0, [&] {
        auto* dialog = program.screen<cover::frmfile>(ui::screenNames::frmfile);
        QVERIFY(dialog);
        shownPath = testing::control<QLineEdit>(dialog, "txthenko")->text();
        testing::control<ui::FolderList>(dialog, "Dir1")->setPath(sets);
        // Opening a folder in the list changes the path line and the working folder at once,
        // before any button is pressed.
        QCOMPARE(testing::control<QLineEdit>(dialog, "txthenko")->text(), sets);
        QCOMPARE(program.folders.working(), sets);
        if (button == QLatin1String("<close>"))
            dialog->close();
        else
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    });
    testing::control<QAction>(cover, "mnumondaihozon")->trigger();

    QCOMPARE(program.fake.messages.titles().value(0), QStringLiteral("保存場所の変更について"));
    QCOMPARE(program.fake.messages.prompts().value(0),
        QStringLiteral("ここで保存場所を変更すると、\r問題を選ぶ画面では、変更した\rフォルダの中の"
                       "問題が、自動的に\r表示されるようになります。"));
    // The setting holds app_path at this point, but the dialog shows the real folder it stands
    // for.
    QCOMPARE(shownPath, program.folders.program());
    QVERIFY(!program.fake.screens.isLoaded(ui::screenNames::frmfile));
    // Turns the markers of the data rows into real paths, which are not known when the rows are
    // made. Unchanged means app_path, since that is what the start had set.
    const QString expected = expectedPath == QLatin1String("<chosen>") ? sets
        : expectedPath == QLatin1String("<unchanged>")                 ? QStringLiteral("app_path")
                                                                       : expectedPath;
    QCOMPARE(program.state.save_path, expected);
    // Cancelling and the close box must not write at all, so the bytes are compared. The other two
    // buttons do write, and there the parsed path is what counts.
    if (expectedPath == QLatin1String("<unchanged>")) {
        QCOMPARE(program.readBytes(app::kSettingsFileName), before);
    } else {
        QString text;
        auto read = app::parseSettings(*textfile::readFile(program.path(app::kSettingsFileName)));
        QVERIFY(read);
        QCOMPARE(read->save_path, expected);
    }
    // The list shows the save location now in force.
    QCOMPARE(testing::rowTexts(testing::control<QListView>(cover, "File1")).value(0),
        expected == sets ? QStringLiteral("new.ka1") : QStringLiteral("own.ka1"));
}

void TestFrmhyosi::saveLocationRefusesDoubleQuote()
{
    TestProgram program;
    program.start();
    const QByteArray before = program.readBytes(app::kSettingsFileName);
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = program.screen<cover::frmfile>(ui::screenNames::frmfile);
        // The settings file puts the path between double quotes, so a quote inside it would end
        // the field too early.
        testing::control<QLineEdit>(dialog, "txthenko")->setText(QStringLiteral("/tmp/a\"b"));
        QTest::mouseClick(testing::control<QPushButton>(dialog, "cmdhenko"), Qt::LeftButton);
        // Noted inside the dialog and checked after it: the refusal must leave the dialog open for
        // a correction. Cancel then ends it so that trigger() can return.
        stillOpen = program.fake.screens.isLoaded(ui::screenNames::frmfile);
        QTest::mouseClick(testing::control<QPushButton>(dialog, "CMDCANCEL"), Qt::LeftButton);
    });
    testing::control<QAction>(cover, "mnumondaihozon")->trigger();
    QVERIFY(stillOpen);
    // The first message is the explanation shown whenever the dialog is opened, the second is the
    // refusal.
    QCOMPARE(program.fake.messages.shown.size(), 2);
    QVERIFY(program.fake.messages.shown[1].prompt.contains(QLatin1Char('"')));
    QCOMPARE(program.state.save_path, QStringLiteral("app_path"));
    QCOMPARE(program.readBytes(app::kSettingsFileName), before);
}

void TestFrmhyosi::driveWithoutDiskAsks()
{
    TestProgram program;
    // The root is entry 0 of the drive box and the USB volume entry 1. Only the second is marked
    // as not ready.
    program.fake.volumes.volumes = { ui::Volume { QStringLiteral("/"), QStringLiteral("/") },
        ui::Volume { QStringLiteral("/media/usb"), QStringLiteral("USB") } };
    program.fake.volumes.notReady = { QStringLiteral("/media/usb") };
    program.start();
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    // Both answers are queued ahead because setCurrentIndex(1) runs through the whole exchange:
    // the first question, the new attempt after Yes, the second question and the return after No.
    program.fake.messages.answerNext(ui::Answer::Yes); // try again: still no disk
    program.fake.messages.answerNext(ui::Answer::No); // give up
    int driveAfter = -1;
    QString pathAfter;
    QTimer::singleShot(0, [&] {
        auto* dialog = program.screen<cover::frmfile>(ui::screenNames::frmfile);
        testing::control<QComboBox>(dialog, "Drive1")->setCurrentIndex(1);
        // Read while the dialog is still open. After giving up, the box must be back on the old
        // drive and the folder list must not have moved.
        driveAfter = testing::control<QComboBox>(dialog, "Drive1")->currentIndex();
        pathAfter = testing::control<ui::FolderList>(dialog, "Dir1")->path();
        QTest::mouseClick(testing::control<QPushButton>(dialog, "CMDCANCEL"), Qt::LeftButton);
    });
    testing::control<QAction>(cover, "mnumondaihozon")->trigger();
    // The explanation shown on opening is in the same list of messages, so only those with the
    // drive's title are collected. Two are expected, one for each failed attempt.
    QStringList floppy;
    for (const auto& shown : program.fake.messages.shown)
        if (shown.title == QStringLiteral("フロッピーがないよ"))
            floppy << shown.prompt;
    QCOMPARE(floppy, QStringList(2, QStringLiteral("フロッピーディスクを入れてね。")));
    QCOMPARE(driveAfter, 0);
    QCOMPARE(pathAfter, program.folders.program());
}

void TestFrmhyosi::fontOption()
{
    TestProgram program;
    program.writeFile(app::kSettingsFileName,
        { QStringLiteral("\"app_path\",\"ＭＳ ゴシック\",#FALSE#,#FALSE#") });
    program.start();
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    program.fake.dialogs.fontResults.enqueue(
        ui::FontChoice { QStringLiteral("ＭＳ ゴシック"), true, false });
    testing::control<QAction>(cover, "mnufont")->trigger();
    // The dialog has to open with the font now in force, so the preset still says not bold
    // although the queued choice is bold.
    QCOMPARE(program.fake.dialogs.fontPresets.size(), 1);
    QCOMPARE(program.fake.dialogs.fontPresets[0].face, QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(program.fake.dialogs.fontPresets[0].bold, false);
    QCOMPARE(program.state.font_bold, true);
    // Everything but the bold flag must stay byte for byte. The pair of flags is replaced as one
    // text because replacing #FALSE# alone would change italic too.
    QByteArray expected = kDefaultSettings;
    expected.replace("#FALSE#,#FALSE#", "#TRUE#,#FALSE#");
    QCOMPARE(program.readBytes(app::kSettingsFileName), expected);
}

void TestFrmhyosi::fontOptionCancelAndRefusal()
{
    TestProgram program;
    program.start();
    const QByteArray before = program.readBytes(app::kSettingsFileName);
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    // No choice has been queued yet, so the dialog gives none, and the cover must leave state and
    // file alone without a message.
    testing::control<QAction>(cover, "mnufont")->trigger(); // cancelled
    // The quote in the name cannot be stored in a quoted field. Italic is set as well, to show
    // that a refused choice is dropped as a whole and not just its name.
    program.fake.dialogs.fontResults.enqueue(
        ui::FontChoice { QStringLiteral("Odd \"Face\""), false, true });
    testing::control<QAction>(cover, "mnufont")->trigger();
    QCOMPARE(program.fake.messages.shown.size(), 1);
    QCOMPARE(program.fake.messages.shown[0].title, QStringLiteral("フォントの変更"));
    QCOMPARE(program.state.font_name, QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(program.state.font_italic, false);
    QCOMPARE(program.readBytes(app::kSettingsFileName), before);
}

void TestFrmhyosi::startUpWritesDefaultSettings()
{
    // No settings file is prepared, so the start has to make one and use the same values itself.
    TestProgram program;
    program.start();
    QCOMPARE(program.readBytes(app::kSettingsFileName), kDefaultSettings);
    QCOMPARE(program.state.save_path, QStringLiteral("app_path"));
    QCOMPARE(program.state.font_name, QStringLiteral("ＭＳ ゴシック"));
    QVERIFY(program.fake.screens.isVisible(ui::screenNames::frmhyosi));
}

void TestFrmhyosi::startUpKeepsDamagedSettingsAndSaysSoOnce()
{
    TestProgram program;
    // The file has a path and a font name that could be read, but yes is not a flag and the fourth
    // field is missing. The file is rejected as a whole, so neither of the readable values is
    // taken over.
    const QByteArray damaged("\"/home/sensei/kyozai\",\"IPAGothic\",yes\r\n");
    program.writeBytes(app::kSettingsFileName, damaged);
    program.start();
    QCOMPARE(program.fake.messages.shown.size(), 1);
    QCOMPARE(program.fake.messages.shown[0].title, QStringLiteral("設定ファイル"));
    QCOMPARE(program.fake.messages.shown[0].prompt,
        QStringLiteral("設定ファイル（yomisettei.dat）が読めませんでした。\r"
                       "yomisettei.dat.bad という名前でのこし、はじめの設定でつづけます。"));
    QCOMPARE(program.fake.messages.shown[0].buttons, ui::Buttons::Ok);
    // The copy has to hold the damaged bytes unchanged, as it is the only place left where the old
    // save location can be looked up.
    QCOMPARE(program.readBytes(QStringLiteral("yomisettei.dat.bad")), damaged);
    QCOMPARE(program.readBytes(app::kSettingsFileName), kDefaultSettings);
    QCOMPARE(program.state.save_path, QStringLiteral("app_path"));
    QVERIFY(program.fake.screens.isVisible(QStringLiteral("frmhyosi")));

    // The next start reads the fresh file and says nothing more.
    program.fake.screens.unload(QStringLiteral("frmhyosi"));
    program.start();
    // The count still includes the message of the first start, so 1 means that the second start
    // added none. The kept copy must not be overwritten either.
    QCOMPARE(program.fake.messages.shown.size(), 1);
    QCOMPARE(program.readBytes(QStringLiteral("yomisettei.dat.bad")), damaged);
}

void TestFrmhyosi::editorButtonHandsOver()
{
    TestProgram program;
    program.start();
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    // Needs no selected set, unlike cmdok: the editor opens from a cover with an empty list, and
    // the cover is unloaded behind it.
    QTest::mouseClick(testing::control<QPushButton>(cover, "cmdmondai"), Qt::LeftButton);
    QVERIFY(program.fake.screens.isLoaded(ui::screenNames::frmmondai));
    QVERIFY(!program.fake.screens.isLoaded(ui::screenNames::frmhyosi));
}

MOJIPIYO_TEST_MAIN(TestFrmhyosi)
#include "tst_frmhyosi.moc"
