/*
 * Walks one program through a whole session of reading practice by clicking its controls: cover,
 * quiz, score screen, the same set again, back to the cover, and a last run that ends the program.
 * Every step starts from the state the step before it left, so the order of the blocks matters.
 * The walk is made twice, with the records table in use and not in use, which decides whether the
 * score screen offers the records button, has the records screen loaded and leaves a results file.
 * Screens are unloaded along the way, so their pointers are fetched again after a change of
 * screen.
 */
#include "testmain.h"

#include "fakeplatform.h"
#include "readingrun.h"
#include "screens/cover/frmhyosi.h"
#include "screens/reading/frmkanjiy1.h"
#include "screens/records/frmtokuten.h"
#include "ui/pitchlabel.h"
#include "widgettesting.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

using testing::TestProgram;

namespace
{

const QString& kCover = ui::screenNames::frmhyosi;
const QString& kQuiz = ui::screenNames::frmkanjiy1;
const QString& kScore = ui::screenNames::frmtokuten;

using problems::kTenReadingProblems;

// Answers the ten questions on the keyboard, right where `right` says so; returns the marks
// shown at the end of the run.
int runQuiz(TestProgram& program, const QList<bool>& right)
{
    // The returned number is counted from `right`, not read from the screen, so a caller can hold
    // it against the label as an independent expectation.
    testing::answerReading(program, right);
    return int(right.count(true));
}

} // namespace

class TestRoad : public QObject
{
    Q_OBJECT
private slots:
    void coverQuizScoreAndOn_data();
    void coverQuizScoreAndOn();
};

void TestRoad::coverQuizScoreAndOn_data()
{
    QTest::addColumn<bool>("records");
    QTest::newRow("records table in use") << true;
    QTest::newRow("records table not in use") << false;
}

void TestRoad::coverQuizScoreAndOn()
{
    // One row of the data function is one complete walk with its own program and folder state.
    QFETCH(bool, records);
    TestProgram program;
    program.writeSet(QStringLiteral("はじめて.ka1"), kTenReadingProblems);
    program.fake.settings.values.insert(QStringLiteral("mojipiyo/password/seiseki_siyou"),
        records ? QStringLiteral("True") : QStringLiteral("False"));
    program.start();
    auto& screens = program.fake.screens;

    // The cover: choose the set in reading practice and start.
    auto* cover = program.screen<cover::frmhyosi>(kCover);
    QVERIFY(cover);
    QVERIFY(testing::clickRow(testing::control<QListView>(cover, "File1"), 0));
    QTest::mouseClick(testing::control<QPushButton>(cover, "cmdok"), Qt::LeftButton);
    TestProgram::settle();
    // The list is compared whole, so this also proves that the cover was unloaded when the quiz
    // came up.
    QCOMPARE(screens.loadedNames(), QStringList { kQuiz });
    auto* quiz = program.screen<reading::frmkanjiy1>(kQuiz);
    // The questions come in a shuffled order, so the expected text is looked up through
    // questionOrder() instead of being written down here.
    QCOMPARE(testing::control<ui::PitchLabel>(quiz, "lblmondai")->text(),
        program.state.display_text[quiz->questionOrder()[0]]);

    // The run: six right answers give 60 points on the score screen.
    const int right
        = runQuiz(program, { true, true, false, true, false, true, true, false, true, false });
    TestProgram::settle();
    QVERIFY(!screens.isLoaded(kQuiz));
    auto* score = program.screen<records::frmtokuten>(kScore);
    QVERIFY(score && score->isVisible());
    // The run is recorded once the score is on display.
    QVERIFY(testing::afterFirstPaint(score));
    // Ten points a right answer: six of the ten flags above are true, so the label has to read 60.
    QCOMPARE(testing::control<QLabel>(score, "Label2")->text(), QString::number(10 * right));
    QCOMPARE(testing::control<QPushButton>(score, "cmdkekka")->isVisibleTo(score), records);
    QCOMPARE(screens.isLoaded(ui::screenNames::frmkekka), records);
    QCOMPARE(QFileInfo::exists(program.path(QStringLiteral("piyokiroku.dat"))), records);
    QVERIFY(program.fake.messages.shown.isEmpty());

    // もういちどする: the same set once more, from a fresh order and no points.
    const int seedsBefore = program.fake.random.reseeds;
    QTest::mouseClick(testing::control<QPushButton>(score, "Command1"), Qt::LeftButton);
    TestProgram::settle();
    QCOMPARE(screens.loadedNames(), QStringList { kQuiz });
    QCOMPARE(program.fake.random.reseeds, seedsBefore + 1);
    QCOMPARE(program.state.correct_count, qint16(0));
    // The earlier pointer belonged to the quiz that was unloaded after the first run; the replay
    // has a new screen.
    quiz = program.screen<reading::frmkanjiy1>(kQuiz);
    QCOMPARE(testing::control<QLabel>(quiz, "lblkai")->text(), u"だい１もん"_qs);
    QVERIFY(testing::control<ui::PitchLabel>(quiz, "lblmondai")
                ->text()
                .contains(kTenReadingProblems[quiz->questionOrder()[0]].answer));
    runQuiz(program, QList<bool>(10, false));
    TestProgram::settle();
    score = program.screen<records::frmtokuten>(kScore);
    QCOMPARE(testing::control<QLabel>(score, "Label2")->text(), u"0"_qs);

    // ちがうもんだいをする: the cover built anew, with the set's sentences and readings gone.
    QTest::mouseClick(testing::control<QPushButton>(score, "Command2"), Qt::LeftButton);
    TestProgram::settle();
    QCOMPARE(screens.loadedNames(), QStringList { kCover });
    QVERIFY(screens.isVisible(kCover));
    // Ten entries, one for each question of the set that was just played.
    for (int i = 0; i < 10; ++i) {
        QVERIFY(program.state.problem_text[i].isEmpty());
        QVERIFY(program.state.answer[i].isEmpty());
    }

    // And again to the score screen, where おわりにする ends the program.
    cover = program.screen<cover::frmhyosi>(kCover);
    QVERIFY(testing::clickRow(testing::control<QListView>(cover, "File1"), 0));
    QTest::mouseClick(testing::control<QPushButton>(cover, "cmdok"), Qt::LeftButton);
    runQuiz(program, QList<bool>(10, true));
    score = program.screen<records::frmtokuten>(kScore);
    QCOMPARE(testing::control<QLabel>(score, "Label2")->text(), u"100"_qs);
    QTest::mouseClick(testing::control<QPushButton>(score, "Command3"), Qt::LeftButton);
    // The button must end the program exactly once and leave no screen loaded.
    QCOMPARE(program.fake.endCount, 1);
    QVERIFY(screens.loadedNames().isEmpty());
}

MOJIPIYO_TEST_MAIN(TestRoad)
#include "tst_road.moc"
