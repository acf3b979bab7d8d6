/*
 * Drives the reading quiz screen on a fake platform, typing readings and clicking controls, then
 * checks what the screen shows and what it leaves in the program state. The Quiz helper puts a
 * problem set, a fixed random value and a display size in place before it shows the screen,
 * because loading already picks the order and shows the first question. A question runs in three
 * steps: press() types a reading, check() judges it and starts a pause, and advancing the fake
 * clock ends the pause and brings the next question or the score screen. Problems are numbered by
 * their index in the set and questions by their place in the drawn order, with kOrderForZero
 * leading from place to index. Other tests compare geometry and fonts with worked numbers, or grab
 * controls as pictures and look at the pixels.
 */
#include "drawnfont.h"
#include "testmain.h"
#include "widgettesting.h"

#include "fakeplatform.h"
#include "logic/problems/problemset.h"
#include "logic/problems/questionorder.h"
#include "logic/reading/readinglayout.h"
#include "problemtext.h"
#include "readingrun.h"
#include "screens/reading/frmkanjiy1.h"
#include "screens/records/frmtokuten.h"
#include "services/layout.h"
#include "services/random.h"
#include "ui/pitchlabel.h"
#include "ui/widgets.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <memory>

using reading::frmkanjiy1;
using testing::TestProgram;

namespace
{

// The name under which the tests show, look up and unload the quiz in the fake screens.
const QString& kQuiz = ui::screenNames::frmkanjiy1;

using problems::Problem;

// Ten problems with different readings; with a random source that always gives 0 they come in
// the order 0, 2, 3, 4, 5, 6, 7, 8, 9, 1.
const QList<problems::Problem>& kSet = problems::kTenReadingProblems;
// Indexed by place, giving the index in the set: place 1 holds problem 2. That is why tests that
// want a special second question change set[2], and why set[0] is the first question.
const QList<int> kOrderForZero = { 0, 2, 3, 4, 5, 6, 7, 8, 9, 1 };

// A reading quiz on a set in the shared state, as the cover screen leaves it.
struct Quiz {
    // The set, the random value and the display size must be in place before show(), which loads
    // the screen and puts the first question on it. A value changed afterwards would come too late
    // for the order and for the layout of that first question.
    explicit Quiz(const QList<Problem>& set = kSet, float random = 0.0f, int innerHeight = 573)
    {
        problems::putReadingSet(program.state, set);
        program.fake.random.setValues({ random });
        // The menu bar takes its height from the window, so it is added here to leave exactly
        // innerHeight for the controls. With the default of 573 the layout unit is 573 / 573 = 1,
        // so positions and font sizes can be read unscaled.
        program.fake.display.geometry = QRect(0, 0, 1024, innerHeight + testing::menuHeight());
        program.fake.screens.show(kQuiz);
        screen = program.screen<frmkanjiy1>(kQuiz);
        // The pointer is null if no such screen came up; the guard lets the test itself report
        // that. Activation matters to the tests that wait for an active window and look at the
        // keyboard focus.
        if (screen)
            screen->activateWindow();
    }

    void press(const QString& kana) const { testing::pressKana(screen, kana); }
    void check() const
    {
        // A real click, so a disabled button ignores it just as it would for the user. After a
        // judgment the screen stays in its pause until the test advances the fake clock.
        QTest::mouseClick(testing::control<QPushButton>(screen, "cmdtasikame"), Qt::LeftButton);
    }
    QStringList visibleMarks() const
    {
        // Collects the captions of the shown marks in control order, for example "10", "20" after
        // two right answers. isVisibleTo(screen) asks whether the mark itself is hidden within the
        // screen, whatever the state of the window.
        QStringList shown;
        for (QLabel* mark : testing::controls<QLabel>(screen, "lblten"))
            if (mark->isVisibleTo(screen))
                shown << mark->text();
        return shown;
    }
    bool judged() const
    {
        // True only when all three hold: the ○ or × is shown, and both the answer box and the
        // sentence are hidden. Label1 is left out because it stays in use during the pause, when
        // it shows the reading.
        return testing::control<QLabel>(screen, "lblmaru")->isVisibleTo(screen)
            && !testing::control<QLineEdit>(screen, "txtkana")->isVisibleTo(screen)
            && !testing::control<ui::PitchLabel>(screen, "lblmondai")->isVisibleTo(screen);
    }

