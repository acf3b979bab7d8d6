/*
 * Plays one problem set through the whole program: the editor takes ten typed problems and saves
 * them to a file, then the reading quiz and the writing quiz each load that file and are answered
 * up to a score of 100. The screens are driven by clicks and key presses on named controls, while
 * the fake platform supplies the save dialog's result, the message answers and the clock. The
 * steps depend on their order: the cover can list the set only once the editor has saved it, and
 * the second quiz starts from the cover that the score screen's button brings back.
 */
#include "testmain.h"

#include "fakeplatform.h"
#include "problemtext.h"
#include "readingrun.h"
#include "screens/cover/frmhyosi.h"
#include "screens/problems/frmmondai.h"
#include "screens/problems/limitedlineedit.h"
#include "screens/problems/sentencebox.h"
#include "screens/reading/frmkanjiy1.h"
#include "screens/records/frmtokuten.h"
#include "screens/writing/frmkanjik.h"
#include "ui/pitchlabel.h"
#include "widgettesting.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>

using testing::TestProgram;

namespace
{

const QString& kCover = ui::screenNames::frmhyosi;
const QString& kEditor = ui::screenNames::frmmondai;
const QString& kReading = ui::screenNames::frmkanjiy1;
const QString& kWriting = ui::screenNames::frmkanjik;
const QString& kScore = ui::screenNames::frmtokuten;

using problems::Problem;
using problems::readingOf;

// Positions count from 1: in あかいはな, position 4 and length 2 mark はな, the part that 花 stands for.
// The quiz loops below index places 0 to 9, so the list must keep ten entries.
const QList<Problem> kSet = {
    { u"かわであそぶ"_qs, u"川"_qs, 1, 2 },
    { u"たかいやま"_qs, u"山"_qs, 3, 2 },
    { u"あめがふる"_qs, u"雨"_qs, 1, 2 },
    { u"あかいはな"_qs, u"花"_qs, 4, 2 },
    { u"ひがのぼる"_qs, u"日"_qs, 1, 1 },
    { u"みみをすます"_qs, u"耳"_qs, 1, 2 },
    { u"ちいさいいぬ"_qs, u"犬"_qs, 5, 2 },
    { u"そらがあおい"_qs, u"空"_qs, 1, 2 },
    { u"きをうえる"_qs, u"木"_qs, 1, 1 },
    { u"おおきなつき"_qs, u"月"_qs, 5, 2 },
};

void click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    TestProgram::settle();
}

// Chooses the set in the cover's list and starts it in the given practice.
void startOnCover(TestProgram& program, const QString& setFile, bool writing)
{
    auto* cover = program.screen<cover::frmhyosi>(kCover);
    QVERIFY(cover);
    auto* list = testing::control<QListView>(cover, "File1");
    const QStringList listed = testing::rowTexts(list);
    // Exactly one match also guarantees that indexOf() below finds a row. A failed check here
    // returns only from this helper, not from the calling test.
    QCOMPARE(listed.count(setFile), 1);
    QVERIFY(testing::clickRow(list, int(listed.indexOf(setFile))));
    click(writing ? testing::control<QPushButton>(cover, "opkaki")
                  : testing::control<QPushButton>(cover, "opyomi"));
    click(testing::control<QPushButton>(cover, "cmdok"));
}

} // namespace

class TestMadeSet : public QObject
{
    Q_OBJECT
private slots:
    void madeInEditorPlaysInBothQuizzes();
};

