#include "testmain.h"
#include "widgettesting.h"

#include "fakeplatform.h"
#include "program/warmups.h"
#include "services/screennames.h"
#include "ui/largetext.h"
#include "ui/warmup.h"

#include <QAbstractItemView>
#include <QPushButton>

using testing::TestProgram;

namespace
{

// The same sentence, the kanji 川 and its reading かわ, in every question.
QList<TestProgram::Problem> tenProblems()
{
    QList<TestProgram::Problem> problems;
    for (int i = 0; i < 10; ++i)
        problems << TestProgram::Problem { QStringLiteral("かわであそぶ"), QStringLiteral("川"), 1,
            2 };
    return problems;
}

// Runs the prepared steps to their end, as the child's pause on the cover does.
void runToTheEnd(ui::WarmUp& warmUp)
{
    warmUp.start();
    for (int turn = 0; turn < 10000 && !warmUp.isDone(); ++turn)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    QVERIFY(warmUp.isDone());
}

// The program started on a display large enough for the kana keys and the sentences to be
// drawn from glyph pictures, its cover painted, and the cover's idle-time preparation of the
// quizzes put into `warmUp`; run to its end when `pause` (the child looked at the cover a
// while). How many steps it had.
qsizetype startAndPrepare(TestProgram& program, ui::WarmUp& warmUp, bool pause)
{
    program.fake.display.geometry = QRect(0, 0, 1920, 1080);
    program.start();
    program.fake.screens.find(ui::screenNames::frmhyosi)->widget()->grab();
    app::prepareQuizzes(program.env, warmUp);
    const qsizetype steps = warmUp.pending();
    if (pause)
        runToTheEnd(warmUp);
    return steps;
}

} // namespace

class TestWarmUps : public QObject
{
    Q_OBJECT
private slots:
    void quizzesFindTheirGlyphsReady_data();
    void quizzesFindTheirGlyphsReady();
    void scoreScreenFindsItsGlyphsReady_data();
    void scoreScreenFindsItsGlyphsReady();
};

void TestWarmUps::quizzesFindTheirGlyphsReady_data()
{
    QTest::addColumn<bool>("writing");
    QTest::addColumn<bool>("pause");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    // Without the pause on the cover the quiz renders its kana keys and sentence itself.
    QTest::newRow("reading, started at once") << false << false << 20 << 1000;
    // After it, only the kanji of the question on screen, which no preparation can know (once
    // for each colour it is drawn in).
    QTest::newRow("reading, after the pause") << false << true << 1 << 2;
    QTest::newRow("writing, started at once") << true << false << 4 << 1000;
    // The writing quiz shows only kana at that size: nothing left to render.
    QTest::newRow("writing, after the pause") << true << true << 0 << 0;
}

void TestWarmUps::scoreScreenFindsItsGlyphsReady_data()
{
    QTest::addColumn<bool>("pause");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    // "あなたのとくてんは", "80" and "てん" are large.
    QTest::newRow("started at once") << false << 8 << 1000;
    QTest::newRow("after the pause") << true << 0 << 0;
}

void TestWarmUps::scoreScreenFindsItsGlyphsReady()
{
    QFETCH(bool, pause);
    QFETCH(int, fewest);
    QFETCH(int, most);
    ui::forgetGlyphPictures();
    TestProgram program;
    ui::WarmUp warmUp;
    startAndPrepare(program, warmUp, pause);

    const int rendered = ui::glyphsRendered();
    program.state.correct_count = 8;
    program.state.use_records = false;
    program.fake.screens.show(ui::screenNames::frmtokuten);
    QVERIFY(program.fake.screens.isVisible(ui::screenNames::frmtokuten));
    program.fake.screens.find(ui::screenNames::frmtokuten)->widget()->grab();
    const int renderedAtFirstPaint = ui::glyphsRendered() - rendered;
    QVERIFY2(renderedAtFirstPaint >= fewest && renderedAtFirstPaint <= most,
        qPrintable(QStringLiteral("%1 glyphs rendered").arg(renderedAtFirstPaint)));
}

void TestWarmUps::quizzesFindTheirGlyphsReady()
{
    QFETCH(bool, writing);
    QFETCH(bool, pause);
    QFETCH(int, fewest);
    QFETCH(int, most);
    ui::forgetGlyphPictures();
    TestProgram program;
    program.writeSet(QStringLiteral("abc.ka1"), tenProblems());
    ui::WarmUp warmUp;
    QVERIFY(startAndPrepare(program, warmUp, pause) > 0);
    QWidget* cover = program.fake.screens.find(ui::screenNames::frmhyosi)->widget();

    if (writing)
        QTest::mouseClick(testing::control<QPushButton>(cover, "opkaki"), Qt::LeftButton);
    QVERIFY(testing::clickRow(testing::control<QAbstractItemView>(cover, "File1"), 0));
    // The cover shows its chosen set in the selection's colours; only the quiz is counted.
    cover->grab();
    const int rendered = ui::glyphsRendered();
    QTest::mouseClick(testing::control<QPushButton>(cover, "cmdok"), Qt::LeftButton);
    const QString quiz = writing ? ui::screenNames::frmkanjik : ui::screenNames::frmkanjiy1;
    QVERIFY(program.fake.screens.isVisible(quiz));
    program.fake.screens.find(quiz)->widget()->grab();
    const int renderedAtFirstPaint = ui::glyphsRendered() - rendered;
    QVERIFY2(renderedAtFirstPaint >= fewest && renderedAtFirstPaint <= most,
        qPrintable(QStringLiteral("%1 glyphs rendered").arg(renderedAtFirstPaint)));
}

MOJIPIYO_TEST_MAIN(TestWarmUps)
#include "tst_warmups.moc"