    // Declared before screen and built before the constructor body runs, which needs its state and
    // fakes.
    TestProgram program;
    // Not deleted by Quiz. Once the quiz has been unloaded the screen may be destroyed, so tests
    // then ask only program.
    frmkanjiy1* screen = nullptr;
};

// Columns of a picture that hold something other than the background colour.
QPair<int, int> inkColumns(const QImage& image, QRgb background, int from, int to)
{
    // Both stay -1 when the range holds no ink, which callers can test with first >= 0.
    int first = -1;
    int last = -1;
    // The range is clamped to the picture, with from included and to left out: from -3 to 200 on a
    // picture 120 wide scans columns 0 to 119. The comparison masks off the top byte because
    // pixel() returns an alpha value there, while background colours such as 0x80FFFF are written
    // without one.
    for (int x = qMax(0, from); x < qMin(to, image.width()); ++x)
        for (int y = 0; y < image.height(); ++y)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) {
                // first is set once and last moves on with every inked column, so gaps between
                // strokes don't matter: ink in columns 12 to 15 and 20 to 30 gives 12 and 30. One
                // differing pixel is enough for a column, hence the break.
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return { first, last };
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot ending in _data first, to
// supply the rows for the test of the same name. The class has no fields: a test builds its own
// Quiz or TestProgram, so no state passes from one test or row to the next.
class TestFrmkanjiy1 : public QObject
{
    Q_OBJECT
private slots:
    void loadShowsFirstQuestion();
    void questionOrder_data();
    void questionOrder();
    void screenOrdersFromClockSeeds();
    void wholeRunByKeys();
    void exactComparison_data();
    void exactComparison();
    void questionFromSentence_data();
    void questionFromSentence();
    void unusableQuestion_data();
    void unusableQuestion();
    void firstQuestionUnusable();
    void emptySlotsNeverScore();
    void overlayCoversTheKanji_data();
    void overlayCoversTheKanji();
    void longSentenceShowsWhole_data();
    void longSentenceShowsWhole();
    void redoScoresNothing();
    void pauseIgnoresInput();
    void hintShowsFirstKana();
    void unloadDuringPauseDropsIt_data();
    void unloadDuringPauseDropsIt();
    void menus();
    void enterKeyJudges();
    void keysEditTheAnswer();
    void keysAsTabled();
    void layoutOnScreen_data();
    void layoutOnScreen();
    void quizFontFromSettings();
    void marksReadOnTheirColours_data();
    void marksReadOnTheirColours();
};

void TestFrmkanjiy1::loadShowsFirstQuestion()
{
    Quiz quiz;
    frmkanjiy1* s = quiz.screen;
    QVERIFY(s);
    QVERIFY(s->isVisible());
    QCOMPARE(s->windowTitle(), u"ぴよほん　１ねん"_qs);
    // The first caption has a full-width １, while the later ones are written with ordinary digits,
    // as in だい2もん. Tests that compare captions must keep the two forms apart.
    QCOMPARE(testing::control<QLabel>(s, "lblkai")->text(), u"だい１もん"_qs);
    QCOMPARE(testing::control<ui::PitchLabel>(s, "lblmondai")->text(), u"山にのぼる"_qs);
    QCOMPARE(testing::control<ui::PitchLabel>(s, "Label1")->text(), u"山"_qs);
    QVERIFY(testing::control<ui::PitchLabel>(s, "Label1")->isVisibleTo(s));
    QVERIFY(testing::control<QLineEdit>(s, "txtkana")->text().isEmpty());
    QCOMPARE(testing::control<QLabel>(s, "lblhinto")->text(), u"？"_qs);
    // もどる goes back to the question before, and the first question has none.
    QVERIFY(!testing::control<QPushButton>(s, "cmdmodoru")->isEnabled());
    QVERIFY(testing::control<QPushButton>(s, "cmdtasikame")->isEnabled());
    QVERIFY(!testing::control<QLabel>(s, "lblmaru")->isVisibleTo(s));
    QVERIFY(quiz.visibleMarks().isEmpty());
    QCOMPARE(quiz.program.state.correct_count, qint16(0));
    // answer and display_text are indexed by problem, not by place. Index 0 serves for the first
    // question here only because the order for a random value of 0 starts with problem 0.
    QCOMPARE(quiz.program.state.answer[0], u"やま"_qs);
    QCOMPARE(quiz.program.state.display_text[0], u"山にのぼる"_qs);
    QCOMPARE(quiz.program.folders.working(), quiz.program.folders.program());
    // Every control carries its own name as its object name.
    for (const char* name : { "lblkai", "lblmondai", "Label1", "txtkana", "lblhinto", "lblmaru",
             "cmdtasikame", "cmdmodoru", "cmdkesu", "picboard", "picten" })
        QVERIFY2(s->findChild<QWidget*>(QString::fromLatin1(name)), name);
    // The 90 keys share one object name, as do the ten marks, so they are found as lists and told
    // apart by index. The keys fill 5 rows of 18 columns.
    QCOMPARE(s->findChildren<QPushButton*>(QStringLiteral("lbl1")).size(), 90);
    QCOMPARE(s->findChildren<QLabel*>(QStringLiteral("lblten")).size(), 10);
}

void TestFrmkanjiy1::questionOrder_data()
{
    QTest::addColumn<float>("random");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("always 0") << 0.0f << kOrderForZero;
    // The last problem to come is 0 in this row, while the row above starts with it, so the first
    // sentence on screen differs as well.
    QTest::newRow("always 0.99") << 0.99f << QList<int> { 8, 9, 1, 2, 3, 4, 5, 6, 7, 0 };
}

void TestFrmkanjiy1::questionOrder()
{
    QFETCH(float, random);
    QFETCH(QList<int>, order);
    // The fake random source gives the same value for every draw, which makes the whole order
    // predictable. The result lists problem indexes by place.
    Quiz quiz(kSet, random);
    QList<int> got;
    for (qint16 k : quiz.screen->questionOrder())
        got << k;
    QCOMPARE(got, order);
    // The first question on screen is the problem at place 0.
    QCOMPARE(testing::control<ui::PitchLabel>(quiz.screen, "lblmondai")->text(),
        quiz.program.state.display_text[order[0]]);
    // One load reseeds the random source once, even though the fake then goes on giving its fixed
    // value.
    QCOMPARE(quiz.program.fake.random.reseeds, 1);
}

void TestFrmkanjiy1::screenOrdersFromClockSeeds()
{
    // The screen with a real random source, reseeded from the (manual) clock at every load.
    TestProgram program;
    problems::putReadingSet(program.state, kSet);
    ui::StandardRandom random;
    auto& f = program.fake;
    // The fake platform is rebuilt with one part exchanged: a StandardRandom stands where the fake
    // random source was. The clock stays the fake one, so the seeds are under the test's control.
    ui::Platform platform { f.screens, f.messages, f.dialogs, f.settings, f.sound, f.clock, random,
        f.display, f.volumes, f.plugins, f.speaker, f.waiting };
    app::Environment env { program.state, platform, program.folders };
    // Replaces the way the quiz screen is made, so that show() builds it on the environment above.
    // The lambda holds env by reference, so env must outlive the screens made from it; the loop
    // unloads each one before the next run.
    f.screens.define(kQuiz, [&env]() -> ui::Screen* { return new frmkanjiy1(env); });

    QSet<QList<int>> orders;
    for (int run = 0; run < 60; ++run) {
        f.screens.show(kQuiz);
        auto* s = f.screens.get<frmkanjiy1>(kQuiz);
        QList<int> order;
        for (qint16 k : s->questionOrder())
            order << k;
        // No problem from 1 to 9 may stand at the place of its own number. Place 0 is left out
        // because problem 0 can come first, as it does in kOrderForZero.
        for (int k = 1; k < 10; ++k)
            QVERIFY(order[k] != k);
        // The sentence on screen is that of the problem at place 0.
        QCOMPARE(testing::control<ui::PitchLabel>(s, "lblmondai")->text(),
            program.state.display_text[order[0]]);
        orders.insert(order);
        f.screens.unload(kQuiz);
        TestProgram::settle();
    }
    // One seed is taken per load, so 60 runs use 60. The orders need not all differ: more than 50
    // distinct ones leaves room for at most nine repeats, yet would catch a screen that draws the
    // same order every time.
    QCOMPARE(f.clock.seeds, quint64(60));
    QVERIFY(orders.size() > 50);
}

void TestFrmkanjiy1::wholeRunByKeys()
{
    Quiz quiz;
    frmkanjiy1* s = quiz.screen;
    auto& state = quiz.program.state;
    state.sound_on = false; // the reading quiz plays its sounds whatever this says
    // Indexed by place. Six answers are right (places 0, 2, 3, 5, 8 and 9), which gives the count
    // of 6 and the score of 60 checked at the end.
    const QList<bool> right = { true, false, true, true, false, true, false, false, true, true };
    QStringList sounds;
    QStringList marks;
    for (int place = 0; place < 10; ++place) {
        const Problem& problem = kSet[kOrderForZero[place]];
        const QString reading = problems::readingOf(problem);
        QCOMPARE(testing::control<QLabel>(s, "lblkai")->text(),
            place == 0 ? u"だい１もん"_qs : QStringLiteral("だい%1もん").arg(place + 1));
        QCOMPARE(testing::control<ui::PitchLabel>(s, "lblmondai")->text(),
            state.display_text[kOrderForZero[place]]);
        QVERIFY(testing::control<ui::PitchLabel>(s, "lblmondai")->text().contains(problem.answer));
        QVERIFY(testing::control<QLineEdit>(s, "txtkana")->text().isEmpty());
        // The wrong answer keeps the first kana and adds ん, so やま becomes やん. It can be typed on
        // the screen's keys and is never empty, so it tests an ordinary mistake.
        quiz.press(right[place] ? reading : reading.left(1) + u"ん"_qs);
        quiz.check();

        QVERIFY(quiz.judged());
        QCOMPARE(testing::control<QLabel>(s, "lblmaru")->text(), right[place] ? u"○"_qs : u"×"_qs);
        QCOMPARE(testing::control<ui::PitchLabel>(s, "Label1")->text(), reading);
        // The next mark depends on how many answers have been right, not on the place. With place
        // 1 wrong, the right answer at place 2 adds "20", not "30".
        if (right[place])
            marks << QString::number(10 * (marks.size() + 1));
        QCOMPARE(quiz.visibleMarks(), marks);
        sounds << (right[place] ? u"seikai.wav"_qs : u"matigai.wav"_qs);
        QCOMPARE(quiz.program.fake.sound.names(), sounds);
        // Exactly one wait of 1000 ms is pending after a judgment. Advancing the clock runs that
        // one and makes the screen move on; without it the test would stay at this question.
        QCOMPARE(quiz.program.fake.clock.pending(), 1);
        QCOMPARE(quiz.program.fake.clock.waits.first().ms, 1000);
        QCOMPARE(quiz.program.fake.clock.advance(), 1);
        // The pause after the tenth question unloads the quiz, so its controls must not be touched
        // any more.
        if (place < 9) {
            QVERIFY(!quiz.judged());
            QVERIFY(testing::control<QPushButton>(s, "cmdmodoru")->isEnabled());
        }
    }
    QCOMPARE(state.correct_count, qint16(6));
    QCOMPARE(quiz.program.fake.sound.played.first(), quiz.program.folders.inProgram("seikai.wav"));
    QVERIFY(!quiz.program.fake.screens.isLoaded(kQuiz));
    auto* score = quiz.program.screen<records::frmtokuten>(ui::screenNames::frmtokuten);
    // The score screen shows ten points for each right answer: 6 × 10 = 60.
    QVERIFY(score);
    QVERIFY(score->isVisible());
    QCOMPARE(testing::control<QLabel>(score, "Label2")->text(), u"60"_qs);
}

void TestFrmkanjiy1::exactComparison_data()
{
    // The expected reading is やま in every row, and only the same characters count. Nothing is
    // trimmed and katakana is not taken for hiragana, so a space before or after is enough to make
    // the answer wrong.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark");
    QTest::newRow("hiragana") << u"やま"_qs << u"○"_qs;
    QTest::newRow("katakana") << u"ヤマ"_qs << u"×"_qs;
    QTest::newRow("half-width katakana") << u"ﾔﾏ"_qs << u"×"_qs;
    QTest::newRow("trailing space") << u"やま "_qs << u"×"_qs;
    QTest::newRow("ideographic space") << u"　やま"_qs << u"×"_qs;
    QTest::newRow("partial") << u"や"_qs << u"×"_qs;
    QTest::newRow("longer") << u"やまに"_qs << u"×"_qs;
    QTest::newRow("empty") << QString() << u"×"_qs;
}

void TestFrmkanjiy1::exactComparison()
{
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    Quiz quiz;
    // Typed on the computer's keyboard through the input method, which any character can be.
    testing::typeInto(testing::control<QLineEdit>(quiz.screen, "txtkana"), typed);
    QCOMPARE(testing::control<QLineEdit>(quiz.screen, "txtkana")->text(), typed);
    quiz.check();
    QCOMPARE(testing::control<QLabel>(quiz.screen, "lblmaru")->text(), mark);
    // Mark, count and sound must agree: a right answer adds 1 and plays seikai.wav, a wrong one
    // adds nothing and plays matigai.wav.
    QCOMPARE(quiz.program.state.correct_count, qint16(mark == u"○"_qs ? 1 : 0));
    QCOMPARE(quiz.program.fake.sound.names(),
        QStringList { mark == u"○"_qs ? u"seikai.wav"_qs : u"matigai.wav"_qs });
}

void TestFrmkanjiy1::questionFromSentence_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("kanji");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<bool>("overlay");

    // The position counts from 1 and the length is the number of kana that the kanji replaces.
    // Those kana become the reading, so やまにのぼる at 1 with length 2 reads やま and shows 山にのぼる.
    QTest::newRow("at the start") << u"やまにのぼる"_qs << 1 << 2 << u"山"_qs << u"山にのぼる"_qs
                                  << u"やま"_qs << true;
    // Position 4 keeps the first three characters あかい; the two after them, はな, give way to 花.
    QTest::newRow("at the end") << u"あかいはな"_qs << 4 << 2 << u"花"_qs << u"あかい花"_qs
                                << u"はな"_qs << true;
    // With length 0 nothing is cut out: 赤 is put in before the second character, giving あ赤かいはな.
    // The reading is then empty and no overlay is shown.
    QTest::newRow("no reading") << u"あかいはな"_qs << 2 << 0 << u"赤"_qs << u"あ赤かいはな"_qs
                                << QString() << false;
}

void TestFrmkanjiy1::questionFromSentence()
{
    QFETCH(QString, sentence);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(QString, kanji);
    QFETCH(QString, display);
    QFETCH(QString, reading);
    QFETCH(bool, overlay);

    QList<Problem> set = kSet;
    // The kanji stands second, before position and length. The other nine problems stay as they
    // are.
    set[0] = { sentence, kanji, qint16(position), qint16(length) };
    Quiz quiz(set);
    frmkanjiy1* s = quiz.screen;
    QCOMPARE(testing::control<ui::PitchLabel>(s, "lblmondai")->text(), display);
    QCOMPARE(quiz.program.state.answer[0], reading);
    QCOMPARE(testing::control<ui::PitchLabel>(s, "Label1")->isVisibleTo(s), overlay);
    if (overlay) {
        const float size
            = float(testing::control<ui::PitchLabel>(s, "lblmondai")->font().pointSizeF());
        // One character is 1.32 pixels wide for each point of font size, and the overlay moves
        // right by the characters before the kanji. At 50 points that is 66 pixels, so position 4
        // puts it 3 × 66 = 198 pixels from the sentence's left edge, while position 1 puts it
        // right at that edge.
        QCOMPARE(testing::control<ui::PitchLabel>(s, "Label1")->x(),
            ui::roundHalfEven(testing::control<ui::PitchLabel>(s, "lblmondai")->x()
                + 1.32 * size * (position - 1)));
        QCOMPARE(testing::control<ui::PitchLabel>(s, "Label1")->y(),
            testing::control<ui::PitchLabel>(s, "lblmondai")->y());
        QCOMPARE(testing::control<ui::PitchLabel>(s, "Label1")->text(), kanji);
    }
    // The reading typed is right and scores; a question with nothing to read never does, so an
    // empty box is never right.
    const qint16 before = quiz.program.state.correct_count;
    quiz.press(reading);
    quiz.check();
    QCOMPARE(testing::control<QLabel>(s, "lblmaru")->text(), reading.isEmpty() ? u"×"_qs : u"○"_qs);
    QCOMPARE(quiz.program.state.correct_count, qint16(before + (reading.isEmpty() ? 0 : 1)));
}

void TestFrmkanjiy1::unusableQuestion_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("answer");
    // The sentence あかいはな has five characters. Position 0 lies before the first, and a negative
    // length cuts out nothing, so both leave the answer empty.
    QTest::newRow("position 0") << 0 << 2 << QString();
    QTest::newRow("negative length") << 2 << -1 << QString();
    // Its reading is the tail of the sentence: typed, it is right like any other.
    QTest::newRow("past the end") << 4 << 3 << u"はな"_qs;
}

