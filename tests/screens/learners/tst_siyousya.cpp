/*
 * Works the learner dialog as a user would, by mouse, typing and menu, and checks the controls,
 * the program's state and the bytes of its files. A test first writes a learner list and results
 * files through a Fixture, then hands its steps to whileShown(), which opens the dialog modally
 * and runs them while it is open. Inside those steps small accessor functions fetch the controls
 * by name. Checks after whileShown() see what the closed dialog left behind, and two
 * folderContents() snapshots, before and after, prove that a refused or cancelled action touched
 * no file.
 */
#include "fakeplatform.h"
#include "menuclick.h"
#include "testfiles.h"
#include "testmain.h"
#include "widgettesting.h"

#include "logic/textfile/codepage.h"
#include "screens/learners/frmsiyousya.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

using learners::frmsiyousya;
using testing::cp932;
using testing::TestProgram;

namespace
{

// The learner list: a line with the count between blanks, then one name a line.
const QString kList = QStringLiteral("k1siyou.dat");
// Not a learner's file. Tests that add or delete learners put it in the folder to check that its
// bytes stay as they were.
const QString kShared = QStringLiteral("piyokiroku.dat");

// たろう gives k1たろう.dat. The name siyou would give k1siyou.dat, the learner list itself, which is
// why the dialog has to refuse it.
QString resultsOf(const QString& name)
{
    return QStringLiteral("k1") + name + QStringLiteral(".dat");
}

// Every file under the program's folder with its bytes.
QMap<QString, QByteArray> folderContents(const TestProgram& p)
{
    // Keyed by the path relative to the folder, so two snapshots can be compared as a whole.
    // Hidden files and those in subfolders count, but an empty folder leaves no trace here.
    QMap<QString, QByteArray> files;
    QDirIterator it(p.dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(p.dir.path()).relativeFilePath(path), p.readBytes(path));
    }
    return files;
}

// Holds the program and the steps shared by the tests. The files have to be written before
// whileShown(), since the dialog fills its list on opening.
class Fixture
{
public:
    // A learner list holding `names`, each with a results file holding a record.
    void learners(const QStringList& names)
    {
        // Two names give the line " 2 ", with a blank on either side, followed by the names in the
        // order given. That order is also the order of the rows in the dialog.
        QStringList lines { QStringLiteral(" %1 ").arg(names.size()) };
        lines << names;
        p.writeFile(kList, lines);
        // The first line is the number of records, here 1; the quoted lines after it are that
        // record.
        for (const QString& name : names)
            p.writeFile(resultsOf(name),
                { QStringLiteral("1"), QStringLiteral("\"%1\"").arg(name),
                    QStringLiteral("\"26/12/01\""), QStringLiteral("\"１年\""),
                    QStringLiteral("\"よむ,abc\""), QStringLiteral("\"50点\"") });
    }

    // Null once the dialog has been closed, which is how the tests see that a click really ended
    // it.
    frmsiyousya* dialog() { return p.screen<frmsiyousya>(ui::screenNames::frmsiyousya); }

    // Shows the learner dialog modally and runs `act` while it is on display; the dialog is
    // closed afterwards if `act` left it open.
    void whileShown(const std::function<void(frmsiyousya*)>& act)
    {
        // showModal() comes back only when the dialog closes, so a test cannot simply go on after
        // it. The steps are passed in as a function instead, and whatever follows whileShown()
        // sees the state after closing.
        testing::whileShown<frmsiyousya>(
            p, ui::screenNames::frmsiyousya,
            [this] { p.fake.screens.showModal(ui::screenNames::frmsiyousya); }, act);
    }

    TestProgram p;
};

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

using testing::control;
// These accessors look the control up anew at each call, by the object name the dialog gave it.
// Renaming a control in the dialog means changing the string here as well.
QPushButton* Option1(frmsiyousya* d)
{
    return control<QPushButton>(d, "Option1");
}
QPushButton* Option2(frmsiyousya* d)
{
    return control<QPushButton>(d, "Option2");
}
QPushButton* Option3(frmsiyousya* d)
{
    return control<QPushButton>(d, "Option3");
}
QLineEdit* Text1(frmsiyousya* d)
{
    return control<QLineEdit>(d, "Text1");
}
QPushButton* cmddel(frmsiyousya* d)
{
    return control<QPushButton>(d, "cmddel");
}
QListView* List1(frmsiyousya* d)
{
    return control<QListView>(d, "List1");
}
QPushButton* Command2(frmsiyousya* d)
{
    return control<QPushButton>(d, "Command2");
}
QMenuBar* menu_bar(frmsiyousya* d)
{
    return control<QMenuBar>(d, "menu_bar");
}
QMenu* mnufile(frmsiyousya* d)
{
    return control<QMenu>(d, "mnufile");
}
QAction* mnuallclear(frmsiyousya* d)
{
    return control<QAction>(d, "mnuallclear");
}
QAction* mnugakusyu(frmsiyousya* d)
{
    return control<QAction>(d, "mnugakusyu");
}
QAction* mnuend(frmsiyousya* d)
{
    return control<QAction>(d, "mnuend");
}

