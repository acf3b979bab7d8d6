/*
 * Tests the problem editor from the placing of its controls to the bytes it saves: storing ten
 * problems, stepping back and on, deleting, loading, starting over, refusing bad input and
 * leaving. The problems live in four parallel arrays in the program's state, with last_index as
 * the index of the last problem, and the fields show one slot at a time. Enter moves the fields
 * into the slot for the first nine problems; the tenth is stored by saving. The fakes record
 * messages and file requests and hand out prepared replies, so a path or a Yes must be queued
 * before the click that needs it. Slots count from 0, captions and positions from 1.
 */
#include "testmain.h"

#include "fakeplatform.h"
#include "menuclick.h"
#include "problemtext.h"
#include "screens/problems/frmmondai.h"
#include "screens/problems/limitedlineedit.h"
#include "screens/problems/sentencebox.h"
#include "services/layout.h"
#include "widgettesting.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using problems::frmmondai;
using testing::TestProgram;

namespace
{

using problems::Problem;

// The columns are the sentence in kana, the kanji, the position counted from 1 and the number of
// kana the kanji replaces. The readings of 日 and 木 have one kana, and つき in the last sentence ends
// exactly at its end (5 + 2 - 1 = 6), so the set touches the upper limit as well.
const QList<Problem> kTen = {
    { u"かわであそぶ"_qs, u"川"_qs, 1, 2 },
    { u"やまにのぼる"_qs, u"山"_qs, 1, 2 },
    { u"あめがふる"_qs, u"雨"_qs, 1, 2 },
    { u"はなをみる"_qs, u"花"_qs, 1, 2 },
    { u"ひがのぼる"_qs, u"日"_qs, 1, 1 },
    { u"みずをのむ"_qs, u"水"_qs, 1, 2 },
    { u"いぬとあそぶ"_qs, u"犬"_qs, 1, 2 },
    { u"そらがあおい"_qs, u"空"_qs, 1, 2 },
    { u"きをうえる"_qs, u"木"_qs, 1, 1 },
    { u"おおきなつき"_qs, u"月"_qs, 5, 2 },
};

// The file of the ten problems above, as code page 932 bytes with CR LF line ends.
const QByteArray kTenFile = QByteArray::fromHex("390d0a2282a982ed82c582a082bb82d4222c2290ec222c312c"
                                                "320d0a2282e282dc82c982cc82da82e9222c228e52222c"
                                                "312c320d0a2282a082df82aa82d382e9222c22894a222c312c"
                                                "320d0a2282cd82c882f082dd82e9222c2289d4222c312c"
                                                "320d0a2282d082aa82cc82da82e9222c2293fa222c312c310d"
                                                "0a2282dd82b882f082cc82de222c229085222c312c320d"
                                                "0a2282a282ca82c682a082bb82d4222c228ca2222c312c320d"
                                                "0a2282bb82e782aa82a082a882a2222c228bf3222c312c"
                                                "320d0a2282ab82f082a482a682e9222c2296d8222c312c310d"
                                                "0a2282a882a882ab82c882c282ab222c228c8e222c352c"
                                                "320d0a");

// The program with the editor shown, its sets saved in the folder "sets".
struct Editor {
    // The order of these members matters. They are initialised as declared: p first, then f from
    // shown(p), then the control pointers, which call child() and so need f. Moving f below them
    // would make child() read an unset pointer.
    TestProgram p;
    frmmondai* f;

    Editor()
        : f(shown(p))
    {
    }
    // Static because it runs while f is still being initialised, so it may use only the program it
    // is given. The save folder is made and set before the show.
    static frmmondai* shown(TestProgram& p)
    {
        QDir(p.dir.path()).mkdir(QStringLiteral("sets"));
        p.state.save_path = p.path(QStringLiteral("sets"));
        p.fake.screens.show(ui::screenNames::frmmondai);
        return p.screen<frmmondai>(ui::screenNames::frmmondai);
    }

    // The controls, found by their names.
    problems::SentenceBox* Text1 = child<problems::SentenceBox>("Text1");
    problems::LimitedLineEdit* Text2 = child<problems::LimitedLineEdit>("Text2");
    problems::LimitedLineEdit* Text3 = child<problems::LimitedLineEdit>("Text3");
    problems::LimitedLineEdit* Text4 = child<problems::LimitedLineEdit>("Text4");
    QLabel* Label1 = child<QLabel>("Label1");
    QLabel* Label2 = child<QLabel>("Label2");
    QPushButton* cmdyomikomu = child<QPushButton>("cmdyomikomu");
    QPushButton* cmdmodoru = child<QPushButton>("cmdmodoru");
    QPushButton* cmdkesu = child<QPushButton>("cmdkesu");
    QPushButton* cmdhozon = child<QPushButton>("cmdhozon");
    QPushButton* cmdcancel = child<QPushButton>("cmdcancel");
    QMenu* mnufile = child<QMenu>("mnufile");
    QMenu* mnumondai = child<QMenu>("mnumondai");

    template <class T> T* child(const char* name) const { return testing::control<T>(f, name); }

    // Types a problem into the four fields (the numbers as keys) without pressing anything.
    void type(const Problem& problem) const
    {
        // Typing adds to what a field already holds, so the fields have to be empty before this is
        // called.
        testing::typeInto(Text1, problem.sentence);
        testing::typeInto(Text2, problem.answer);
        QTest::keyClicks(Text3, QString::number(problem.position));
        QTest::keyClicks(Text4, QString::number(problem.reading_length));
    }
    // With no field given, Enter goes to the sentence box. Each of the four fields passes Enter on
    // to the next-problem action, so for most tests the choice makes no difference.
    void enter(QWidget* field = nullptr) const
    {
        QTest::keyClick(field ? field : Text1, Qt::Key_Return);
    }
    // Types problems and presses Enter after each.
    void enterAll(const QList<Problem>& problems) const
    {
        // Meant for at most nine problems in an empty editor. A tenth Enter stores nothing and
        // leaves the fields full.
        for (const Problem& problem : problems) {
            type(problem);
            enter(Text4);
        }
    }
    QStringList fields() const
    {
        return { Text1->text(), Text2->text(), Text3->text(), Text4->text() };
    }
    // Slot i of the four arrays.
    Problem slot(int i) const
    {
        // The four arrays are read at the same index. Comparing a whole Problem therefore catches
        // a change that moved one array and left another behind.
        return { p.state.problem_text[i], p.state.answer[i], p.state.position[i],
            p.state.reading_length[i] };
    }
    // Returns copies, so a list taken before an action can be compared with the slots after it.
    QList<Problem> allSlots() const
    {
        QList<Problem> all;
        for (int i = 0; i <= 9; ++i)
            all << slot(i);
        return all;
    }
    // Loads as a user would: the set is written to a file, the file is queued as the open dialog's
    // choice, and the button is clicked. The list is written as it is, so a test can pass problems
    // that could not be typed.
    void load(const QList<Problem>& problems)
    {
        const QString file = p.writeSet(QStringLiteral("loaded.ka1"), problems);
        p.fake.dialogs.openResults.enqueue(file);
        QTest::mouseClick(cmdyomikomu, Qt::LeftButton);
    }
    void click(QPushButton* button) const { QTest::mouseClick(button, Qt::LeftButton); }
};

} // namespace

