/*
 * Exercises the handwriting quiz screen as a whole: it loads the screen over a fake platform,
 * drives it with clicks, menu entries and pen strokes, and reads back labels, pixels, shared state
 * and the fakes' records. A `Quiz` fixture puts ten problems and deliberately stale values into
 * the shared state before it shows the screen, because the screen takes its questions and resets
 * its score and pen on load. Tests then follow the cycle of writing, checking, grading and moving
 * on, with `state()` naming the step the controls show. Anything a handler will ask for, such as a
 * message answer or a colour, must be queued before the click that asks. Drawings are checked by
 * counting exact colours in the pad's stored image, while the guides are seen only in a grab of
 * the widget.
 */
#include "testmain.h"
#include "widgettesting.h"

#include "drawnfont.h"
#include "fakeplatform.h"
#include "logic/strokes/strokedata.h"
#include "logic/writing/writinglayout.h"
#include "pipewatchdog.h"
#include "problemtext.h"
#include "screens/writing/frmfutosa.h"
#include "screens/writing/frmkanjik.h"
#include "services/layout.h"
#include "ui/drawingpad.h"
#include "ui/picturebox.h"
#include "ui/pitchlabel.h"
#include "ui/strokeorderview.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <cmath>

using testing::TestProgram;
using writing::frmkanjik;

namespace
{

// The pad's background and also the eraser's colour, so erased pixels count as untouched ones. The
// counts below need an exact match, which is why the three colours must equal what the screen
// draws to the last bit.
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
// The practice model's colour. No pen in these tests draws with it, so a grey pixel on the pad or
// on a thumbnail shows that れんしゅう was used on that question.
const QColor kGrey(0x80, 0x80, 0x80);

using problems::Problem;

// The default set for `Quiz`. Slot numbers from `problem()` index this list directly, because
// `putSet` fills the shared state in the same order and the screen shuffles only the order of
// asking.
const QList<Problem>& kSet = problems::kTenWritingProblems;

// The writing quiz over a set put straight into the shared state, as the cover screen leaves
// it. The display is 1016 wide, so the layout unit is 1 unless a test chooses another size.
// Without writing aids (no textbook face, stroke-order face or stroke data) unless a test
// gives them.
struct Quiz {
    // Everything the screen reads while loading has to stand before `show`: the factory, the
    // display size, the random values and the shared state. A test that changes the state
    // afterwards reaches only what the screen reads later, or must load the screen again as
    // `modelInTheTextbookFace` does.
    explicit Quiz(const QList<Problem>& set = kSet, QSize display = QSize(1016, 800),
        const QString& fontName = QStringLiteral("ＭＳ ゴシック"),
        const writing::WritingAids& aids = {})
    {
        // The factory runs at each load and holds its own copy of `aids`, so a screen that is
        // unloaded and shown again gets the same aids. It also holds `this`, which ties it to the
        // life of this fixture.
        t.fake.screens.define(ui::screenNames::frmkanjik,
            [this, aids]() -> ui::Screen* { return new frmkanjik(t.env, aids); });
        t.fake.display.geometry = QRect(QPoint(0, 0), display);
        // Fixed values make the shuffle the same in each run. Tests still ask `problem()` for the
        // slot on screen, so they do not depend on the order these numbers lead to.
        t.fake.random.setValues({ 0.3f, 0.7f, 0.1f, 0.9f, 0.5f, 0.2f, 0.8f, 0.6f, 0.45f });
        app::SharedState& s = t.state;
        s.write_mode = true;
        s.sound_on = true;
        s.font_name = fontName;
        // Left over on purpose, like the pen width below: loading must turn this 7 into 0 and the
        // 4 into 2. Starting from 0 and 2 would hide a load that resets nothing.
        s.correct_count = 7;
        s.pen_width = 4;
        problems::putSet(s, set);
        t.fake.screens.show(ui::screenNames::frmkanjik);
        // Fetched once, for the screen just shown. After an unload the pointer must be fetched
        // again or left alone.
        quiz = t.screen<frmkanjik>(ui::screenNames::frmkanjik);
    }