// The names the list box shows, and the selected one (empty when none is selected).
int rows(frmsiyousya* d)
{
    return List1(d)->model()->rowCount();
}
QString nameAt(frmsiyousya* d, int row)
{
    return List1(d)->model()->index(row, 0).data().toString();
}
QString selectedName(frmsiyousya* d)
{
    // The selection, not the current row: a row can be current and yet not selected, as after a
    // click with Ctrl.
    const QModelIndexList selected = List1(d)->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}
// The row Qt treats as current, which it keeps apart from the selection; -1 when there is none.
int currentRow(frmsiyousya* d)
{
    return List1(d)->currentIndex().row();
}

// Which of the three options is selected: 0 everyone together, 1 a listed learner, 2 new.
int checkedOption(frmsiyousya* d)
{
    // Gives -1 if none of the three is checked, so a test comparing with 0, 1 or 2 fails then.
    return Option1(d)->isChecked() ? 0
        : Option2(d)->isChecked()  ? 1
        : Option3(d)->isChecked()  ? 2
                                   : -1;
}

// The click goes to the viewport, because that is the widget an item view takes its mouse events
// from, and visualRect() is in its coordinates. The row has to be scrolled into view, or its
// centre lies outside the viewport.
void clickRow(QListView* list, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
        list->visualRect(list->model()->index(row, 0)).center());
}

} // namespace

// The tests are independent of one another: each builds its own Fixture, and with it a new program
// and folder.
class TestSiyousya : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void withoutLearners_data();
    void withoutLearners();
    void opensOnTheFirstLearner();
    void optionsShowAndHide();
    void addingALearner_data();
    void addingALearner();
    void reopeningSelectsTheCurrentLearner();
    void opensOnTheCurrentLearner_data();
    void opensOnTheCurrentLearner();
    void sameNameIsRefused();
    void widthAndCaseMakeDifferentNames();
    void refusedNamesCreateNothing_data();
    void refusedNamesCreateNothing();
    void emptyNameOrSelectionDecidesNothing();
    void closeBoxLeavesEveryoneTogether();
    void deletingTheOnlyLearner();
    void deletingAMiddleLearner();
    void deletingAnsweredNoChangesNothing();
    void deletingAllLearners();
    void handEditedNamesNeverReachAFile();
    void endEndsTheProgram();
};

void TestSiyousya::layout()
{
    Fixture f;
    f.learners({ QStringLiteral("たろう") });
    // Set before the dialog opens, because the expected position below is worked out from this
    // screen size.
    f.p.fake.display.geometry = QRect(0, 0, 1280, 800);
    f.whileShown([](frmsiyousya* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("学習者を決めよう"));
        // The outer size the dialog was made for (6840 x 3690 twips), taller where the menu
        // bar would push the list and "決定" out of it: the list ends 8 pixels above the
        // bottom.
        const int top = menu_bar(d)->height();
        // 15 twips make a pixel, so 6840 x 3690 become 456 x 246. The list ends at (1320 + 1950) /
        // 15 = 218 below the menu bar, and 8 more make 226. A menu bar higher than 20 pixels
        // therefore decides the height: with 24 it is 250.
        const int height = std::max(246, top + (1320 + 1950) / 15 + 8);
        QCOMPARE(d->size(), QSize(456, height));
        // Centred on the screen: x is (1280 - 456) / 2 = 412, and with a height of 246, y is 277.
        QCOMPARE(d->pos(), QPoint((1280 - 456) / 2, (800 - height) / 2));
        // Positions are in twips and leave the menu bar out; the loop below converts them and
        // moves them down by its height.
        struct Place {
            QWidget* w;
            QRect twips;
            const char* tip;
        };
        const Place places[] = {
            { Option1(d), { 240, 120, 2055, 495 }, "いろいろな人が自由にするとき" },
            { Option2(d), { 2400, 120, 2055, 495 }, "自分だけの学習の記録をつけるとき" },
            { Option3(d), { 4560, 120, 2055, 495 }, "学習者が新しくなるとき" },
            { Text1(d), { 240, 720, 3255, 495 }, "" },
            { cmddel(d), { 4560, 720, 2055, 495 }, "学習者を消します。" },
            { List1(d), { 480, 1320, 2535, 1950 }, "" },
            { Command2(d), { 3960, 1560, 2295, 1575 }, "学習を始めます。" },
        };
        for (const Place& place : places) {
            // Option1, at 240, 120 and 2055 x 495 twips, is expected at 16, 8 + top with 137 x 33
            // pixels.
            const QRect px(place.twips.x() / 15, place.twips.y() / 15 + top,
                place.twips.width() / 15, place.twips.height() / 15);
            // mapTo() gives the place within the dialog even for a control that sits inside
            // another widget.
            QCOMPARE(QRect(place.w->mapTo(d, QPoint(0, 0)), place.w->size()), px);
            QCOMPARE(place.w->toolTip(), QString::fromUtf8(place.tip));
        }
        QCOMPARE(Option1(d)->text(), QStringLiteral("みんなで学習する"));
        QCOMPARE(Option2(d)->text(), QStringLiteral("学習者をえらぶ"));
        QCOMPARE(Option3(d)->text(), QStringLiteral("新しい学習者"));
        QCOMPARE(cmddel(d)->text(), QStringLiteral("学習者を消す"));
        QCOMPARE(Command2(d)->text(), QStringLiteral("決定"));
        // Separators have no text worth comparing, so they are noted as "-" to check their places
        // as well.
        QStringList entries;
        for (QAction* a : mnufile(d)->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        // The extra parentheses keep the macro from taking the commas inside the braces as
        // separators of its own arguments.
        QCOMPARE(entries,
            (QStringList { QStringLiteral("学習者をすべて消す"), QStringLiteral("-"),
                QStringLiteral("学習をする"), QStringLiteral("-"), QStringLiteral("おわり") }));
        QCOMPARE(mnufile(d)->title(), QStringLiteral("えらぶ"));
    });
}