class TestFrmmondai : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void windowSizedAndCentred();
    void loadStartsEmpty();
    void enterInAnyFieldPressesNext_data();
    void enterInAnyFieldPressesNext();
    void tabOrderStartsWithTheFields();
    void fieldsHoldTheirLengths();
    void tenEntersAndSaveWriteTheSet();
    void saveAfterNinePressesWritesEmptyTenth();
    void tenthPressOnlyChangesCaption();
    void backThenNext_data();
    void backThenNext();
    void backOnFirstDoesNothing();
    void numberFields_data();
    void numberFields();
    void deleteInFullSet_data();
    void deleteInFullSet();
    void deleteLastSlot_data();
    void deleteLastSlot();
    void deleteOnlyProblem();
    void loadValidSet();
    void loadFailureChangesNothing_data();
    void loadFailureChangesNothing();
    void loadFailureKeepsLoadedSet();
    void loadedTextsLongerThanFieldsSurvive();
    void startOver();
    void saveRefusesFewerThanTen();
    void saveRefusesUnwritableText_data();
    void saveRefusesUnwritableText();
    void cancelledSaveKeepsProblems();
    void failedWriteKeepsEarlierFile();
    void help_data();
    void help();
    void menusRunTheButtons();
    void backToCover();
    void endProgram();
};

// The QRect only carries four numbers in twips. In the rows of the text fields the text is empty
// and is not compared, since layout() looks at the texts of labels and buttons only.
void TestFrmmondai::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips"); // left, top, width, height

    QTest::newRow("Label1") << "Label1" << u"第１問"_qs << QRect(240, 120, 1815, 375);
    QTest::newRow("Label2") << "Label2" << QString() << QRect(2160, 0, 2295, 495);
    QTest::newRow("cmdyomikomu") << "cmdyomikomu" << u"よみこむ"_qs << QRect(5520, 0, 1335, 495);
    QTest::newRow("Label3") << "Label3" << u"問題（１０文字まで、漢字にするところはかなにする）"_qs
                            << QRect(120, 840, 6255, 375);
    QTest::newRow("Text1") << "Text1" << QString() << QRect(120, 1200, 6855, 735);
    QTest::newRow("Label4") << "Label4" << u"答え（２文字まで）"_qs << QRect(0, 2280, 2295, 375);
    QTest::newRow("Text2") << "Text2" << QString() << QRect(2280, 2040, 1335, 735);
    QTest::newRow("Label5") << "Label5" << u"位置"_qs << QRect(3840, 2280, 855, 495);
    QTest::newRow("Text3") << "Text3" << QString() << QRect(4560, 2160, 495, 495);
    QTest::newRow("Label6") << "Label6" << u"文字数"_qs << QRect(5520, 2280, 855, 495);
    QTest::newRow("Text4") << "Text4" << QString() << QRect(6360, 2160, 495, 495);
    QTest::newRow("cmdmodoru") << "cmdmodoru" << u"もどる"_qs << QRect(120, 2880, 975, 495);
    QTest::newRow("cmdtugi") << "cmdtugi" << u"次の問題"_qs << QRect(1200, 2880, 1575, 495);
    QTest::newRow("cmdkesu") << "cmdkesu" << u"けす"_qs << QRect(2880, 2880, 1095, 495);
    QTest::newRow("cmdhozon") << "cmdhozon" << u"保存する"_qs << QRect(4200, 2880, 1095, 495);
    QTest::newRow("cmdcancel") << "cmdcancel" << u"表紙へ"_qs << QRect(5520, 2880, 975, 495);
}

void TestFrmmondai::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    Editor e;
    auto* w = e.f->findChild<QWidget*>(name);
    QVERIFY(w);
    // Each of the four numbers is converted on its own, at 15 twips to the pixel. The row for
    // Text1, 120, 1200, 6855, 735, becomes 8, 80, 457, 49.
    const QRect expected(ui::twips(twips.left()), ui::twips(twips.top()), ui::twips(twips.width()),
        ui::twips(twips.height()));
    QCOMPARE(w->geometry(), expected);
    // Nothing is cut off by the window's edge.
    QVERIFY(e.f->inner()->rect().contains(w->geometry()));
    // The row's text is compared according to the kind of control. A text field is neither a label
    // nor a button, so for it the test ends with the geometry.
    if (auto* label = qobject_cast<QLabel*>(w))
        QCOMPARE(label->text(), text);
    else if (auto* button = qobject_cast<QPushButton*>(w))
        QCOMPARE(button->text(), text);
}

void TestFrmmondai::windowSizedAndCentred()
{
    TestProgram p;
    // The display does not begin at (0, 0), so a centring that used only its size and forgot its
    // origin would fail.
    p.fake.display.geometry = QRect(100, 40, 1000, 700);
    p.fake.screens.show(ui::screenNames::frmmondai);
    auto* f = p.screen<frmmondai>(ui::screenNames::frmmondai);
    QCOMPARE(f->windowTitle(), u"もんだいを作ります。"_qs);
    QCOMPARE(f->inner()->size(), QSize(479, 233));
    // The kept window, while the editor is its page.
    QWidget* window = f->window();
    QCOMPARE(window->windowTitle(), u"もんだいを作ります。"_qs);
    QCOMPARE(window->width(), 479);
    // The menu bar above the controls' area: "えらぶ", "問題", "位置と文字数について", "せつめい".
    const int menuHeight = testing::menuHeight(
        QStringList { u"えらぶ"_qs, u"問題"_qs, u"位置と文字数について"_qs, u"せつめい"_qs });
    QCOMPARE(window->height(), 233 + menuHeight);
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // Across, the place is 100 + (1000 - 479) / 2 = 100 + 260 = 360, the half pixel being dropped
    // by integer division. Down, the menu bar counts as part of the height: if it were 21 high,
    // the top would be 40 + (700 - 254) / 2 = 263.
    QCOMPARE(window->pos(), QPoint(100 + (1000 - 479) / 2, 40 + (700 - (233 + menuHeight)) / 2));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
}

