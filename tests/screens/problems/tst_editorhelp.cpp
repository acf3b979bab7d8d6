/*
 * Drives the problem editor with simulated typing, selecting, clicking and menu choices, and
 * checks the help it gives: the preview window, the numbers taken from a selection, the refusal of
 * a broken set, and the worksheet and print outputs. A test starts from its own TestProgram, whose
 * fake display, dialogs, messages and plug-ins stand in for the desktop. File paths and the
 * missing plug-in have to be set before the click or menu entry that uses them. What was asked is
 * then read back from the fakes, and what was stored from the program's state, where slots count
 * from 0 while the screen counts from 1.
 */
#include "testmain.h"
#include "widgettesting.h"

#include "fakeplatform.h"
#include "menuclick.h"
#include "pdftext.h"
#include "services/screennames.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTimer>

using testing::TestProgram;

namespace
{

// The editor on display, found by its controls' names only.
struct Editor {
    TestProgram p;
    QWidget* f = nullptr;
    // The save path goes in before the show, so the editor already has it while it loads, and
    // find() comes after the show, when there is a screen to find. The pointer f is borrowed from
    // the screens in p and is not deleted here.
    Editor()
    {
        p.state.save_path = app::kAppPath;
        p.fake.screens.show(ui::screenNames::frmmondai);
        f = p.fake.screens.find(ui::screenNames::frmmondai)->widget();
    }
    template <class T = QWidget> T* child(const char* name) const
    {
        return testing::control<T>(f, name);
    }
    // The menu entry `name` chosen with the mouse.
    void chooseEntry(const char* name) const
    {
        testing::clickMenuEntry(f->findChild<QMenuBar*>(), child<QAction>(name));
    }
    // Reads a field whichever kind of control it is. findChild matches type as well as name, so
    // the sentence box Text1 is found as a QPlainTextEdit, while Text3 gives null there and is
    // read as a line edit.
    QString field(const char* name) const
    {
        if (auto* box = f->findChild<QPlainTextEdit*>(QString::fromLatin1(name)))
            return box->toPlainText();
        return child<QLineEdit>(name)->text();
    }
    // The label is searched for inside picmihon rather than in the whole editor, so a control of
    // the same name elsewhere cannot be taken for it. It has to exist there, since its text is
    // read at once.
    QString preview(const char* name) const
    {
        return child<QWidget>("picmihon")->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
};

// Ten equal problems that can all be used: position 1 and length 2 cover かわ, which 川 replaces. A
// test that spoils one entry then knows that no other entry can be the cause of a refusal.
QList<TestProgram::Problem> tenProblems()
{
    QList<TestProgram::Problem> set;
    for (int i = 0; i < 10; ++i)
        set << TestProgram::Problem { u"かわであそぶ"_qs, u"川"_qs, 1, 2 };
    return set;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is no test of its own:
// it fills the table for its namesake, which then runs once for each row.
class TestEditorHelp : public QObject
{
    Q_OBJECT
private slots:
    void previewStandsBelowTheEditor();
    void previewWholeOnTheScreen_data();
    void previewWholeOnTheScreen();
    void selectingTheTargetFillsTheNumbers();
    void refusedNumberIsToldInThePreview();
    void saveRefusesABrokenLoadedProblem();
    void worksheetOfTheProblemsInHand();
    void printPreviewOfTheProblemsInHand_data();
    void printPreviewOfTheProblemsInHand();
};

void TestEditorHelp::previewStandsBelowTheEditor()
{
    Editor e;
    auto* preview = e.child("picmihon");
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    // The preview is found as a child of the editor and yet has to be a window of its own, so both
    // the parent link and the window flag matter.
    QVERIFY(preview->isWindow());
    QCOMPARE(preview->windowTitle(), u"見本（子どもに見える問題）"_qs);
    // QRect::bottom() is the last row inside the rectangle: a frame with top 100 and height 50 has
    // bottom 149. The strict comparison therefore lets the preview start at 150 at the earliest,
    // with no row shared.
    QVERIFY(preview->frameGeometry().top() > e.f->frameGeometry().bottom());
    // The editor's own window keeps its size.
    QCOMPARE(e.child("Text1")->geometry(), QRect(8, 80, 457, 49));
}

void TestEditorHelp::previewWholeOnTheScreen_data()
{
    QTest::addColumn<QSize>("display");
    QTest::addColumn<QMargins>("frame");
    // Sizes are in device-independent pixels, so 3840x2160 at scale 2 is 1920x1080. Four displays
    // with two frames each make eight rows. The frame margins run left, top, right, bottom, which
    // makes 28 the title bar's height.
    const QList<std::pair<QByteArray, QSize>> displays { { "800x600", QSize(800, 600) },
        { "1366x768", QSize(1366, 768) }, { "1920x1080", QSize(1920, 1080) },
        { "3840x2160 at scale 2", QSize(1920, 1080) } };
    for (const auto& [name, size] : displays) {
        QTest::newRow(name + ", no window manager") << size << QMargins();
        QTest::newRow(name + ", a window manager") << size << QMargins(4, 28, 4, 4);
    }
}

// Builds its own TestProgram instead of using Editor, because the display size and the window
// frame have to be in place before the screen is shown and positions its windows.
void TestEditorHelp::previewWholeOnTheScreen()
{
    QFETCH(QSize, display);
    QFETCH(QMargins, frame);
    TestProgram p;
    p.state.save_path = app::kAppPath;
    p.fake.display.geometry = QRect(QPoint(0, 0), display);
    p.fake.display.frame = frame;
    p.fake.screens.show(ui::screenNames::frmmondai);
    QWidget* editor = p.fake.screens.find(ui::screenNames::frmmondai)->widget()->window();
    auto* preview = testing::control<QWidget>(editor, "picmihon");
    QVERIFY(testing::afterFirstPaint(editor));
    QVERIFY(preview->isVisible());
    // Both windows, title bars and edges included, whole on the screen, the preview below
    // the editor and clear of it.
    const QRect screen(QPoint(0, 0), display);
    // geometry() leaves out the title bar and edges, so the margins are added by hand. With
    // margins 4, 28, 4, 4, a window at (100, 100) of 400x200 gets a frame at (96, 72) of 408x232.
    const QRect editorFrame = editor->geometry().marginsAdded(frame);
    const QRect previewFrame = preview->geometry().marginsAdded(frame);
    // The message carries the top and bottom rows, so a failing row tells how far the window
    // reached past the screen.
    QVERIFY2(screen.contains(editorFrame),
        qPrintable(
            QStringLiteral("editor at %1,%2").arg(editorFrame.top()).arg(editorFrame.bottom())));
    QVERIFY2(screen.contains(previewFrame),
        qPrintable(
            QStringLiteral("preview at %1,%2").arg(previewFrame.top()).arg(previewFrame.bottom())));
    QVERIFY(previewFrame.top() > editorFrame.bottom());
    QCOMPARE(previewFrame.left(), editorFrame.left());
}

void TestEditorHelp::selectingTheTargetFillsTheNumbers()
{
    Editor e;
    auto* sentence = e.child<QPlainTextEdit>("Text1");
    testing::typeInto(sentence, u"たかいやまにのぼる"_qs);
    testing::typeInto(e.child("Text2"), u"山"_qs);
    QTest::keyClick(sentence, Qt::Key_Home);
    // From the start of the line, three steps pass た, か and い. The two steps with Shift then
    // select や and ま, the fourth and fifth characters, so the position must become 3 + 1 = 4 and
    // the length 2.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(sentence, Qt::Key_Right);
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(sentence, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(e.field("Text3"), u"4"_qs);
    QCOMPARE(e.field("Text4"), u"2"_qs);
    QCOMPARE(e.preview("lblmihonyomu"), u"たかい山にのぼる"_qs);
    QCOMPARE(e.preview("lblcheck"), QString());
    // Enter stores the problem with the numbers the selection gave.
    QTest::keyClick(e.child("Text4"), Qt::Key_Return);
    // The slot index starts at 0, but the stored position keeps counting from 1, as it does in the
    // field.
    QCOMPARE(e.p.state.position[0], qint16(4));
    QCOMPARE(e.p.state.reading_length[0], qint16(2));
    QCOMPARE(e.p.fake.messages.shown.size(), 0);
}

void TestEditorHelp::refusedNumberIsToldInThePreview()
{
    Editor e;
    testing::typeInto(e.child("Text1"), u"あめがふる"_qs);
    QTest::keyClicks(e.child("Text3"), u"x"_qs);
    // The letter is kept out of the field, so the empty field alone cannot tell the teacher why
    // nothing appeared. The label lblcheck in the preview gives the reason.
    QCOMPARE(e.field("Text3"), QString());
    QCOMPARE(e.preview("lblcheck"), u"位置は、数字で書いてください。"_qs);
}

void TestEditorHelp::saveRefusesABrokenLoadedProblem()
{
    Editor e;
    // The set's sixth problem puts its target past the end of its sentence (あめ雨る).
    QList<TestProgram::Problem> set = tenProblems();
    // Position 4 and length 3 ask for characters 4 to 6 (4 + 3 - 1 = 6), but あめがふる has five. The
    // load takes this set without a message, so the fault comes up only on saving.
    set[5] = TestProgram::Problem { u"あめがふる"_qs, u"雨"_qs, 4, 3 };
    e.p.fake.dialogs.openResults.enqueue(e.p.writeSet(QStringLiteral("broken.ka1"), set));
    QTest::mouseClick(e.child<QPushButton>("cmdyomikomu"), Qt::LeftButton);
    // A path is queued although the dialog must not open. If the refusal were lost, the save would
    // go through and write saved.ka1, and the checks below would fail.
    e.p.fake.dialogs.saveResults.enqueue(e.p.path(QStringLiteral("saved.ka1")));
    QTest::mouseClick(e.child<QPushButton>("cmdhozon"), Qt::LeftButton);

    QCOMPARE(e.p.fake.messages.prompts(),
        QStringList({ u"第 6 問：文字数が、問題の文の外まで出ています。"_qs }));
    // No request was recorded, so the check of the problems comes before the file dialog.
    QCOMPARE(e.p.fake.dialogs.saveRequests.size(), 0);
    QVERIFY(!QFile::exists(e.p.path(QStringLiteral("saved.ka1"))));
    // The editor shows the problem to mend.
    QCOMPARE(e.child<QLabel>("Label1")->text(), u"第 6 問"_qs);
    QCOMPARE(e.field("Text1"), u"あめがふる"_qs);
    QCOMPARE(e.field("Text4"), u"3"_qs);
    // The keyboard focus lands in the length field, the one the message complains about, so it can
    // be corrected straight away.
    QCOMPARE(e.f->focusWidget(), e.child("Text4"));
}

void TestEditorHelp::worksheetOfTheProblemsInHand()
{
    Editor e;
    // One stored problem and one still in the fields.
    testing::typeInto(e.child("Text1"), u"かわであそぶ"_qs);
    testing::typeInto(e.child("Text2"), u"川"_qs);
    QTest::keyClicks(e.child("Text3"), u"1"_qs);
    QTest::keyClicks(e.child("Text4"), u"2"_qs);
    // Enter stores the first problem in slot 0 and empties the fields. The second problem, typed
    // next, gets no Enter, so the worksheet has to take it from the fields.
    QTest::keyClick(e.child("Text4"), Qt::Key_Return);
    testing::typeInto(e.child("Text1"), u"たかいやまにのぼる"_qs);
    testing::typeInto(e.child("Text2"), u"山"_qs);
    QTest::keyClicks(e.child("Text3"), u"4"_qs);
    QTest::keyClicks(e.child("Text4"), u"2"_qs);
    const QString pdf = e.p.path(QStringLiteral("editor.pdf"));
    e.p.fake.dialogs.saveResults.enqueue(pdf);
    e.chooseEntry("mnupdf");
    QCOMPARE(e.p.fake.dialogs.saveRequests.size(), 1);
    QCOMPARE(e.p.fake.dialogs.saveRequests[0].filter, u"PDFファイル|*.pdf"_qs);
    QVERIFY(e.p.fake.messages.shown.isEmpty());

    const QString text = testing::pdfText(pdf);
    // Both forms of both problems must be on the sheet: the sentence in kana, and the sentence
    // with the kanji put in, where 川 takes the place of characters 1 and 2 and 山 that of
    // characters 4 and 5.
    for (const QString& part :
        { u"かわであそぶ"_qs, u"たかいやまにのぼる"_qs, u"川であそぶ"_qs, u"たかい山にのぼる"_qs })
        QVERIFY2(text.contains(part), qPrintable(part + u" / "_qs + text));
    // The fields were not stored: the second problem is still only in the fields.
    QCOMPARE(e.p.state.problem_text[1], QString());
    // A sheet for the children: no answers, unless the teacher asks for them (below).
    QVERIFY(!text.contains(u"こたえ"_qs));
    auto* answers = e.child<QAction>("mnukotae");
    QVERIFY(answers && !answers->isChecked());
    testing::clickMenuEntry(e.f->findChild<QMenuBar*>(), answers);
    QVERIFY(answers->isChecked());
    // The second worksheet goes to the same path and replaces the first, which is why the first
    // one's text was read before this.
    e.p.fake.dialogs.saveResults.enqueue(pdf);
    e.chooseEntry("mnupdf");
    QCOMPARE(e.p.fake.dialogs.saveRequests.size(), 2);
    QCOMPARE(e.p.fake.dialogs.saveRequests[1].fileName, u"プリント（こたえつき）.pdf"_qs);
    const QString withAnswers = testing::pdfText(pdf);
    QVERIFY2(withAnswers.contains(u"こたえ"_qs), qPrintable(withAnswers));
    // The reading stands directly before its kanji in the answers. This pair belongs to the second
    // problem, so the unstored problem in the fields gets its answer too.
    QVERIFY2(withAnswers.contains(u"やま山"_qs), qPrintable(withAnswers));
}

void TestEditorHelp::printPreviewOfTheProblemsInHand_data()
{
    QTest::addColumn<bool>("pluginThere");
    QTest::newRow("the printing plug-in in the build folder") << true;
    QTest::newRow("no printing plug-in") << false;
}

void TestEditorHelp::printPreviewOfTheProblemsInHand()
{
    QFETCH(bool, pluginThere);
    Editor e;
    // The plug-in is marked missing once the editor is already up, so the editor has to cope with
    // its absence when the menu entry is chosen.
    if (!pluginThere)
        e.p.fake.plugins.missing = { u"mojipiyo_print"_qs };
    testing::typeInto(e.child("Text1"), u"かわであそぶ"_qs);
    testing::typeInto(e.child("Text2"), u"川"_qs);
    QTest::keyClicks(e.child("Text3"), u"1"_qs);
    QTest::keyClicks(e.child("Text4"), u"2"_qs);
    // The real print preview, from the printing plug-in; the test closes it.
    bool previewed = false;
    int pages = 0;
    // The variable previewed is compared right after chooseEntry returns, so this callback must
    // run while chooseEntry is still in progress. That is why it is queued before the entry is
    // chosen.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The dialog is made by the program, so the test has no pointer to it and looks for
            // its type among the top-level windows. Without the plug-in none matches, and
            // previewed and pages keep false and 0.
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(w); preview && w->isVisible()) {
                previewed = true;
                if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
                    pages = widget->pageCount();
                // Rejecting closes the dialog without printing and lets the menu entry finish.
                preview->reject();
            }
        }
    });
    e.chooseEntry("mnuinsatu");
    QCOMPARE(previewed, pluginThere);
    QCOMPARE(pages, pluginThere ? 2 : 0);
    // A missing plug-in must be told with exactly one message, and a working preview with none.
    QCOMPARE(
        e.p.fake.messages.titles(), pluginThere ? QStringList() : QStringList({ u"プリント"_qs }));
    // The editor goes on with the problem in its fields either way.
    QVERIFY(e.f->isVisible());
    QCOMPARE(e.field("Text1"), u"かわであそぶ"_qs);
}

MOJIPIYO_TEST_MAIN(TestEditorHelp)
#include "tst_editorhelp.moc"