void TestSiyousya::withoutLearners_data()
{
    // A list with the count 0 and no list at all must look the same to the user.
    QTest::addColumn<bool>("listFile");
    QTest::newRow("list with count 0") << true;
    QTest::newRow("no list yet") << false;
}

void TestSiyousya::withoutLearners()
{
    QFETCH(bool, listFile);
    Fixture f;
    if (listFile)
        f.p.writeFile(kList, { QStringLiteral(" 0 ") });
    // Left over from an earlier choice. Opening the dialog has to clear both, as is checked
    // further down before anything is clicked.
    f.p.state.learner_mode = true;
    f.p.state.learner_name = QStringLiteral("まえのひと");
    f.whileShown([&f](frmsiyousya* d) {
        QVERIFY(Option1(d)->isChecked());
        // With nobody listed there is nothing to choose from, so only "everyone" and "new" are
        // offered.
        QVERIFY(!Option2(d)->isVisible());
        QVERIFY(Option3(d)->isVisible());
        QVERIFY(!cmddel(d)->isVisible());
        QVERIFY(!mnuallclear(d)->isEnabled());
        QVERIFY(!List1(d)->isVisible());
        QVERIFY(!Text1(d)->isVisible());
        QVERIFY(Command2(d)->isEnabled());
        QCOMPARE(f.p.state.learner_mode, false);
        QCOMPARE(f.p.state.learner_name, QString());
        click(Command2(d));
    });
    QVERIFY(!f.dialog());
    QCOMPARE(f.p.state.learner_mode, false);
    QCOMPARE(f.p.state.learner_name, QString());
    // Deciding for everyone must not create a list where there was none, nor remove an empty one.
    QCOMPARE(QFile::exists(f.p.path(kList)), listFile);
}

void TestSiyousya::opensOnTheFirstLearner()
{
    Fixture f;
    f.learners({ QStringLiteral("たろう"), QStringLiteral("はなこ") });
    f.whileShown([&f](frmsiyousya* d) {
        QVERIFY(Option2(d)->isChecked());
        QVERIFY(List1(d)->isVisible());
        QCOMPARE(rows(d), 2);
        QCOMPARE(selectedName(d), QStringLiteral("たろう"));
        QVERIFY(cmddel(d)->isVisible());
        QVERIFY(cmddel(d)->isEnabled());
        QVERIFY(Command2(d)->isEnabled());
        QCOMPARE(checkedOption(d), 1);
        // The mode follows the option at once, but the name stays empty until 決定 is pressed,
        // although a row is already selected.
        QCOMPARE(f.p.state.learner_mode, true);
        QCOMPARE(f.p.state.learner_name, QString());
        // Picks the second row, so that the name checked at the end cannot be the one preselected
        // on opening.
        clickRow(List1(d), 1);
        click(Command2(d));
    });
    QVERIFY(!f.dialog());
    QCOMPARE(f.p.state.learner_mode, true);
    QCOMPARE(f.p.state.learner_name, QStringLiteral("はなこ"));
}