void TestFrmkanjiy1::unusableQuestion()
{
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(QString, answer);
    QList<Problem> set = kSet;
    // Problem 2 is made unusable rather than problem 0, so that an ordinary question has already
    // filled the sentence and the overlay. Only then can the test see that the unusable one leaves
    // them alone.
    set[2] = { u"あかいはな"_qs, u"花"_qs, qint16(position), qint16(length) };
    Quiz quiz(set); // problem 2 comes second
    frmkanjiy1* s = quiz.screen;
    QVERIFY(quiz.program.fake.messages.shown.isEmpty());
    quiz.press(u"やま"_qs);
    quiz.check();
    // Taken during the pause, when the overlay already shows the reading やま of the first question.
    // Both this place and that text must survive the change of question.
    const QPoint overlayAt = testing::control<ui::PitchLabel>(s, "Label1")->pos();
    quiz.program.fake.clock.advance();

    QCOMPARE(quiz.program.fake.messages.prompts(), QStringList { u"この問題は使えません。"_qs });
    QCOMPARE(quiz.program.fake.messages.titles(), QStringList { u"問題の変更"_qs });
    QCOMPARE(quiz.program.fake.messages.shown.first().buttons, ui::Buttons::Ok);
    // The sentence before stays, the overlay is neither moved nor changed.
    QCOMPARE(testing::control<QLabel>(s, "lblkai")->text(), u"だい2もん"_qs);
    QCOMPARE(testing::control<ui::PitchLabel>(s, "lblmondai")->text(), u"山にのぼる"_qs);
    QCOMPARE(testing::control<ui::PitchLabel>(s, "Label1")->pos(), overlayAt);
    QCOMPARE(testing::control<ui::PitchLabel>(s, "Label1")->text(), u"やま"_qs);
    QCOMPARE(quiz.program.state.answer[2], answer);
    QVERIFY(quiz.program.state.display_text[2].isEmpty());
    // The question is judged like any other: the reading the sentence holds is right and
    // scores; a question without a reading never scores, not even with an empty box.
    const qint16 before = quiz.program.state.correct_count;
    QVERIFY(testing::control<QLineEdit>(s, "txtkana")->text().isEmpty());
    const bool reads = !answer.isEmpty();
    // Where there is no reading, はな is typed all the same and must be judged wrong. Where the tail
    // はな is the answer, the same keys are right, and the count goes from 1 to 2.
    quiz.press(reads ? answer : u"はな"_qs);
    quiz.check();
    QCOMPARE(testing::control<QLabel>(s, "lblmaru")->text(), reads ? u"○"_qs : u"×"_qs);
    QCOMPARE(quiz.program.state.correct_count, qint16(before + (reads ? 1 : 0)));
    QCOMPARE(quiz.program.fake.sound.names().last(), reads ? u"seikai.wav"_qs : u"matigai.wav"_qs);
}

