/*
 * Tests the records screen against real results files in the test program's folder: what a
 * practice run appends, what OK, closing and erasing write back, and when the file must stay byte
 * for byte as it was. A test usually writes a file, loads the screen hidden as the score screen
 * does or shows it modally, acts on its controls, and then reads the file again. The shared
 * Fixture supplies the finished run, and its state decides which file is in use: the one for
 * everyone together or the learner's own. Since the screen is modal, the actions and checks on a
 * shown screen run in a callback while it is on display; the file is checked after it has closed.
 */
#include "fakeplatform.h"
#include "menuclick.h"
#include "resultslines.h"
#include "testmain.h"
#include "widgettesting.h"

#include "logic/records/resultsfile.h"
#include "logic/records/resultstable.h"
#include "logic/textfile/codepage.h"
#include "screens/records/frmkekka.h"
#include "screens/records/frmtokuten.h"
#include "ui/grid.h"
#include "ui/widgets.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

using records::frmkekka;
using records::ResultRecord;
using testing::fileLines;
using testing::TestProgram;

namespace
{

// Results of everyone together go to the shared file; in learner mode the file is k1, the
// learner's name and .dat.
const QString kShared = QStringLiteral("piyokiroku.dat");
const QString kTaro = QStringLiteral("k1たろう.dat");
const QString kHanako = QStringLiteral("k1はなこ.dat");
// Title of the message that the table is full; fullMessages() counts the messages by it.
const QString kFullTitle = QStringLiteral("いっぱいだよ");

// The lines of a results file holding `records`, every field quoted.
QList<ResultRecord> someRecords(int n, const QString& name = QStringLiteral("まえのひと"),
    const QString& lastGrade = QStringLiteral("３年"))
{
    // Each field is derived from the record's number, so that a mixed-up or lost record shows in a
    // comparison. Record 2 is まえのひと2 on 26/01/03 with かく,set2 and 20点. The day wraps after 28
    // (record 28 gets day 01) and the points after 100 (record 11 gets 0点). Just the last record
    // carries `lastGrade`, the year the screen is expected to pick up.
    QList<ResultRecord> list;
    for (int i = 1; i <= n; ++i)
        list << ResultRecord { name + QString::number(i),
            QStringLiteral("26/01/%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
            i == n ? lastGrade : QStringLiteral("２年"), QStringLiteral("かく,set%1").arg(i),
            QStringLiteral("%1点").arg(i % 11 * 10) };
    return list;
}

// The records of a results file as the program's folder holds it.
QList<ResultRecord> stored(TestProgram& p, const QString& name)
{
    // Reads through the program's own reader, so it shows what a later load would see; tests that
    // care about the exact bytes use readBytes() instead.
    return records::ResultsFile::read(p.path(name)).records;
}

// A test program with a finished run waiting in its state, and the two ways the tests bring up the
// records screen: a hidden load as after a run, and a modal showing. Without a call of learner()
// the run belongs to everyone together.
class Fixture
{
public:
    Fixture()
    {
        // Seven right answers and this content are what expectedRun() describes as 70点 and よむ,abc;
        // change them together.
        p.state.correct_count = 7;
        p.state.study_content = QStringLiteral("よむ,abc");
    }

    void learner(const QString& name)
    {
        // Must come before the screen is loaded, as the load already appends the run to the file
        // in use.
        p.state.learner_mode = true;
        p.state.learner_name = name;
    }

    // The score screen's hidden load at the end of a practice run.
    frmkekka* loadFromScore()
    {
        // The flag makes the load append the run to the table and the file.
        p.state.from_score = true;
        p.fake.screens.load(ui::screenNames::frmkekka);
        // Lowered again at once, so that a later load of the screen in the same test does not add
        // the run a second time.
        p.state.from_score = false;
        return kekka();
    }

    // Gives null once the screen is unloaded, which the tests use to check that it has really
    // gone. A pointer from before a closing must not be used after it.
    frmkekka* kekka() { return p.screen<frmkekka>(ui::screenNames::frmkekka); }

    // Shows the records screen modally (by `show`, else directly) and runs `act` while it is
    // on display, after its own posted steps; the screen is closed afterwards if `act` left
    // it open, and is no longer loaded unless `after` allows it.
    void whileShown(const std::function<void(frmkekka*)>& act,
        const std::function<void()>& show = {},
        testing::AfterShown after = testing::AfterShown::Unloaded)
    {
        // `show` may be empty, which a std::function reports as false; the screen is then shown
        // without going through another screen's button.
        testing::whileShown<frmkekka>(
            p, ui::screenNames::frmkekka,
            show ? show : [this] { p.fake.screens.showModal(ui::screenNames::frmkekka); }, act,
            after);
    }

    // Goes over the messages of the whole test, so the number grows with every showing of a full
    // table.
    int fullMessages() const { return int(p.fake.messages.titles().count(kFullTitle)); }

    TestProgram p;
};

QPushButton* button(frmkekka* k, const QString& name)
{
    // Gives null if no button has this name; apart from layout(), the tests use the result without
    // checking it.
    return k->findChild<QPushButton*>(name);
}

QPushButton* op1(frmkekka* k, int i)
{
    // The index is part of the object name: 3 gives "op1(3)", the button of ４年.
    return button(k, QStringLiteral("op1(%1)").arg(i));
}

ui::Grid* grid(frmkekka* k)
{
    return k->findChild<ui::Grid*>(QStringLiteral("Grid1"));
}

QLineEdit* nameBox(frmkekka* k)
{
    return k->findChild<QLineEdit*>(QStringLiteral("txtnamae"));
}

QAction* entry(frmkekka* k, const char* name)
{
    return k->findChild<QAction*>(QLatin1String(name));
}

// The number of records in the table the grid draws.
int recordCount(frmkekka* k)
{
    // -1 means that the grid draws some other model, which keeps that failure apart from an empty
    // table with 0 records.
    const auto* table = qobject_cast<const records::ResultsTable*>(grid(k)->sourceModel());
    return table ? table->count() : -1;
}

// The school year the next record gets: the caption of the selected button.
QString checkedGrade(frmkekka* k)
{
    // The buttons are numbered from 0 and the years from 1, so button 4 stands for ５年.
    for (int i = 0; i < 6; ++i)
        if (op1(k, i)->isChecked())
            return op1(k, i)->text();
    // An empty string, which matches no school year, tells that no button is selected.
    return QString();
}

// Replaces the name box's text as the child types it (through the input method).
void typeName(frmkekka* k, const QString& text)
{
    // Select all and delete first, since the box may already hold the name of the latest record
    // and typing would add to it.
    QLineEdit* box = nameBox(k);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    testing::typeInto(box, text);
    // Also shows that the box took the text uncut, which the test with 4097 characters relies on.
    // A failure here marks the test as failed but returns just from this helper, so the caller
    // goes on.
    QCOMPARE(box->text(), text);
}

// The record the fixture's run must leave: 7 right answers at 10 points each are 70点. The date is
// a constant, so it matches as long as the program under test takes its day to be 26/12/20.
ResultRecord expectedRun(const QString& name, const QString& grade)
{
    return ResultRecord { name, QStringLiteral("26/12/20"), grade, QStringLiteral("よむ,abc"),
        QStringLiteral("70点") };
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, and a slot with a _data
// partner once for each row. Every test builds a Fixture of its own, so no file or message is
// carried over to the next.
class TestKekka : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void runAppendsOneRecord_data();
    void runAppendsOneRecord();
    void showingAgainShowsTheRunOnce();
    void emptyOrMissingFile_data();
    void emptyOrMissingFile();
    void loadTakesTheLatestSchoolYear_data();
    void loadTakesTheLatestSchoolYear();
    void okStoresNameAndYearInTheLatestRecord_data();
    void okStoresNameAndYearInTheLatestRecord();
    void okRefusesNamesTheFileCannotHold_data();
    void okRefusesNamesTheFileCannotHold();
    void closeBoxDropsChanges();
    void fullTableKeepsTheFile();
    void overfullFileKeepsTheFile();
    void eraseEmptiesOnlyTheFileInUse_data();
    void eraseEmptiesOnlyTheFileInUse();
    void eraseAnsweredNoChangesNothing();
    void unreadableFileIsNotWrittenOver();
    void help();
    void scoreScreenRecordsTheRun_data();
    void scoreScreenRecordsTheRun();
};

void TestKekka::layout()
{
    Fixture f;
    // A display of known size makes the centred position predictable: (1280 - 640) / 2 = 320 and
    // (800 - 480) / 2 = 160.
    f.p.fake.display.geometry = QRect(0, 0, 1280, 800);
    f.p.fake.screens.load(ui::screenNames::frmkekka);
    frmkekka* k = f.kekka();
    QVERIFY(k);
    QCOMPARE(k->windowTitle(), QStringLiteral("もじぴよ　１ねん　せいせきだよ"));
    QCOMPARE(k->geometry(), QRect(320, 160, 640, 480));
    // The places below are measured from the lower edge of the menu bar, whose height depends on
    // the style and font, so it is added to every y.
    const int top = k->findChild<QMenuBar*>(QStringLiteral("menu_bar"))->height();
    struct Place {
        const char* name;
        QRect rect;
    };
    // Places and sizes without the menu bar, as x, y, width and height.
    const Place places[] = {
        { "lblnamae", { 50, 20, 200, 20 } },
        { "txtnamae", { 300, 20, 150, 20 } },
        { "Grid1", { 30, 80, 580, 260 } },
        { "cmdkesu", { 250, 350, 100, 40 } },
        { "cmdok", { 400, 350, 100, 40 } },
    };
    for (const Place& place : places) {
        auto* w = k->findChild<QWidget*>(QString::fromLatin1(place.name));
        QVERIFY2(w, place.name);
        // mapTo() gives the place in the window even if the control sits inside some container
        // widget.
        QCOMPARE(w->mapTo(k, QPoint(0, 0)), place.rect.topLeft() + QPoint(0, top));
        QCOMPARE(w->size(), place.rect.size());
    }
    const QStringList years { QStringLiteral("１年"), QStringLiteral("２年"),
        QStringLiteral("３年"), QStringLiteral("４年"), QStringLiteral("５年"),
        QStringLiteral("６年") };
    for (int i = 0; i < 6; ++i) {
        QPushButton* op = button(k, QStringLiteral("op1(%1)").arg(i));
        QVERIFY(op);
        QCOMPARE(op->text(), years[i]);
        // The six buttons stand side by side without a gap: each is 50 wide and starts 50 after
        // the one before, so ４年 (i = 3) is at x = 200.
        QCOMPARE(op->mapTo(k, QPoint(0, 0)), QPoint(50 + 50 * i, 50 + top));
        QCOMPARE(op->size(), QSize(50, 20));
        QCOMPARE(op->isChecked(), i == 0);
        // Every member has the look of member 0: magenta, down while selected.
        QCOMPARE(op->palette().color(QPalette::Button), QColor(0xFF, 0x00, 0xFF));
        QCOMPARE(ui::faceOf(op), QColor(0xFF, 0x00, 0xFF));
        QCOMPARE(op->font(), op1(k, 0)->font());
    }
    QCOMPARE(k->findChild<QLabel*>(QStringLiteral("lblnamae"))->text(),
        QStringLiteral("あなたの名前をかいてね。"));
    QVERIFY(button(k, QStringLiteral("cmdok"))->isDefault());
    // Row 0 holds the headings, rows 1 to 101 are numbered, and the last two rows stay blank.
    QCOMPARE(grid(k)->rows(), 104);
    // Columns are parted by |, and the sign before a heading sets the alignment: ^ centred, >
    // right. The sign is not part of the heading, but the blanks around the text are, as the next
    // checks show.
    QCOMPARE(grid(k)->formatString(),
        QStringLiteral("^回　数　|^　　名　　　　前　　　|^学習した日 |^学  年  |"
                       "^    学 習 し た 内 容 　　   |>得　点   "));
    QCOMPARE(grid(k)->text(0, 1), QStringLiteral("　　名　　　　前　　　"));
    QCOMPARE(grid(k)->text(0, 5), QStringLiteral("得　点   "));
    QCOMPARE(grid(k)->columnAlignment(0), Qt::AlignHCenter);
    QCOMPARE(grid(k)->columnAlignment(5), Qt::AlignRight);
    QCOMPARE(grid(k)->text(1, 0), QStringLiteral("1回目"));
    // One row more than the 100 records a file holds, for a run that no longer fits into the file.
    QCOMPARE(grid(k)->text(101, 0), QStringLiteral("101回目"));
    QCOMPARE(grid(k)->text(102, 0), QString());
}

void TestKekka::runAppendsOneRecord_data()
{
    // `before` is the number of records already in the file when the run is added.
    QTest::addColumn<QString>("learner"); // empty: everyone together
    QTest::addColumn<int>("before");

    QTest::newRow("together, first record") << QString() << 0;
    QTest::newRow("together, after two") << QString() << 2;
    QTest::newRow("learner, new file") << QStringLiteral("たろう") << 0;
    QTest::newRow("learner, after three") << QStringLiteral("たろう") << 3;
}

void TestKekka::runAppendsOneRecord()
{
    QFETCH(QString, learner);
    QFETCH(int, before);
    Fixture f;
    const QString file = learner.isEmpty() ? kShared : kTaro;
    const QList<ResultRecord> old = someRecords(before);
    if (learner.isEmpty())
        f.p.writeFile(kShared, fileLines(old));
    else {
        f.learner(learner);
        // A new learner's file has nothing but a count padded with blanks, which must be read as 0
        // and not as damage.
        f.p.writeFile(kTaro, before == 0 ? QStringList { QStringLiteral(" 0 ") } : fileLines(old));
    }

    frmkekka* k = f.loadFromScore();
    QVERIFY(k);
    // The load after a run must not bring the screen up; the child sees it when asking for it.
    QVERIFY(!k->isVisible());

    // With no earlier record the year falls back to １年; otherwise the run takes over the year of
    // the last record, ３年 from someRecords().
    const QString grade = before == 0 ? QStringLiteral("１年") : QStringLiteral("３年");
    const QList<ResultRecord> expected = old + QList<ResultRecord> { expectedRun(learner, grade) };
    const QByteArray bytes = f.p.readBytes(file);
    // Compared as bytes, so that encoding, quoting and the line break after the last line count
    // too, none of which reading the records back would show.
    QCOMPARE(bytes,
        *textfile::encode(
            fileLines(expected).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    // One line for the count and one for each of a record's five fields: with two records before,
    // 1 + 5 * 3 = 16 lines.
    QCOMPARE(bytes.count("\r\n"), 1 + 5 * (before + 1));
    // Equal numbers mean that no line feed stands without its carriage return.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(stored(f.p, file), expected);
    QCOMPARE(recordCount(k), before + 1);
    // Row 0 is the heading, so record n is drawn in row n; column 4 is what was studied.
    QCOMPARE(grid(k)->text(before + 1, 4), QStringLiteral("よむ,abc"));
    if (!learner.isEmpty())
        QVERIFY(!QFile::exists(f.p.path(kShared)));
    QVERIFY(f.p.fake.messages.shown.isEmpty());
}

void TestKekka::showingAgainShowsTheRunOnce()
{
    Fixture f;
    f.p.writeFile(kShared, fileLines(someRecords(2)));
    f.loadFromScore();
    // "せいせきを見る": the hidden screen is shown; OK closes it.
    f.whileShown(
        [](frmkekka* k) { QTest::mouseClick(button(k, QStringLiteral("cmdok")), Qt::LeftButton); });
    // OK unloads the screen rather than hiding it, so the next showing has to read the file again.
    QVERIFY(!f.kekka());
    // The two old records and the run.
    QCOMPARE(stored(f.p, kShared).size(), 3);
    // Shown again it is loaded anew, without adding anything.
    f.whileShown([](frmkekka* k) {
        QCOMPARE(recordCount(k), 3);
        QCOMPARE(grid(k)->text(3, 4), QStringLiteral("よむ,abc"));
        // The row after the run is empty, so the run was not added again.
        QCOMPARE(grid(k)->text(4, 4), QString());
        QTest::mouseClick(button(k, QStringLiteral("cmdok")), Qt::LeftButton);
    });
    QCOMPARE(stored(f.p, kShared).size(), 3);
    QCOMPARE(f.fullMessages(), 0);
}

void TestKekka::emptyOrMissingFile_data()
{
    QTest::addColumn<bool>("present");
    // This row gives the shared file a count of 0 and no records, as a new learner's file has.
    QTest::newRow("count 0 of a new learner") << true;
    QTest::newRow("no file yet") << false;
}

void TestKekka::emptyOrMissingFile()
{
    QFETCH(bool, present);
    Fixture f;
    // For the other row nothing is written, and the screen has to treat the missing file like an
    // empty one.
    if (present)
        f.p.writeFile(kShared, { QStringLiteral(" 0 ") });
    f.whileShown([](frmkekka* k) {
        QCOMPARE(recordCount(k), 0);
        // The numbers are drawn for every row that can take a record, even where there is none.
        for (int r = 1; r <= 101; ++r) {
            QCOMPARE(grid(k)->text(r, 0), QStringLiteral("%1回目").arg(r));
            QCOMPARE(grid(k)->text(r, 1), QString());
        }
        QCOMPARE(nameBox(k)->text(), QString());
        QVERIFY(op1(k, 0)->isChecked());
        QCOMPARE(checkedGrade(k), QStringLiteral("１年"));
        // With no record there is nothing to put the name into; OK must still close the screen
        // without adding one.
        typeName(k, QStringLiteral("はなこ"));
        QTest::mouseClick(button(k, QStringLiteral("cmdok")), Qt::LeftButton);
    });
    // In both rows a file with the bare count remains: the padded 0 is written plainly, and the
    // missing file is created.
    QCOMPARE(f.p.readBytes(kShared), QByteArray("0\r\n"));
}

void TestKekka::loadTakesTheLatestSchoolYear_data()
{
    // `checked` is the index of the button, so ５年 goes with 4.
    QTest::addColumn<QString>("lastGrade");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QString>("nextGrade");
    QTest::newRow("５年") << QStringLiteral("５年") << 4 << QStringLiteral("５年");
    QTest::newRow("６年") << QStringLiteral("６年") << 5 << QStringLiteral("６年");
    // A year that has no button selects the first one, and the next record gets that button's
    // caption.
    QTest::newRow("none of the six") << QStringLiteral("７年") << 0 << QStringLiteral("１年");
}

void TestKekka::loadTakesTheLatestSchoolYear()
{
    QFETCH(QString, lastGrade);
    QFETCH(int, checked);
    QFETCH(QString, nextGrade);
    Fixture f;
    // The second argument replaces the names, so the latest record here is じろう2.
    f.p.writeFile(kShared, fileLines(someRecords(2, QStringLiteral("じろう"), lastGrade)));
    frmkekka* k = f.loadFromScore();
    for (int i = 0; i < 6; ++i)
        QCOMPARE(op1(k, i)->isChecked(), i == checked);
    // Everyone together: the name box holds the latest name that was in the file, the new
    // record an empty name until OK.
    QCOMPARE(nameBox(k)->text(), QStringLiteral("じろう2"));
    // The new record takes its year from the button selected by the load, not straight from the
    // old record's text: after ７年 it is １年.
    QCOMPARE(stored(f.p, kShared).last(), expectedRun(QString(), nextGrade));
}

void TestKekka::okStoresNameAndYearInTheLatestRecord_data()
{
    // Four ways to the same result; every one must store and then close.
    QTest::addColumn<QString>("how");
    QTest::newRow("OK button") << QStringLiteral("button");
    QTest::newRow("menu おわる") << QStringLiteral("menu");
    QTest::newRow("Ctrl+X") << QStringLiteral("ctrl+x");
    QTest::newRow("Enter") << QStringLiteral("enter");
}

void TestKekka::okStoresNameAndYearInTheLatestRecord()
{
    QFETCH(QString, how);
    Fixture f;
    // Kept as the base of the expectation, since OK may change two fields of one record and
    // nothing else.
    const QList<ResultRecord> old = someRecords(2);
    f.p.writeFile(kShared, fileLines(old));
    f.whileShown([how, old](frmkekka* k) {
        QCOMPARE(nameBox(k)->text(), old.last().name);
        nameBox(k)->setFocus();
        typeName(k, QStringLiteral("はなこ"));
        // Button 3 is ４年, different from the ３年 the load selected, so a year that is not stored
        // would show.
        QTest::mouseClick(op1(k, 3), Qt::LeftButton);
        // Shortcuts and the Enter key of a default button need an active window, which a test
        // window is not sure to be by itself.
        QApplication::setActiveWindow(k);
        // Ctrl+X and Enter are sent to the name box, where a child would be typing. A line edit
        // takes Ctrl+X as "cut" by itself, so this also checks that the menu's shortcut wins over
        // it.
        if (how == QLatin1String("button"))
            QTest::mouseClick(button(k, QStringLiteral("cmdok")), Qt::LeftButton);
        else if (how == QLatin1String("menu"))
            testing::clickMenuEntry(
                k->findChild<QMenuBar*>(QStringLiteral("menu_bar")), entry(k, "mnuend"));
        else if (how == QLatin1String("ctrl+x"))
            QTest::keyClick(nameBox(k), Qt::Key_X, Qt::ControlModifier);
        else
            QTest::keyClick(nameBox(k), Qt::Key_Return);
        // Checked inside the callback, because the helper closes a screen left open and a later
        // check could not tell the difference.
        QVERIFY(!k->isVisible());
    });
    QVERIFY(!f.kekka());
    // The first record, and the date, content and points of the second, must come through
    // unchanged.
    QList<ResultRecord> expected = old;
    expected.last().name = QStringLiteral("はなこ");
    expected.last().grade = QStringLiteral("４年");
    QCOMPARE(stored(f.p, kShared), expected);
}

void TestKekka::okRefusesNamesTheFileCannotHold_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("said"); // a part of the message
    // Fields are stored between double quotes, so a quote inside a name would end the field early.
    QTest::newRow("double quote") << QStringLiteral("\"はなこ\"") << QStringLiteral("「\"」");
    // The message must name the character that cannot be stored, here the first of the name.
    QTest::newRow("not in code page 932") << QStringLiteral("영희") << QStringLiteral("「영」");
    // The results file's reader takes back names of up to 4096 characters.
    QTest::newRow("longer than the file holds")
        << QString(4097, QChar(u'か')) << QStringLiteral("名前が長すぎます。");
}

void TestKekka::okRefusesNamesTheFileCannotHold()
{
    QFETCH(QString, name);
    QFETCH(QString, said);
    Fixture f;
    f.p.writeFile(kShared, fileLines(someRecords(1)));
    // The comparison at the end is with these bytes, so even rewriting the same records in another
    // form would fail.
    const QByteArray before = f.p.readBytes(kShared);
    f.whileShown([&f, name, said](frmkekka* k) {
        typeName(k, name);
        QTest::mouseClick(button(k, QStringLiteral("cmdok")), Qt::LeftButton);
        // The screen stays open, so the child can correct the name.
        QVERIFY(k->isVisible());
        QCOMPARE(f.p.fake.messages.titles(), QStringList { QStringLiteral("名前を変える。") });
        QVERIFY2(f.p.fake.messages.prompts().first().contains(said),
            qPrintable(f.p.fake.messages.prompts().first()));
        // Asks the window for its focus widget instead of calling hasFocus(), which would also
        // need the window to be active.
        QCOMPARE(nameBox(k)->window()->focusWidget(), nameBox(k));
    });
    QCOMPARE(f.p.readBytes(kShared), before);
}

void TestKekka::closeBoxDropsChanges()
{
    Fixture f;
    f.p.writeFile(kShared, fileLines(someRecords(1)));
    f.loadFromScore();
    // Taken after the load, which has already stored the run: closing drops what was typed and
    // selected, not the run itself.
    const QByteArray afterLoad = f.p.readBytes(kShared);
    QCOMPARE(stored(f.p, kShared).size(), 2);
    f.whileShown([](frmkekka* k) {
        typeName(k, QStringLiteral("はなこ"));
        QTest::mouseClick(op1(k, 5), Qt::LeftButton);
        // Closes the window as its close box does, without OK.
        k->close();
    });
    QVERIFY(!f.kekka());
    QCOMPARE(f.p.readBytes(kShared), afterLoad);
}

void TestKekka::fullTableKeepsTheFile()
{
    Fixture f;
    // Exactly as many records as a file holds, so the run is the first that does not fit.
    f.p.writeFile(kShared, fileLines(someRecords(100)));
    const QByteArray before = f.p.readBytes(kShared);
    frmkekka* k = f.loadFromScore();
    // The run is number 101 in the table, to be seen this once, while the file keeps its 100
    // records.
    QCOMPARE(recordCount(k), 101);
    QCOMPARE(f.p.readBytes(kShared), before);
    // Nothing is said during the hidden load; the message waits until the screen is shown.
    QCOMPARE(f.fullMessages(), 0);

    // Each showing tells the child the table is full. Hidden, the table loaded from the score
    // stays loaded for the next showing.
    f.whileShown(
        [&f](frmkekka* k) {
            QCOMPARE(f.fullMessages(), 1);
            QCOMPARE(grid(k)->text(101, 4), QStringLiteral("よむ,abc"));
            QCOMPARE(grid(k)->text(101, 5), QStringLiteral("70点"));
            // Hidden instead of closed, so the same loaded table, with its record 101, is there
            // for the second showing.
            k->hide();
        },
        {}, testing::AfterShown::MayStayLoaded);
    f.whileShown([&f](frmkekka* k) {
        // The count covers both showings, so 2 means one message for each.
        QCOMPARE(f.fullMessages(), 2);
        const auto& last = f.p.fake.messages.shown.last();
        QCOMPARE(last.prompt,
            QStringLiteral("これ以上成績を保存できません。\r今までの成績を消してね。"));
        QCOMPARE(last.buttons, ui::Buttons::Ok);
        // Even with a changed name OK must not write: the latest record is the run, which has no
        // place in the file.
        typeName(k, QStringLiteral("はなこ"));
        QTest::mouseClick(button(k, QStringLiteral("cmdok")), Qt::LeftButton);
    });
    QVERIFY(!f.kekka());
    QCOMPARE(f.p.readBytes(kShared), before);
    QCOMPARE(stored(f.p, kShared).size(), 100);
}

void TestKekka::overfullFileKeepsTheFile()
{
    // A hand-edited count above 100: the first 100 records are shown, the file is kept.
    Fixture f;
    // The names are numbered through to 103, so row 100 tells whether the first hundred were kept
    // and not some others.
    f.p.writeFile(kShared, fileLines(someRecords(103), QStringLiteral("103")));
    const QByteArray before = f.p.readBytes(kShared);
    f.whileShown([&f](frmkekka* k) {
        QCOMPARE(recordCount(k), 100);
        QCOMPARE(grid(k)->text(100, 1), QStringLiteral("まえのひと100"));
        QCOMPARE(grid(k)->text(101, 1), QString());
        // The message comes although no run was added; a file with no room left is enough.
        QCOMPARE(f.fullMessages(), 1);
        QTest::mouseClick(button(k, QStringLiteral("cmdok")), Qt::LeftButton);
    });
    // Writing back the table would have cut the three records that are not shown.
    QCOMPARE(f.p.readBytes(kShared), before);
}

void TestKekka::eraseEmptiesOnlyTheFileInUse_data()
{
    // `byKey` chooses between the button and the shortcut.
    QTest::addColumn<QString>("learner");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("learner, けす") << QStringLiteral("たろう") << false;
    QTest::newRow("learner, Ctrl+K") << QStringLiteral("たろう") << true;
    QTest::newRow("together, けす") << QString() << false;
    QTest::newRow("together, Ctrl+K") << QString() << true;
}

void TestKekka::eraseEmptiesOnlyTheFileInUse()
{
    QFETCH(QString, learner);
    QFETCH(bool, byKey);
    Fixture f;
    // Three filled files stand side by side, so erasing the wrong one, or more than one, would be
    // noticed.
    f.p.writeFile(kShared, fileLines(someRecords(2)));
    f.p.writeFile(kTaro, fileLines(someRecords(3)));
    f.p.writeFile(kHanako, fileLines(someRecords(1)));
    if (!learner.isEmpty())
        f.learner(learner);
    // The learner's own file in learner mode, otherwise the shared one.
    const QString erased = learner.isEmpty() ? kShared : kTaro;
    QMap<QString, QByteArray> before;
    for (const QString& file : { kShared, kTaro, kHanako })
        before[file] = f.p.readBytes(file);

    // Queued before the showing, because the question comes up while the screen is modal and the
    // test cannot step in then.
    f.p.fake.messages.answerNext(ui::Answer::Yes);
    f.whileShown([byKey](frmkekka* k) {
        QApplication::setActiveWindow(k);
        // The shortcut has to work while the cursor is in the name box, so that is where the key
        // goes.
        nameBox(k)->setFocus();
        if (byKey)
            QTest::keyClick(nameBox(k), Qt::Key_K, Qt::ControlModifier);
        else
            QTest::mouseClick(button(k, QStringLiteral("cmdkesu")), Qt::LeftButton);
    });
    QVERIFY(!f.kekka());
    QCOMPARE(
        f.p.fake.messages.prompts(), QStringList { QStringLiteral("成績を消していいですか。") });
    QCOMPARE(f.p.fake.messages.titles(), QStringList { QStringLiteral("ぴよふで") });
    QCOMPARE(f.p.fake.messages.shown.first().buttons, ui::Buttons::YesNo);
    // The erased file is not removed but left with a count of 0 and no records; the other two must
    // have the bytes they had.
    for (const QString& file : { kShared, kTaro, kHanako })
        QCOMPARE(f.p.readBytes(file), file == erased ? QByteArray("0\r\n") : before[file]);
}

void TestKekka::eraseAnsweredNoChangesNothing()
{
    Fixture f;
    f.p.writeFile(kShared, fileLines(someRecords(2)));
    const QByteArray before = f.p.readBytes(kShared);
    // The question is the same as when erasing; just the answer differs.
    f.p.fake.messages.answerNext(ui::Answer::No);
    f.whileShown([](frmkekka* k) {
        testing::clickMenuEntry(
            k->findChild<QMenuBar*>(QStringLiteral("menu_bar")), entry(k, "mnukesu"));
        // After No the screen stays open with its table as it was, not only the file.
        QVERIFY(k->isVisible());
        QCOMPARE(recordCount(k), 2);
        QCOMPARE(grid(k)->text(2, 1), QStringLiteral("まえのひと2"));
    });
    QCOMPARE(f.p.fake.messages.titles(), QStringList { QStringLiteral("ぴよふで") });
    QCOMPARE(f.p.readBytes(kShared), before);
}

void TestKekka::unreadableFileIsNotWrittenOver()
{
    Fixture f;
    // The count promises two records, but a single field follows, and its byte 0x82 begins a
    // two-byte character in code page 932 that the quote after it cannot complete.
    const QByteArray damaged("2\r\n\"\x82\"\r\n");
    f.p.writeBytes(kShared, damaged);
    frmkekka* k = f.loadFromScore();
    // The load from the score would normally append the run; after a failed read it must leave the
    // file alone, so that what is in it can still be rescued.
    QCOMPARE(f.p.readBytes(kShared), damaged);
    QCOMPARE(f.p.fake.messages.titles(), QStringList { QStringLiteral("エラー") });
    // The table starts empty after the error and shows the run alone.
    QCOMPARE(recordCount(k), 1);
    f.whileShown(
        [](frmkekka* k) { QTest::mouseClick(button(k, QStringLiteral("cmdok")), Qt::LeftButton); });
    // OK is no way around it either: storing the table here would replace the whole file by a
    // single record.
    QCOMPARE(f.p.readBytes(kShared), damaged);

    // Erasing, asked for and confirmed, replaces it.
    f.p.fake.messages.answerNext(ui::Answer::Yes);
    // This showing loads the screen anew, as the OK before unloaded it.
    f.whileShown([](frmkekka* k) {
        QTest::mouseClick(button(k, QStringLiteral("cmdkesu")), Qt::LeftButton);
    });
    QCOMPARE(f.p.readBytes(kShared), QByteArray("0\r\n"));
}

void TestKekka::help()
{
    Fixture f;
    f.whileShown([&f](frmkekka* k) {
        testing::clickMenuEntry(
            k->findChild<QMenuBar*>(QStringLiteral("menu_bar")), entry(k, "mnuhelp"));
        // Text and title are compared in full; the \r is the line break inside the message.
        QCOMPARE(f.p.fake.messages.prompts(),
            QStringList { QStringLiteral(
                "成績は１００回まで記録できます\r成績を部分的に消すことはできません。") });
        QCOMPARE(f.p.fake.messages.titles(), QStringList { QStringLiteral("成績について") });
        QVERIFY(k->isVisible());
        // The help entry stands in the menu bar itself and not inside one of its menus.
        QVERIFY(k->findChild<QMenuBar*>(QStringLiteral("menu_bar"))
                    ->actions()
                    .contains(entry(k, "mnuhelp")));
    });
}

void TestKekka::scoreScreenRecordsTheRun_data()
{
    QTest::addColumn<QString>("learner"); // empty: everyone together
    QTest::newRow("everyone together") << QString();
    QTest::newRow("learner") << QStringLiteral("たろう");
}

void TestKekka::scoreScreenRecordsTheRun()
{
    // A reading run on abc.ka1 with seven right answers ends on the score screen.
    QFETCH(QString, learner);
    // In place of the fixture's hidden load, the score screen itself brings about the recording
    // here, from the same state of seven right answers.
    Fixture f;
    const QString file = learner.isEmpty() ? kShared : kTaro;
    f.p.writeFile(file, fileLines(someRecords(2)));
    if (!learner.isEmpty())
        f.learner(learner);
    // Without this the score screen would neither offer its records button nor record the run.
    f.p.state.use_records = true;
    f.p.fake.screens.show(ui::screenNames::frmtokuten);
    auto* score = f.p.screen<records::frmtokuten>(ui::screenNames::frmtokuten);
    QVERIFY(score);
    // Recorded once the score is on display.
    QVERIFY(testing::afterFirstPaint(score));
    // The flag must be down again after the recording, or opening the table from the score screen
    // would add the run once more.
    QCOMPARE(f.p.state.from_score, false);

    // The run takes its year, ３年, from the last of the two records before it.
    const QList<ResultRecord> expected
        = someRecords(2) + QList<ResultRecord> { expectedRun(learner, QStringLiteral("３年")) };
    QCOMPARE(stored(f.p, file), expected);
    // Three records of five lines and the count: 16 lines.
    QCOMPARE(f.p.readBytes(file).count("\r\n"), 1 + 5 * 3);

    // せいせきを見る, OK, and again: the run is in the table once.
    const auto pressRecords = [score] {
        // Handed to whileShown() as its `show`, so the table opens through the score screen's
        // button, as it does for the child.
        QTest::mouseClick(testing::control<QPushButton>(score, "cmdkekka"), Qt::LeftButton);
    };
    f.whileShown(
        [](frmkekka* k) {
            QCOMPARE(recordCount(k), 3);
            QTest::mouseClick(button(k, QStringLiteral("cmdok")), Qt::LeftButton);
        },
        pressRecords);
    f.whileShown(
        [learner](frmkekka* k) {
            QCOMPARE(recordCount(k), 3);
            // For everyone together the run was recorded without a name, and the first OK gave it
            // the one in the name box, まえのひと2. A learner's run has had the learner's name from the
            // start.
            QCOMPARE(grid(k)->text(3, 1), learner.isEmpty() ? someRecords(2).last().name : learner);
            QCOMPARE(grid(k)->text(3, 5), QStringLiteral("70点"));
            // No fourth record, although the table was opened twice after the run.
            QCOMPARE(grid(k)->text(4, 5), QString());
            QTest::mouseClick(button(k, QStringLiteral("cmdok")), Qt::LeftButton);
        },
        pressRecords);
    // Everyone together, OK stores the name left in the name box: the previous record's.
    QList<ResultRecord> afterOk = expected;
    // A learner's records need no such change, as OK stores the same name again.
    if (learner.isEmpty())
        afterOk.last().name = someRecords(2).last().name;
    QCOMPARE(stored(f.p, file), afterOk);
    QVERIFY(f.p.fake.messages.shown.isEmpty());
}

MOJIPIYO_TEST_MAIN(TestKekka)
#include "tst_kekka.moc"