void TestSiyousya::optionsShowAndHide()
{
    Fixture f;
    f.learners({ QStringLiteral("たろう"), QStringLiteral("はなこ") });
    f.whileShown([&f](frmsiyousya* d) {
        click(Option3(d));
        QCOMPARE(checkedOption(d), 2);
        QVERIFY(Text1(d)->isVisible());
        QCOMPARE(d->focusWidget(), Text1(d));
        QVERIFY(List1(d)->isVisible()); // the names stay in view while a new one is written
        // Nothing has been typed yet, and 決定 waits for a name; a single character is enough to
        // enable it.
        QVERIFY(!Command2(d)->isEnabled());
        QVERIFY(!cmddel(d)->isEnabled());
        testing::typeInto(Text1(d), QStringLiteral("じ"));
        QVERIFY(Command2(d)->isEnabled());

        click(Option1(d));
        QCOMPARE(checkedOption(d), 0);
        // Changing the option changes the mode right away, without 決定.
        QCOMPARE(f.p.state.learner_mode, false);
        QVERIFY(!Text1(d)->isVisible());
        QVERIFY(!List1(d)->isVisible());
        QVERIFY(!cmddel(d)->isEnabled());
        QVERIFY(Command2(d)->isEnabled());

        click(Option2(d));
        QCOMPARE(checkedOption(d), 1);
        QCOMPARE(f.p.state.learner_mode, true);
        QVERIFY(List1(d)->isVisible());
        QVERIFY(!Text1(d)->isVisible());
        // Coming back from "everyone" must leave a row current again, or deleting and deciding
        // would have nobody to act on.
        QCOMPARE(currentRow(d), 0);
        QVERIFY(cmddel(d)->isEnabled());
    });
}

void TestSiyousya::addingALearner_data()
{
    // before is the list already there, byMenu whether the menu entry or the button 決定 confirms
    // the name. Both ways must have the same result.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("to a list, 決定")
        << QStringList { QStringLiteral("じろう"), QStringLiteral("はなこ") } << false;
    QTest::newRow("to a list, 学習をする") << QStringList { QStringLiteral("じろう") } << true;
    QTest::newRow("first learner") << QStringList {} << false;
}

void TestSiyousya::addingALearner()
{
    QFETCH(QStringList, before);
    QFETCH(bool, byMenu);
    Fixture f;
    // For the first learner no list is written, so adding has to create the file itself.
    if (!before.isEmpty())
        f.learners(before);
    f.p.writeFile(kShared, { QStringLiteral("0") });
    f.whileShown([byMenu](frmsiyousya* d) {
        click(Option3(d));
        testing::typeInto(Text1(d), QStringLiteral("たろう"));
        if (byMenu)
            testing::clickMenuEntry(menu_bar(d), mnugakusyu(d));
        else
            click(Command2(d));
    });
    QVERIFY(!f.dialog());
    // A new learner begins with a results file that holds only the count 0.
    QCOMPARE(f.p.readBytes(resultsOf(QStringLiteral("たろう"))), QByteArray(" 0 \r\n"));
    // The new name goes to the end of the list and is not sorted in.
    const QStringList after = before + QStringList { QStringLiteral("たろう") };
    // With じろう and はなこ before, the file must read 3, じろう, はなこ, たろう, each on a line ending in \r\n,
    // in code page 932.
    QCOMPARE(f.p.readBytes(kList),
        cp932(QStringLiteral(" %1 \r\n").arg(after.size()) + after.join(QStringLiteral("\r\n"))
            + QStringLiteral("\r\n")));
    QCOMPARE(f.p.readBytes(kShared), QByteArray("0\r\n"));
    QCOMPARE(f.p.state.learner_mode, true);
    QCOMPARE(f.p.state.learner_name, QStringLiteral("たろう"));
    QVERIFY(f.p.fake.messages.shown.isEmpty());
}

void TestSiyousya::reopeningSelectsTheCurrentLearner()
{
    Fixture f;
    f.learners({ QStringLiteral("じろう"), QStringLiteral("はなこ") });
    f.whileShown([](frmsiyousya* d) {
        click(Option3(d));
        testing::typeInto(Text1(d), QStringLiteral("たろう"));
        click(Command2(d));
    });
    QCOMPARE(f.p.state.learner_name, QStringLiteral("たろう"));
    // The learner just added is the current one: "決定" at once keeps that child.
    f.whileShown([&f](frmsiyousya* d) {
        QCOMPARE(rows(d), 3);
        QCOMPARE(nameAt(d, 2), QStringLiteral("たろう"));
        QCOMPARE(selectedName(d), QStringLiteral("たろう"));
        // Opening has emptied the name in the state, yet the right row is selected. The dialog
        // must therefore look at the old name before clearing it.
        QCOMPARE(f.p.state.learner_name, QString());
        click(Command2(d));
    });
    QCOMPARE(f.p.state.learner_name, QStringLiteral("たろう"));
    QCOMPARE(f.p.state.learner_mode, true);
}