void TestFrmkanjiy1::firstQuestionUnusable()
{
    QList<Problem> set = kSet;
    // Position 2 with length 2 reaches one character past the end of やま, so the answer is only ま.
    // As this is the first question, the message comes during loading, and with no sentence before
    // it the label stays empty and the overlay hidden.
    set[0] = { u"やま"_qs, u"山"_qs, 2, 2 };
    Quiz quiz(set);
    frmkanjiy1* s = quiz.screen;
    QVERIFY(s->isVisible());
    QCOMPARE(quiz.program.fake.messages.prompts(), QStringList { u"この問題は使えません。"_qs });
    QVERIFY(testing::control<ui::PitchLabel>(s, "lblmondai")->text().isEmpty());
    QVERIFY(!testing::control<ui::PitchLabel>(s, "Label1")->isVisibleTo(s));
    QCOMPARE(quiz.program.state.answer[0], u"ま"_qs);
}

void TestFrmkanjiy1::emptySlotsNeverScore()
{
    // The slots of a set whose first line was 3 or -1 (as the state holds them once the cover
    // has emptied them): ten presses of たしかめる without any answer score nothing.
    QList<Problem> set = kSet;
    // All ten are emptied, so the drawn order makes no difference. Box and answer are then both
    // empty, and a plain comparison for equality would score each of them; the count must stay 0.
    for (int i = 0; i < 10; ++i)
        set[i] = { QString(), QString(), 0, 0 };
    Quiz quiz(set);
    for (int place = 0; place < 10; ++place) {
        quiz.check();
        QCOMPARE(testing::control<QLabel>(quiz.screen, "lblmaru")->text(), u"×"_qs);
        quiz.program.fake.clock.advance();
    }
    QCOMPARE(quiz.program.state.correct_count, qint16(0));
    // Unusable questions still count as places, so the tenth pause ends the quiz and opens the
    // score screen.
    QVERIFY(quiz.program.fake.screens.isLoaded(QStringLiteral("frmtokuten")));
}

void TestFrmkanjiy1::overlayCoversTheKanji_data()
{
    QTest::addColumn<int>("innerHeight");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("kanji");
    for (int height : { 573, 775, 1027 }) {
        // The sentence has eight characters, so the positions are its start, its middle and its
        // end. The row after them puts two kanji in place of one kana, which the overlay must
        // cover at twice the width.
        for (int p : { 1, 4, 8 })
            QTest::addRow("%d at %d", height, p) << height << p << u"山"_qs;
        QTest::addRow("%d two kanji at 5", height) << height << 5 << u"学校"_qs;
    }
}

void TestFrmkanjiy1::overlayCoversTheKanji()
{
    // The sentence and the overlay as drawn: the kanji's ink inside the sentence lies exactly
    // where the overlay draws it, so the overlay hides it whatever the size of the screen.
    QFETCH(int, innerHeight);
    QFETCH(int, position);
    QFETCH(QString, kanji);
    QList<Problem> set = kSet;
    const QString sentence = u"かかかかかかかかかか"_qs.left(8);
    // The rest of the sentence is か throughout, so an overlay that is too wide or out of place
    // takes in ink from a neighbour, and the columns no longer match.
    set[0] = { sentence, kanji, qint16(position), 1 };
    Quiz quiz(set, 0.0f, innerHeight);
    frmkanjiy1* s = quiz.screen;
    QVERIFY(testing::control<ui::PitchLabel>(s, "Label1")->isVisibleTo(s));

    const QImage line = testing::control<ui::PitchLabel>(s, "lblmondai")->grab().toImage();
    const QImage over = testing::control<ui::PitchLabel>(s, "Label1")->grab().toImage();
    // The two labels are grabbed as separate pictures, each starting at its own left edge. The
    // offset turns a column of the overlay into one of the sentence: for position 4 at a height of
    // 573 it is 198.
    const int offset = testing::control<ui::PitchLabel>(s, "Label1")->x()
        - testing::control<ui::PitchLabel>(s, "lblmondai")->x();
    // 0x80FFFF is the overlay's background and 0xFFFFFF the sentence's. With the wrong one, the
    // whole label would count as ink.
    const auto overInk = inkColumns(over, 0x80FFFF, 0, over.width());
    QVERIFY(overInk.first >= 0);
    // Only the kanji lies under the overlay: the ink there starts and ends where the
    // overlay's own does.
    const auto lineInk = inkColumns(
        line, 0xFFFFFF, offset, offset + testing::control<ui::PitchLabel>(s, "Label1")->width());
    // Both edges may differ by one pixel, which leaves room for rounding. If the overlay's ink
    // starts at column 5 and the offset is 198, the sentence's must start between 202 and 204.
    QVERIFY2(qAbs(lineInk.first - (offset + overInk.first)) <= 1,
        qPrintable(QStringLiteral("%1 %2").arg(lineInk.first).arg(offset + overInk.first)));
    QVERIFY2(qAbs(lineInk.second - (offset + overInk.second)) <= 1,
        qPrintable(QStringLiteral("%1 %2").arg(lineInk.second).arg(offset + overInk.second)));
    // The overlay is as tall as the sentence's line and covers the glyphs' height.
    QVERIFY(testing::control<ui::PitchLabel>(s, "Label1")->height()
        <= testing::control<ui::PitchLabel>(s, "lblmondai")->height());
}

