#include "testmain.h"
#include "widgettesting.h"

#include "fakeplatform.h"
#include "logic/app/options.h"
#include "logic/strokes/strokedata.h"
#include "logic/writing/coachoptions.h"
#include "screens/writing/frmkanjik.h"
#include "screens/writing/strokehints.h"
#include "ui/drawingpad.h"
#include "ui/strokeorderview.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using testing::TestProgram;
using writing::frmkanjik;
using writing::StrokeHints;

namespace
{

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);

// The writing quiz asking `answer` ten times, with the writing aids installed, and the
// teacher's options given.
struct Coached {
    Coached(const QString& answer, const QMap<QString, QString>& options)
        : answer(answer)
    {
        // The aids as the program finds them here, in this locale.
        const writing::WritingAids aids = writing::installedWritingAids();
        if (aids.textbookFace.isEmpty() || aids.strokeDataFile.isEmpty())
            QTest::qFail("Klee One or the stroke data is not installed", __FILE__, __LINE__);
        t.fake.screens.define(ui::screenNames::frmkanjik,
            [this, aids]() -> ui::Screen* { return new frmkanjik(t.env, aids); });
        t.fake.display.geometry = QRect(0, 0, 1016, 800);
        for (auto it = options.begin(); it != options.end(); ++it)
            t.state.options.setText(it.key(), it.value());
        t.state.write_mode = true;
        t.state.font_name = QStringLiteral("ＭＳ ゴシック");
        for (size_t i = 0; i < 10; ++i) {
            t.state.problem_text[i] = QStringLiteral("みぎてをあげる");
            t.state.answer[i] = answer;
            t.state.position[i] = 1;
            t.state.reading_length[i] = 2;
        }
        t.fake.screens.show(ui::screenNames::frmkanjik);
        quiz = t.screen<frmkanjik>(ui::screenNames::frmkanjik);
        data = strokes::StrokeData::load(strokes::kKanjidrawData);
        model = data->strokesOf(answer.left(1)).value_or(strokes::Model());
    }

    ui::DrawingPad* pad() const { return testing::control<ui::DrawingPad>(quiz, "pickotae"); }
    QLabel* line() const { return testing::control<QLabel>(quiz, "lblhinto"); }
    StrokeHints* hints() const { return quiz->findChild<StrokeHints*>("pichitofude"); }
    void click(const char* name) const
    {
        QTest::mouseClick(testing::control<QPushButton>(quiz, name), Qt::LeftButton);
    }

    // The side of the pad's square for each character (as large as the printed model's): the
    // model's grid of 0 to 256 lies on it.
    double side() const
    {
        return std::round((answer.size() == 1 ? 280 : 180) * pad()->logicalDpiY() / 72.0);
    }
    QPoint onPad(const QPointF& grid, int square = 0) const
    {
        return ((grid + QPointF(256.0 * square, 0)) * (side() / 256.0)).toPoint();
    }

    // Stroke `n` (1-based) of the model written with the mouse, forwards or backwards.
    void write(int n, bool backwards = false) { writeIn(model[n - 1], 0, backwards); }
    // A stroke written in the square of character `square` (0-based).
    void writeIn(const strokes::ModelStroke& stroke, int square, bool backwards = false)
    {
        QPointF from = stroke.start, to = stroke.end;
        if (backwards)
            std::swap(from, to);
        QTest::mousePress(pad(), Qt::LeftButton, {}, onPad(from, square));
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(pad(), onPad(from + (to - from) * (i / 8.0), square));
        QTest::mouseRelease(pad(), Qt::LeftButton, {}, onPad(to, square));
    }
    QString shownLine() const
    {
        return line()->isVisibleTo(quiz)
            ? line()->text().replace(QLatin1Char('\n'), QLatin1Char(' '))
            : QString();
    }
    // The pad as it is on the screen (its image and what is shown over it).
    QColor seen(const QPointF& grid) const
    {
        return pad()->grab().toImage().pixelColor(onPad(grid));
    }
    QColor inImage(const QPointF& grid) const
    {
        return pad()->image().pixelColor(onPad(grid) * pad()->image().devicePixelRatio());
    }
    QPointF middle(int n) const { return (model[n - 1].start + model[n - 1].end) / 2; }
    // Runs the pauses of the clock the screen is waiting on.
    void runClock()
    {
        auto& waits = t.fake.clock.waits;
        for (int steps = 0; !waits.isEmpty() && steps < 1000; ++steps) {
            const auto wait = waits.takeFirst();
            if (wait.context)
                wait.then();
        }
    }

    QString answer;
    TestProgram t;
    frmkanjik* quiz = nullptr;
    std::optional<strokes::StrokeData> data;
    strokes::Model model;
};

const QMap<QString, QString> kOn { { writing::kStrokeByStrokeKey, QStringLiteral("true") } };

} // namespace