// Leftovers are put into the state before the show, so Editor, which shows the screen at once,
// cannot be used. Loading the editor sets the numbers and last_index back to 0 but does not touch
// the texts.
void TestFrmmondai::loadStartsEmpty()
{
    TestProgram p;
    p.state.problem_text[3] = u"のこる"_qs;
    p.state.answer[3] = u"残"_qs;
    p.state.position[3] = 4;
    p.state.reading_length[9] = 2;
    p.state.last_index = 9;
    p.fake.screens.show(ui::screenNames::frmmondai);
    auto* f = p.screen<frmmondai>(ui::screenNames::frmmondai);
    auto* Text1 = f->findChild<problems::SentenceBox*>(QStringLiteral("Text1"));
    QVERIFY(Text1);
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label1"))->text(), u"第１問"_qs);
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QString());
    QCOMPARE(p.state.last_index, qint16(0));
    QCOMPARE(p.state.position[3], qint16(0));
    QCOMPARE(p.state.reading_length[9], qint16(0));
    // The cover screen has emptied the texts on its way here; the editor leaves them.
    QCOMPARE(p.state.problem_text[3], u"のこる"_qs);
    // The leftover text is in slot 3, while the fields show slot 0, so nothing of it may appear
    // here.
    QCOMPARE(Text1->text(), QString());
    QCOMPARE(f->focusWidget(), Text1);
}

void TestFrmmondai::enterInAnyFieldPressesNext_data()
{
    // The field is given by name, because the rows are made before any editor exists to point
    // into.
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::newRow("Text1") << "Text1" << int(Qt::Key_Return);
    QTest::newRow("Text1 keypad") << "Text1" << int(Qt::Key_Enter);
    QTest::newRow("Text2") << "Text2" << int(Qt::Key_Return);
    QTest::newRow("Text3") << "Text3" << int(Qt::Key_Return);
    QTest::newRow("Text4") << "Text4" << int(Qt::Key_Enter);
}

// Whichever field has the focus, Enter must store all four fields, empty them, go to the next slot
// and put the focus back in the sentence box.
void TestFrmmondai::enterInAnyFieldPressesNext()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    Editor e;
    e.type(kTen[0]);
    QTest::keyClick(e.f->findChild<QWidget*>(field), Qt::Key(key));
    QCOMPARE(e.slot(0), kTen[0]);
    QCOMPARE(e.fields(), QStringList({ QString(), QString(), QString(), QString() }));
    QCOMPARE(e.Label1->text(), u"第 2 問"_qs);
    // The total counts the problem now being written as well: one stored and one begun make 2,
    // which is last_index + 1.
    QCOMPARE(e.Label2->text(), u"全部で 2 問です。"_qs);
    QCOMPARE(e.f->focusWidget(), e.Text1);
    // The next Enter stores into slot 1.
    e.type(kTen[1]);
    e.enter();
    QCOMPARE(e.slot(1), kTen[1]);
}

void TestFrmmondai::tabOrderStartsWithTheFields()
{
    Editor e;
    QCOMPARE(e.f->focusWidget(), e.Text1);
    for (QWidget* next : std::initializer_list<QWidget*> { e.Text2, e.Text3, e.Text4 }) {
        // A plain text edit takes Tab as a character unless told otherwise. The sentence box has
        // to pass it on to the next field, and the check after the loop makes sure that no tab was
        // left in the text.
        QTest::keyClick(e.f->focusWidget(), Qt::Key_Tab);
        QCOMPARE(e.f->focusWidget(), next);
    }
    QCOMPARE(e.Text1->text(), QString());
}

void TestFrmmondai::fieldsHoldTheirLengths()
{
    Editor e;
    // Twelve kana are typed and the first ten stay; さし is cut off.
    testing::typeInto(e.Text1, u"あいうえおかきくけこさし"_qs);
    QCOMPARE(e.Text1->text(), u"あいうえおかきくけこ"_qs);
    testing::typeInto(e.Text2, u"川山"_qs);
    // The field is already full with two kanji, so a third is dropped and does not replace either
    // of them.
    testing::typeInto(e.Text2, u"雨"_qs);
    QCOMPARE(e.Text2->text(), u"川山"_qs);
    QTest::keyClicks(e.Text3, u"12"_qs);
    QCOMPARE(e.Text3->text(), u"1"_qs);
    QTest::keyClicks(e.Text4, u"34"_qs);
    QCOMPARE(e.Text4->text(), u"3"_qs);

    // A pasted line break never reaches the sentence.
    e.Text1->setFocus();
    // The sentence box is at its limit of ten, so it is emptied first; otherwise the length limit,
    // not the handling of line breaks, would decide what the paste leaves.
    QTest::keyClick(e.Text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e.Text1, Qt::Key_Backspace);
    QApplication::clipboard()->setText(u"かわ\nであ\r\nそぶ"_qs);
    QTest::keyClick(e.Text1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e.Text1->text(), u"かわであそぶ"_qs);
    QCOMPARE(e.Text1->blockCount(), 1);
    // Shift+Enter makes a new line in an ordinary text edit. Here it must act as plain Enter does,
    // and slot 0 holding the sentence afterwards shows that the problem was stored.
    QTest::keyClick(e.Text1, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(e.Text1->blockCount(), 1);
    QCOMPARE(e.slot(0).sentence, u"かわであそぶ"_qs);
}

void TestFrmmondai::tenEntersAndSaveWriteTheSet()
{
    Editor e;
    e.enterAll(kTen.mid(0, 9));
    QCOMPARE(e.Label1->text(), u"第 10 問"_qs);
    e.type(kTen[9]);
    // The tenth Enter stores nothing and only changes the caption from 第 10 問 to 第10問. The spacing
    // and the digits differ from one state to another, and the captions are compared exactly, so
    // each form has to be kept.
    e.enter();
    QCOMPARE(e.Label1->text(), u"第10問"_qs);
    const QString file = e.p.path(QStringLiteral("sets/ten.ka1"));
    e.p.fake.dialogs.saveResults.enqueue(file);
    e.click(e.cmdhozon);

    // The whole file is compared byte by byte, which fixes the encoding, the quotes, the line ends
    // and the order of the numbers as well as the texts.
    QCOMPARE(e.p.readBytes(file), kTenFile);
    QCOMPARE(e.p.fake.dialogs.saveRequests.size(), 1);
    const ui::FileRequest& asked = e.p.fake.dialogs.saveRequests.constFirst();
    QCOMPARE(asked.folder, e.p.path(QStringLiteral("sets")));
    QCOMPARE(asked.filter, u"漢字問題１年|*.ka1"_qs);
    QCOMPARE(asked.defaultExtension, u"ka1"_qs);
    QCOMPARE(asked.fileName, QString());
    QVERIFY(asked.confirmOverwrite);
    QCOMPARE(e.p.fake.messages.shown.size(), 0);

    // Ready for the next set.
    QCOMPARE(e.fields(), QStringList({ QString(), QString(), QString(), QString() }));
    QCOMPARE(e.Label1->text(), u"第 1 問"_qs);
    QCOMPARE(e.Label2->text(), QString());
    // A successful save empties the editor completely: slots, fields and last_index. The problem
    // typed next must land in slot 0 and not after the old set.
    QCOMPARE(e.p.state.last_index, qint16(0));
    QCOMPARE(e.allSlots(), QList<Problem>(10, Problem { QString(), QString(), 0, 0 }));
    e.type(kTen[0]);
    e.enter();
    QCOMPARE(e.slot(0), kTen[0]);
    QCOMPARE(e.Label2->text(), u"全部で 2 問です。"_qs);
}

// Nine presses bring last_index to 9, which is enough for saving, although nothing was typed for
// the tenth problem. It is then written as an empty line rather than refused.
void TestFrmmondai::saveAfterNinePressesWritesEmptyTenth()
{
    Editor e;
    e.enterAll(kTen.mid(0, 9));
    const QString file = e.p.path(QStringLiteral("sets/nine.ka1"));
    e.p.fake.dialogs.saveResults.enqueue(file);
    e.click(e.cmdhozon);
    const QByteArray bytes = e.p.readBytes(file);
    // One line stands before the ten problem lines, which makes eleven line ends.
    QCOMPARE(bytes.count("\r\n"), 11);
    // lastIndexOf finds the line end before the last problem, and + 2 keeps that CR LF. The
    // expected beginning is therefore the first line and nine problems, cut just before the tenth
    // problem's opening quote.
    QVERIFY(bytes.startsWith(kTenFile.left(kTenFile.lastIndexOf("\r\n\"") + 2)));
    QVERIFY(bytes.endsWith("\r\n\"\",\"\",0,0\r\n"));
}

void TestFrmmondai::tenthPressOnlyChangesCaption()
{
    Editor e;
    e.enterAll(kTen.mid(0, 9));
    e.type(kTen[9]);
    e.enter();
    // Pressing once more shows that further presses change nothing either: the editor neither
    // moves past the tenth slot nor empties the fields.
    e.enter();
    QCOMPARE(e.Label1->text(), u"第10問"_qs);
    QCOMPARE(e.fields(), QStringList({ kTen[9].sentence, kTen[9].answer, u"5"_qs, u"2"_qs }));
    // The tenth problem is stored only by saving.
    QCOMPARE(e.slot(9), (Problem { QString(), QString(), 0, 0 }));
    QCOMPARE(e.Label2->text(), u"全部で 10 問です。"_qs);
}

void TestFrmmondai::backThenNext_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::newRow("new set") << false;
    QTest::newRow("loaded set") << true;
}