void TestFrmkanjiy1::longSentenceShowsWhole_data()
{
    QTest::addColumn<int>("innerHeight");
    QTest::addColumn<int>("length");
    for (int height : { 573, 1027 })
        for (int length : { 9, 10 })
            QTest::addRow("%d characters at %d", length, height) << height << length;
}

void TestFrmkanjiy1::longSentenceShowsWhole()
{
    // A set may hold sentences of ten characters: the whole sentence stays readable, beside
    // the marks, with the overlay still on the kanji at its end.
    QFETCH(int, innerHeight);
    QFETCH(int, length);
    QList<Problem> set = kSet;
    const QString sentence = u"かかかかかかかかかか"_qs.left(length);
    // The kanji takes the place of the last kana, so the sentence keeps its length and the overlay
    // has to sit at its far end, nearest the marks.
    set[0] = { sentence, u"山"_qs, qint16(length), 1 };
    Quiz quiz(set, 0.0f, innerHeight);
    frmkanjiy1* s = quiz.screen;
    QCOMPARE(testing::control<ui::PitchLabel>(s, "lblmondai")->text(),
        sentence.left(length - 1) + u"山"_qs);
    // The width left for the sentence: from its own left edge to the left edge of the box with the
    // marks. The label may be wider, but ink beyond this would run into the marks.
    const int visible = testing::control<QWidget>(s, "picten")->x()
        - testing::control<ui::PitchLabel>(s, "lblmondai")->x();
    const QImage line = testing::control<ui::PitchLabel>(s, "lblmondai")->grab().toImage();
    const auto ink = inkColumns(line, 0xFFFFFF, 0, line.width());
    QVERIFY2(
        ink.second < visible, qPrintable(QStringLiteral("%1 %2").arg(ink.second).arg(visible)));
    const int offset = testing::control<ui::PitchLabel>(s, "Label1")->x()
        - testing::control<ui::PitchLabel>(s, "lblmondai")->x();
    // One pixel more is allowed for the rounding of the overlay's place and width.
    QVERIFY(offset + testing::control<ui::PitchLabel>(s, "Label1")->width() <= visible + 1);
    const QImage over = testing::control<ui::PitchLabel>(s, "Label1")->grab().toImage();
    const auto overInk = inkColumns(over, 0x80FFFF, 0, over.width());
    const auto lineInk = inkColumns(
        line, 0xFFFFFF, offset, offset + testing::control<ui::PitchLabel>(s, "Label1")->width());
    QVERIFY(qAbs(lineInk.first - (offset + overInk.first)) <= 1);
    QVERIFY(qAbs(lineInk.second - (offset + overInk.second)) <= 1);
    // A short sentence on the next question has its full size again.
    QCOMPARE(testing::control<ui::PitchLabel>(s, "lblmondai")->font().pointSizeF(),
        testing::control<ui::PitchLabel>(s, "Label1")->font().pointSizeF());
}

void TestFrmkanjiy1::redoScoresNothing()
{
    Quiz quiz;
    frmkanjiy1* s = quiz.screen;
    auto& clock = quiz.program.fake.clock;
    quiz.press(u"やま"_qs); // right
    quiz.check();
    clock.advance();
    quiz.press(u"かわ"_qs); // right
    quiz.check();
    clock.advance();
    QCOMPARE(testing::control<QLabel>(s, "lblkai")->text(), u"だい3もん"_qs);
    // Half an answer to the third question, left in the box on purpose: going back must drop it.
    quiz.press(u"そ"_qs);

    QTest::mouseClick(testing::control<QPushButton>(s, "cmdmodoru"), Qt::LeftButton);
    QCOMPARE(testing::control<QLabel>(s, "lblkai")->text(), u"なおし"_qs);
    QCOMPARE(testing::control<ui::PitchLabel>(s, "lblmondai")->text(), u"川であそぶ"_qs);
    QVERIFY(testing::control<QLineEdit>(s, "txtkana")->text().isEmpty());
    QVERIFY(!testing::control<QPushButton>(s, "cmdmodoru")->isEnabled());
    // The redo count is 1 while the earlier question is done again and 0 once the quiz is back at
    // the question it left. もどる is disabled meanwhile, so the test can go back by one question
    // only.
    QCOMPARE(s->redoCount(), qint16(1));

    quiz.press(u"かわ"_qs);
    quiz.check();
    QCOMPARE(testing::control<QLabel>(s, "lblmaru")->text(), u"○"_qs);
    QCOMPARE(testing::control<ui::PitchLabel>(s, "Label1")->text(), u"かわ"_qs);
    // The sounds stay at the two from the scored answers, and so do the count and the marks. The
    // redo shows ○ or × and the reading, but does not score.
    QCOMPARE(quiz.program.fake.sound.names().size(), 2);
    QCOMPARE(quiz.program.state.correct_count, qint16(2));
    QCOMPARE(quiz.visibleMarks(), (QStringList { u"10"_qs, u"20"_qs }));
    // A redo has its pause too, and its end leads back to the third question, not on to the
    // fourth.
    clock.advance();
    QCOMPARE(testing::control<QLabel>(s, "lblkai")->text(), u"だい3もん"_qs);
    QCOMPARE(testing::control<ui::PitchLabel>(s, "lblmondai")->text(), u"空があおい"_qs);
    QVERIFY(testing::control<QLineEdit>(s, "txtkana")->text().isEmpty());
    QVERIFY(testing::control<QPushButton>(s, "cmdmodoru")->isEnabled());
    QCOMPARE(s->redoCount(), qint16(0));

    // A wrong answer again: × and still no sound; then the question left is scored as usual.
    QTest::mouseClick(testing::control<QPushButton>(s, "cmdmodoru"), Qt::LeftButton);
    quiz.press(u"や"_qs);
    quiz.check();
    QCOMPARE(testing::control<QLabel>(s, "lblmaru")->text(), u"×"_qs);
    QCOMPARE(quiz.program.fake.sound.names().size(), 2);
    clock.advance();
    quiz.press(u"そら"_qs);
    quiz.check();
    // Two scored answers, a right redo and a wrong redo leave the count at 2; the third question,
    // now answered for the first time, makes it 3.
    QCOMPARE(quiz.program.state.correct_count, qint16(3));
    QCOMPARE(quiz.program.fake.sound.names().last(), u"seikai.wav"_qs);
}

