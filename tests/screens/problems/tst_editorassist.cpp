/*
 * Checks that the editor's sentence, answer, position and length fields, its preview and its
 * messages keep in step through EditorAssist. Each test builds a new Fields in a shown window,
 * sends it keys, mouse events or committed text, and reads back the fields and the preview's
 * labels. Selecting part of the sentence fills in position and length, while a change in a field
 * updates the preview and the message in lblcheck. Input that is refused leaves the field's text
 * as it was and is explained both in lblcheck and in a tooltip.
 */
#include "testmain.h"
#include "widgettesting.h"

#include "screens/problems/editorassist.h"
#include "screens/problems/limitedlineedit.h"
#include "screens/problems/problempreview.h"
#include "screens/problems/sentencebox.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QToolTip>

using problems::EditorAssist;
using problems::LimitedLineEdit;
using problems::ProblemPreview;
using problems::SentenceBox;

namespace
{

// The editor's four fields as the editor makes them, with their help and preview.
struct Fields {
    // The order of members matters: window comes first because the later initialisers take its
    // address, and assist comes last because it is handed the fields and the preview. Destruction
    // runs the other way, so assist goes while the widgets it was given still exist.
    QWidget window;
    SentenceBox* sentence = new SentenceBox(10, &window);
    LimitedLineEdit* answer = new LimitedLineEdit(2, &window);
    LimitedLineEdit* position = new LimitedLineEdit(1, &window);
    LimitedLineEdit* length = new LimitedLineEdit(1, &window);
    ProblemPreview* preview = new ProblemPreview(&window);
    EditorAssist assist { sentence, answer, position, length, preview, &window };