// Goes to the third problem, back to the first, changes it and comes forward again. The two rows
// differ in what going forward shows: a loaded set fills in the stored numbers, a new set leaves
// the number fields empty.
void TestFrmmondai::backThenNext()
{
    QFETCH(bool, loaded);
    Editor e;
    if (loaded) {
        e.load(kTen);
        e.enter();
        e.enter();
    } else {
        e.enterAll(kTen.mid(0, 2));
    }
    QCOMPARE(e.Label1->text(), u"第 3 問"_qs);
    e.click(e.cmdmodoru);
    QCOMPARE(e.Label1->text(), u"第 2 問"_qs);
    // Going back shows the numbers in both kinds of set; only going forward in a new set leaves
    // them out.
    QCOMPARE(e.fields(), QStringList({ kTen[1].sentence, kTen[1].answer, u"1"_qs, u"2"_qs }));
    e.click(e.cmdmodoru);
    // What is typed for a problem that is left without storing it is given up.
    testing::typeInto(e.Text1, u"ああ"_qs);
    e.enter();
    QCOMPARE(e.Label1->text(), u"第 2 問"_qs);
    // A new set shows the numbers empty; a loaded set brings them back.
    const QStringList numbers
        = loaded ? QStringList({ u"1"_qs, u"2"_qs }) : QStringList({ {}, {} });
    // The slot still holds 1 and 2 in both rows; in a new set it is only the number fields that
    // stay empty.
    QCOMPARE(e.fields(), QStringList({ kTen[1].sentence, kTen[1].answer }) + numbers);
    // Going back shows the first sentence with ああ at its end, because the Enter before this stored
    // it. The second problem was not stored on the way.
    e.click(e.cmdmodoru);
    QCOMPARE(e.Text1->text(), kTen[0].sentence + u"ああ"_qs);
    e.enter();
    e.enter(); // stores slot 1 as the fields show it, when it can be used
    if (loaded) {
        QCOMPARE(e.slot(1), (Problem { kTen[1].sentence, kTen[1].answer, 1, 2 }));
        QCOMPARE(e.Label1->text(), u"第 3 問"_qs);
        QCOMPARE(e.p.fake.messages.prompts(), QStringList());
    } else {
        // Empty numbers make no usable problem: the editor stays on it, says why, and the
        // slot keeps what it held.
        QCOMPARE(e.Label1->text(), u"第 2 問"_qs);
        QCOMPARE(
            e.p.fake.messages.prompts(), QStringList({ u"位置は、数字で書いてください。"_qs }));
        QCOMPARE(e.p.fake.messages.titles(), QStringList({ u"問題を直してください"_qs }));
        // The focus goes to the position field, which the message is about.
        QCOMPARE(e.f->focusWidget(), static_cast<QWidget*>(e.Text3));
        // The refused press must not write the empty number fields over the 1 and 2 that the slot
        // already held.
        QCOMPARE(e.slot(1), (Problem { kTen[1].sentence, kTen[1].answer, 1, 2 }));
    }
}

void TestFrmmondai::backOnFirstDoesNothing()
{
    Editor e;
    e.type(kTen[0]);
    e.click(e.cmdmodoru);
    QCOMPARE(e.fields(), QStringList({ kTen[0].sentence, kTen[0].answer, u"1"_qs, u"2"_qs }));
    QCOMPARE(e.Label1->text(), u"第１問"_qs);
    // Still on the first problem: Enter stores it into slot 0.
    e.enter();
    QCOMPARE(e.slot(0), kTen[0]);
}