class TestHitofude : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rightStrokesStayAsDrawn();
    void aWrongStrokeGetsItsLineAndStaysLighter_data();
    void aWrongStrokeGetsItsLineAndStaysLighter();
    void hintsAtTheFirstSecondAndThirdMiss();
    void undoAndClearStartTheCoachingAgain();
    void theEraserTakesStrokesOff();
    void nothingIsScoredByIt();
    void hintAfterTheCheckCanBeSwitchedOff();
    void withoutTheModeWrongStrokesStay();
    void eachCharacterInItsSquare();
    void strokeOrderPaceFromTheOptions_data();
    void strokeOrderPaceFromTheOptions();
};

void TestHitofude::initTestCase()
{
    QVERIFY2(QFile::exists(strokes::kKanjidrawData), "python3-kanjidraw is not installed");
}

void TestHitofude::rightStrokesStayAsDrawn()
{
    Coached q(QStringLiteral("右"), kOn);
    QVERIFY(q.hints());
    for (int n = 1; n <= 5; ++n) {
        q.write(n);
        QCOMPARE(q.shownLine(), QString());
        QCOMPARE(q.inImage(q.middle(n)), kWhite);
    }
    QCOMPARE(q.pad()->strokes().size(), 5);
    QVERIFY(!q.hints()->hasMissed());
}

void TestHitofude::aWrongStrokeGetsItsLineAndStaysLighter_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("strokes"); // negative: written backwards
    QTest::addColumn<QString>("line");
    QTest::newRow("右 across first") << QStringLiteral("右") << QList<int> { 2 }
                                     << QStringLiteral("さいしょは １ばんめの せんだよ");
    QTest::newRow("田 frame closed first") << QStringLiteral("田") << QList<int> { 1, 2, 5 }
                                           << QStringLiteral("つぎは ３ばんめの せんだよ");
    QTest::newRow("十 down drawn upwards")
        << QStringLiteral("十") << QList<int> { 1, -2 } << QStringLiteral("むきが ぎゃくだよ");
}

void TestHitofude::aWrongStrokeGetsItsLineAndStaysLighter()
{
    QFETCH(QString, answer);
    QFETCH(QList<int>, strokes);
    QFETCH(QString, line);
    Coached q(answer, kOn);
    for (const int n : strokes)
        q.write(std::abs(n), n < 0);
    QCOMPARE(q.shownLine(), line);
    const int wrong = std::abs(strokes.last());
    // Off the image (the saved answer never has it), lighter on the screen.
    QCOMPARE(q.inImage(q.middle(wrong)), kGreen);
    QCOMPARE(q.seen(q.middle(wrong)), StrokeHints::kMissed);
    QCOMPARE(q.pad()->strokes().size(), strokes.size() - 1);
    // The right stroke drawn again: the lighter one goes, the new one stays white.
    const int expected = strokes.size();
    q.write(expected);
    QCOMPARE(q.shownLine(), QString());
    QCOMPARE(q.inImage(q.middle(expected)), kWhite);
    QVERIFY(!q.hints()->hasMissed());
    if (wrong != expected)
        QCOMPARE(q.seen(q.middle(wrong)), kGreen);
}

void TestHitofude::hintsAtTheFirstSecondAndThirdMiss()
{
    Coached q(QStringLiteral("右"), kOn);
    // Where the first stroke's dot, arrow and shape show: its start, and a point on its way.
    const QPointF start = q.model[0].start;
    const QPointF along = start + (q.model[0].end - start) * 0.35;
    QCOMPARE(q.seen(start), kGreen);
    q.write(2);
    QCOMPARE(q.hints()->step(), strokes::HintStep::StartDot);
    QCOMPARE(q.seen(start), StrokeHints::kHint);
    QVERIFY(q.seen(along) != StrokeHints::kHint);
    q.write(2);
    QCOMPARE(q.hints()->step(), strokes::HintStep::Arrow);
    QCOMPARE(q.seen(start), StrokeHints::kHint);
    QCOMPARE(q.seen(along), StrokeHints::kHint);
    q.write(2);
    QCOMPARE(q.hints()->step(), strokes::HintStep::DrawnForYou);
    // Drawn for the child over about a second, from its start on, in the glyph's shape.
    QCOMPARE(q.hints()->drawnPart(), 0.0);
    q.runClock();
    QCOMPARE(q.hints()->drawnPart(), 1.0);
    const QImage seen = q.pad()->grab().toImage();
    int shaped = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            shaped += seen.pixelColor(x, y) == StrokeHints::kDrawn ? 1 : 0;
    QVERIFY2(shaped > 200, qPrintable(QString::number(shaped)));
    // The first stroke written at last: no hint for the second yet.
    q.write(1);
    QCOMPARE(q.hints()->step(), strokes::HintStep::None);
    QCOMPARE(q.seen(along), kWhite);
}