void TestFrmkanjiy1::pauseIgnoresInput()
{
    Quiz quiz;
    frmkanjiy1* s = quiz.screen;
    quiz.press(u"やま"_qs);
    quiz.check();
    QCOMPARE(quiz.program.fake.clock.pending(), 1);
    QVERIFY(s->isJudging());
    QVERIFY(!testing::control<QPushButton>(s, "cmdtasikame")->isEnabled());

    // Keys, けす and もどる are ignored; so is Enter, and a second judgment.
    QTest::mouseClick(testing::controls<QPushButton>(s, "lbl1").at(10), Qt::LeftButton);
    // Key 10 is や, so if the click were accepted the box would read やまや.
    QTest::mouseClick(testing::control<QPushButton>(s, "cmdkesu"), Qt::LeftButton);
    QTest::mouseClick(testing::control<QPushButton>(s, "cmdmodoru"), Qt::LeftButton);
    QTest::mouseClick(testing::control<QPushButton>(s, "cmdtasikame"), Qt::LeftButton);
    QTest::keyClick(s, Qt::Key_Return);
    QCOMPARE(testing::control<QLineEdit>(s, "txtkana")->text(), u"やま"_qs);
    QCOMPARE(s->currentPlace(), qint16(0));
    QCOMPARE(s->redoCount(), qint16(0));
    // Still one wait and one sound: a second judgment would have started another pause, which
    // would later skip a question, and scored the same answer twice.
    QCOMPARE(quiz.program.fake.clock.pending(), 1);
    QCOMPARE(quiz.program.fake.sound.names().size(), 1);
    QCOMPARE(quiz.program.state.correct_count, qint16(1));

    // The hint still reacts.
    QTest::mouseClick(testing::control<QLabel>(s, "lblhinto"), Qt::LeftButton);
    QCOMPARE(testing::control<QLabel>(s, "lblhinto")->text(), u"や"_qs);
    quiz.program.fake.clock.advance();
    QCOMPARE(testing::control<QLabel>(s, "lblhinto")->text(), u"？"_qs);
    QVERIFY(!s->isJudging());
    QVERIFY(testing::control<QPushButton>(s, "cmdtasikame")->isEnabled());
}

void TestFrmkanjiy1::hintShowsFirstKana()
{
    QList<Problem> set = kSet;
    // Length 0 gives an empty reading, and problem 2 is the second question, so one run meets a
    // hint with a kana first and then an empty one.
    set[2] = { u"あかいはな"_qs, u"赤"_qs, 2, 0 };
    Quiz quiz(set);
    frmkanjiy1* s = quiz.screen;
    QTest::mouseClick(testing::control<QLabel>(s, "lblhinto"), Qt::LeftButton);
    QCOMPARE(testing::control<QLabel>(s, "lblhinto")->text(), u"や"_qs);
    quiz.press(u"やま"_qs);
    quiz.check();
    QCOMPARE(testing::control<QLabel>(s, "lblmaru")->text(), u"○"_qs);
    // Asking for the hint costs nothing: the answer still scores.
    QCOMPARE(quiz.program.state.correct_count, qint16(1));
    quiz.program.fake.clock.advance();
    QCOMPARE(testing::control<QLabel>(s, "lblhinto")->text(), u"？"_qs);
    // A question with nothing to read gives an empty hint.
    QTest::mouseClick(testing::control<QLabel>(s, "lblhinto"), Qt::LeftButton);
    QCOMPARE(testing::control<QLabel>(s, "lblhinto")->text(), QString());
    // もどる puts the question mark back.
    quiz.check();
    // Moves on to the third question, because もどる needs an earlier one to go back to. The hint is
    // opened there first, so that the question mark afterwards can only come from going back.
    quiz.program.fake.clock.advance();
    QTest::mouseClick(testing::control<QLabel>(s, "lblhinto"), Qt::LeftButton);
    QTest::mouseClick(testing::control<QPushButton>(s, "cmdmodoru"), Qt::LeftButton);
    QCOMPARE(testing::control<QLabel>(s, "lblhinto")->text(), u"？"_qs);
}

void TestFrmkanjiy1::unloadDuringPauseDropsIt_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("unloaded") << false;
    QTest::newRow("menu もどる") << true;
}

void TestFrmkanjiy1::unloadDuringPauseDropsIt()
{
    QFETCH(bool, byMenu);
    Quiz quiz;
    frmkanjiy1* s = quiz.screen;
    auto& fake = quiz.program.fake;
    // Nine questions are judged with an empty box, which is enough to move on. The tenth is left
    // in its pause, whose end would open the score screen, so a wait that outlived the screen
    // would show itself there.
    for (int place = 0; place < 9; ++place) {
        quiz.check();
        fake.clock.advance();
    }
    quiz.check(); // the tenth: the pause would open the score screen
    if (byMenu)
        testing::control<QAction>(s, "mnuback")->trigger();
    else
        fake.screens.unload(kQuiz);
    // The pause ends before the unloaded screen is destroyed, and is still dropped.
    fake.clock.advance();
    QVERIFY(!fake.screens.isLoaded(kQuiz));
    QVERIFY(!fake.screens.isLoaded(ui::screenNames::frmtokuten));
    // Only the menu leads to the cover screen; a plain unload opens nothing. Neither way ends the
    // program.
    QCOMPARE(fake.screens.isVisible(ui::screenNames::frmhyosi), byMenu);
    QCOMPARE(fake.endCount, 0);
}

void TestFrmkanjiy1::menus()
{
    {
        // The two menu entries get a Quiz each, since either one closes the screen and the second
        // could not be tried on the same one.
        Quiz quiz;
        QCOMPARE(testing::control<QMenu>(quiz.screen, "mnufile")->title(), u"えらぶ"_qs);
        QCOMPARE(testing::control<QAction>(quiz.screen, "mnuback")->text(), u"もどる"_qs);
        QCOMPARE(testing::control<QAction>(quiz.screen, "mnuend")->text(), u"おわり"_qs);
        testing::control<QAction>(quiz.screen, "mnuend")->trigger();
        QCOMPARE(quiz.program.fake.endCount, 1);
        QVERIFY(quiz.program.fake.screens.loadedNames().isEmpty());
        QVERIFY(quiz.program.fake.messages.shown.isEmpty());
    }
    {
        Quiz quiz;
        quiz.press(u"やま"_qs);
        quiz.check();
        // Chosen during the pause: the cover screen must come up, and the score screen must not.
        testing::control<QAction>(quiz.screen, "mnuback")->trigger();
        QVERIFY(!quiz.program.fake.screens.isLoaded(kQuiz));
        QVERIFY(quiz.program.fake.screens.isVisible(ui::screenNames::frmhyosi));
        QVERIFY(!quiz.program.fake.screens.isLoaded(ui::screenNames::frmtokuten));
    }
}

void TestFrmkanjiy1::enterKeyJudges()
{
    Quiz quiz;
    frmkanjiy1* s = quiz.screen;
    QVERIFY(QTest::qWaitForWindowActive(s));
    // The key goes to the answer box and not to the form, since that is where the focus is while
    // the user types. The wait above is needed because a window must be active for focus to work.
    testing::control<QLineEdit>(s, "txtkana")->setFocus();
    quiz.press(u"やま"_qs);
    QTest::keyClick(testing::control<QLineEdit>(s, "txtkana"), Qt::Key_Return);
    QVERIFY(s->isJudging());
    QCOMPARE(testing::control<QLabel>(s, "lblmaru")->text(), u"○"_qs);
}