// The sentence has six kana and the length is 1, so the positions 1 to 6 can be used; 0 and 7 lie
// just outside at either end. Characters refused while typing leave the field empty and so bring
// the same message as a field never filled.
void TestFrmmondai::numberFields_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("keys"); // typed as keys, else through the input method
    QTest::addColumn<QString>("shown"); // what the position field holds afterwards
    QTest::addColumn<int>("stored"); // -1: the problem is refused
    QTest::addColumn<QString>("message");
    const QString notNumber = u"位置は、数字で書いてください。"_qs;
    const QString outside = u"位置が、問題の文の外です。"_qs;
    QTest::newRow("a is refused as typed") << u"a"_qs << true << QString() << -1 << notNumber;
    QTest::newRow("digit") << u"3"_qs << true << u"3"_qs << 3 << QString();
    QTest::newRow("past the sentence") << u"7"_qs << true << u"7"_qs << -1 << outside;
    QTest::newRow("zero") << u"0"_qs << true << u"0"_qs << -1 << outside;
    QTest::newRow("full-width digit") << u"１"_qs << false << u"１"_qs << 1 << QString();
    QTest::newRow("kana is refused as typed") << u"い"_qs << false << QString() << -1 << notNumber;
    QTest::newRow("empty") << QString() << true << QString() << -1 << notNumber;
}

void TestFrmmondai::numberFields()
{
    QFETCH(QString, typed);
    QFETCH(bool, keys);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    QFETCH(QString, message);
    Editor e;
    testing::typeInto(e.Text1, kTen[0].sentence); // かわであそぶ, six kana
    testing::typeInto(e.Text2, kTen[0].answer);
    // Key presses suit ASCII digits; the full-width digit and the kana go through the input method
    // instead, so both ways into the field are tested.
    if (keys)
        QTest::keyClicks(e.Text3, typed);
    else
        testing::typeInto(e.Text3, typed);
    QTest::keyClicks(e.Text4, u"1"_qs);
    QCOMPARE(e.Text3->text(), shown);
    e.enter();
    if (stored < 0) {
        QCOMPARE(e.p.fake.messages.prompts(), QStringList({ message }));
        QCOMPARE(e.Label1->text(), u"第１問"_qs);
        // A refused problem leaves the slot as it was, here at 0. The test ends at this point,
        // since nothing was stored that could be shown again.
        QCOMPARE(int(e.p.state.position[0]), 0);
        return;
    }
    QCOMPARE(e.p.fake.messages.prompts(), QStringList());
    QCOMPARE(int(e.p.state.position[0]), stored);
    QCOMPARE(int(e.p.state.reading_length[0]), 1);
    e.click(e.cmdmodoru);
    // The field is filled from the stored number, so a full-width １ that was typed comes back as
    // the ordinary digit 1.
    QCOMPARE(e.Text3->text(), QString::number(stored));
}

// Both columns are slot indexes. After a deletion the editor shows the problem before the deleted
// one, 3 giving 2 and 8 giving 7; the first has none before it, so slot 0 is shown with what moved
// into it.
void TestFrmmondai::deleteInFullSet_data()
{
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("shown");
    QTest::newRow("fourth") << 3 << 2;
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("ninth") << 8 << 7;
}

void TestFrmmondai::deleteInFullSet()
{
    QFETCH(int, deleted);
    QFETCH(int, shown);
    Editor e;
    e.load(kTen);
    // The load shows slot 0, and each Enter moves on by one, so this stops on the slot to be
    // deleted.
    for (int i = 0; i < deleted; ++i)
        e.enter();
    e.p.fake.messages.answerNext(ui::Answer::Yes);
    e.click(e.cmdkesu);

    QCOMPARE(e.p.fake.messages.prompts(),
        QStringList({ u"この問題を消していいですか。もどすことはできません。"_qs }));
    QCOMPARE(e.p.fake.messages.titles(), QStringList({ u"問題の削除"_qs }));
    QList<Problem> expected = kTen;
    // The later problems move down by one and the last slot is emptied. Deleting slot 3, 花, puts 日
    // there, and the editor shows slot 2, 雨.
    expected.removeAt(deleted);
    expected << Problem { QString(), QString(), 0, 0 };
    QCOMPARE(e.allSlots(), expected);
    QCOMPARE(e.p.state.last_index, qint16(8));
    QCOMPARE(e.Label1->text(), QStringLiteral("第 %1 問").arg(shown + 1));
    QCOMPARE(e.Label2->text(), u"全部で 9 問です。"_qs);
    const Problem& p = expected[shown];
    QCOMPARE(e.fields(),
        QStringList({ p.sentence, p.answer, QString::number(p.position),
            QString::number(p.reading_length) }));
    // Nine problems cannot be saved.
    e.click(e.cmdhozon);
    // The question about deleting is still in the list of prompts, so the refusal to save is its
    // last entry.
    QCOMPARE(e.p.fake.messages.prompts().constLast(), u"問題は１０問必ず作成してください。"_qs);
    QCOMPARE(e.p.fake.dialogs.saveRequests.size(), 0);
}

void TestFrmmondai::deleteLastSlot_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

// On the last problem a notice with only an OK button comes before the question. The notice by
// itself changes nothing: with No as the answer, the slots, the fields and both labels stay as
// they were.
void TestFrmmondai::deleteLastSlot()
{
    QFETCH(bool, yes);
    Editor e;
    e.load(kTen);
    // Nine steps from slot 0 lead to slot 9, the last one.
    for (int i = 0; i < 9; ++i)
        e.enter();
    const QStringList fieldsBefore = e.fields();
    if (yes)
        e.p.fake.messages.answerNext(ui::Answer::Yes);
    e.click(e.cmdkesu);

    QCOMPARE(e.p.fake.messages.prompts(),
        QStringList({ u"この問題が最後です。"_qs,
            u"この問題を消していいですか。もどすことはできません。"_qs }));
    QCOMPARE(e.p.fake.messages.titles(), QStringList({ u"問題の削除"_qs, u"問題の削除"_qs }));
    QCOMPARE(e.p.fake.messages.shown[0].buttons, ui::Buttons::Ok);
    QCOMPARE(e.p.fake.messages.shown[1].buttons, ui::Buttons::YesNo);
    if (!yes) {
        QCOMPARE(e.allSlots(), kTen);
        QCOMPARE(e.p.state.last_index, qint16(9));
        QCOMPARE(e.fields(), fieldsBefore);
        QCOMPARE(e.Label1->text(), u"第 10 問"_qs);
        QCOMPARE(e.Label2->text(), u"全部で 10 問です。"_qs);
        return;
    }
    QList<Problem> expected = kTen.mid(0, 9);
    expected << Problem { QString(), QString(), 0, 0 };
    QCOMPARE(e.allSlots(), expected);
    QCOMPARE(e.p.state.last_index, qint16(8));
    // No later problem can move up into the place of the deleted one, so the editor goes back to
    // the ninth.
    QCOMPARE(e.Label1->text(), u"第 9 問"_qs);
    QCOMPARE(e.Label2->text(), u"全部で 9 問です。"_qs);
}