void TestHitofude::undoAndClearStartTheCoachingAgain()
{
    Coached q(QStringLiteral("十"), kOn);
    q.write(1);
    q.click("cmdclear");
    // After a clear the first stroke comes first again.
    q.write(2);
    QCOMPARE(q.shownLine(), QStringLiteral("さいしょは １ばんめの せんだよ"));
    q.write(1);
    q.write(2);
    QCOMPARE(q.shownLine(), QString());
    // Undo takes the last stroke back: it is the one that comes next again.
    q.click("cmdyarinaosi");
    QCOMPARE(q.pad()->strokes().size(), 1);
    q.write(2);
    QCOMPARE(q.shownLine(), QString());
    QCOMPARE(q.pad()->strokes().size(), 2);
}

void TestHitofude::theEraserTakesStrokesOff()
{
    Coached q(QStringLiteral("十"), kOn);
    q.write(1);
    q.write(2);
    // The down stroke rubbed out: it is the one that comes next again.
    q.click("cmdkesu");
    q.write(2);
    QCOMPARE(q.pad()->strokes().size(), 1);
    QCOMPARE(q.inImage(q.middle(2)), kGreen);
    q.click("cmdsen");
    q.write(1);
    QCOMPARE(q.shownLine(), QStringLiteral("つぎは ２ばんめの せんだよ"));
    q.write(2);
    QCOMPARE(q.shownLine(), QString());
    QCOMPARE(q.pad()->strokes().size(), 2);
}

void TestHitofude::nothingIsScoredByIt()
{
    Coached q(QStringLiteral("十"), kOn);
    q.write(2);
    q.write(1);
    q.click("cmdtasikame");
    q.click("cmdmaru");
    QCOMPARE(q.t.state.correct_count, qint16(1));
    q.click("cmdtugi");
    q.write(1);
    q.write(2);
    q.click("cmdtasikame");
    q.click("cmdbatu");
    QCOMPARE(q.t.state.correct_count, qint16(1));
}

void TestHitofude::hintAfterTheCheckCanBeSwitchedOff()
{
    // 右 with its across stroke first and no coaching: the hint after たしかめ, unless switched
    // off.
    for (const bool hint : { true, false }) {
        Coached q(QStringLiteral("右"),
            { { writing::kHintAfterCheckKey, app::Options::flagText(hint) } });
        QVERIFY(!q.hints());
        for (const int n : { 2, 1, 3, 4, 5 })
            q.write(n);
        q.click("cmdtasikame");
        QCOMPARE(q.shownLine(),
            hint ? QStringLiteral("１ばんめの せんの じゅんばんを みてみよう") : QString());
    }
}

void TestHitofude::withoutTheModeWrongStrokesStay()
{
    Coached q(QStringLiteral("十"), {});
    QVERIFY(!q.hints());
    q.write(2);
    QCOMPARE(q.shownLine(), QString());
    QCOMPARE(q.inImage(q.middle(2)), kWhite);
    QCOMPARE(q.pad()->strokes().size(), 1);
}

void TestHitofude::eachCharacterInItsSquare()
{
    Coached q(QStringLiteral("一人"), kOn);
    const strokes::Model one = *q.data->strokesOf(QStringLiteral("一"));
    const strokes::Model person = *q.data->strokesOf(QStringLiteral("人"));
    q.writeIn(one[0], 0);
    QCOMPARE(q.shownLine(), QString());
    // 人 begun in the first square: the second character is written in the second one.
    q.writeIn(person[0], 0);
    QCOMPARE(q.shownLine(), QStringLiteral("はじめる ところが ちがうよ"));
    q.writeIn(person[0], 1);
    q.writeIn(person[1], 1);
    QCOMPARE(q.shownLine(), QString());
    QCOMPARE(q.pad()->strokes().size(), 3);
    q.writeIn(person[1], 1);
    QCOMPARE(q.shownLine(), QStringLiteral("せんが おおいよ"));
}

void TestHitofude::strokeOrderPaceFromTheOptions_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("ms");
    QTest::newRow("nothing stored") << QString() << 1000;
    QTest::newRow("slower") << QStringLiteral("2000") << 2000;
    QTest::newRow("too fast to follow") << QStringLiteral("50") << 1000;
}

void TestHitofude::strokeOrderPaceFromTheOptions()
{
    QFETCH(QString, stored);
    QFETCH(int, ms);
    QMap<QString, QString> options;
    if (!stored.isEmpty())
        options.insert(writing::kStrokeOrderMsKey, stored);
    Coached q(QStringLiteral("右"), options);
    q.click("cmdtasikame");
    q.t.fake.clock.waits.clear();
    q.click("cmdkakijyun");
    auto* view = testing::control<ui::StrokeOrderView>(q.quiz, "pickakijyun");
    QCOMPARE(view->strokeMs(), ms);
    QVERIFY(!q.t.fake.clock.waits.isEmpty());
    QCOMPARE(q.t.fake.clock.waits.first().ms * ui::StrokeOrderView::kStepsPerStroke, ms);
}

MOJIPIYO_TEST_MAIN(TestHitofude)
#include "tst_hitofude.moc"
