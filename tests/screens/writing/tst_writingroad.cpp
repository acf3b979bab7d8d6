/*
 * Drives the whole program on the fake platform through one round of writing practice and the
 * start of a second. Real button clicks move it from screen to screen, and after each handover the
 * test lets the program settle before it looks at which screens are loaded. The shared state, the
 * recorded sounds and the labels must agree on the same four right answers. The second quiz is
 * then checked for anything left over from the first.
 */
#include "testmain.h"

#include "fakeplatform.h"
#include "logic/writing/writinglayout.h"
#include "screens/writing/frmkanjik.h"
#include "ui/drawingpad.h"
#include "ui/picturebox.h"
#include "widgettesting.h"

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

using testing::TestProgram;

// The road of writing practice: the cover screen starts the quiz over a set file, the quiz
// hands over to the score screen, and "もういちどする" starts the same practice afresh.
class TestWritingRoad : public QObject
{
    Q_OBJECT
private slots:
    void coverQuizScoreAndAgain();
};

void TestWritingRoad::coverQuizScoreAndAgain()
{
    TestProgram program;
    QList<TestProgram::Problem> problems;
    const QStringList answers { QStringLiteral("川"), QStringLiteral("山"), QStringLiteral("木"),
        QStringLiteral("日"), QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"),
        QStringLiteral("金"), QStringLiteral("土"), QStringLiteral("空") };
    for (int i = 0; i < 10; ++i)
        problems << TestProgram::Problem { QStringLiteral("もんだい%1").arg(i), answers.at(i), 1,
            4 };
    program.writeSet(QStringLiteral("かく.ka1"), problems);
    program.start();
    QVERIFY(program.fake.screens.isVisible(ui::screenNames::frmhyosi));
    auto* cover = program.fake.screens.find(ui::screenNames::frmhyosi)->widget();
    QTest::mouseClick(cover->findChild<QPushButton*>(QStringLiteral("opkaki")), Qt::LeftButton);
    QVERIFY(testing::clickRow(cover->findChild<QListView*>(QStringLiteral("File1")), 0));
    QTest::mouseClick(cover->findChild<QPushButton*>(QStringLiteral("cmdok")), Qt::LeftButton);
    TestProgram::settle();
    QVERIFY(!program.fake.screens.isLoaded(ui::screenNames::frmhyosi));
    QVERIFY(program.fake.screens.isVisible(ui::screenNames::frmkanjik));

    auto* quiz = program.screen<writing::frmkanjik>(ui::screenNames::frmkanjik);
    // The lambda holds the variable itself, not the pointer's present value, and looks the button
    // up at each call.
    auto button = [&quiz](const char* name) {
        return quiz->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    // The sentence on screen is the one of the problem asked first.
    const int first = quiz->questionOrder()[0];
    QCOMPARE(
        quiz->findChild<QLabel*>(QStringLiteral("lblmondai"))->text(), problems.at(first).sentence);
    for (int place = 0; place < 10; ++place) {
        // Places 0, 3, 6 and 9 are checked and marked right, the other six are passed over. That
        // gives the four right answers counted below.
        if (place % 3 == 0) {
            button("cmdtasikame")->click();
            QCOMPARE(quiz->findChild<QLabel*>(QStringLiteral("lblkotae"))->text(),
                answers.at(quiz->questionOrder()[size_t(place)]));
            button("cmdmaru")->click();
        }
        // The press after the tenth question is left out here, because it ends the run and needs
        // an answer prepared first.
        if (place < 9)
            button("cmdtugi")->click();
    }
    QCOMPARE(program.state.correct_count, qint16(4));
    QCOMPARE(program.fake.sound.names(), QStringList(4, QStringLiteral("seikai.wav")));
    // The answer has to be waiting before the click, since the click itself brings up the
    // question.
    program.fake.messages.answerNext(ui::Answer::No);
    button("cmdtugi")->click();
    TestProgram::settle();
    QVERIFY(!program.fake.screens.isLoaded(ui::screenNames::frmkanjik));
    QVERIFY(program.fake.screens.isVisible(ui::screenNames::frmtokuten));
    auto* score = program.fake.screens.find(ui::screenNames::frmtokuten)->widget();
    // Four right out of ten are shown as 40.
    QCOMPARE(score->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("40"));

    // Once more: a fresh writing quiz with a new order, no score, an empty panel, a white
    // pen of level 2.
    program.state.pen_width = 4;
    QTest::mouseClick(score->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    TestProgram::settle();
    QVERIFY(!program.fake.screens.isLoaded(ui::screenNames::frmtokuten));
    QVERIFY(program.fake.screens.isVisible(ui::screenNames::frmkanjik));
    // The first quiz was unloaded at the score screen, so the old pointer must not be used again;
    // the new screen is fetched.
    quiz = program.screen<writing::frmkanjik>(ui::screenNames::frmkanjik);
    // One reseed for each of the two quizzes.
    QCOMPARE(program.fake.random.reseeds, 2);
    QCOMPARE(program.state.correct_count, qint16(0));
    // The state held 4 just before the press, so a 2 here shows that the level was set anew and
    // not merely left alone.
    QCOMPARE(program.state.pen_width, qint16(2));
    QCOMPARE(quiz->currentPlace(), 0);
    QCOMPARE(
        quiz->findChild<QLabel*>(QStringLiteral("lblkai"))->text(), QStringLiteral("だい1もん"));
    QCOMPARE(quiz->findChild<QLabel*>(QStringLiteral("lblten"))->text(), QString());
    auto* panel = quiz->findChild<ui::PictureBox*>(QStringLiteral("pichozon"));
    QVERIFY(!panel->isVisible());
    const QImage& saved = panel->image();
    // Every seventh pixel in both directions is enough to find leftover drawing without comparing
    // the whole image.
    for (int y = 0; y < saved.height(); y += 7)
        for (int x = 0; x < saved.width(); x += 7)
            QCOMPARE(saved.pixelColor(x, y), QColor(0x00, 0x80, 0x00));
    auto* pad = quiz->findChild<ui::DrawingPad*>(QStringLiteral("pickotae"));
    QCOMPARE(pad->penColour(), QColor(0xFF, 0xFF, 0xFF));
    // The pad's width in pixels depends on the quiz's layout unit, so the expected value is worked
    // out from that unit and level 2.
    QCOMPARE(pad->lineWidth(), writing::lineWidth(quiz->layoutUnit(), 2).value());
}

MOJIPIYO_TEST_MAIN(TestWritingRoad)
#include "tst_writingroad.moc"