// The problem has been typed but not stored, and last_index is 0, so it is both the first and the
// last. Deleting it cannot lower last_index any further; the label says that there is no problem,
// and the index stays at 0.
void TestFrmmondai::deleteOnlyProblem()
{
    Editor e;
    e.type(kTen[0]);
    e.p.fake.messages.answerNext(ui::Answer::Yes);
    e.click(e.cmdkesu);
    QCOMPARE(e.p.fake.messages.prompts().constFirst(), u"この問題が最後です。"_qs);
    QCOMPARE(e.Label2->text(), u"問題がありません。"_qs);
    QCOMPARE(e.Label1->text(), u"第１問"_qs);
    QCOMPARE(e.p.state.last_index, qint16(0));
    // The fields still show it, and the next store puts it back.
    QCOMPARE(e.fields(), QStringList({ kTen[0].sentence, kTen[0].answer, u"1"_qs, u"2"_qs }));
    e.enter();
    QCOMPARE(e.slot(0), kTen[0]);
}

void TestFrmmondai::loadValidSet()
{
    Editor e;
    // Three other problems are stored first, so the load has something to replace; leftovers in
    // the slots or in last_index would show.
    e.enterAll(kTen.mid(5, 3));
    // answer_kanji is not part of the set. The mark put in here must still be there after the
    // load.
    e.p.state.answer_kanji[0] = u"元"_qs;
    e.load(kTen);
    QCOMPARE(e.p.fake.messages.shown.size(), 0);
    QCOMPARE(e.Label1->text(), u"第1問"_qs);
    QCOMPARE(e.Label2->text(), u"全部で 10 問です。"_qs);
    QCOMPARE(e.fields(), QStringList({ kTen[0].sentence, kTen[0].answer, u"1"_qs, u"2"_qs }));
    QCOMPARE(e.allSlots(), kTen);
    QCOMPARE(e.p.state.answer_kanji[0], u"元"_qs);
    QCOMPARE(e.p.state.last_index, qint16(9));

    const ui::FileRequest& asked = e.p.fake.dialogs.openRequests.constFirst();
    // The open dialog starts in the program's folder, unlike the save dialog, which starts in the
    // save folder.
    QCOMPARE(asked.folder, e.p.folders.program());
    QCOMPARE(asked.filter, u"漢字問題１年|*.ka1|漢字問題ファイル|*.kam"_qs);
    QCOMPARE(asked.fileName, QString());

    // A loaded set brings back the numbers of the next problem, and saves again as it came.
    e.enter();
    QCOMPARE(e.fields(), QStringList({ kTen[1].sentence, kTen[1].answer, u"1"_qs, u"2"_qs }));
    // One Enter above and eight here bring the editor from the first problem to the tenth, storing
    // each of the nine again. Saving then has to give the same bytes, so neither loading nor
    // storing may alter a problem.
    for (int i = 0; i < 8; ++i)
        e.enter();
    const QString file = e.p.path(QStringLiteral("sets/again.ka1"));
    e.p.fake.dialogs.saveResults.enqueue(file);
    e.click(e.cmdhozon);
    QCOMPARE(e.p.readBytes(file), kTenFile);
}

void TestFrmmondai::loadFailureChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: the dialog is cancelled
    QTest::newRow("dialog cancelled") << QByteArray();
    // The first line gives the index of the last problem, so 9 promises ten problems, but only one
    // follows.
    QTest::newRow("ends early") << QByteArray("9\r\n\"\x82\xa9\",\"\x90\xec\",1,2\r\n");
    QTest::newRow("text for a number") << QByteArray("9\r\n\"a\",\"b\",x,2\r\n");
    // The 9 on the first line is replaced by 10 and an eleventh problem is added. The file agrees
    // with itself, so only the limit of ten problems can refuse it.
    QTest::newRow("more than ten") << kTenFile.sliced(1).prepend("10") + "\"a\",\"b\",1,1\r\n";
    // In code page 932 the byte 0x82 begins a two-byte character, and the quote after it cannot be
    // its second byte.
    QTest::newRow("not code page 932") << QByteArray("0\r\n\"\x82\",\"b\",1,1\r\n");
}

// A failed load must leave everything alone, including what has been typed but not stored. Three
// stored problems and a fourth in the fields make both kinds of loss visible.
void TestFrmmondai::loadFailureChangesNothing()
{
    QFETCH(QByteArray, content);
    Editor e;
    e.enterAll(kTen.mid(0, 3));
    e.type(kTen[3]);
    const QList<Problem> slotsBefore = e.allSlots();
    const QStringList fieldsBefore = e.fields();
    if (!content.isEmpty())
        e.p.fake.dialogs.openResults.enqueue(e.p.writeBytes(QStringLiteral("bad.ka1"), content));
    e.click(e.cmdyomikomu);

    QCOMPARE(e.p.fake.messages.prompts(), QStringList({ u"この問題は読み込めません。"_qs }));
    QCOMPARE(e.p.fake.messages.titles(), QStringList({ u"エラー"_qs }));
    QCOMPARE(e.allSlots(), slotsBefore);
    // Three presses of Enter leave last_index at 3. A reader that set it from the file's first
    // line before finding the fault would show here.
    QCOMPARE(e.p.state.last_index, qint16(3));
    QCOMPARE(e.fields(), fieldsBefore);
    QCOMPARE(e.Label1->text(), u"第 4 問"_qs);
    QCOMPARE(e.Label2->text(), u"全部で 4 問です。"_qs);
    // Not a loaded set: the next problem shows its numbers empty.
    e.enter();
    QCOMPARE(e.fields(), QStringList({ QString(), QString(), QString(), QString() }));
}

// A set was loaded, and then a second load is given up. The editor must go on treating the
// problems as loaded; otherwise the number fields would come up empty on the way forward, and
// storing would fail.
void TestFrmmondai::loadFailureKeepsLoadedSet()
{
    Editor e;
    e.load(kTen);
    e.enter();
    e.click(e.cmdyomikomu); // the dialog is closed without a choice
    QCOMPARE(e.p.fake.messages.prompts(), QStringList({ u"この問題は読み込めません。"_qs }));
    e.enter();
    e.enter();
    // The set in hand is still the loaded one: its numbers come back and are kept.
    QCOMPARE(e.fields(), QStringList({ kTen[3].sentence, kTen[3].answer, u"1"_qs, u"2"_qs }));
    QCOMPARE(e.allSlots(), kTen);
}