void TestSiyousya::opensOnTheCurrentLearner_data()
{
    // current is the learner in the state before opening, selected the row expected. When no name
    // matches exactly, the first row is taken.
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("mode");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("selected");
    QTest::newRow("the second of three") << 3 << true << QStringLiteral("ひと1") << 1;
    QTest::newRow("the last of many, scrolled into view")
        << 15 << true << QStringLiteral("ひと14") << 14;
    QTest::newRow("everyone together: the first") << 3 << false << QString() << 0;
    QTest::newRow("a learner no longer listed: the first")
        << 3 << true << QStringLiteral("いないひと") << 0;
    // ひと１ ends in a full-width digit. A comparison that ignored width would find ひと1 and select
    // row 1, so the expected 0 shows that the match is exact.
    QTest::newRow("a name differing in width only: the first")
        << 3 << true << QStringLiteral("ひと１") << 0;
}

void TestSiyousya::opensOnTheCurrentLearner()
{
    QFETCH(int, count);
    QFETCH(bool, mode);
    QFETCH(QString, current);
    QFETCH(int, selected);
    Fixture f;
    QStringList names;
    // The numbers start at 0, so ひと14 is in row 14, the last of fifteen.
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("ひと%1").arg(i);
    f.learners(names);
    f.p.state.learner_mode = mode;
    f.p.state.learner_name = current;
    f.whileShown([&](frmsiyousya* d) {
        QCOMPARE(checkedOption(d), 1);
        QCOMPARE(selectedName(d), names.at(selected));
        QCOMPARE(currentRow(d), selected);
        // Being selected is not enough: the whole row has to lie within the visible part of the
        // list.
        const QRect row = List1(d)->visualRect(List1(d)->model()->index(selected, 0));
        QVERIFY(List1(d)->viewport()->rect().contains(row));
        QVERIFY(cmddel(d)->isEnabled());
        click(Command2(d));
    });
    QCOMPARE(f.p.state.learner_name, names.at(selected));
    QCOMPARE(f.p.state.learner_mode, true);
}

void TestSiyousya::sameNameIsRefused()
{
    Fixture f;
    f.learners({ QStringLiteral("たろう"), QStringLiteral("はなこ") });
    // Taken before the dialog opens, so that anything written on the way to the refusal would
    // show.
    const auto before = folderContents(f.p);
    f.whileShown([&f](frmsiyousya* d) {
        click(Option3(d));
        testing::typeInto(Text1(d), QStringLiteral("はなこ"));
        click(Command2(d));
        QVERIFY(d->isVisible());
        QCOMPARE(
            f.p.fake.messages.prompts(), QStringList { QStringLiteral("同じ名前はだめです。") });
        QCOMPARE(f.p.fake.messages.titles(), QStringList { QStringLiteral("名前を変える。") });
        // The refused text is cleared and the cursor stays in the box, so the next name can be
        // typed at once. The empty box disables 決定 again, and one character enables it.
        QCOMPARE(Text1(d)->text(), QString());
        QCOMPARE(d->focusWidget(), Text1(d));
        QVERIFY(!Command2(d)->isEnabled());
        QCOMPARE(f.p.state.learner_name, QString());
        testing::typeInto(Text1(d), QStringLiteral("は"));
        QVERIFY(Command2(d)->isEnabled());
        d->close();
    });
    QCOMPARE(folderContents(f.p), before);
    // The dialog was left by its close box after the refusal, which means everyone together.
    QCOMPARE(f.p.state.learner_mode, false);
}

void TestSiyousya::widthAndCaseMakeDifferentNames()
{
    Fixture f;
    f.learners({ QStringLiteral("TARO") });
    // Both names are added to the same program in turn, so the second is also checked against the
    // first.
    for (const QString& name : { QStringLiteral("ＴＡＲＯ"), QStringLiteral("taro") }) {
        f.whileShown([name](frmsiyousya* d) {
            click(Option3(d));
            testing::typeInto(Text1(d), name);
            click(Command2(d));
        });
        QCOMPARE(f.p.state.learner_name, name);
    }
    // Full-width and lower-case forms are kept as typed, not folded to TARO.
    QCOMPARE(f.p.readBytes(kList), cp932(QStringLiteral(" 3 \r\nTARO\r\nＴＡＲＯ\r\ntaro\r\n")));
    QVERIFY(f.p.fake.messages.shown.isEmpty());
}