void TestFrmkanjiy1::keysEditTheAnswer()
{
    Quiz quiz;
    frmkanjiy1* s = quiz.screen;
    QVERIFY(QTest::qWaitForWindowActive(s));
    // In the key table 10 is や, 11 is ま and 0 is the small ゃ. The list index is the key's own
    // index, as keysAsTabled checks.
    QTest::mouseClick(testing::controls<QPushButton>(s, "lbl1")[10], Qt::LeftButton);
    QTest::mouseClick(testing::controls<QPushButton>(s, "lbl1")[11], Qt::LeftButton);
    QCOMPARE(testing::control<QLineEdit>(s, "txtkana")->text(), u"やま"_qs);
    QVERIFY(testing::control<QLineEdit>(s, "txtkana")->hasFocus());
    // The kana goes to the end wherever the caret stands, small kana as they are.
    testing::control<QLineEdit>(s, "txtkana")->setCursorPosition(0);
    QTest::mouseClick(testing::controls<QPushButton>(s, "lbl1")[0], Qt::LeftButton);
    QCOMPARE(testing::control<QLineEdit>(s, "txtkana")->text(), u"やまゃ"_qs);
    // The blank key 25 reacts and adds nothing; the other blank keys do not react.
    testing::control<QPushButton>(s, "cmdtasikame")->setFocus();
    QTest::mouseClick(testing::controls<QPushButton>(s, "lbl1")[25], Qt::LeftButton);
    QCOMPARE(testing::control<QLineEdit>(s, "txtkana")->text(), u"やまゃ"_qs);
    QVERIFY(testing::control<QLineEdit>(s, "txtkana")->hasFocus());
    // Key 18 is the first key of the second row. Being disabled, it swallows the click without any
    // effect on the box.
    QVERIFY(!testing::controls<QPushButton>(s, "lbl1")[18]->isEnabled());
    QTest::mouseClick(testing::controls<QPushButton>(s, "lbl1")[18], Qt::LeftButton);
    QCOMPARE(testing::control<QLineEdit>(s, "txtkana")->text(), u"やまゃ"_qs);
    // けす empties the box and leaves the focus there.
    testing::control<QPushButton>(s, "cmdtasikame")->setFocus();
    QTest::mouseClick(testing::control<QPushButton>(s, "cmdkesu"), Qt::LeftButton);
    QVERIFY(testing::control<QLineEdit>(s, "txtkana")->text().isEmpty());
    QVERIFY(testing::control<QLineEdit>(s, "txtkana")->hasFocus());
}

void TestFrmkanjiy1::keysAsTabled()
{
    Quiz quiz;
    frmkanjiy1* s = quiz.screen;
    // Searched below picboard rather than the whole screen, so a key with another parent would be
    // missing from the count.
    const auto keys = testing::control<QWidget>(s, "picboard")
                          ->findChildren<QPushButton*>(QStringLiteral("lbl1"));
    QCOMPARE(keys.size(), reading::kKeyCount);
    for (int i = 0; i < reading::kKeyCount; ++i) {
        QPushButton* key = testing::controls<QPushButton>(s, "lbl1")[i];
        QCOMPARE(key->property("index").toInt(), i);
        QCOMPARE(key->text(), reading::keyCaption(i));
        QCOMPARE(key->accessibleName(), reading::keyCaption(i));
        QCOMPARE(key->isEnabled(), reading::keyEnabled(i));
        QVERIFY(key->isVisibleTo(s));
        // By column: 0 and 1 grey, 2 cyan, 3 to 6 green, 7 to 17 yellow.
        const int column = i % 18;
        // The keys are numbered row by row with 18 to a row, so the remainder is the column: key
        // 36 has 36 % 18 = 0 and is grey, key 89 has column 17 and is yellow.
        const QColor face(column <= 1 ? 0x808080
                : column == 2         ? 0x00FFFF
                : column <= 6         ? 0x00FF00
                                      : 0xFFFF00);
        QCOMPARE(key->palette().color(QPalette::Button), face);
        const bool smallKana = i == 0 || i == 1 || i == 36 || i == 72; // ゃ, っ, ゅ, ょ
        // These four have a smaller font of 20 points against 28. The sizes hold unscaled because
        // the default height gives a layout unit of 1.
        QCOMPARE(key->font().pointSizeF(), smallKana ? 20.0 : 28.0);
    }
    // Marks: hidden, captioned 10 to 100, coloured by the palette from 5, stacked upwards.
    for (int i = 0; i < reading::kMarkCount; ++i) {
        QLabel* mark = testing::controls<QLabel>(s, "lblten")[i];
        QVERIFY(!mark->isVisibleTo(s));
        QCOMPARE(mark->text(), QString::number(10 * (i + 1)));
        static const QRgb markColours[10] = { 0x800080, 0x808000, 0xC0C0C0, 0x808080, 0x0000FF,
            0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00 };
        QCOMPARE(mark->palette().color(QPalette::Window), QColor(markColours[i]));
        // Relative to the box that holds the marks: mark 0 lies at 225, mark 9 at 225 - 225 = 0,
        // each 25 high, so they fill 250 pixels without a gap.
        QCOMPARE(mark->geometry(), QRect(0, 225 - 25 * i, 80, 25));
        QVERIFY(mark->font().bold());
    }
}

void TestFrmkanjiy1::layoutOnScreen_data()
{
    QTest::addColumn<int>("innerHeight");
    QTest::addColumn<QRect>("board");
    QTest::addColumn<QRect>("key89");
    QTest::addColumn<QRect>("key17");
    QTest::addColumn<double>("keyPoints");
    QTest::addColumn<double>("sentencePoints");
    // Key 89 is in row 4 and column 17, so with keys of 40 pixels it lies at 17 × 40 = 680 and 4 ×
    // 40 = 160. Key 17 ends the top row.
    QTest::newRow("573") << 573 << QRect(40, 320, 720, 203) << QRect(680, 160, 40, 40)
                         << QRect(680, 0, 40, 40) << 28.0 << 50.0;
    // Twice 573, so every number is exactly double that of the first row.
    QTest::newRow("1146") << 1146 << QRect(80, 640, 1440, 406) << QRect(1360, 320, 80, 80)
                          << QRect(1360, 0, 80, 80) << 56.0 << 100.0;
    // The unit is 716 / 573, about 1.2496, so rounding shows: the board's height of 203 becomes
    // 253.66 and then 254. Font sizes are not rounded, which is why they are given as products.
    QTest::newRow("716") << 716 << QRect(50, 400, 900, 254) << QRect(850, 200, 50, 50)
                         << QRect(850, 0, 50, 50) << 28.0 * 716 / 573 << 50.0 * 716 / 573;
}