void TestFrmmondai::loadedTextsLongerThanFieldsSurvive()
{
    Editor e;
    // All four values are more than the fields take from the keyboard: eleven kana instead of ten,
    // three kanji instead of two, and numbers of two digits instead of one. Filling the fields
    // from a slot must not apply those limits, or looking at the problem would cut it short.
    const Problem longer { u"あいうえおかきくけこさ"_qs, u"山川谷"_qs, 10, 12 };
    e.load(QList<Problem> { longer } + kTen.mid(1));
    QCOMPARE(e.fields(), QStringList({ longer.sentence, longer.answer, u"10"_qs, u"12"_qs }));
    e.enter();
    QCOMPARE(e.slot(0), longer);
}

void TestFrmmondai::startOver()
{
    Editor e;
    e.load(kTen);
    e.enter();
    testing::clickMenuEntry(
        e.f->menuBar(), e.f->findChild<QAction*>(QStringLiteral("mnuhajimekara")));
    QCOMPARE(e.fields(), QStringList({ QString(), QString(), QString(), QString() }));
    QCOMPARE(e.Label1->text(), u"第 1 問"_qs);
    // Starting over says that there is 1 problem, the one about to be written, whereas after a
    // save the same label is empty.
    QCOMPARE(e.Label2->text(), u"全部で 1 問です。"_qs);
    QCOMPARE(e.allSlots(), QList<Problem>(10, Problem { QString(), QString(), 0, 0 }));
    QCOMPARE(e.p.state.last_index, qint16(0));
    QCOMPARE(e.f->focusWidget(), e.Text1);
    // Still a loaded set: the next problem shows its (now empty) numbers.
    e.enter();
    // The zeros are the emptied slot's numbers, which a loaded set shows. A new set would leave
    // both number fields empty here.
    QCOMPARE(e.fields(), QStringList({ QString(), QString(), u"0"_qs, u"0"_qs }));
}

// Eight stored problems and one in the fields put last_index at 8, one short of a full set. The
// count is checked first, before the fields are stored and before the dialog opens.
void TestFrmmondai::saveRefusesFewerThanTen()
{
    Editor e;
    e.enterAll(kTen.mid(0, 8));
    e.type(kTen[8]);
    e.click(e.cmdhozon);
    QCOMPARE(
        e.p.fake.messages.prompts(), QStringList({ u"問題は１０問必ず作成してください。"_qs }));
    QCOMPARE(e.p.fake.messages.titles(), QStringList({ u"問題数がたりません。"_qs }));
    QCOMPARE(e.p.fake.messages.shown[0].buttons, ui::Buttons::Ok);
    QCOMPARE(e.p.fake.dialogs.saveRequests.size(), 0);
    // The problem in the fields is not even stored.
    QCOMPARE(e.slot(8), (Problem { QString(), QString(), 0, 0 }));
}

void TestFrmmondai::saveRefusesUnwritableText_data()
{
    // The slot counts from 0 and the prompt from 1, so slot 2 is reported as 第 3 問. In the
    // sentence row ゔ is the fourth character, outside the reading あめ, so it raises no question
    // about the on-screen keyboard.
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("inAnswer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("prompt");

    // Kana and kanji that the field rules let in but code page 932 cannot hold.
    QTest::newRow("kana not in code page 932 in a sentence")
        << 2 << false << u"あめがゔふる"_qs
        << u"第 3 問の問題に、保存できない文字「ゔ」があります。"_qs;
    QTest::newRow("kanji not in code page 932 in an answer")
        << 4 << true << u"丂"_qs << u"第 5 問の答えに、保存できない文字「丂」があります。"_qs;
    QTest::newRow("kanji not in code page 932 in the tenth, still in the fields")
        << 9 << true << u"丂"_qs << u"第 10 問の答えに、保存できない文字「丂」があります。"_qs;
}

void TestFrmmondai::saveRefusesUnwritableText()
{
    QFETCH(int, slot);
    QFETCH(bool, inAnswer);
    QFETCH(QString, text);
    QFETCH(QString, prompt);
    Editor e;
    QList<Problem> problems = kTen;
    (inAnswer ? problems[slot].answer : problems[slot].sentence) = text;
    // Enter accepts the unwritable text; it is the save that refuses it. In the row for slot 9
    // that text is still only in the fields when the button is clicked.
    e.enterAll(problems.mid(0, 9));
    e.type(problems[9]);
    const QString file = e.p.path(QStringLiteral("sets/refused.ka1"));
    e.p.fake.dialogs.saveResults.enqueue(file);
    e.click(e.cmdhozon);

    QCOMPARE(e.p.fake.messages.prompts(),
        QStringList(
            { prompt + u"\r"_qs + u"この文字を直してから、もう一度保存してください。"_qs }));
    QCOMPARE(e.p.fake.messages.titles(), QStringList({ u"保存できません"_qs }));
    QCOMPARE(e.p.fake.dialogs.saveRequests.size(), 0);
    QVERIFY(!QFile::exists(file));
    // Nothing is lost by the refusal. The tenth problem has even moved from the fields into its
    // slot, so the save stores the fields before it looks at the texts.
    QCOMPARE(e.allSlots(), problems);
    QCOMPARE(e.p.state.last_index, qint16(9));
}

void TestFrmmondai::cancelledSaveKeepsProblems()
{
    Editor e;
    e.enterAll(kTen.mid(0, 9));
    e.type(kTen[9]);
    // No path is queued, so the save dialog ends without a choice. That is no error: no message
    // may appear.
    e.click(e.cmdhozon);
    QCOMPARE(e.p.fake.dialogs.saveRequests.size(), 1);
    QCOMPARE(e.p.fake.messages.shown.size(), 0);
    // The tenth problem was stored before the dialog opened and stays stored. The fields are not
    // emptied either, as they are after a save that succeeds.
    QCOMPARE(e.allSlots(), kTen);
    QCOMPARE(e.p.state.last_index, qint16(9));
    QCOMPARE(e.fields(), QStringList({ kTen[9].sentence, kTen[9].answer, u"5"_qs, u"2"_qs }));
    // Giving up the dialog must leave no file in the folder, not even an empty or temporary one.
    QCOMPARE(QDir(e.p.path(QStringLiteral("sets"))).entryList(QDir::Files), QStringList());
    // Saving again then works.
    const QString file = e.p.path(QStringLiteral("sets/later.ka1"));
    e.p.fake.dialogs.saveResults.enqueue(file);
    e.click(e.cmdhozon);
    QCOMPARE(e.p.readBytes(file), kTenFile);
}

void TestFrmmondai::failedWriteKeepsEarlierFile()
{
    Editor e;
    // A name that the folder holds, but one character too long for any file written beside
    // it: the new file cannot be created, as in a folder that refuses writing.
    const QString name = QString(251, u'k') + u".ka1"_qs;
    // A short, valid set, different from the one being saved, so that any change to the existing
    // file can be seen.
    const QByteArray earlier("0\r\n\"\x82\xa9\",\"\x90\xec\",1,1\r\n");
    const QString file = e.p.writeBytes(QStringLiteral("sets/") + name, earlier);
    e.enterAll(kTen.mid(0, 9));
    e.type(kTen[9]);
    e.p.fake.dialogs.saveResults.enqueue(file);
    e.click(e.cmdhozon);

    // The earlier file must still be whole, so it may not be emptied or overwritten before the new
    // content has been written successfully.
    QCOMPARE(e.p.readBytes(file), earlier);
    QCOMPARE(e.p.fake.messages.titles(), QStringList({ u"保存できません"_qs }));
    // Only the beginning is compared; what follows the line break is left open.
    QVERIFY(e.p.fake.messages.prompts().constFirst().startsWith(
        u"ファイルに保存できませんでした。\r"_qs));
    QCOMPARE(e.allSlots(), kTen);
    QCOMPARE(e.p.state.last_index, qint16(9));
    QCOMPARE(e.fields(), QStringList({ kTen[9].sentence, kTen[9].answer, u"5"_qs, u"2"_qs }));
}

void TestFrmmondai::help_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("mnusetumei")
        << "mnusetumei"
        << u"漢字の書きの問題を作ります。\r漢字の読みの問題にもなります。\r\r"
           u"問題は、漢字を書かせたい部分を仮名にします。\r答えは、漢字にします。\r\r"_qs;
    QTest::newRow("mnusetumei2")
        << "mnusetumei2"
        << u"位置と文字数を入れると、その部分が\r赤く色が変わります。\r\r"
           u"位置--漢字に変えたい部分が、前から何文字目か。\r\u3000\u3000\u3000先頭なら１です。\r\r"
           u"文字数--読み仮名の文字数です。\r\u3000\u3000\u3000\u3000「かわ」は、２です。"_qs;
}