    Fields()
    {
        window.resize(600, 300);
        // No layout places these widgets, so they get fixed places and sizes; the mouse test needs
        // a sentence box with room for its text.
        sentence->setGeometry(0, 0, 400, 40);
        answer->setGeometry(0, 50, 80, 30);
        position->setGeometry(100, 50, 30, 30);
        length->setGeometry(150, 50, 30, 30);
        window.show();
        preview->show();
        // QVERIFY returns only from this constructor: a window that never shows is recorded as a
        // failure, but the test body still runs.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Finds the label by its object name, so renaming one in the preview breaks these tests. The
    // text comes back as it was set, with the span tags of a coloured target still in it.
    QString label(const char* name) const
    {
        return preview->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // Empty when there is nothing to report about the fields.
    QString check() const { return label("lblcheck"); }
};

} // namespace

class TestEditorAssist : public QObject
{
    Q_OBJECT
private slots:
    void shiftArrowsSelectTheTarget();
    void mouseSelectsTheTarget();
    void handTypedNumbersStillWork();
    void refusedWhereTyped_data();
    void refusedWhereTyped();
    void previewFollowsTheFields();
    void loadedFaultCanBeMended();
};

void TestEditorAssist::shiftArrowsSelectTheTarget()
{
    Fields f;
    testing::typeInto(f.sentence, u"たかいやまにのぼる"_qs);
    // Home, three to the right, then Shift+Right twice: やま.
    QTest::keyClick(f.sentence, Qt::Key_Home);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f.sentence, Qt::Key_Right);
    QTest::keyClick(f.sentence, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(f.sentence, Qt::Key_Right, Qt::ShiftModifier);
    // Position counts from 1. The selection runs from cursor place 3 to 5, which gives position 3
    // + 1 = 4 and length 5 - 3 = 2.
    QCOMPARE(f.position->text(), u"4"_qs);
    QCOMPARE(f.length->text(), u"2"_qs);
    // Selecting backwards from the end: Shift+Left three times picks ぼる's のぼる.
    QTest::keyClick(f.sentence, Qt::Key_End);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f.sentence, Qt::Key_Left, Qt::ShiftModifier);
    // The anchor is at 9 and the cursor at 6, so the position must come from the lower end, 6 + 1
    // = 7, and not from the anchor.
    QCOMPARE(f.position->text(), u"7"_qs);
    QCOMPARE(f.length->text(), u"3"_qs);
    // Select-all, to type the sentence anew, leaves the numbers alone.
    QTest::keyClick(f.sentence, Qt::Key_A, Qt::ControlModifier);
    // Shows that the shortcut did select all nine kana, so the unchanged 7 and 3 below mean that
    // the selection was passed over, not that there was none.
    QCOMPARE(f.sentence->textCursor().selectedText(), u"たかいやまにのぼる"_qs);
    QCOMPARE(f.position->text(), u"7"_qs);
    QCOMPARE(f.length->text(), u"3"_qs);
}

void TestEditorAssist::mouseSelectsTheTarget()
{
    Fields f;
    testing::typeInto(f.sentence, u"かわであそぶ"_qs);
    // Drag over the first two kana with the mouse.
    QTextCursor cursor = f.sentence->textCursor();
    // This cursor is a copy: moving it only serves to ask where places 0 and 2 are drawn, and the
    // box's own cursor stays where it is.
    cursor.setPosition(0);
    const QPoint from = f.sentence->cursorRect(cursor).center();
    cursor.setPosition(2);
    const QPoint to = f.sentence->cursorRect(cursor).center();
    QWidget* viewport = f.sentence->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // A move is not caused by a button, hence NoButton, but it must carry the held left button for
    // the text box to take it as a drag. The points come from cursorRect, which is in viewport
    // coordinates, so the events go to the viewport.
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    QCOMPARE(f.sentence->textCursor().selectedText(), u"かわ"_qs);
    QCOMPARE(f.position->text(), u"1"_qs);
    QCOMPARE(f.length->text(), u"2"_qs);
}

// Numbers typed by hand must work without any selection in the sentence. Position 1 and length 2
// cover あめ, kana 1 to 2 of five, so with the answer 雨 there is no message and no fault.
void TestEditorAssist::handTypedNumbersStillWork()
{
    Fields f;
    testing::typeInto(f.sentence, u"あめがふる"_qs);
    testing::typeInto(f.answer, u"雨"_qs);
    QTest::keyClicks(f.position, u"1"_qs);
    QTest::keyClicks(f.length, u"2"_qs);
    QCOMPARE(f.position->text(), u"1"_qs);
    QCOMPARE(f.length->text(), u"2"_qs);
    QCOMPARE(f.check(), QString());
    QVERIFY(!f.assist.fault());
    // A click that only places the cursor selects nothing and leaves the numbers alone.
    QTest::keyClick(f.sentence, Qt::Key_End);
    QCOMPARE(f.position->text(), u"1"_qs);
}

void TestEditorAssist::refusedWhereTyped_data()
{
    QTest::addColumn<int>("field"); // 0 sentence, 1 answer, 2 position, 3 length
    QTest::addColumn<QString>("typed");
    // True sends the text as single key presses, false hands it to typeInto, which is needed for
    // kana and kanji.
    QTest::addColumn<bool>("keys");
    // What the field must hold afterwards: あめ for the sentence, which is filled beforehand, and
    // nothing for the other fields.
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("message");

    QTest::newRow("x in 位置") << 2 << u"x"_qs << true << QString()
                               << u"位置は、数字で書いてください。"_qs;
    QTest::newRow("kana in 文字数")
        << 3 << u"に"_qs << false << QString() << u"文字数は、数字で書いてください。"_qs;
    // Each of the three keys is refused by itself, so the message left standing names the last
    // one, c.
    QTest::newRow("letters in the sentence")
        << 0 << u"abc"_qs << true << u"あめ"_qs
        << u"「c」は、かなではないので入れられません。問題は、かなだけで書いてください。"_qs;
    QTest::newRow("kanji in the sentence")
        << 0 << u"雨"_qs << false << u"あめ"_qs
        << u"「雨」は、かなではないので入れられません。問題は、かなだけで書いてください。"_qs;
    // Text that arrives together is refused together: る is kana, yet it does not get in beside 登,
    // and the message names the character at fault.
    QTest::newRow("a kanji typed into the sentence, やまに登る")
        << 0 << u"登る"_qs << false << u"あめ"_qs
        << u"「登」は、かなではないので入れられません。問題は、かなだけで書いてください。"_qs;
    // A space between the quotation brackets could not be seen, so the message describes it in
    // words.
    QTest::newRow("a full-width space in the sentence")
        << 0 << u"　"_qs << false << u"あめ"_qs
        << u"全角の空白は、かなではないので入れられません。問題は、かなだけで書いてください。"_qs;
    QTest::newRow("a double quote in the sentence")
        << 0 << u"\""_qs << true << u"あめ"_qs
        << u"「\"」は、かなではないので入れられません。問題は、かなだけで書いてください。"_qs;
    // Both characters are wrong here, and the message names the first.
    QTest::newRow("kana as the answer")
        << 1 << u"あめ"_qs << false << QString()
        << u"「あ」は、漢字ではないので入れられません。答えは、漢字１字か２字にしてください。"_qs;
    QTest::newRow("a digit as the answer")
        << 1 << u"1"_qs << true << QString()
        << u"「1」は、漢字ではないので入れられません。答えは、漢字１字か２字にしてください。"_qs;
}

void TestEditorAssist::refusedWhereTyped()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(bool, keys);
    QFETCH(QString, kept);
    QFETCH(QString, message);
    Fields f;
    // Text already in the box shows that a refusal drops only the new input and not what was there
    // before.
    if (field == 0)
        testing::typeInto(f.sentence, u"あめ"_qs);
    // The order must match the field numbers in the data and the order of texts below, since the
    // same index is used for both.
    QWidget* target = QList<QWidget*>({ f.sentence, f.answer, f.position, f.length })[field];
    if (keys)
        QTest::keyClicks(target, typed);
    else
        testing::typeInto(target, typed);
    const QStringList texts
        = { f.sentence->text(), f.answer->text(), f.position->text(), f.length->text() };
    QCOMPARE(texts[field], kept);
    QCOMPARE(f.check(), message);
    // Told at once where it was typed, too.
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), message);
    // The tooltip is shared by the whole program; left open, it could make the next row's
    // visibility check pass without a new one.
    QToolTip::hideText();
}