void TestFrmkanjiy1::layoutOnScreen()
{
    QFETCH(int, innerHeight);
    QFETCH(QRect, board);
    QFETCH(QRect, key89);
    QFETCH(QRect, key17);
    QFETCH(double, keyPoints);
    QFETCH(double, sentencePoints);
    Quiz quiz(kSet, 0.0f, innerHeight);
    frmkanjiy1* s = quiz.screen;
    QCOMPARE(s->layoutUnit(), float(innerHeight) / 573.0f);
    QCOMPARE(testing::control<QWidget>(s, "picboard")->geometry(), board);
    QCOMPARE(testing::controls<QPushButton>(s, "lbl1")[89]->geometry(), key89);
    QCOMPARE(testing::controls<QPushButton>(s, "lbl1")[17]->geometry(), key17);
    QVERIFY(qAbs(testing::controls<QPushButton>(s, "lbl1")[89]->font().pointSizeF() - keyPoints)
        < 0.01);
    QVERIFY(
        qAbs(testing::control<ui::PitchLabel>(s, "lblmondai")->font().pointSizeF() - sentencePoints)
        < 0.01);
    QVERIFY(
        qAbs(testing::control<ui::PitchLabel>(s, "Label1")->font().pointSizeF() - sentencePoints)
        < 0.01);
    // The rows above pin a few rectangles to fixed numbers. The rest is compared with
    // readingLayout for the same height, which shows that the screen places its controls where the
    // layout says.
    const auto l = reading::readingLayout(innerHeight);
    const auto rect
        = [](const reading::Placement& p) { return QRect(p.left, p.top, p.width, p.height); };
    QCOMPARE(testing::control<ui::PitchLabel>(s, "lblmondai")->geometry(), rect(l.lblmondai));
    QCOMPARE(testing::control<QLineEdit>(s, "txtkana")->geometry(), rect(l.txtkana));
    QCOMPARE(testing::control<QPushButton>(s, "cmdtasikame")->geometry(), rect(l.cmdtasikame));
    QCOMPARE(testing::control<QLabel>(s, "lblmaru")->geometry(), rect(l.lblmaru));
    QCOMPARE(testing::control<QWidget>(s, "picten")->geometry(), rect(l.picten));
    QCOMPARE(testing::controls<QLabel>(s, "lblten")[9]->geometry(), rect(l.marks[9]));
    QVERIFY(qAbs(testing::control<QLineEdit>(s, "txtkana")->font().pointSizeF() - 60.0 * l.unit)
        < 0.01);
    QVERIFY(
        qAbs(testing::control<QLabel>(s, "lblmaru")->font().pointSizeF() - 160.0 * l.unit) < 0.01);
    QVERIFY(
        qAbs(testing::control<QLabel>(s, "lblhinto")->font().pointSizeF() - 46.0 * l.unit) < 0.01);
    QVERIFY(qAbs(testing::control<QPushButton>(s, "cmdkesu")->font().pointSizeF() - 16.0 * l.unit)
        < 0.01);
    // Everything lies inside the window's inner area.
    QVERIFY(testing::control<QWidget>(s, "picboard")->geometry().bottom() < innerHeight);
    QCOMPARE(s->inner()->height(), innerHeight);
}

void TestFrmkanjiy1::quizFontFromSettings()
{
    // Set up without Quiz, because the font settings have to be in the state before the screen
    // loads and Quiz shows it in its constructor.
    TestProgram program;
    problems::putReadingSet(program.state, kSet);
    program.state.font_name = u"ＭＳ 明朝"_qs;
    program.state.font_bold = true;
    program.state.font_italic = true;
    program.fake.screens.show(kQuiz);
    auto* s = program.screen<frmkanjiy1>(kQuiz);
    for (QWidget* w : { static_cast<QWidget*>(testing::control<ui::PitchLabel>(s, "Label1")),
             static_cast<QWidget*>(testing::control<ui::PitchLabel>(s, "lblmondai")),
             static_cast<QWidget*>(testing::control<QLineEdit>(s, "txtkana")) }) {
        // Looks at the family that actually draws the text, not the one asked for: a setting of ＭＳ
        // 明朝 is drawn in BIZ UDMincho.
        QCOMPARE(testing::drawnFamilies(w->font(), u"山にのぼる"_qs),
            QStringList { u"BIZ UDMincho"_qs });
        QVERIFY(w->font().bold());
        QVERIFY(w->font().italic());
    }
    // The settings change family and style but not the size, which still follows the layout. The
    // display size is not set here, so the screen's own unit is used.
    QVERIFY(qAbs(testing::control<ui::PitchLabel>(s, "lblmondai")->font().pointSizeF()
                - 50.0 * s->layoutUnit())
        < 0.01);
    // The setting reaches only the sentence, the overlay and the answer box. The question's number
    // keeps its own font, and is neither drawn in the chosen family nor made bold.
    QCOMPARE(
        testing::drawnFamilies(testing::control<QLabel>(s, "lblkai")->font(), u"だい１もん"_qs),
        QStringList { u"BIZ UDGothic"_qs });
    QVERIFY(!testing::control<QLabel>(s, "lblkai")->font().bold());
    QVERIFY(testing::control<QPushButton>(s, "cmdtasikame")->font().bold());
    QCOMPARE(testing::control<QLabel>(s, "lblkai")->palette().color(QPalette::WindowText),
        QColor(0x0000FF));
}

void TestFrmkanjiy1::marksReadOnTheirColours_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<QRgb>("background");
    QTest::addColumn<QRgb>("text");
    // The first column is the mark's index, so its caption is ten times one more: index 0 shows
    // 10.
    QTest::newRow("10 on purple") << 0 << QRgb(0x800080) << QRgb(0xFFFFFF);
    QTest::newRow("20 on olive") << 1 << QRgb(0x808000) << QRgb(0x000000);
    QTest::newRow("30 on silver") << 2 << QRgb(0xC0C0C0) << QRgb(0x000000);
    QTest::newRow("40 on grey") << 3 << QRgb(0x808080) << QRgb(0x000000);
    QTest::newRow("50 on blue") << 4 << QRgb(0x0000FF) << QRgb(0xFFFFFF);
    QTest::newRow("60 on green") << 5 << QRgb(0x00FF00) << QRgb(0x000000);
}

void TestFrmkanjiy1::marksReadOnTheirColours()
{
    QFETCH(int, mark);
    QFETCH(QRgb, background);
    QFETCH(QRgb, text);
    Quiz quiz;
    // A mark appears with the right answer that earns it, so mark 4 needs five right answers in a
    // row, at places 0 to 4.
    for (int place = 0; place <= mark; ++place) {
        quiz.press(problems::readingOf(kSet[kOrderForZero[place]]));
        quiz.check();
        QCOMPARE(quiz.program.fake.clock.advance(), 1);
    }
    QLabel* label = testing::controls<QLabel>(quiz.screen, "lblten")[mark];
    QVERIFY(label->isVisibleTo(quiz.screen));
    const QImage image = label->grab().toImage();
    // The pixel of the caption that differs most from the mark's colour is its text colour,
    // and the border stays black.
    const auto distance = [](QRgb a, QRgb b) {
        // The sum of the differences in red, green and blue: 0 for equal colours, 765 between
        // black and white.
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
            + std::abs(qBlue(a) - qBlue(b));
    };
    // Starts at distance 0 from the background, so a mark without a visible caption keeps its own
    // colour here and fails the comparison below.
    QRgb farthest = background;
    // Leaves out a rim of two pixels, scaled to the picture and rounded up: a ratio of 1.5 gives
    // 3. The border is black, and in the rows that expect black text it would otherwise pass for
    // the caption.
    const int rim = int(std::ceil(2 * image.devicePixelRatio()));
    for (int y = rim; y < image.height() - rim; ++y)
        for (int x = rim; x < image.width() - rim; ++x)
            if (distance(image.pixel(x, y), background) > distance(farthest, background))
                farthest = image.pixel(x, y);
    // The tolerance of 60 allows for smoothed edges where no pixel has the pure text colour. The
    // number printed on failure is the colour found, in hexadecimal.
    QVERIFY2(distance(farthest, text) < 60, qPrintable(QString::number(farthest, 16)));
    // The leftmost pixel at half height belongs to the border, which the search above skipped.
    QVERIFY(distance(image.pixel(0, image.height() / 2), 0x000000) < 60);
}

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
MOJIPIYO_TEST_MAIN(TestFrmkanjiy1)
#include "tst_frmkanjiy1.moc"