void TestFrmmondai::help()
{
    QFETCH(QString, entry);
    QFETCH(QString, prompt);
    Editor e;
    auto* action = e.f->findChild<QAction*>(entry);
    QVERIFY(action);
    // The entry stands on the menu bar itself and not inside a menu, so one click on the bar opens
    // the message.
    QVERIFY(e.f->menuBar()->actions().contains(action));
    testing::clickMenuEntry(e.f->menuBar(), action);
    QCOMPARE(e.p.fake.messages.prompts(), QStringList({ prompt }));
    QCOMPARE(e.p.fake.messages.titles(), QStringList({ u"読んでね"_qs }));
    QCOMPARE(e.p.fake.messages.shown[0].buttons, ui::Buttons::Ok);
}

void TestFrmmondai::menusRunTheButtons()
{
    Editor e;
    auto entry = [&e](const char* name) { return e.f->findChild<QAction*>(QLatin1String(name)); };
    QCOMPARE(e.mnufile->title(), u"えらぶ"_qs);
    QCOMPARE(e.mnumondai->title(), u"問題"_qs);
    QStringList captions;
    // Separators are noted as "-", so the grouping of the entries is compared along with their
    // texts and order.
    for (QAction* a : e.mnufile->actions())
        captions << (a->isSeparator() ? u"-"_qs : a->text());
    QCOMPARE(captions,
        QStringList({ u"よみこむ"_qs, u"-"_qs, u"はじめから"_qs, u"-"_qs, u"保存する"_qs, u"-"_qs,
            u"表紙へ"_qs, u"-"_qs, u"おわりにする"_qs }));
    captions.clear();
    for (QAction* a : e.mnumondai->actions())
        captions << (a->isSeparator() ? u"-"_qs : a->text());
    QCOMPARE(captions, QStringList({ u"次の問題"_qs, u"もどる"_qs, u"-"_qs, u"けす"_qs }));

    e.type(kTen[0]);
    // The entries have to do what the buttons of the same names do. The chain stores a problem,
    // goes back to it and deletes it, which takes the total from 2 to 1.
    testing::clickMenuEntry(e.f->menuBar(), entry("mnutugi"));
    QCOMPARE(e.slot(0), kTen[0]);
    QCOMPARE(e.Label1->text(), u"第 2 問"_qs);
    testing::clickMenuEntry(e.f->menuBar(), entry("mnumodoru"));
    QCOMPARE(e.Text1->text(), kTen[0].sentence);
    e.p.fake.messages.answerNext(ui::Answer::Yes);
    testing::clickMenuEntry(e.f->menuBar(), entry("mnukesu"));
    QCOMPARE(e.Label2->text(), u"全部で 1 問です。"_qs);
    testing::clickMenuEntry(e.f->menuBar(), entry("mnuhozon"));
    // With one problem left the save is refused. The question about deleting came earlier, so only
    // the last prompt is looked at.
    QCOMPARE(e.p.fake.messages.prompts().constLast(), u"問題は１０問必ず作成してください。"_qs);
    testing::clickMenuEntry(e.f->menuBar(), entry("mnuyomikomu"));
    QCOMPARE(e.p.fake.dialogs.openRequests.size(), 1);
}

void TestFrmmondai::backToCover()
{
    Editor e;
    e.type(kTen[0]);
    e.enter();
    e.click(e.cmdcancel);
    TestProgram::settle();
    QVERIFY(!e.p.fake.screens.isLoaded(ui::screenNames::frmmondai));
    QVERIFY(e.p.fake.screens.isVisible(ui::screenNames::frmhyosi));
    // Leaving for the cover asks nothing, even though a stored problem has not been saved to a
    // file.
    QCOMPARE(e.p.fake.messages.shown.size(), 0);
    QCOMPARE(e.p.fake.endCount, 0);
    // The cover's load gives up the problems that were not saved.
    QCOMPARE(e.p.state.problem_text[0], QString());
}

void TestFrmmondai::endProgram()
{
    Editor e;
    testing::clickMenuEntry(e.f->menuBar(), e.f->findChild<QAction*>(QStringLiteral("mnuend")));
    // The fake counts the request to end instead of ending the program, so the test can go on and
    // check that no question was asked.
    QCOMPARE(e.p.fake.endCount, 1);
    QCOMPARE(e.p.fake.messages.shown.size(), 0);
}

MOJIPIYO_TEST_MAIN(TestFrmmondai)
#include "tst_frmmondai.moc"