void TestMadeSet::madeInEditorPlaysInBothQuizzes()
{
    TestProgram program;
    program.start();
    auto& screens = program.fake.screens;

    // The teacher makes a set of ten problems in the editor and saves it.
    click(testing::control<QPushButton>(program.screen<cover::frmhyosi>(kCover), "cmdmondai"));
    QCOMPARE(screens.loadedNames(), QStringList { kEditor });
    auto* editor = program.screen<problems::frmmondai>(kEditor);
    // Gives null for a name the editor does not have. The fields stay the same widgets for all ten
    // problems.
    auto field
        = [editor](const char* name) { return editor->findChild<QWidget*>(QLatin1String(name)); };
    for (const Problem& p : kSet) {
        testing::typeInto(field("Text1"), p.sentence);
        testing::typeInto(field("Text2"), p.answer);
        QTest::keyClicks(field("Text3"), QString::number(p.position));
        QTest::keyClicks(field("Text4"), QString::number(p.reading_length));
        // Return is pressed only after all four fields hold the problem, because the next pass
        // types into the same fields again.
        QTest::keyClick(field("Text1"), Qt::Key_Return);
    }
    const QString setFile = u"つくった.ka1"_qs;
    // The dialog's result has to be queued before cmdhozon is clicked, since the save asks for it
    // during that click.
    program.fake.dialogs.saveResults.enqueue(
        program.folders.saveFolder(program.state.save_path) + u"/"_qs + setFile);
    click(editor->findChild<QPushButton*>(QStringLiteral("cmdhozon")));
    QCOMPARE(program.fake.messages.shown.size(), 0);
    click(editor->findChild<QPushButton*>(QStringLiteral("cmdcancel")));
    QCOMPARE(screens.loadedNames(), QStringList { kCover });

    // Reading practice: the sentence shows each answer in kanji, and every reading typed on
    // the kana keys is judged right.
    startOnCover(program, setFile, false);
    QCOMPARE(screens.loadedNames(), QStringList { kReading });
    auto* reading = program.screen<reading::frmkanjiy1>(kReading);
    for (int place = 0; place < 10; ++place) {
        // The quiz asks in its own order, so a place is first turned into a slot. If
        // questionOrder()[0] is 3, the first question is あかいはな and state.answer[3] must be はな.
        const Problem& p = kSet[reading->questionOrder()[place]];
        QCOMPARE(program.state.answer[reading->questionOrder()[place]], readingOf(p));
        QCOMPARE(
            testing::control<ui::PitchLabel>(reading, "lblmondai")->text(), problems::withKanji(p));
        testing::pressKana(reading, readingOf(p));
        QCOMPARE(testing::control<QLineEdit>(reading, "txtkana")->text(), readingOf(p));
        // Clicked without the settle() that click() adds, so that the circle is checked before the
        // clock is advanced and the quiz moves on.
        QTest::mouseClick(testing::control<QPushButton>(reading, "cmdtasikame"), Qt::LeftButton);
        QCOMPARE(testing::control<QLabel>(reading, "lblmaru")->text(), u"○"_qs);
        program.fake.clock.advance();
    }
    TestProgram::settle();
    QCOMPARE(program.state.correct_count, qint16(10));
    auto* score = program.screen<records::frmtokuten>(kScore);
    QVERIFY(score);
    QCOMPARE(testing::control<QLabel>(score, "Label2")->text(), u"100"_qs);
    // The practice comes first, then the set's name without its .ka1 ending.
    QCOMPARE(program.state.study_content, u"よむ,つくった"_qs);

    // Writing practice of the same set: each model answer is the kanji the teacher typed.
    click(testing::control<QPushButton>(score, "Command2"));
    startOnCover(program, setFile, true);
    QCOMPARE(screens.loadedNames(), QStringList { kWriting });
    auto* writing = program.screen<writing::frmkanjik>(kWriting);
    auto button = [writing](const char* name) {
        return writing->findChild<QPushButton*>(QLatin1String(name));
    };
    auto* model = writing->findChild<QLabel*>(QStringLiteral("lblkotae"));
    for (int place = 0; place < 10; ++place) {
        const Problem& p = kSet[writing->questionOrder()[place]];
        QCOMPARE(writing->findChild<QLabel*>(QStringLiteral("lblmondai"))->text(), p.sentence);
        click(button("cmdtasikame"));
        QCOMPARE(model->text(), p.answer);
        click(button("cmdmaru"));
        // The tenth click on cmdtugi brings up the question, so its answer must be waiting before
        // that click.
        if (place == 9)
            program.fake.messages.answerNext(ui::Answer::No); // no look at the saved answers
        click(button("cmdtugi"));
    }
    QCOMPARE(screens.loadedNames(), QStringList { kScore });
    // Ten again and not twenty: the second practice counts from zero.
    QCOMPARE(program.state.correct_count, qint16(10));
    QCOMPARE(
        testing::control<QLabel>(program.screen<records::frmtokuten>(kScore), "Label2")->text(),
        u"100"_qs);
    QCOMPARE(program.state.study_content, u"かく,つくった"_qs);
}

MOJIPIYO_TEST_MAIN(TestMadeSet)
#include "tst_madeset.moc"