void TestSiyousya::refusedNamesCreateNothing_data()
{
    // The names are grouped by what is wrong with them, and said is the part of the message that
    // must name the reason.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("said"); // a part of the message
    QTest::newRow("slash") << QStringLiteral("たろう/はなこ") << QStringLiteral("「/」");
    QTest::newRow("parent folder") << QStringLiteral("../たろう") << QStringLiteral("「/」");
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("「\\」");
    QTest::newRow("colon") << QStringLiteral("c:たろう") << QStringLiteral("「:」");
    QTest::newRow("star") << QStringLiteral("*") << QStringLiteral("「*」");
    QTest::newRow("question mark") << QStringLiteral("たろう?") << QStringLiteral("「?」");
    // The bell character cannot be shown, so the message describes it where the other rows quote
    // the character.
    QTest::newRow("control character") << QStringLiteral("た") + QChar(0x07)
            + QStringLiteral("ろう") << QStringLiteral("見えない文字");
    QTest::newRow("comma") << QStringLiteral("たろう,はなこ") << QStringLiteral("「,」");
    QTest::newRow("double quote") << QStringLiteral("\"たろう\"") << QStringLiteral("「\"」");
    QTest::newRow("leading blank") << QStringLiteral(" たろう") << QStringLiteral("空白");
    QTest::newRow("trailing blank") << QStringLiteral("たろう ") << QStringLiteral("空白");
    QTest::newRow("trailing ideographic space")
        << QStringLiteral("たろう　") << QStringLiteral("空白");
    // 철수 has no form in code page 932, in which the list is written. Only the first such character
    // is quoted.
    QTest::newRow("not in code page 932") << QStringLiteral("철수") << QStringLiteral("「철」");
    // Its results file would be k1siyou.dat, the learner list, which would then be overwritten or
    // deleted along with the learner.
    QTest::newRow("siyou") << QStringLiteral("siyou") << QStringLiteral("「siyou」");
    // Too long for the learner's file names: said so, not as a fault of the network or disk.
    QTest::newRow("75 kana: no room for a damaged history's copy") << QString(
        75, QChar(u'あ')) << QStringLiteral("名前が長すぎます。もっとみじかい名前にしてください。");
    // A kana takes three bytes in UTF-8, so k1, 81 kana and .dat come to 249 bytes. That is still
    // within the 255 common file systems allow, so the refusal has to come before the results
    // file's own name is too long.
    QTest::newRow("81 kana") << QString(
        81, QChar(u'あ')) << QStringLiteral("名前が長すぎます。もっとみじかい名前にしてください。");
    // A megabyte pasted in: the box keeps what it holds (32767 characters).
    QTest::newRow("a megabyte") << QString(1 << 20,
        QChar(u'あ')) << QStringLiteral("名前が長すぎます。もっとみじかい名前にしてください。");
}

void TestSiyousya::refusedNamesCreateNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, said);
    Fixture f;
    f.learners({ QStringLiteral("じろう") });
    const auto before = folderContents(f.p);
    f.whileShown([&f, name, said](frmsiyousya* d) {
        click(Option3(d));
        testing::typeInto(Text1(d), name);
        click(Command2(d));
        QVERIFY(d->isVisible());
        QCOMPARE(f.p.fake.messages.titles(), QStringList { QStringLiteral("名前を変える。") });
        // One message for one refusal, even where a name breaks several rules, as ../たろう might.
        QCOMPARE(f.p.fake.messages.prompts().size(), 1);
        QVERIFY2(f.p.fake.messages.prompts().first().contains(said),
            qPrintable(f.p.fake.messages.prompts().first()));
        QCOMPARE(Text1(d)->window()->focusWidget(), Text1(d));
        QCOMPARE(rows(d), 1);
        QCOMPARE(f.p.state.learner_name, QString());
        d->close();
    });
    QCOMPARE(folderContents(f.p), before);
    // folderContents() sees only files. Here they all lie directly in the folder, so an equal
    // number of entries shows that no subfolder was made either.
    QCOMPARE(QDir(f.p.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
        before.size());
    QCOMPARE(f.p.state.learner_mode, false);
}