    template <class T> T* child(const char* name) const { return testing::control<T>(quiz, name); }
    // Whether the quiz has a control or menu entry of that name at all.
    bool has(const char* name) const
    {
        // Searches without failing the test, unlike an access through `child`, so it suits
        // controls that may not have been built. The pointer turns into true when something was
        // found.
        return quiz->findChild<QObject*>(QString::fromLatin1(name));
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QAction* action(const char* name) const { return child<QAction>(name); }
    QString text(const char* name) const { return child<QLabel>(name)->text(); }
    ui::DrawingPad* pad() const { return child<ui::DrawingPad>("pickotae"); }
    ui::PictureBox* panel() const { return child<ui::PictureBox>("pichozon"); }
    void click(const char* name) const { button(name)->click(); }

    // The slot of the problem on screen.
    int problem() const { return quiz->questionOrder()[size_t(quiz->currentPlace())]; }

    void stroke(QPoint from, QPoint to) const { testing::stroke(pad(), from, to); }

    // Which of the three question states the controls show.
    QString state() const
    {
        // The state is worked out from the enabled flags first and the answer label second. That
        // keeps an empty answer apart: once checked, its label is still empty, but たしかめる is
        // disabled and ○ enabled, so the result is "checked" and not "writing".
        const bool check = button("cmdtasikame")->isEnabled();
        const bool grade = button("cmdmaru")->isEnabled();
        // ○ and × must be enabled together, and each menu entry must follow its button. The odd
        // text returned on a mismatch equals no expected state, so the comparison in the test
        // fails and prints the reason.
        if (action("mnutasikame")->isEnabled() != check || button("cmdbatu")->isEnabled() != grade
            || action("mnumaru")->isEnabled() != grade || action("mnubatu")->isEnabled() != grade)
            return QStringLiteral("buttons and menu disagree");
        const QString answer = text("lblkotae");
        if (check && !grade && answer.isEmpty())
            return QStringLiteral("writing");
        // The model answer must be that of the slot on screen; the answer of another slot falls
        // through to "none".
        if (!check && grade && answer == t.state.answer[size_t(problem())])
            return QStringLiteral("checked");
        if (!check && !grade && (answer == QStringLiteral("○") || answer == QStringLiteral("×")))
            return QStringLiteral("graded");
        return QStringLiteral("none");
    }

    // Every button and menu entry outside the three states' table is enabled.
    bool othersEnabled() const
    {
        // たしかめる, ○ and × are left out because they change with the state. The buttons for guides
        // and stroke order are not covered here and have tests of their own.
        for (const char* name : { "cmdrensyu", "cmdtugi", "cmdsen", "cmdkesu", "cmdyarinaosi",
                 "cmdclear", "cmdfutosa", "cmdcolor" })
            if (!button(name)->isEnabled())
                return false;
        for (const char* name : { "mnurensyu", "mnutugi", "mnumodoru", "mnuend", "mnusen",
                 "mnukesigomu", "mnuyarinaosu", "mnuclear", "mnufutosa", "mnucolor", "mnudasu",
                 "mnukakusu", "mnuhelp" })
            if (!action(name)->isEnabled())
                return false;
        return true;
    }

    // How many pixels of `image` inside `area` have exactly `colour`.
    static int count(const QImage& image, const QRect& area, const QColor& colour)
    {
        // `QRect::bottom()` and `right()` are the last row and column inside the area, hence `<=`.
        // The area must lie within the image. Pixels on a smoothed edge are blends and match no
        // pure colour, so counts along a stroke come out slightly low.
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixelColor(x, y) == colour ? 1 : 0;
        return n;
    }
    // The cell of the saved-answers panel for a place in the run, not for a slot. At unit 1 a cell
    // is 200 by 200 pixels, and ten of them fill the 1000 by 400 panel.
    QRect cell(int place) const { return writing::answerCell(quiz->layoutUnit(), place); }
    // Looks at the stored drawing only. The guides are painted over it on the widget and do not
    // show up here, so an empty pad is wholly green even with its guides on.
    int padCount(const QColor& colour) const
    {
        return count(pad()->image(), pad()->image().rect(), colour);
    }

    // Runs `choose` on the pen-thickness dialog while it is open from the quiz.
    void withThicknessDialog(const char* opener, std::function<void(writing::frmfutosa*)> choose)
    {
        // The click that opens the dialog does not return until the dialog closes, so `choose` has
        // to be queued beforehand and runs from the event loop while the dialog is up. `choose`
        // must close the dialog itself, by OK or by its close box, or the click would not come
        // back.
        bool ran = false;
        QTimer::singleShot(0, quiz, [this, choose, &ran] {
            auto* dialog = t.screen<writing::frmfutosa>(ui::screenNames::frmfutosa);
            // On failure this leaves only the lambda. `ran` then stays false, and the check after
            // the click stops the helper too.
            QVERIFY(dialog);
            choose(dialog);
            ran = true;
        });
        // The name's prefix tells the kind of control: `cmdfutosa` is clicked as a button,
        // `mnufutosa` is triggered as a menu action.
        if (QByteArray(opener).startsWith("cmd"))
            click(opener);
        else
            action(opener)->trigger();
        QVERIFY(ran);
        QVERIFY(!t.fake.screens.isLoaded(ui::screenNames::frmfutosa));
    }

    // The width of a horizontal line drawn now across the pad, in pixels.
    int drawnWidth()
    {
        // Magenta is chosen for its red part: 255 in the line and 0 in the green around it, so red
        // divided by 255 is the share of a pixel that the line covers.
        pad()->setPenColour(QColor(0xFF, 0x00, 0xFF));
        // Starts from a bare pad. White lines also have full red and would be added to the
        // measured width.
        click("cmdclear");
        const int y = pad()->height() / 2;
        stroke(QPoint(20, y), QPoint(pad()->width() - 20, y));
        // The lines are smoothed: a pixel of the line's edge counts with the share of it the
        // line covers (magenta over green: its red part).
        const QImage& image = pad()->image();
        double covered = 0;
        // Adds up one column through the middle of the line, far from its round ends. Nine full
        // pixels and two half-covered ones give 9 + 0.5 + 0.5 = 10, wherever the line falls
        // between pixel rows.
        for (int row = 0; row < image.height(); ++row)
            covered += image.pixelColor(pad()->width() / 2, row).red() / 255.0;
        const int n = int(std::lround(covered));
        // Puts the white pen and a green pad back, because the caller goes on to check the pen's
        // colour.
        click("cmdsen");
        click("cmdclear");
        return n;
    }

    TestProgram t;
    // Borrowed from the screens: the fixture never deletes it.
    frmkanjik* quiz = nullptr;
};

} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot named with `_data`
// supplies the rows for the slot of the same name without it. Each test builds its own `Quiz`, so
// no score, drawing or queued answer carries over from one to the next.
class TestFrmkanjik : public QObject
{
    Q_OBJECT
private slots:
    void loadShowsTheFirstQuestion();
    void emptySlotsNeverScore();
    void emptyFontNameKeepsTheScreenFace();
    void everyLoadShufflesAgainWithAFreshSeed();
    void markerCoversTheTargetCharacters();
    void controlsStayOnTheScreen_data();
    void controlsStayOnTheScreen();
    void wholeRun();
    void endOfferDeclinedGoesToTheScore();
    void noSoundWhenSoundIsOff();
    void eachQuestionIsGradedAtMostOnce();
    void answerSizeFonts_data();
    void answerSizeFonts();
    void handEditedPositionsAndLengths_data();
    void handEditedPositionsAndLengths();
    void thicknessLevels_data();
    void thicknessLevels();
    void thicknessDialogLayout();
    void eraserErasesWithTheNewWidth();
    void practiceGivesTheWhitePenBack();
    void colourFromTheDialog();
    void undoAfterLoadAndAcrossQuestions();
    void undoAfterClearWithTheButtons();
    void menuEntriesRunTheButtonHandlers();
    void savedAnswersShowAndHideAtAnyTime();
    void helpMessage();
    void backToTheCover();
    void endCommandEndsTheProgram();
    void aidsAreAbsentWhenNotInstalled();
    void modelInTheTextbookFace_data();
    void modelInTheTextbookFace();
    void modelDrawnInTheInstalledTextbookFace();
    void penToolShownPressed_data();
    void penToolShownPressed();
    void gradeShowsOverTheStrokeOrder_data();
    void gradeShowsOverTheStrokeOrder();
    void pressWithoutMoveLeavesADot();
    void guidesToggleAndStayOutOfTheSavedAnswers();
    void hintAfterTheCheck_data();
    void hintAfterTheCheck();
    void strokeOrderOncePressed();
    void strokeDataThatNeverOpens();
    void noStrokeOrderForAnAnswerWithout();
};

void TestFrmkanjik::emptySlotsNeverScore()
{
    // Slots that a set did not fill (an empty sentence or answer): ○ given to each of them
    // scores nothing and plays no sound; a filled slot still scores.
    QList<Problem> set = kSet;
    // Slot 0 keeps its full problem. Odd slots get an answer without a sentence, even ones a
    // sentence without an answer, so both kinds of unfilled slot are graded. Position and length 0
    // go with them.
    for (int i = 1; i < 10; ++i)
        set[i] = Problem { i % 2 ? QString() : QStringLiteral("あめがふる"),
            i % 2 ? QStringLiteral("雨") : QString(), 0, 0 };
    Quiz q(set);
    int filled = 0;
    for (int place = 0; place < 10; ++place) {
        // Counted before grading, so the score is right at each place: it stays 0 until slot 0
        // comes up and 1 from then on, wherever the shuffle put that slot.
        if (q.problem() == 0)
            ++filled;
        q.stroke(QPoint(50, 300), QPoint(450, 320));
        q.click("cmdtasikame");
        q.click("cmdmaru");
        QCOMPARE(q.text("lblkotae"), QStringLiteral("○"));
        QCOMPARE(q.t.state.correct_count, qint16(filled));
        // On the last round this goes past the tenth question. What follows therefore reads the
        // shared state and the sound record, not the controls of the quiz.
        q.click("cmdtugi");
    }
    QCOMPARE(q.t.state.correct_count, qint16(1));
    QCOMPARE(q.t.fake.sound.names(), QStringList { QStringLiteral("seikai.wav") });
}

namespace
{

// Every aid, as Debian installs them; the tests that need the stroke data skip without it.
writing::WritingAids allAids()
{
    // The order is that of the aggregate's fields: textbook face, stroke-order face, path of the
    // stroke data.
    return { QStringLiteral("Klee One"), QStringLiteral("KanjiStrokeOrders"),
        strokes::kKanjidrawData };
}

QList<Problem> tenOf(const QString& sentence, const QString& answer)
{
    // The same problem in all ten slots makes the shuffle irrelevant, so a test knows the answer
    // on screen without asking. Position 1 and length 2 mark the first two characters, for example
    // みぎ in みぎてをあげる.
    return QList<Problem>(10, Problem { sentence, answer, 1, 2 });
}

// 右 as a child writes it on the pad (pixels of the pad at unit 1), each stroke a few points.
const QList<QPoint> kMigiHarai { { 200, 60 }, { 170, 140 }, { 90, 250 } };
// Crosses `kMigiHarai`. In the right order it comes second; the hint test swaps these two to get a
// drawing with the right number of strokes in the wrong order.
const QList<QPoint> kMigiYoko { { 50, 130 }, { 200, 128 }, { 340, 120 } };
const QList<QPoint> kKuchiLeft { { 150, 210 }, { 152, 270 }, { 155, 330 } };
// The top and the right side of the box in one movement, with the corner as its middle point.
// Split in two it would make six strokes where 右 has five.
const QList<QPoint> kKuchiTurn { { 155, 215 }, { 290, 205 }, { 280, 320 } };
const QList<QPoint> kKuchiBottom { { 160, 315 }, { 220, 314 }, { 280, 312 } };

} // namespace

void TestFrmkanjik::loadShowsTheFirstQuestion()
{
    // The display is 1016 wide and the unit is 1, so the sizes and places below can be read as
    // plain pixels.
    Quiz q;
    QVERIFY(q.quiz);
    QVERIFY(q.quiz->isVisible());
    QCOMPARE(q.quiz->windowTitle(), QStringLiteral("ぴよふで　１ねん"));
    QCOMPARE(q.quiz->layoutUnit(), 1.0f);
    QCOMPARE(q.quiz->currentPlace(), 0);
    // The first question's label has no spaces. Later ones do, as in だい 2 もん, so the two texts are
    // not interchangeable in comparisons.
    QCOMPARE(q.text("lblkai"), QStringLiteral("だい1もん"));
    QCOMPARE(q.text("lblten"), QString());
    QCOMPARE(q.text("lblmondai"), kSet.at(q.problem()).sentence);
    QCOMPARE(q.state(), QStringLiteral("writing"));
    QVERIFY(q.othersEnabled());
    QCOMPARE(q.t.state.correct_count, qint16(0));
    // Level 2 is ふつう, which is 10 pixels wide at unit 1. Level and width are kept apart: the
    // shared state holds the level, the pad the width.
    QCOMPARE(q.t.state.pen_width, qint16(2));
    QCOMPARE(q.pad()->lineWidth(), 10);
    QCOMPARE(q.pad()->penColour(), kWhite);
    QCOMPARE(q.pad()->size(), QSize(500, 380));
    QCOMPARE(q.pad()->geometry().topLeft(), QPoint(400, 180));
    // All 190000 pixels, which also shows that the guides are not part of the stored image.
    QCOMPARE(q.padCount(kGreen), 500 * 380);
    QVERIFY(!q.panel()->isVisible());
    QCOMPARE(q.panel()->size(), QSize(1000, 400));
    // `drawnFamilies` is asked for the faces that really draw the text, because the name requested
    // in the font need not be the face that supplies the characters.
    QCOMPARE(testing::drawnFamilies(
                 q.child<QLabel>("lblmondai")->font(), QStringLiteral("かわであそぶ")),
        QStringList { QStringLiteral("BIZ UDGothic") });
    QCOMPARE(q.child<QLabel>("lblmondai")->font().pointSizeF(), 64.0);
    QCOMPARE(testing::drawnFamilies(q.child<QWidget>("pickotae")->font(), QStringLiteral("川")),
        QStringList { QStringLiteral("BIZ UDGothic") });
    QCOMPARE(q.button("cmdtasikame")->font().pointSizeF(), 24.0);
    QCOMPARE(q.button("cmdyarinaosi")->font().pointSizeF(), 10.0);
    // The drawing tools sit inside the tool box, so their geometry counts from its corner and not
    // from the screen's.
    QCOMPARE(q.button("cmdsen")->parentWidget(), q.child<QWidget>("pictool"));
    QCOMPARE(q.button("cmdcolor")->geometry(), QRect(10, 210, 80, 30));
    // Every control of the tables at its own place (found by its name, which the table's
    // control names); the writing aids where they are built.
    const char* const names[writing::kWritingControls]
        = { "lblkai", "lblten", "lblmondai", "lblkotae", "picback", "pickotae", "pichozon",
              "pictool", "cmdtasikame", "cmdmaru", "cmdbatu", "cmdrensyu", "cmdtugi", "cmdsen",
              "cmdkesu", "cmdyarinaosi", "cmdclear", "cmdfutosa", "cmdcolor", "lblkana",
              "cmdkakijyun", "lblhinto", "pickakijyun", "cmdjyuji", "cmdkiku" };
    // The table's control value is the index into `names`, so that list has to stay in the order
    // of the enumeration. One entry out of place would compare a control with its neighbour's
    // rectangle.
    for (const writing::WritingPlace& place : writing::kWritingPlaces)
        QCOMPARE(q.child<QWidget>(names[size_t(place.control)])->geometry(),
            writing::placeRect(place, 1.0f));
    for (const writing::WritingPlace& place : writing::kAidPlaces) {
        // Aids are looked up with `findChild` and skipped when absent, since this quiz was given
        // none. The controls of the first table must exist.
        const char* name = names[size_t(place.control)];
        if (auto* aid = q.quiz->findChild<QWidget*>(QString::fromLatin1(name)))
            QCOMPARE(aid->geometry(), writing::placeRect(place, 1.0f));
    }
}

void TestFrmkanjik::emptyFontNameKeepsTheScreenFace()
{
    // A settings file without a face: the quiz texts keep the screen's mincho, never a
    // face named "" that fontconfig would fill with whatever it likes.
    Quiz q(kSet, QSize(1016, 800), QString());
    // These four take the teacher's chosen face when there is one, so they are the ones an empty
    // name could spoil.
    for (const char* name : { "lblmondai", "lblkana", "lblkotae", "pickotae" })
        QCOMPARE(testing::drawnFamilies(q.child<QWidget>(name)->font(), QStringLiteral("川")),
            QStringList { QStringLiteral("BIZ UDMincho") });
}

void TestFrmkanjik::everyLoadShufflesAgainWithAFreshSeed()
{
    Quiz q;
    QCOMPARE(q.t.fake.random.reseeds, 1);
    QCOMPARE(q.t.fake.clock.seeds, quint64(1));
    // Problem k (1 to 9) never comes at place k; every problem comes once.
    QList<int> seen;
    for (int place = 0; place < 10; ++place) {
        // Place 0 is exempt from the rule: slot 0 may well be asked first. Slots 1 to 9 must not
        // come at the place with their own number.
        const int k = q.quiz->questionOrder()[size_t(place)];
        if (place > 0)
            QVERIFY(k != place);
        seen << k;
    }
    // Sorting makes the check independent of the order: ten entries equal to 0 to 9 mean that no
    // slot is repeated or left out.
    std::sort(seen.begin(), seen.end());
    QCOMPARE(seen, QList<int>({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    // From here on `q.quiz` refers to a screen that has been unloaded, so only the fakes are read
    // after the second load.
    q.t.fake.screens.unload(ui::screenNames::frmkanjik);
    TestProgram::settle();
    q.t.fake.screens.show(ui::screenNames::frmkanjik);
    QCOMPARE(q.t.fake.random.reseeds, 2);
    QCOMPARE(q.t.fake.clock.seeds, quint64(2));
}

void TestFrmkanjik::markerCoversTheTargetCharacters()
{
    QList<Problem> set;
    // Positions count from 1: the fifth character is at index 4. き also stands third in this
    // sentence, so a marker placed by looking for the text would land on the wrong one.
    for (int i = 0; i < 10; ++i)
        set << Problem { QStringLiteral("おおきなきのした"), QStringLiteral("木"), 5, 1 };
    Quiz q(set, QSize(1280, 800));
    auto* sentence = q.child<ui::PitchLabel>("lblmondai");
    auto* marker = q.child<ui::PitchLabel>("lblkana");
    const float u = q.quiz->layoutUnit();
    // Characters advance by 1.32 times this size. At unit 1 that is 84.48 pixels, so four
    // characters put the marker 338 pixels to the right of the sentence, and its width is rounded
    // up to 85 so that the character is not cut.
    const double F = double(u * 64.0f);
    QVERIFY(marker->isVisible());
    QCOMPARE(marker->text(), QStringLiteral("き"));
    QCOMPARE(marker->x(), sentence->x() + ui::roundHalfEven(F * 1.32 * 4));
    QCOMPARE(marker->y(), sentence->y());
    QCOMPARE(marker->width(), int(std::ceil(F * 1.32)));
    QCOMPARE(marker->font(), sentence->font());
    QCOMPARE(marker->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
    QCOMPARE(marker->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0x80));
    QVERIFY(marker->autoFillBackground());
    // Qt paints siblings in the order of the parent's child list. The marker has to come later
    // than the sentence to cover it.
    const QObjectList order = sentence->parent()->children();
    QVERIFY(order.indexOf(marker) > order.indexOf(sentence));
    // The sentence's own fifth character is drawn exactly where the marker draws it.
    auto inkColumns = [](QWidget* label, int from, int to) {
        // Returns the first and last column that contain ink, or -1 for both when there is none.
        // The limit of 160 works for either label: `qGray` gives about 87 for the marker's red, 0
        // for black and 191 for the light green behind the marker, so the background never counts
        // as ink.
        QImage image(label->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        label->render(&image);
        int first = -1;
        int last = -1;
        for (int x = qMax(from, 0); x < qMin(to, image.width()); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 160) {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
        return QPair<int, int>(first, last);
    };
    const auto own = inkColumns(marker, 0, marker->width());
    const int offset = marker->x() - sentence->x();
    // The sentence is scanned only under the marker, and its columns are counted from the
    // sentence's own left edge. That is why `offset` is added to the marker's columns before the
    // two are compared.
    const auto under = inkColumns(sentence, offset, offset + marker->width());
    // Rejects -1, which would mean an empty marker, and also ink that starts in the very first
    // column.
    QVERIFY(own.first > 0);
    // One pixel of difference is allowed on each side, because the marker's place is rounded to
    // whole pixels and the sentence's characters need not be.
    QVERIFY2(qAbs(under.first - (offset + own.first)) <= 1
            && qAbs(under.second - (offset + own.second)) <= 1,
        qPrintable(QStringLiteral("sentence %1-%2, marker %3-%4")
                       .arg(under.first)
                       .arg(under.second)
                       .arg(offset + own.first)
                       .arg(offset + own.second)));
    // Painted over the sentence: red on light green where the fifth character is.
    const QImage shot = q.quiz->grab().toImage();
    // The marker's geometry counts from the inner area and the picture from the whole window, so
    // the inner area's offset has to be added.
    const QRect where = marker->geometry().translated(q.quiz->inner()->pos());
    QVERIFY(
        Quiz::count(shot, where, QColor(0x80, 0xFF, 0x80)) > where.width() * where.height() / 2);
    QVERIFY(Quiz::count(shot, where, QColor(0xFF, 0x00, 0x00)) > 0);
    // No black may be left: the marker's filled background must hide the sentence's own character
    // completely, or two copies would show through each other.
    QCOMPARE(Quiz::count(shot, where, QColor(0x00, 0x00, 0x00)), 0);
}

void TestFrmkanjik::controlsStayOnTheScreen_data()
{
    QTest::addColumn<QSize>("display");
    QTest::addRow("1280x800") << QSize(1280, 800);
    QTest::addRow("1920x1080") << QSize(1920, 1080);
    QTest::addRow("1366x768") << QSize(1366, 768);
    QTest::addRow("1024x768") << QSize(1024, 768);
}

void TestFrmkanjik::controlsStayOnTheScreen()
{
    QFETCH(QSize, display);
    Quiz q(kSet, display);
    // Built at the origin because the controls' geometries count from the inner area, not from the
    // display.
    const QRect inner(QPoint(0, 0), q.quiz->inner()->size());
    QCOMPARE(inner.width(), display.width());
    for (const char* name : { "cmdtasikame", "cmdmaru", "cmdbatu", "cmdrensyu", "cmdtugi" })
        QVERIFY2(inner.contains(q.button(name)->geometry()), name);
    QVERIFY(inner.contains(q.child<QWidget>("pictool")->geometry()));
    QVERIFY(inner.contains(q.pad()->geometry()));
    // Worked out from the inner area, whose size is what the controls really have, and not from
    // the size of the display.
    const float u = writing::layoutUnit(inner.width(), inner.height());
    QCOMPARE(q.quiz->layoutUnit(), u);
    QCOMPARE(q.pad()->size(), QSize(ui::roundHalfEven(u * 500.0f), ui::roundHalfEven(u * 380.0f)));
}

void TestFrmkanjik::wholeRun()
{
    // The run has six scoring answers, at places 0, 1, 2, 6, 8 and 9, which makes 60点. Place 3 is
    // wrong, place 4 is right but practised, place 5 is skipped unchecked, and place 7 is
    // practised and wrong. Nine questions are graded, and all but the practised right one make a
    // sound, so eight sounds are expected.
    Quiz q;
    const QString seikai = q.t.folders.inProgram(QStringLiteral("seikai.wav"));
    const QString matigai = q.t.folders.inProgram(QStringLiteral("matigai.wav"));
    // A check that fails in here leaves only the lambda. The test is still marked as failed, but
    // the steps after it go on.
    auto checkAndGrade = [&q](const char* grade) {
        q.stroke(QPoint(50, 300), QPoint(450, 320));
        q.click("cmdtasikame");
        QCOMPARE(q.state(), QStringLiteral("checked"));
        q.click(grade);
        QCOMPARE(q.state(), QStringLiteral("graded"));
    };

    // Three right answers in a row.
    checkAndGrade("cmdmaru");
    QCOMPARE(q.text("lblkotae"), QStringLiteral("○"));
    // Ten points for each right answer. Grading writes the score with 点, and つぎ rewrites it with
    // てん, so the ending tells which of the two wrote the label last.
    QCOMPARE(q.text("lblten"), QStringLiteral("10点"));
    q.click("cmdtugi");
    QCOMPARE(q.text("lblkai"), QStringLiteral("だい 2 もん"));
    QCOMPARE(q.text("lblten"), QStringLiteral("10てん"));
    QCOMPARE(q.state(), QStringLiteral("writing"));
    QCOMPARE(q.padCount(kGreen), 500 * 380);
    checkAndGrade("cmdmaru");
    q.click("cmdtugi");
    checkAndGrade("cmdmaru");
    QCOMPARE(q.text("lblten"), QStringLiteral("30点"));
    q.click("cmdtugi");
    QCOMPARE(q.text("lblten"), QStringLiteral("30てん"));
    QCOMPARE(q.text("lblmondai"), kSet.at(q.problem()).sentence);

    // Place 3: wrong.
    checkAndGrade("cmdbatu");
    QCOMPARE(q.text("lblkotae"), QStringLiteral("×"));
    // A wrong answer does not touch the score label: it still has the てん that つぎ wrote.
    QCOMPARE(q.text("lblten"), QStringLiteral("30てん"));
    QCOMPARE(q.t.state.correct_count, qint16(3));
    q.click("cmdtugi");

    // Place 4: practised, then right: no point and no sound, the score rewritten.
    q.click("cmdrensyu");
    QVERIFY(q.quiz->practiceUsed());
    QVERIFY(q.padCount(kGrey) > 0);
    QCOMPARE(q.state(), QStringLiteral("writing"));
    checkAndGrade("cmdmaru");
    QCOMPARE(q.text("lblkotae"), QStringLiteral("○"));
    QCOMPARE(q.t.state.correct_count, qint16(3));
    // The count stays at 3 but the label changes from 30てん to 30点, so grading rewrites it even
    // when no point is given.
    QCOMPARE(q.text("lblten"), QStringLiteral("30点"));
    QCOMPARE(q.t.fake.sound.played, QStringList({ seikai, seikai, seikai, matigai }));
    q.click("cmdtugi");
    QVERIFY(!q.quiz->practiceUsed());

    // Place 5: drawn but left with つぎ before the check.
    q.stroke(QPoint(50, 50), QPoint(450, 300));
    q.click("cmdtugi");
    // The label shows the place plus one: leaving place 5 leads to place 6, the seventh question.
    QCOMPARE(q.text("lblkai"), QStringLiteral("だい 7 もん"));
    QCOMPARE(q.state(), QStringLiteral("writing"));
    QCOMPARE(q.text("lblten"), QStringLiteral("30てん"));

    // Place 6 right; place 7 practised and wrong still sounds; places 8 and 9 right.
    checkAndGrade("cmdmaru");
    q.click("cmdtugi");
    q.click("cmdrensyu");
    checkAndGrade("cmdbatu");
    q.click("cmdtugi");
    checkAndGrade("cmdmaru");
    q.click("cmdtugi");
    QCOMPARE(q.text("lblkai"), QStringLiteral("だい 10 もん"));
    checkAndGrade("cmdmaru");
    QCOMPARE(q.text("lblten"), QStringLiteral("60点"));
    QCOMPARE(q.t.state.correct_count, qint16(6));
    QCOMPARE(q.t.fake.sound.played,
        QStringList({ seikai, seikai, seikai, matigai, seikai, matigai, seikai, seikai }));
    QVERIFY(q.othersEnabled());

    // The panel holds a thumbnail of every checked question; place 5's cell stays green.
    const QImage panel = q.panel()->image();
    // The cells go by place. Place 5 was left without たしかめる, which is the step that stores the
    // thumbnail, so its 40000 pixels are still the panel's green although something had been
    // drawn.
    for (int place = 0; place < 10; ++place) {
        const int whites = Quiz::count(panel, q.cell(place), kWhite);
        if (place == 5)
            QCOMPARE(Quiz::count(panel, q.cell(place), kGreen), 200 * 200);
        else
            QVERIFY2(whites > 0, qPrintable(QString::number(place)));
        // Grey is allowed at places 4 and 7 only, the two practised ones: the printed model is
        // part of the drawing and gets into the thumbnail with it.
        const int greys = Quiz::count(panel, q.cell(place), kGrey);
        QVERIFY2((greys > 0) == (place == 4 || place == 7), qPrintable(QString::number(place)));
    }
    QVERIFY(!q.panel()->isVisible());

    // The end: the offer, accepted, shows the panel and keeps the tenth question.
    q.t.fake.messages.answerNext(ui::Answer::Yes);
    // The question is asked within this click, so its answer had to be queued first.
    q.click("cmdtugi");
    QCOMPARE(q.t.fake.messages.prompts(), QStringList { QStringLiteral("今までの答えを見ますか") });
    QCOMPARE(q.t.fake.messages.titles(), QStringList { QStringLiteral("おわりです") });
    QCOMPARE(q.t.fake.messages.shown.first().buttons, ui::Buttons::YesNo);
    QVERIFY(q.panel()->isVisible());
    QCOMPARE(q.text("lblkai"), QStringLiteral("だい 10 もん"));
    QCOMPARE(q.text("lblkotae"), QStringLiteral("○"));
    QVERIFY(q.t.fake.screens.isVisible(ui::screenNames::frmkanjik));
    QVERIFY(!q.t.fake.screens.isLoaded(ui::screenNames::frmtokuten));

    // The next つぎ goes to the score screen without asking again.
    q.click("cmdtugi");
    // Still one message: once the offer has been made, the next つぎ goes on without a second one.
    // After it the quiz is unloaded, so only the shared state and the fakes are read.
    QCOMPARE(q.t.fake.messages.shown.size(), 1);
    QVERIFY(q.t.fake.screens.isVisible(ui::screenNames::frmtokuten));
    QVERIFY(!q.t.fake.screens.isLoaded(ui::screenNames::frmkanjik));
    QCOMPARE(q.t.state.correct_count, qint16(6));
}

void TestFrmkanjik::endOfferDeclinedGoesToTheScore()
{
    Quiz q;
    // Nine steps lead from place 0 to place 9. Nothing is checked on the way, so the score stays 0
    // and the panel gets no thumbnail.
    for (int i = 0; i < 9; ++i)
        q.click("cmdtugi");
    QCOMPARE(q.text("lblkai"), QStringLiteral("だい 10 もん"));
    QCOMPARE(q.text("lblten"), QStringLiteral("0てん"));
    QCOMPARE(Quiz::count(q.panel()->image(), q.panel()->image().rect(), kGreen), 1000 * 400);
    q.t.fake.messages.answerNext(ui::Answer::No);
    q.click("cmdtugi");
    QCOMPARE(q.t.fake.messages.prompts(), QStringList { QStringLiteral("今までの答えを見ますか") });
    QVERIFY(q.t.fake.screens.isVisible(ui::screenNames::frmtokuten));
    QVERIFY(!q.t.fake.screens.isLoaded(ui::screenNames::frmkanjik));
    QCOMPARE(q.t.state.correct_count, qint16(0));
}

void TestFrmkanjik::noSoundWhenSoundIsOff()
{
    Quiz q;
    // Switched off after the screen has loaded, so the flag has to be read at the moment of
    // grading and not remembered from the load.
    q.t.state.sound_on = false;
    q.click("cmdtasikame");
    q.click("cmdmaru");
    q.click("cmdtugi");
    q.click("cmdtasikame");
    q.click("cmdbatu");
    QCOMPARE(q.t.fake.sound.played, QStringList());
    // The point is counted with the sound off as well.
    QCOMPARE(q.t.state.correct_count, qint16(1));
}

void TestFrmkanjik::eachQuestionIsGradedAtMostOnce()
{
    Quiz q;
    q.click("cmdtasikame");
    q.click("cmdmaru");
    // The first ○ disables its button and menu entry, and a disabled button or action ignores
    // `click()` and `trigger()`. That is what keeps the count at 1.
    q.click("cmdmaru");
    q.action("mnumaru")->trigger();
    QCOMPARE(q.t.state.correct_count, qint16(1));
    // Checked but not graded, then つぎ: the next question waits for its own check.
    q.click("cmdtugi");
    q.click("cmdtasikame");
    q.click("cmdtugi");
    QCOMPARE(q.state(), QStringLiteral("writing"));
    // Here ○ is disabled for another reason: つぎ has gone back to writing, so the check made on the
    // question before does not carry over.
    q.click("cmdmaru");
    q.action("mnumaru")->trigger();
    QCOMPARE(q.t.state.correct_count, qint16(1));
    QCOMPARE(q.text("lblten"), QStringLiteral("10てん"));
}

void TestFrmkanjik::answerSizeFonts_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("label");
    QTest::addColumn<double>("pad");
    QTest::addRow("one character") << QStringLiteral("川") << 200.0 << 280.0;
    QTest::addRow("two characters") << QStringLiteral("一人") << 120.0 << 180.0;
    // An empty answer takes the sizes of a two-character one. Only a length of exactly 1 gets the
    // large sizes.
    QTest::addRow("empty") << QString() << 120.0 << 180.0;
}

void TestFrmkanjik::answerSizeFonts()
{
    QFETCH(QString, answer);
    QFETCH(double, label);
    QFETCH(double, pad);
    // Every other problem has the other kind of answer, so the sizes change with つぎ.
    const QString other = answer.size() == 1 ? QStringLiteral("大人") : QStringLiteral("木");
    QList<Problem> set;
    // Even slots hold the answer under test and odd ones the other kind, so the slot's parity
    // tells which sizes to expect.
    for (int i = 0; i < 10; ++i)
        set << Problem { QStringLiteral("あいう%1").arg(i), i % 2 ? other : answer, 1, 1 };
    Quiz q(set, QSize(800, 600));
    const float u = q.quiz->layoutUnit();
    QCOMPARE(u, 800.0f / 1016.0f);
    // Three places use up at most three of the five even slots, so the later search for an even
    // one ends before the run does.
    for (int place = 0; place < 3; ++place) {
        const bool mine = q.problem() % 2 == 0;
        const double wantLabel = mine ? label : (other.size() == 1 ? 200.0 : 120.0);
        const double wantPad = mine ? pad : (other.size() == 1 ? 280.0 : 180.0);
        // The product is formed in `float` and widened afterwards, as the screen's unit is a
        // `float`. At 800 pixels of width, 200 points become about 157.5. Multiplying in `double`
        // would differ by more than the tolerance of `QCOMPARE` for doubles.
        QCOMPARE(q.child<QLabel>("lblkotae")->font().pointSizeF(), double(u * float(wantLabel)));
        QCOMPARE(q.pad()->font().pointSizeF(), double(u * float(wantPad)));
        q.click("cmdtugi");
    }
    // The practice model of an empty answer leaves the pad as it is.
    while (q.problem() % 2 != 0)
        q.click("cmdtugi");
    q.click("cmdrensyu");
    QCOMPARE(q.padCount(kGrey) > 0, !answer.isEmpty());
}

void TestFrmkanjik::handEditedPositionsAndLengths_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("marked");
    const QString s = QStringLiteral("かわであそぶ");
    // Counting from 1, position 3 and length 2 in かわであそぶ select であ.
    QTest::addRow("ordinary") << s << 3 << 2 << true << QStringLiteral("であ");
    // A position or a length of zero or less hides the marker. A position beyond the sentence does
    // not: the marker is shown with no text.
    QTest::addRow("no position") << s << 0 << 2 << false << QString();
    QTest::addRow("no length") << s << 1 << 0 << false << QString();
    QTest::addRow("negative position") << s << -1 << 2 << false << QString();
    QTest::addRow("negative length") << s << 2 << -5 << false << QString();
    QTest::addRow("most negative") << s << -32768 << -32768 << false << QString();
    QTest::addRow("past the end") << s << 40 << 2 << true << QString();
    // The length is cut at the end of the sentence: from the fifth of six characters, two are
    // left.
    QTest::addRow("length past the end") << s << 5 << 32767 << true << QStringLiteral("そぶ");
    // Both values are the largest a `qint16` holds. Their sum, 65534, does not fit in one, so an
    // end worked out in 16 bits would turn negative.
    QTest::addRow("largest") << s << 32767 << 32767 << true << QString();
    QTest::addRow("empty sentence") << QString() << 1 << 2 << true << QString();
}

void TestFrmkanjik::handEditedPositionsAndLengths()
{
    QFETCH(QString, sentence);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(bool, shown);
    QFETCH(QString, marked);
    QList<Problem> set;
    for (int i = 0; i < 10; ++i)
        set << Problem { sentence, QString(), qint16(position), qint16(length) };
    Quiz q(set);
    auto* marker = q.child<QLabel>("lblkana");
    // Goes through all ten questions because つぎ sets the marker anew each time, not only the load.
    // The answer is empty, so practice, check and grading are also run with nothing to print.
    for (int place = 0; place < 10; ++place) {
        QCOMPARE(marker->isVisible(), shown);
        if (shown)
            QCOMPARE(marker->text(), marked);
        QCOMPARE(q.text("lblmondai"), sentence);
        q.click("cmdrensyu");
        q.click("cmdtasikame");
        q.click("cmdmaru");
        // Stops before the last つぎ, so that the quiz is still on its tenth question for the checks
        // after the loop.
        if (place < 9)
            q.click("cmdtugi");
    }
    // Practice with an empty answer has printed nothing on the pad.
    QCOMPARE(q.padCount(kGreen), 500 * 380);
    QCOMPARE(q.text("lblkai"), QStringLiteral("だい 10 もん"));
}

void TestFrmkanjik::thicknessLevels_data()
{
    QTest::addColumn<int>("displayWidth");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("width");
    const QList<int> at1016 { 3, 6, 10, 15, 20 };
    // The widths at unit 1 times 800 / 1016, rounded: 3 gives 2.36 and so 2, 6 gives 4.72 and so
    // 5, 20 gives 15.7 and so 16.
    const QList<int> at800 { 2, 5, 8, 12, 16 };
    for (int i = 0; i < 5; ++i) {
        // Options are numbered from 1 and levels from 0, so Option4 is level 3.
        QTest::addRow("1016, Option%d", i + 1) << 1016 << i + 1 << false << i << at1016.at(i);
        QTest::addRow("800, Option%d", i + 1) << 800 << i + 1 << false << i << at800.at(i);
    }
    QTest::addRow("close box after もっとふとい") << 1016 << 5 << true << 4 << 20;
    // Option 0 stands for pressing none. The dialog opens at ふつう, so OK alone leaves level 2.
    QTest::addRow("OK at once") << 1016 << 0 << false << 2 << 10;
}

void TestFrmkanjik::thicknessLevels()
{
    QFETCH(int, displayWidth);
    QFETCH(int, option);
    QFETCH(bool, closeBox);
    QFETCH(int, level);
    QFETCH(int, width);
    // The menu bar's height is added so that the area below it keeps its 700 pixels and the width
    // is what decides the unit.
    Quiz q(kSet, QSize(displayWidth, 700 + testing::menuHeight()));
    // A thicker pen chosen before: every opening starts again from ふつう.
    q.withThicknessDialog("cmdfutosa", [](writing::frmfutosa* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("Option4"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    QCOMPARE(q.t.state.pen_width, qint16(3));
    q.withThicknessDialog("cmdfutosa", [&](writing::frmfutosa* dialog) {
        // Opening the dialog has already put the level back to 2 in the shared state, before any
        // choice. OK and the close box therefore both keep whatever was chosen since the opening.
        QCOMPARE(q.t.state.pen_width, qint16(2));
        QVERIFY(dialog->findChild<QPushButton*>(QStringLiteral("Option3"))->isChecked());
        QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("Option4"))->isChecked());
        if (option > 0)
            dialog->findChild<QPushButton*>(QStringLiteral("Option%1").arg(option))->click();
        if (closeBox)
            dialog->close();
        else
            dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    QCOMPARE(q.t.state.pen_width, qint16(level));
    // Measures a line really drawn, and not the width the pad reports, so the whole way from level
    // to pixels is covered.
    QCOMPARE(q.drawnWidth(), width);
    // Lines already drawn keep their width; the colour is unchanged.
    QCOMPARE(q.pad()->penColour(), kWhite);
}

void TestFrmkanjik::thicknessDialogLayout()
{
    Quiz q;
    q.withThicknessDialog("mnufutosa", [&q](writing::frmfutosa* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("せんのふとささ"));
        // 2460 × 3450 twips, 3 pixels taller so that OK keeps 8 pixels below it.
        QCOMPARE(dialog->size(), QSize(164, 233));
        const QRect screen = q.t.fake.display.geometry;
        QCOMPARE(dialog->pos(), QPoint((screen.width() - 164) / 2, (screen.height() - 233) / 2));
        const QStringList captions { QStringLiteral("もっとほそい"), QStringLiteral("ほそい"),
            QStringLiteral("ふつう"), QStringLiteral("ふとい"), QStringLiteral("もっとふとい") };
        for (int i = 0; i < 5; ++i) {
            auto* option = dialog->findChild<QPushButton*>(QStringLiteral("Option%1").arg(i + 1));
            QCOMPARE(option->text(), captions.at(i));
            // Rows start 32 pixels apart and are 33 high, so neighbours share one line of pixels.
            // The fifth ends at 177, and OK ends at 225 in a dialog 233 high.
            QCOMPARE(option->geometry(), QRect(16, 16 + 32 * i, 129, 33));
            QVERIFY(option->isCheckable());
            QCOMPARE(option->font().pointSizeF(), 14.25);
            QVERIFY(option->font().bold());
            QCOMPARE(option->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0x00));
        }
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("Command1"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->geometry(), QRect(32, 192, 97, 33));
        QCOMPARE(ok->toolTip(), QStringLiteral("太さをえらんだらおしてね"));
        // One group: choosing one deselects the others.
        dialog->findChild<QPushButton*>(QStringLiteral("Option1"))->click();
        QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("Option3"))->isChecked());
        dialog->findChild<QPushButton*>(QStringLiteral("Option5"))->click();
        QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("Option1"))->isChecked());
        ok->click();
    });
    QCOMPARE(q.pad()->lineWidth(), 20);
}

void TestFrmkanjik::eraserErasesWithTheNewWidth()
{
    Quiz q;
    q.withThicknessDialog("cmdfutosa", [](writing::frmfutosa* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("Option5"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    q.stroke(QPoint(20, 100), QPoint(480, 100));
    q.click("cmdkesu");
    // The eraser is a pen in the background's colour. It therefore takes its width from the same
    // setting as the other pens.
    QCOMPARE(q.pad()->penColour(), kGreen);
    q.withThicknessDialog("cmdfutosa", [](writing::frmfutosa* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("Option2"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    // The eraser stays in force and now erases 6 pixels wide.
    QCOMPARE(q.pad()->penColour(), kGreen);
    q.stroke(QPoint(250, 20), QPoint(250, 200));
    QCOMPARE(Quiz::count(q.pad()->image(), QRect(20, 100, 461, 1), kGreen), 6);
    QCOMPARE(Quiz::count(q.pad()->image(), QRect(20, 100, 461, 1), kWhite), 461 - 6);
}

void TestFrmkanjik::practiceGivesTheWhitePenBack()
{
    Quiz q;
    q.click("cmdkesu");
    q.click("cmdrensyu");
    QCOMPARE(q.pad()->penColour(), kWhite);
    q.t.fake.dialogs.colourResults.enqueue(QColor(0xFF, 0x00, 0x00));
    q.click("cmdcolor");
    QCOMPARE(q.pad()->penColour(), QColor(0xFF, 0x00, 0x00));
    q.click("cmdrensyu");
    // れんしゅう gives the white pen back after a chosen colour as well as after the eraser.
    QCOMPARE(q.pad()->penColour(), kWhite);
    // The model sits at the top left corner; a stroke below it is white.
    q.stroke(QPoint(20, 370), QPoint(480, 370));
    // The stroke is 461 pixels long. The limit of 400 leaves room for the blended pixels at its
    // ends, which are not pure white.
    QVERIFY(Quiz::count(q.pad()->image(), QRect(0, 370, 500, 1), kWhite) > 400);
}

void TestFrmkanjik::colourFromTheDialog()
{
    Quiz q;
    const QColor red(0xFF, 0x00, 0x00);
    q.t.fake.dialogs.colourResults.enqueue(red);
    q.click("cmdcolor");
    q.stroke(QPoint(20, 50), QPoint(480, 50));
    QVERIFY(Quiz::count(q.pad()->image(), QRect(0, 50, 500, 1), red) > 400);
    // Cancelling keeps the colour.
    q.click("cmdcolor");
    // Nothing was queued for the second request, which the dialog fake answers as a cancelled
    // choice. The count proves that the dialog was opened all the same.
    QCOMPARE(q.t.fake.dialogs.colourRequests, 2);
    QCOMPARE(q.pad()->penColour(), red);
    // The pen keeps the colour on the next question; せん gives white back.
    q.click("cmdtugi");
    QCOMPARE(q.pad()->penColour(), red);
    q.click("cmdsen");
    QCOMPARE(q.pad()->penColour(), kWhite);
}

void TestFrmkanjik::undoAfterLoadAndAcrossQuestions()
{
    Quiz q;
    q.click("cmdyarinaosi");
    // Before the first stroke there is no earlier picture to go back to, and undo leaves a pad
    // that is white all over. A second undo changes nothing more.
    QCOMPARE(q.padCount(kWhite), 500 * 380);
    q.click("cmdyarinaosi");
    QCOMPARE(q.padCount(kWhite), 500 * 380);
    q.click("cmdclear");
    q.stroke(QPoint(20, 50), QPoint(480, 50));
    // A copy with its own pixels: later strokes are drawn into the pad's image, and this picture
    // has to stay as it is now.
    const QImage first = q.pad()->image().copy();
    q.stroke(QPoint(20, 250), QPoint(480, 250));
    // A new question clears the pad; undo before its first stroke brings back the earlier
    // drawing without its last stroke.
    q.click("cmdtugi");
    QCOMPARE(q.padCount(kGreen), 500 * 380);
    q.click("cmdyarinaosi");
    // つぎ does not drop the picture kept for undo. That picture dates from just before the last
    // stroke, so the first line is there and the second is not.
    QCOMPARE(q.pad()->image(), first);
}

void TestFrmkanjik::undoAfterClearWithTheButtons()
{
    // The tool buttons clicked with the mouse, strokes drawn with it, on the quiz on screen;
    // what the pad shows is compared with its guides and the printed model.
    Quiz q;
    // Mouse events need a window that is really exposed. The other tests mostly call `click()` on
    // the control, which bypasses the mouse.
    q.quiz->show();
    QVERIFY(QTest::qWaitForWindowExposed(q.quiz));
    auto press = [&q](const char* name) {
        QPushButton* button = q.button(name);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    };
    auto draw = [&q](QPoint from, QPoint to) {
        QTest::mousePress(q.pad(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(q.pad(), (from + to) / 2);
        QTest::mouseMove(q.pad(), to);
        QTest::mouseRelease(q.pad(), Qt::LeftButton, Qt::NoModifier, to);
    };
    // The widget as the child sees it, guides included, in contrast to `image()`, which is the
    // drawing alone. Both are compared because either could be stale while the other is right.
    auto shown = [&q] { return q.pad()->grab().toImage(); };
    QImage green(QSize(500, 380), QImage::Format_RGB32);
    green.fill(kGreen);

    // The model answer in grey, a stroke over it, a second stroke: clear, then undo twice.
    press("cmdrensyu");
    QVERIFY(q.padCount(kGrey) > 0);
    draw(QPoint(20, 50), QPoint(480, 50));
    const QImage first = q.pad()->image().copy();
    const QImage firstShown = shown();
    draw(QPoint(20, 250), QPoint(480, 250));
    press("cmdclear");
    QCOMPARE(q.pad()->image(), green);
    press("cmdyarinaosi");
    // Undo goes back to the picture from before the last stroke, not from before the clear. That
    // is why the second stroke is gone, and why undoing once more shows the same picture.
    QCOMPARE(q.pad()->image(), first);
    QCOMPARE(shown(), firstShown);
    press("cmdyarinaosi");
    QCOMPARE(q.pad()->image(), first);
    QCOMPARE(shown(), firstShown);
    // A stroke after that, and undo: the same picture again.
    draw(QPoint(250, 10), QPoint(250, 370));
    QVERIFY(q.pad()->image() != first);
    press("cmdyarinaosi");
    QCOMPARE(q.pad()->image(), first);
    QCOMPARE(shown(), firstShown);
    // Clear, a stroke, undo: the cleared pad with its guides.
    press("cmdclear");
    const QImage clearedShown = shown();
    draw(QPoint(20, 300), QPoint(480, 300));
    press("cmdyarinaosi");
    // The stroke drawn after the clear has renewed the kept picture. Undo now gives the cleared
    // pad and no longer the earlier drawing.
    QCOMPARE(q.pad()->image(), green);
    QCOMPARE(shown(), clearedShown);
    // Proves that the guides really show, or the comparison above would say nothing about them.
    // The formats are matched first because `QImage` treats pictures of different formats as
    // unequal whatever their pixels.
    QVERIFY(clearedShown != green.convertToFormat(clearedShown.format()));
}

void TestFrmkanjik::menuEntriesRunTheButtonHandlers()
{
    Quiz q;
    q.action("mnutasikame")->trigger();
    QCOMPARE(q.state(), QStringLiteral("checked"));
    q.action("mnumaru")->trigger();
    QCOMPARE(q.text("lblten"), QStringLiteral("10点"));
    // A disabled entry does nothing.
    q.action("mnubatu")->trigger();
    QCOMPARE(q.text("lblkotae"), QStringLiteral("○"));
    q.action("mnutugi")->trigger();
    QCOMPARE(q.text("lblkai"), QStringLiteral("だい 2 もん"));
    q.action("mnutasikame")->trigger();
    q.action("mnubatu")->trigger();
    QCOMPARE(q.text("lblkotae"), QStringLiteral("×"));
    QCOMPARE(q.t.fake.sound.names(),
        QStringList({ QStringLiteral("seikai.wav"), QStringLiteral("matigai.wav") }));
    q.action("mnurensyu")->trigger();
    QVERIFY(q.quiz->practiceUsed());
    QVERIFY(q.padCount(kGrey) > 0);
    q.action("mnuclear")->trigger();
    // The grey model goes too: clearing takes away everything on the pad and not only the child's
    // strokes.
    QCOMPARE(q.padCount(kGreen), 500 * 380);
    q.action("mnukesigomu")->trigger();
    QCOMPARE(q.pad()->penColour(), kGreen);
    q.action("mnusen")->trigger();
    QCOMPARE(q.pad()->penColour(), kWhite);
    q.action("mnuyarinaosu")->trigger();
    // No stroke has been drawn in this test, so undo gives the white pad, as it does right after
    // loading.
    QCOMPARE(q.padCount(kWhite), 500 * 380);
    q.t.fake.dialogs.colourResults.enqueue(QColor(0x00, 0x00, 0xFF));
    q.action("mnucolor")->trigger();
    QCOMPARE(q.pad()->penColour(), QColor(0x00, 0x00, 0xFF));
    q.withThicknessDialog("mnufutosa", [](writing::frmfutosa* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("Option1"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    QCOMPARE(q.pad()->lineWidth(), 3);

    // The menus as the child sees them.
    QStringList titles;
    for (QAction* top : q.quiz->menuBar()->actions())
        titles << top->text();
    QCOMPARE(titles,
        QStringList({ QStringLiteral("えらぶ"), QStringLiteral("きのう"),
            QStringLiteral("ほぞんしたこたえ"), QStringLiteral("つかいかた") }));
    QStringList entries;
    // Separators have no text of their own; the dash makes their places part of the comparison.
    for (QAction* entry : q.child<QMenu>("mnufile")->actions())
        entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    QCOMPARE(entries,
        QStringList({ QStringLiteral("たしかめる"), QStringLiteral("-"), QStringLiteral("○"),
            QStringLiteral("×"), QStringLiteral("-"), QStringLiteral("れんしゅうする"),
            QStringLiteral("-"), QStringLiteral("つぎのもんだい"), QStringLiteral("-"),
            QStringLiteral("もどる"), QStringLiteral("おわり") }));
}

void TestFrmkanjik::savedAnswersShowAndHideAtAnyTime()
{
    Quiz q;
    q.stroke(QPoint(20, 50), QPoint(480, 50));
    q.action("mnudasu")->trigger();
    QVERIFY(q.panel()->isVisible());
    // The child list is the stacking order, so the panel must come after its sibling widgets to
    // lie on top of them. Children that are not widgets are passed over.
    const QObjectList order = q.panel()->parent()->children();
    for (QObject* other : order)
        if (other->isWidgetType() && other != q.panel())
            QVERIFY(order.indexOf(other) < order.indexOf(q.panel()));
    // Checking while it is shown puts the thumbnail in at once; the next marker stays behind.
    q.click("cmdtasikame");
    QVERIFY(Quiz::count(q.panel()->image(), q.cell(0), kWhite) > 0);
    q.click("cmdtugi");
    const QObjectList after = q.panel()->parent()->children();
    // つぎ sets the marker again, and the marker has to lie above the sentence. Raising it above
    // everything would make it show through the open panel.
    QVERIFY(after.indexOf(q.child<QWidget>("lblkana")) < after.indexOf(q.panel()));
    q.action("mnukakusu")->trigger();
    QVERIFY(!q.panel()->isVisible());
    QCOMPARE(q.text("lblkai"), QStringLiteral("だい 2 もん"));
}

void TestFrmkanjik::helpMessage()
{
    Quiz q;
    q.action("mnuhelp")->trigger();
    QCOMPARE(q.t.fake.messages.shown.size(), 1);
    const auto& shown = q.t.fake.messages.shown.first();
    QCOMPARE(shown.prompt,
        QStringLiteral("あかいところをかんじになおします。\r"
                       "かんじをかいたら「たしかめる」をおします。\r"
                       "かんじがあっているかどうかは、じぶんでやります。"));
    QCOMPARE(shown.title, QStringLiteral("このソフトのつかいかた"));
    QCOMPARE(shown.buttons, ui::Buttons::Ok);
}

void TestFrmkanjik::backToTheCover()
{
    Quiz q;
    q.click("cmdtasikame");
    q.click("cmdmaru");
    q.action("mnumodoru")->trigger();
    QVERIFY(q.t.fake.screens.isVisible(ui::screenNames::frmhyosi));
    QVERIFY(!q.t.fake.screens.isLoaded(ui::screenNames::frmkanjik));
    QVERIFY(!q.t.fake.screens.isLoaded(ui::screenNames::frmtokuten));
    // Going back leaves the program running and skips the score screen, even with a point already
    // scored.
    QCOMPARE(q.t.fake.endCount, 0);
}

void TestFrmkanjik::endCommandEndsTheProgram()
{
    Quiz q;
    q.action("mnuend")->trigger();
    QCOMPARE(q.t.fake.endCount, 1);
    QVERIFY(q.t.fake.screens.loadedNames().isEmpty());
}

void TestFrmkanjik::aidsAreAbsentWhenNotInstalled()
{
    Quiz q;
    // Without its data an aid is not built at all. A control that was merely hidden or disabled
    // would still be found here.
    QVERIFY(!q.has("cmdkakijyun"));
    QVERIFY(!q.has("pickakijyun"));
    QVERIFY(!q.has("lblhinto"));
    QVERIFY(!q.has("mnukakijyun"));
    q.stroke(QPoint(20, 50), QPoint(480, 50));
    q.click("cmdtasikame");
    q.click("cmdmaru");
    QCOMPARE(q.text("lblkotae"), QStringLiteral("○"));
    // The guides need nothing installed.
    QVERIFY(q.button("cmdjyuji")->isVisible());
}

void TestFrmkanjik::modelInTheTextbookFace_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("model");
    QTest::newRow("the program's gothic")
        << QStringLiteral("ＭＳ ゴシック") << QStringLiteral("Klee One");
    QTest::newRow("the program's mincho")
        << QStringLiteral("ＭＳ 明朝") << QStringLiteral("Klee One");
    QTest::newRow("the installed gothic")
        << QStringLiteral("IPAGothic") << QStringLiteral("Klee One");
    // Only the stock faces give way to the textbook face. A face chosen on purpose is kept for the
    // model too.
    QTest::newRow("a face the teacher chose")
        << QStringLiteral("DejaVu Serif") << QStringLiteral("DejaVu Serif");
}

void TestFrmkanjik::modelInTheTextbookFace()
{
    QFETCH(QString, chosen);
    QFETCH(QString, model);
    writing::WritingAids aids;
    // Only the face is given. The other fields stay empty, so no stroke order or hints come into
    // this test.
    aids.textbookFace = QStringLiteral("Klee One");
    TestProgram::settle();
    Quiz q(kSet, QSize(1016, 800), QStringLiteral("ＭＳ ゴシック"), aids);
    // The screen reads the face while loading, so the name is changed between two loads. The same
    // factory runs again and passes the same aids.
    q.t.state.font_name = chosen;
    q.t.fake.screens.unload(ui::screenNames::frmkanjik);
    q.t.fake.screens.show(ui::screenNames::frmkanjik);
    // The pointer from the constructor belongs to the unloaded screen, and `child` searches below
    // whatever this one refers to.
    q.quiz = q.t.screen<frmkanjik>(ui::screenNames::frmkanjik);
    QCOMPARE(q.child<QWidget>("lblkotae")->font().family(), model);
    QCOMPARE(q.child<QWidget>("pickotae")->font().family(), model);
    // The sentence keeps the chosen face, as it has without the textbook face.
    Quiz plain(kSet, QSize(1016, 800), chosen);
    QCOMPARE(q.child<QWidget>("lblmondai")->font().family(),
        plain.child<QWidget>("lblmondai")->font().family());
}

void TestFrmkanjik::modelDrawnInTheInstalledTextbookFace()
{
    // The aids as the program finds them on this machine, in this locale (a Japanese one
    // lists the textbook face by its Japanese name).
    Quiz q(
        kSet, QSize(1016, 800), QStringLiteral("ＭＳ ゴシック"), writing::installedWritingAids());
    q.quiz->show();
    QVERIFY(QTest::qWaitForWindowExposed(q.quiz));
    // Read after loading, for the slot on screen, because a face is judged by the characters it
    // has to draw. The test before this one compares only the name asked for, and a font may carry
    // that name and still be drawn in another face.
    const QString answer = q.t.state.answer[size_t(q.problem())];
    QTest::mouseClick(q.button("cmdtasikame"), Qt::LeftButton);
    QCOMPARE(q.text("lblkotae"), answer);
    // The model beside the pad and the one printed on it for tracing are drawn from the
    // textbook face's own file.
    QCOMPARE(testing::drawnFamilies(q.child<QLabel>("lblkotae")->font(), answer),
        QStringList { QStringLiteral("Klee One") });
    QTest::mouseClick(q.button("cmdrensyu"), Qt::LeftButton);
    QVERIFY(q.padCount(kGrey) > 0);
    QCOMPARE(testing::drawnFamilies(q.pad()->font(), answer),
        QStringList { QStringLiteral("Klee One") });
}

void TestFrmkanjik::penToolShownPressed_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("pressed");
    QTest::newRow("at the start") << QStringList() << QStringLiteral("cmdsen");
    QTest::newRow("けしごむ") << QStringList { QStringLiteral("cmdkesu") }
                              << QStringLiteral("cmdkesu");
    QTest::newRow("けしごむ twice") << QStringList { QStringLiteral("cmdkesu"),
        QStringLiteral("cmdkesu") } << QStringLiteral("cmdkesu");
    QTest::newRow("せん again") << QStringList { QStringLiteral("cmdkesu"),
        QStringLiteral("cmdsen") }
                                << QStringLiteral("cmdsen");
    QTest::newRow("せん while it is on")
        << QStringList { QStringLiteral("cmdsen") } << QStringLiteral("cmdsen");
    // れんしゅう and the colour choice both leave the eraser, so the pressed look has to move back to
    // せん without a click on it.
    QTest::newRow("れんしゅう after けしごむ") << QStringList { QStringLiteral("cmdkesu"),
        QStringLiteral("cmdrensyu") } << QStringLiteral("cmdsen");
    QTest::newRow("a colour after けしごむ") << QStringList { QStringLiteral("cmdkesu"),
        QStringLiteral("cmdcolor") } << QStringLiteral("cmdsen");
}

void TestFrmkanjik::penToolShownPressed()
{
    QFETCH(QStringList, presses);
    QFETCH(QString, pressed);
    Quiz q;
    // Queued for each row, but taken only by the row that presses the colour button.
    q.t.fake.dialogs.colourResults.enqueue(QColor(0xFF, 0x00, 0x00));
    q.quiz->show();
    QVERIFY(QTest::qWaitForWindowExposed(q.quiz));
    for (const QString& name : presses)
        QTest::mouseClick(q.button(name.toLatin1().constData()), Qt::LeftButton);
    const QColor cyan(0x00, 0xFF, 0xFF);
    // Both buttons are looked at in each row, so a row fails if both look pressed or neither does.
    for (const char* tool : { "cmdsen", "cmdkesu" }) {
        QPushButton* button = q.button(tool);
        const bool on = pressed == QLatin1String(tool);
        QCOMPARE(button->isChecked(), on);
        // Pressed in: a darker face than the cyan of the button that is not in use.
        const QImage shot = button->grab().toImage();
        // A point 6 pixels below the top edge, above the caption, so that the button's face is
        // sampled and not its text.
        const QColor middleOfTheTop(shot.pixel(shot.width() / 2, 6));
        QCOMPARE(middleOfTheTop == cyan, !on);
    }
}

void TestFrmkanjik::gradeShowsOverTheStrokeOrder_data()
{
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("mark");
    QTest::newRow("○") << QStringLiteral("cmdmaru") << QStringLiteral("○");
    QTest::newRow("×") << QStringLiteral("cmdbatu") << QStringLiteral("×");
}

void TestFrmkanjik::gradeShowsOverTheStrokeOrder()
{
    QFETCH(QString, grade);
    QFETCH(QString, mark);
    Quiz q(tenOf(QStringLiteral("みぎてをあげる"), QStringLiteral("右")), QSize(1016, 800),
        QStringLiteral("ＭＳ ゴシック"), allAids());
    q.quiz->show();
    QVERIFY(QTest::qWaitForWindowExposed(q.quiz));
    QTest::mouseClick(q.button("cmdtasikame"), Qt::LeftButton);
    QTest::mouseClick(q.button("cmdkakijyun"), Qt::LeftButton);
    auto* view = q.child<ui::StrokeOrderView>("pickakijyun");
    QVERIFY(view->isVisibleTo(q.quiz));
    QTest::mouseClick(q.button(grade.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(q.text("lblkotae"), mark);
    // The mark is on screen at once: the red of it shows where the answer label stands.
    auto* label = q.child<QLabel>("lblkotae");
    // Taken from the whole window and not from the label. A widget lying over the label would be
    // in the picture, while grabbing the label alone would show the mark even when it is covered.
    const QImage shot
        = q.quiz->grab(QRect(label->mapTo(q.quiz, QPoint(0, 0)), label->size())).toImage();
    QCOMPARE(Quiz::count(shot, shot.rect(), QColor(0xFF, 0x00, 0x00)) > 200, true);
    // Grading has to put the stroke order away, because it stands where the mark appears.
    QVERIFY(!view->isVisibleTo(q.quiz));
}

void TestFrmkanjik::pressWithoutMoveLeavesADot()
{
    Quiz q(tenOf(QStringLiteral("ろくにんいる"), QStringLiteral("六")));
    testing::stroke(q.pad(), { QPoint(190, 60) }); // a press and a release
    // A round dot of the pen's width (10 pixels at level 2): its cover is the disc's area,
    // all of it around the point.
    const QImage& image = q.pad()->image();
    // White on green is measured by its red part, as in `drawnWidth`. A disc 10 pixels across
    // covers 3.14159 × 25, about 78.5 pixels, and a deviation of 3 allows for smoothing.
    double cover = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            cover += image.pixelColor(x, y).red() / 255.0;
    QVERIFY2(std::abs(cover - 3.14159 * 25) < 3, qPrintable(QString::number(cover)));
    // Outside the dot's box the pad is green.
    QCOMPARE(Quiz::count(image, QRect(184, 54, 12, 12), kGreen) + (500 * 380 - 12 * 12),
        q.padCount(kGreen));
    QCOMPARE(image.pixelColor(190, 60), kWhite);
    q.click("cmdtasikame");
    // The drawing is made smaller for its 200 by 200 cell. Some trace of the dot must survive
    // that, so fewer than 40000 pixels are pure green.
    QVERIFY(Quiz::count(q.panel()->image(), q.cell(0), kGreen) < 200 * 200);
}

void TestFrmkanjik::guidesToggleAndStayOutOfTheSavedAnswers()
{
    Quiz q;
    q.quiz->show();
    QVERIFY(QTest::qWaitForWindowExposed(q.quiz));
    // The square of a one-character answer at 280 points (373 pixels), with its dotted cross.
    auto guideIn = [](const QImage& image, const QRect& area) {
        return Quiz::count(image, area, kGreen) < area.width() * area.height();
    };
    const QRect cross(183, 90, 6, 26); // a whole dash and gap of the middle line
    const QImage shown = q.pad()->grab().toImage();
    // The square's middle is near 373 / 2, about 187, which lies within columns 183 to 188. The
    // area is as long as a dash and a gap together, so a dash is met wherever the pattern starts.
    QVERIFY(guideIn(shown, cross));
    QVERIFY(guideIn(shown, QRect(90, 183, 26, 6)));
    QVERIFY(shown.pixelColor(100, 0) != kGreen);
    // Beyond the 373 pixels of the square the pad has no guide lines.
    QCOMPARE(shown.pixelColor(450, 100), kGreen);
    QCOMPARE(q.padCount(kGreen), 500 * 380);
    q.click("cmdtasikame");
    // Nothing was drawn, so a thumbnail that is green throughout means that the guides were not
    // saved with it.
    QCOMPARE(Quiz::count(q.panel()->image(), q.cell(0), kGreen), 200 * 200);
    // Off with the button, on again with the menu entry.
    q.click("cmdjyuji");
    QVERIFY(!guideIn(q.pad()->grab().toImage(), cross));
    // The button and the menu entry are two controls for one setting. Each must show the change
    // made through the other.
    QVERIFY(!q.action("mnujyuji")->isChecked());
    QVERIFY(!q.button("cmdjyuji")->isChecked());
    q.action("mnujyuji")->trigger();
    QVERIFY(guideIn(q.pad()->grab().toImage(), cross));
    QVERIFY(q.action("mnujyuji")->isChecked());
    QVERIFY(q.button("cmdjyuji")->isChecked());
    // A two-character answer gets two smaller squares (180 points: 240 pixels each).
    for (int i = 0; i < 10 && q.t.state.answer[size_t(q.problem())].size() != 2; ++i)
        q.click("cmdtugi");
    // Also stops the test if the search went through the questions without meeting a two-character
    // answer.
    QCOMPARE(q.t.state.answer[size_t(q.problem())], QStringLiteral("一人"));
    const QImage two = q.pad()->grab().toImage();
    // The squares are 240 pixels wide, so their middles are at 120 and 360, inside the two areas
    // checked here. Column 180 is half-way between a middle and an edge and must be empty.
    QVERIFY(guideIn(two, QRect(117, 50, 5, 14)));
    QVERIFY(guideIn(two, QRect(357, 50, 5, 14)));
    QVERIFY(!guideIn(two, QRect(180, 50, 5, 14)));
    // The edge between the two squares, at 240. The next check is at row 300, below both of them.
    QVERIFY(two.pixelColor(239, 200) != kGreen);
    QCOMPARE(two.pixelColor(300, 300), kGreen);
}

void TestFrmkanjik::hintAfterTheCheck_data()
{
    QTest::addColumn<QList<QList<QPoint>>>("drawing");
    QTest::addColumn<QString>("hint");
    // The order counted as right is the slanting stroke first, then the one across, then the three
    // strokes of the box.
    QTest::newRow("right order") << QList<QList<QPoint>> { kMigiHarai, kMigiYoko, kKuchiLeft,
        kKuchiTurn, kKuchiBottom }
                                 << QStringLiteral("かきじゅん ばっちり！");
    QTest::newRow("across first") << QList<QList<QPoint>> { kMigiYoko, kMigiHarai, kKuchiLeft,
        kKuchiTurn, kKuchiBottom } << QStringLiteral("１ばんめの せんの じゅんばんを みてみよう");
    QTest::newRow("a stroke missing") << QList<QList<QPoint>> { kMigiHarai, kMigiYoko, kKuchiLeft,
        kKuchiTurn } << QStringLiteral("かくすうが ちがうよ");
    // Without a stroke there is nothing to compare, so the hint stays empty and hidden instead of
    // complaining about the count.
    QTest::newRow("nothing drawn") << QList<QList<QPoint>> {} << QString();
}

void TestFrmkanjik::hintAfterTheCheck()
{
    // Without the installed data no hint can be given, so the test is skipped and not failed.
    if (!QFile::exists(strokes::kKanjidrawData))
        QSKIP("python3-kanjidraw is not installed");
    QFETCH(QList<QList<QPoint>>, drawing);
    QFETCH(QString, hint);
    Quiz q(tenOf(QStringLiteral("みぎてをあげる"), QStringLiteral("右")), QSize(1016, 800),
        QStringLiteral("ＭＳ ゴシック"), allAids());
    QLabel* label = q.child<QLabel>("lblhinto");
    QVERIFY(label);
    QVERIFY(!label->isVisibleTo(q.quiz));
    for (const QList<QPoint>& stroke : drawing)
        testing::stroke(q.pad(), stroke);
    // The hint is worked out at the check, from the strokes made so far. Before it the label is
    // hidden.
    q.click("cmdtasikame");
    // Lines break at the spaces only.
    QCOMPARE(label->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), hint);
    QCOMPARE(label->isVisibleTo(q.quiz), !hint.isEmpty());
    // The hint grades nothing: the child's own ○ counts as always.
    QCOMPARE(q.state(), QStringLiteral("checked"));
    q.click("cmdmaru");
    // A point is given for each row, even for a wrong order or count.
    QCOMPARE(q.t.state.correct_count, qint16(1));
    QCOMPARE(q.text("lblkotae"), QStringLiteral("○"));
    QCOMPARE(label->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), hint);
    // The next question starts without it.
    q.click("cmdtugi");
    QVERIFY(!label->isVisibleTo(q.quiz));
}

void TestFrmkanjik::strokeOrderOncePressed()
{
    if (!QFile::exists(strokes::kKanjidrawData))
        QSKIP("python3-kanjidraw is not installed");
    Quiz q(tenOf(QStringLiteral("みぎてをあげる"), QStringLiteral("右")), QSize(1016, 800),
        QStringLiteral("ＭＳ ゴシック"), allAids());
    QPushButton* button = q.button("cmdkakijyun");
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("かきじゅん"));
    auto* view = q.child<ui::StrokeOrderView>("pickakijyun");
    // Not before the model is on screen: it would give the answer away.
    QVERIFY(!button->isEnabled());
    QVERIFY(!q.action("mnukakijyun")->isEnabled());
    q.click("cmdtasikame");
    QVERIFY(button->isEnabled());
    QVERIFY(q.action("mnukakijyun")->isEnabled());
    q.click("cmdkakijyun");
    QVERIFY(view->isVisibleTo(q.quiz));
    // 右 has five strokes, the same five as the points listed for the hint test.
    QCOMPARE(view->strokeCount(), 5);
    // The strokes come one after another.
    QCOMPARE(view->strokesShown(), 0);
    // One pause of the clock after another: the strokes come one after another.
    QList<int> shown { 0 };
    // The fake clock only collects the pauses the view asks for. The loop plays them by hand, so
    // the animation runs through at once and without real time.
    auto& waits = q.t.fake.clock.waits;
    // The limit of 1000 ends the test if the view keeps asking for pauses for ever.
    for (int steps = 0; !waits.isEmpty() && steps < 1000; ++steps) {
        // Taken off the list before it runs, because running it may add the next pause to the same
        // list. A pause whose context is gone is dropped.
        const auto wait = waits.takeFirst();
        if (wait.context)
            wait.then();
        // Several pauses may pass within one stroke, so only changes of the count are noted. A
        // stroke that was skipped would leave a gap in 0 to 5.
        if (shown.last() != view->strokesShown())
            shown << view->strokesShown();
    }
    QVERIFY(view->finished());
    QCOMPARE(shown, QList<int>({ 0, 1, 2, 3, 4, 5 }));
    // Pressed again it goes away; the menu entry brings it back.
    q.click("cmdkakijyun");
    QVERIFY(!view->isVisibleTo(q.quiz));
    q.action("mnukakijyun")->trigger();
    QVERIFY(view->isVisibleTo(q.quiz));
    // The next question hides it until its model is shown, by the check or by practice.
    q.click("cmdtugi");
    QVERIFY(!view->isVisibleTo(q.quiz));
    // Disabled again with each question, since the order of strokes would show the answer that is
    // still to be written.
    QVERIFY(!button->isEnabled());
    q.click("cmdrensyu");
    QVERIFY(button->isEnabled());
}

// A named pipe stands where the stroke data should be (a file that never finishes opening):
// the quiz never waits on it, goes on without hints or stroke order, and ends as usual.
void TestFrmkanjik::strokeDataThatNeverOpens()
{
    // Declared first so that it goes last: the pipe's directory outlives the watchdog and the
    // quiz.
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("data.json"));
    // Opening a named pipe for reading waits until somebody opens it for writing. The watchdog
    // notes whether it had to free a reader, which would mean that the quiz had been held up.
    testing::PipeWatchdog watchdog(pipe);
    QVERIFY(watchdog.made());
    {
        // In a block of its own, so that the quiz has ended before the watchdog is asked and its
        // ending is covered as well. Only the data path is given; both faces are left empty.
        Quiz q(tenOf(QStringLiteral("みぎてをあげる"), QStringLiteral("右")), QSize(1016, 800),
            QStringLiteral("ＭＳ ゴシック"), writing::WritingAids { QString(), QString(), pipe });
        // Something is drawn, because with an empty pad there would be no hint anyway and its
        // absence would prove nothing.
        q.stroke(QPoint(20, 50), QPoint(480, 50));
        q.click("cmdtasikame");
        QCOMPARE(q.state(), QStringLiteral("checked"));
        // The button has been built, as a path was given, but it stays disabled: there are no
        // strokes to show.
        QVERIFY(!q.button("cmdkakijyun")->isEnabled());
        QVERIFY(!q.child<QLabel>("lblhinto")->isVisibleTo(q.quiz));
        q.click("cmdmaru");
        QCOMPARE(q.t.state.correct_count, qint16(1));
        q.click("cmdtugi");
        QCOMPARE(q.state(), QStringLiteral("writing"));
    }
    QVERIFY2(!watchdog.freedAReader(), "the quiz waited on the pipe");
}

void TestFrmkanjik::noStrokeOrderForAnAnswerWithout()
{
    if (!QFile::exists(strokes::kKanjidrawData))
        QSKIP("python3-kanjidraw is not installed");
    // A hand-made set may ask for anything; neither the data nor the face knows a smiling face.
    Quiz q(tenOf(QStringLiteral("にこにこ"), QString::fromUcs4(U"\U0001F600", 1)), QSize(1016, 800),
        QStringLiteral("ＭＳ ゴシック"), allAids());
    // A drawn stroke rules out the empty pad as the reason for the missing hint.
    q.stroke(QPoint(20, 50), QPoint(480, 50));
    q.click("cmdtasikame");
    QCOMPARE(q.state(), QStringLiteral("checked"));
    // Contrast with `strokeOrderOncePressed`: the check enables the button only when there is an
    // order to show for this answer.
    QVERIFY(!q.button("cmdkakijyun")->isEnabled());
    QVERIFY(!q.action("mnukakijyun")->isEnabled());
    QVERIFY(!q.child<QLabel>("lblhinto")->isVisibleTo(q.quiz));
}

// Supplies the program's `main` for this class. The moc output is included below it because a
// class with `Q_OBJECT` declared in a source file needs its generated code in the same unit.
MOJIPIYO_TEST_MAIN(TestFrmkanjik)
#include "tst_frmkanjik.moc"