void TestEditorAssist::previewFollowsTheFields()
{
    Fields f;
    testing::typeInto(f.sentence, u"たかいやまにのぼる"_qs);
    QCOMPARE(f.label("lblmihonyomu"), u"たかいやまにのぼる"_qs);
    // Faults are told one at a time: position and length are empty too, but the answer is asked
    // for first, and the position only once the answer is there.
    QCOMPARE(f.check(), u"答えは、漢字１字か２字にしてください。"_qs);
    testing::typeInto(f.answer, u"山"_qs);
    QCOMPARE(f.check(), u"位置は、数字で書いてください。"_qs);
    QTest::keyClicks(f.position, u"4"_qs);
    QTest::keyClicks(f.length, u"3"_qs);
    // やまに: a target that the answer does not match is still a usable problem.
    QCOMPARE(f.label("lblmihonyomu"), u"たかい山のぼる"_qs);
    QCOMPARE(
        f.label("lblmihonkaku"), u"たかい<span style=\"color:#ff0000\">やまに</span>のぼる"_qs);
    // The old digit is taken out first, so that 2 replaces the 3 instead of being typed after it.
    QTest::keyClick(f.length, Qt::Key_Backspace);
    QTest::keyClicks(f.length, u"2"_qs);
    QCOMPARE(f.label("lblmihonyomu"), u"たかい山にのぼる"_qs);
    QCOMPARE(
        f.label("lblmihonkaku"), u"たかい<span style=\"color:#ff0000\">やま</span>にのぼる"_qs);
    QCOMPARE(f.check(), QString());
    // A target past the end is told, and the preview shows the sentence as it stands.
    QTest::keyClick(f.position, Qt::Key_Backspace);
    QTest::keyClicks(f.position, u"9"_qs);
    // Length is still 2, so the target would end at kana 9 + 2 - 1 = 10 of a sentence of nine.
    // Position 9 alone would fit, and the message speaks of the length.
    QCOMPARE(f.check(), u"文字数が、問題の文の外まで出ています。"_qs);
    QCOMPARE(f.label("lblmihonyomu"), u"たかいやまにのぼる"_qs);
}

// setFieldText lets in a kanji that typing would not, and the fault is reported at once. While the
// sentence is in that state more kana may still be added; otherwise a loaded sentence could not be
// worked on until the kanji was gone.
void TestEditorAssist::loadedFaultCanBeMended()
{
    Fields f;
    // A loaded sentence with a kanji in it: typing more kana is not refused, and taking the
    // kanji out mends it.
    f.sentence->setFieldText(u"雨がふる"_qs);
    QCOMPARE(f.check(),
        u"「雨」は、かなではないので入れられません。問題は、かなだけで書いてください。"_qs);
    QTest::keyClick(f.sentence, Qt::Key_End);
    testing::typeInto(f.sentence, u"よ"_qs);
    QCOMPARE(f.sentence->text(), u"雨がふるよ"_qs);
    QTest::keyClick(f.sentence, Qt::Key_Home);
    // Home puts the cursor before 雨, so Delete removes just that and leaves がふるよ; あめ then goes in
    // at the front.
    QTest::keyClick(f.sentence, Qt::Key_Delete);
    testing::typeInto(f.sentence, u"あめ"_qs);
    QCOMPARE(f.sentence->text(), u"あめがふるよ"_qs);
    // Now that it is kana, a kanji typed into it is refused again.
    testing::typeInto(f.sentence, u"雨"_qs);
    // The refusal depends on the sentence as it now is: all kana again, so 雨 is kept out although
    // the same character was accepted when loaded.
    QCOMPARE(f.sentence->text(), u"あめがふるよ"_qs);
    QCOMPARE(f.check(),
        u"「雨」は、かなではないので入れられません。問題は、かなだけで書いてください。"_qs);
}

MOJIPIYO_TEST_MAIN(TestEditorAssist)
#include "tst_editorassist.moc"