void TestSiyousya::emptyNameOrSelectionDecidesNothing()
{
    Fixture f;
    f.learners({ QStringLiteral("たろう") });
    const auto before = folderContents(f.p);
    f.whileShown([&f](frmsiyousya* d) {
        click(Option3(d));
        // The menu entry does not depend on the button, so it has to deal with an empty name
        // itself: nothing happens and the dialog stays open.
        testing::clickMenuEntry(menu_bar(d), mnugakusyu(d)); // runs even while 決定 is disabled
        QVERIFY(d->isVisible());
        click(Option2(d));
        clickRow(List1(d), 0, Qt::ControlModifier); // the child takes the selection away
        QCOMPARE(selectedName(d), QString());
        // 決定 can still be clicked without a selection; it must neither close the dialog nor set a
        // name.
        click(Command2(d));
        QVERIFY(d->isVisible());
        QCOMPARE(f.p.state.learner_name, QString());
    });
    QVERIFY(f.p.fake.messages.shown.isEmpty());
    QCOMPARE(folderContents(f.p), before);
}

void TestSiyousya::closeBoxLeavesEveryoneTogether()
{
    Fixture f;
    f.learners({ QStringLiteral("たろう"), QStringLiteral("はなこ") });
    f.p.state.learner_mode = true;
    f.p.state.learner_name = QStringLiteral("たろう");
    f.whileShown([](frmsiyousya* d) {
        // Selecting a row is no decision. Closing afterwards gives neither はなこ nor the earlier たろう
        // but everyone together.
        clickRow(List1(d), 1);
        d->close();
    });
    QVERIFY(!f.dialog());
    QCOMPARE(f.p.state.learner_mode, false);
    QCOMPARE(f.p.state.learner_name, QString());
}

void TestSiyousya::deletingTheOnlyLearner()
{
    Fixture f;
    f.learners({ QStringLiteral("たろう") });
    f.p.writeFile(kShared, { QStringLiteral("0") });
    // Queued before the dialog opens, because the fake message box answers at the moment it is
    // asked.
    f.p.fake.messages.answerNext(ui::Answer::Yes);
    f.whileShown([&f](frmsiyousya* d) {
        click(cmddel(d));
        QCOMPARE(f.p.fake.messages.prompts(), QStringList { QStringLiteral("消していいですか。") });
        QCOMPARE(f.p.fake.messages.titles(), QStringList { QStringLiteral("学習者の削除") });
        QCOMPARE(f.p.fake.messages.shown.first().buttons, ui::Buttons::YesNo);
        QCOMPARE(rows(d), 0);
        QVERIFY(!List1(d)->isVisible());
        QVERIFY(Option1(d)->isChecked());
        QVERIFY(!Option2(d)->isVisible());
        // Unlike a dialog opened without learners, which hides this button and disables the menu
        // entry, the one just emptied keeps the button in view but disabled, and the menu entry
        // stays enabled.
        QVERIFY(cmddel(d)->isVisible());
        QVERIFY(!cmddel(d)->isEnabled());
        QVERIFY(mnuallclear(d)->isEnabled());
        QCOMPARE(checkedOption(d), 0);
        QCOMPARE(f.p.state.learner_mode, false);
    });
    QVERIFY(!QFile::exists(f.p.path(resultsOf(QStringLiteral("たろう")))));
    // The list is not removed with its last learner but written back with the count 0.
    QCOMPARE(f.p.readBytes(kList), QByteArray(" 0 \r\n"));
    QCOMPARE(f.p.readBytes(kShared), QByteArray("0\r\n"));
}

void TestSiyousya::deletingAMiddleLearner()
{
    Fixture f;
    f.learners({ QStringLiteral("たろう"), QStringLiteral("はなこ"), QStringLiteral("じろう") });
    f.p.fake.messages.answerNext(ui::Answer::Yes);
    f.whileShown([](frmsiyousya* d) {
        clickRow(List1(d), 1);
        click(cmddel(d));
        QCOMPARE(rows(d), 2);
        // じろう moves up from row 2 to row 1, the place of the deleted はなこ, and is selected there,
        // so 決定 right afterwards takes that learner.
        QCOMPARE(selectedName(d), QStringLiteral("じろう"));
        QVERIFY(cmddel(d)->isEnabled());
        QVERIFY(List1(d)->isVisible());
        click(Command2(d));
    });
    QVERIFY(!QFile::exists(f.p.path(resultsOf(QStringLiteral("はなこ")))));
    QVERIFY(QFile::exists(f.p.path(resultsOf(QStringLiteral("たろう")))));
    QVERIFY(QFile::exists(f.p.path(resultsOf(QStringLiteral("じろう")))));
    QCOMPARE(f.p.readBytes(kList), cp932(QStringLiteral(" 2 \r\nたろう\r\nじろう\r\n")));
    QCOMPARE(f.p.state.learner_name, QStringLiteral("じろう"));
}

void TestSiyousya::deletingAnsweredNoChangesNothing()
{
    Fixture f;
    f.learners({ QStringLiteral("たろう"), QStringLiteral("はなこ") });
    const auto before = folderContents(f.p);
    // Two answers for two questions: the first goes to the delete button, the second to the menu
    // entry that deletes everyone.
    f.p.fake.messages.answerNext(ui::Answer::No);
    f.p.fake.messages.answerNext(ui::Answer::No);
    f.whileShown([&f](frmsiyousya* d) {
        click(cmddel(d));
        testing::clickMenuEntry(menu_bar(d), mnuallclear(d));
        QCOMPARE(f.p.fake.messages.titles(),
            (QStringList { QStringLiteral("学習者の削除"), QStringLiteral("学習者をすべて削除") }));
        QCOMPARE(rows(d), 2);
        QVERIFY(Option2(d)->isChecked());
    });
    QCOMPARE(folderContents(f.p), before);
}

void TestSiyousya::deletingAllLearners()
{
    Fixture f;
    f.learners({ QStringLiteral("たろう"), QStringLiteral("はなこ") });
    f.p.writeFile(kShared, { QStringLiteral("0") });
    // A single answer is enough, since the question is asked once for the whole list and not for
    // each learner.
    f.p.fake.messages.answerNext(ui::Answer::Yes);
    f.whileShown([&f](frmsiyousya* d) {
        testing::clickMenuEntry(menu_bar(d), mnuallclear(d));
        QCOMPARE(f.p.fake.messages.prompts(), QStringList { QStringLiteral("消していいですか。") });
        QCOMPARE(f.p.fake.messages.titles(), QStringList { QStringLiteral("学習者をすべて削除") });
        QCOMPARE(rows(d), 0);
        QVERIFY(!List1(d)->isVisible());
        QVERIFY(Option1(d)->isChecked());
        QVERIFY(!Option2(d)->isVisible());
        QVERIFY(!mnuallclear(d)->isEnabled());
        click(Command2(d));
    });
    // Compares the whole folder: both results files are gone, and only the emptied list and the
    // untouched shared file remain.
    QCOMPARE(folderContents(f.p),
        (QMap<QString, QByteArray> {
            { kList, QByteArray(" 0 \r\n") }, { kShared, QByteArray("0\r\n") } }));
    QCOMPARE(f.p.state.learner_mode, false);
}

void TestSiyousya::handEditedNamesNeverReachAFile()
{
    // "k1" + "/../victim" + ".dat" would be victim.dat beside the folder k1; "*" a pattern.
    Fixture f;
    // The folder must exist, because the path k1/../victim.dat leads to victim.dat only if k1 can
    // be entered.
    QVERIFY(QDir(f.p.dir.path()).mkdir(QStringLiteral("k1")));
    f.p.writeFile(QStringLiteral("victim.dat"), { QStringLiteral("keep") });
    // A file whose name really contains the star. It must survive whether the star is taken
    // literally or as a pattern.
    f.p.writeFile(QStringLiteral("k1*.dat"), { QStringLiteral("keep") });
    f.p.writeFile(resultsOf(QStringLiteral("たろう")), { QStringLiteral(" 0 ") });
    // The count says 3, but only たろう can be a file name, so the dialog is expected to show one
    // row.
    f.p.writeFile(kList,
        { QStringLiteral(" 3 "), QStringLiteral("/../victim"), QStringLiteral("たろう"),
            QStringLiteral("*") });
    f.p.fake.messages.answerNext(ui::Answer::Yes);
    f.whileShown([](frmsiyousya* d) {
        QCOMPARE(rows(d), 1);
        QCOMPARE(nameAt(d, 0), QStringLiteral("たろう"));
        testing::clickMenuEntry(menu_bar(d), mnuallclear(d));
    });
    // Deleting everyone removed たろう's file, so the deletion did run, while the two files behind
    // the unusable names are unchanged.
    QCOMPARE(f.p.readBytes(QStringLiteral("victim.dat")), QByteArray("keep\r\n"));
    QCOMPARE(f.p.readBytes(QStringLiteral("k1*.dat")), QByteArray("keep\r\n"));
    QVERIFY(!QFile::exists(f.p.path(resultsOf(QStringLiteral("たろう")))));
}

void TestSiyousya::endEndsTheProgram()
{
    Fixture f;
    f.learners({ QStringLiteral("たろう") });
    f.whileShown([](frmsiyousya* d) { testing::clickMenuEntry(menu_bar(d), mnuend(d)); });
    // The fake platform counts the request to end the program, so the test itself goes on; the
    // dialog has to close as well.
    QCOMPARE(f.p.fake.endCount, 1);
    QVERIFY(!f.dialog());
}

MOJIPIYO_TEST_MAIN(TestSiyousya)
#include "tst_siyousya.moc"
