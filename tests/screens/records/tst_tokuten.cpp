/*
 * Checks the score screen at the end of a run: its layout, texts and colours, the recording of the
 * run, and the ways to leave. `showScore` puts the result into the shared state and shows the
 * screen. With records in use, its first paint loads the records screen hidden with `from_score`
 * true, which adds the run to the shared results file; leaving earlier must bring about the same.
 * Some tests put a `RecordsDouble` in that screen's place and read its `RecordsLog`, others use
 * the real one and read the file. The double has to be put in place before the score screen is
 * shown.
 */
#include "drawnfont.h"
#include "testfiles.h"
#include "testmain.h"

#include "fakeplatform.h"
#include "widgettesting.h"

#include "logic/records/resultsfile.h"
#include "logic/records/tokutenlayout.h"
#include "screens/reading/frmkanjiy1.h"
#include "screens/records/frmtokuten.h"
#include "ui/modalscreen.h"
#include "ui/pitchlabel.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using records::frmtokuten;
using testing::TestProgram;

namespace
{

const QString& kScore = ui::screenNames::frmtokuten;
const QString& kRecords = ui::screenNames::frmkekka;

// What the score screen does with the records screen, seen from the records screen's side.
struct RecordsLog {
    // One entry for each load, holding `from_score` at that moment, so its size is also the number
    // of loads. True means that the load is to add the run.
    QList<bool> fromScoreAtLoad;
    // Counts show events, so it stays 0 while the screen is loaded but hidden.
    int shown = 0;
    int unloads = 0;
    // One entry for each unload: whether the score screen was still loaded then. False means it
    // went first.
    QList<bool> scoreLoadedAtUnload;
};

// Stands in for the records screen: records its loads, shows and unloads; closing it unloads
// it, as its OK button does.
class RecordsDouble : public ui::ModalScreen
{
public:
    RecordsDouble(app::Environment& env, RecordsLog& log)
        : ui::ModalScreen(env.ui, kRecords)
        , env_(env)
        , log_(log)
    {
    }
    // The double leaves `from_score` as it is. When a test later finds it false, it was put back
    // outside the records screen.
    void Form_Load() override { log_.fromScoreAtLoad << env_.state.from_score; }
    void Form_Unload() override
    {
        ++log_.unloads;
        log_.scoreLoadedAtUnload << env_.ui.screens.isLoaded(kScore);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        ++log_.shown;
        ui::ModalScreen::showEvent(event);
        // The unload waits for the event loop, so the screen is not taken away in the middle of
        // its own show event. It also ends the modal display, so that the click which opened it
        // can return. With `this` as context the timer lapses if the screen goes first.
        QTimer::singleShot(0, this, [this] { env_.ui.screens.unload(kRecords); });
    }

private:
    app::Environment& env_;
    RecordsLog& log_;
};

void replaceRecords(TestProgram& program, RecordsLog& log)
{
    // Each load calls this function and gets a new double, but all of them write to the same log,
    // so the log covers reloads too.
    program.fake.screens.define(kRecords,
        [&program, &log]() -> ui::Screen* { return new RecordsDouble(program.env, log); });
}

void putReadingSet(app::SharedState& state)
{
    // The ten questions are alike, so it does not matter which one a new run asks first. Two
    // characters from place 1, やま, give way to 山, and the quiz shows 山にのぼる. Places are counted
    // from 1.
    for (int i = 0; i < 10; ++i) {
        state.problem_text[i] = QStringLiteral("やまにのぼる");
        state.answer_kanji[i] = QStringLiteral("山");
        state.position[i] = 1;
        state.reading_length[i] = 2;
    }
}

frmtokuten* showScore(
    TestProgram& program, int correct, bool useRecords, QSize inner = { 1280, 740 })
{
    // The state and the display size are filled in before the screen is shown, since it takes its
    // score and layout from them. No paint is waited for here, so a test can still look at, or
    // leave, the screen before the run is recorded.
    program.state.correct_count = qint16(correct);
    program.state.use_records = useRecords;
    program.fake.display.geometry = QRect(QPoint(0, 0), inner);
    program.fake.screens.show(kScore);
    return program.screen<frmtokuten>(kScore);
}

// A shared results file of two runs, as the records screen writes it.
const QStringList kTwoRuns { QStringLiteral("2"), QStringLiteral("\"はなこ\""),
    QStringLiteral("\"26/12/01\""), QStringLiteral("\"１年\""), QStringLiteral("\"よむ,abc\""),
    QStringLiteral("\"50点\""), QStringLiteral("\"はなこ\""), QStringLiteral("\"26/12/02\""),
    QStringLiteral("\"２年\""), QStringLiteral("\"かく,abc\""), QStringLiteral("\"60点\"") };

// The runs the shared results file holds.
QList<records::ResultRecord> storedRuns(TestProgram& program)
{
    // The file is read anew on each call, so a test can compare its content before and after a
    // step.
    return records::ResultsFile::read(program.path(QStringLiteral("piyokiroku.dat"))).records;
}

// The run of four right answers on the reading quiz, as the records screen adds it: no name
// (everyone together), today's date, the school year of the latest record.
records::ResultRecord fourRightRun()
{
    // Four right answers at ten points each give 40点. The year is ２年 because the last record of
    // `kTwoRuns` has it, while the first has １年.
    return { QString(), QStringLiteral("26/12/20"), QStringLiteral("２年"),
        QStringLiteral("よむ,abc"), QStringLiteral("40点") };
}

} // namespace

// Each test that shows the screen makes its own `TestProgram`, so no results file or loaded screen
// carries over to the next.
class TestTokuten : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void screenAt740();
    void scoreText_data();
    void scoreText();
    void withoutRecordsNoResultsFile();
    void withRecordsRecordsAfterFirstPaint();
    void runRecordedAfterFirstPaint();
    void runRecordedWhenLeftAtOnce_data();
    void runRecordedWhenLeftAtOnce();
    void unreadableFileReportedOverTheScore();
    void recordsButtonShowsTable();
    void leaving_data();
    void leaving();
    void endButton();
    void closeBoxEndsWithHiddenRecords();
};

void TestTokuten::layout_data()
{
    QTest::addColumn<QSize>("inner");
    // The band B is a fifth of the height rounded down, and `fifthOfBand` a fifth of that, again
    // rounded down: 740 gives 148 and 29 (from 29.6), 1027 gives 205 (from 205.4) and 41.
    QTest::addColumn<double>("band");
    QTest::addColumn<int>("fifthOfBand");
    // Label3 starts at 4 B across and 2 B down, is B wide and three times `fifthOfBand` high: for
    // 740 that is (592, 296), 148 wide and 3 x 29 = 87 high.
    QTest::addColumn<QRect>("label3");
    // From top to bottom cmdkekka, Command1, Command2 and Command3. They are 2 B wide and end at
    // the right edge, a quarter of B high each: for 740, x = 1280 - 296 = 984, and the tops go up
    // by 37 from 3.75 B = 555.
    QTest::addColumn<QList<QRect>>("buttons");
    QTest::addColumn<QList<int>>("fonts"); // buttons, Label1, Label2, Label3
    QTest::addColumn<QList<QRect>>("others"); // cmdmatigai, cmdkiku

    // B is a multiple of four here, so the buttons' tops and heights come out whole; the next two
    // rows test the rounding. cmdmatigai is 3 B wide, 444, and so starts at 1280 - 444 = 836.
    QTest::newRow("740 high") << QSize(1280, 740) << 148.0 << 29 << QRect(592, 296, 148, 87)
                              << QList<QRect> { { 984, 555, 296, 37 }, { 984, 592, 296, 37 },
                                     { 984, 629, 296, 37 }, { 984, 666, 296, 37 } }
                              << QList<int> { 18, 76, 153, 51 }
                              << QList<QRect> { { 836, 518, 444, 37 }, { 607, 207, 118, 59 } };
    // B = 205: 3.75 B = 768.75, 4.25 B = 871.25, 4.5 B = 922.5 (a half, to the even 922);
    // the retry's top 3.5 B = 717.5 (to the even 718).
    QTest::newRow("1027 high") << QSize(1920, 1027) << 205.0 << 41 << QRect(820, 410, 205, 123)
                               << QList<QRect> { { 1510, 769, 410, 51 }, { 1510, 820, 410, 51 },
                                      { 1510, 871, 410, 51 }, { 1510, 922, 410, 51 } }
                               << QList<int> { 25, 106, 212, 70 }
                               << QList<QRect> { { 1305, 718, 615, 51 }, { 840, 287, 164, 82 } };
    // 579 pixels: label fonts of exactly 60, 120 and 40 points; B = floor(115.8) = 115. The
    // retry's top 402.5 goes to the even 402.
    QTest::newRow("579 high") << QSize(800, 579) << 115.0 << 23 << QRect(460, 230, 115, 69)
                              << QList<QRect> { { 570, 431, 230, 29 }, { 570, 460, 230, 29 },
                                     { 570, 489, 230, 29 }, { 570, 518, 230, 29 } }
                              << QList<int> { 14, 60, 120, 40 }
                              << QList<QRect> { { 455, 402, 345, 29 }, { 471, 161, 92, 46 } };
}

void TestTokuten::layout()
{
    QFETCH(QSize, inner);
    QFETCH(double, band);
    QFETCH(int, fifthOfBand);
    QFETCH(QRect, label3);
    QFETCH(QList<QRect>, buttons);
    QFETCH(QList<int>, fonts);
    QFETCH(QList<QRect>, others);
    const auto l = records::tokutenLayout(inner.width(), inner.height());
    QCOMPARE(l.band, band);
    QCOMPARE(l.fifthOfBand, fifthOfBand);
    // The band is a whole number, so nothing is lost here. Label1 takes the top band over the full
    // width, and Label2 is a square of 2 B below it, starting 2 B from the left.
    const int b = int(band);
    QCOMPARE(records::toPixels(l.Label1), QRect(0, 0, inner.width(), b));
    QCOMPARE(records::toPixels(l.Label2), QRect(2 * b, b, 2 * b, 2 * b));
    QCOMPARE(records::toPixels(l.Label3), label3);
    // In the order of the `buttons` column, from top to bottom; the fonts and the other two
    // buttons below follow their columns in the same way.
    const QList<QRect> got { records::toPixels(l.cmdkekka), records::toPixels(l.Command1),
        records::toPixels(l.Command2), records::toPixels(l.Command3) };
    QCOMPARE(got, buttons);
    QCOMPARE((QList<int> { l.buttonFont, l.headingFont, l.scoreFont, l.unitFont }), fonts);
    QCOMPARE(
        (QList<QRect> { records::toPixels(l.cmdmatigai), records::toPixels(l.cmdkiku) }), others);
}

// Holds the real widgets against the numbers of the "740 high" row, so a layout that is computed
// well but applied wrongly is caught here.
void TestTokuten::screenAt740()
{
    TestProgram program;
    RecordsLog log;
    replaceRecords(program, log);
    frmtokuten* s = showScore(program, 7, true);
    QVERIFY(s);
    QVERIFY(s->isVisible());
    QCOMPARE(s->windowTitle(), u"もじぴよ　１ねん　とくてん"_qs);
    QCOMPARE(s->inner()->size(), QSize(1280, 740));
    QCOMPARE(testing::control<QLabel>(s, "Label1")->geometry(), QRect(0, 0, 1280, 148));
    QCOMPARE(testing::control<QLabel>(s, "Label2")->geometry(), QRect(296, 148, 296, 296));
    QCOMPARE(testing::control<QLabel>(s, "Label3")->geometry(), QRect(592, 296, 148, 87));
    QCOMPARE(testing::control<QPushButton>(s, "cmdkekka")->geometry(), QRect(984, 555, 296, 37));
    QCOMPARE(testing::control<QPushButton>(s, "Command1")->geometry(), QRect(984, 592, 296, 37));
    QCOMPARE(testing::control<QPushButton>(s, "Command2")->geometry(), QRect(984, 629, 296, 37));
    QCOMPARE(testing::control<QPushButton>(s, "Command3")->geometry(), QRect(984, 666, 296, 37));
    for (QPushButton* b : { testing::control<QPushButton>(s, "Command1"),
             testing::control<QPushButton>(s, "Command2"),
             testing::control<QPushButton>(s, "Command3") }) {
        QCOMPARE(b->font().pointSize(), 18);
        QVERIFY(!b->font().bold());
    }
    // This button does not take the layout's size of 18. Its size has a half point, so it is read
    // with `pointSizeF()`, as `pointSize()` gives whole numbers.
    QCOMPARE(testing::control<QPushButton>(s, "cmdkekka")->font().pointSizeF(), 13.5);
    QVERIFY(testing::control<QPushButton>(s, "cmdkekka")->font().bold());
    QCOMPARE(testing::control<QLabel>(s, "Label1")->font().pointSize(), 76);
    QCOMPARE(testing::control<QLabel>(s, "Label2")->font().pointSize(), 153);
    QCOMPARE(testing::control<QLabel>(s, "Label3")->font().pointSize(), 51);
    QVERIFY(testing::control<QLabel>(s, "Label2")->font().bold());
    QVERIFY(!testing::control<QLabel>(s, "Label1")->font().bold());
    // Asks which family the text is really drawn in. The font's own name would not tell if another
    // family had stepped in for it.
    QCOMPARE(testing::drawnFamilies(
                 testing::control<QLabel>(s, "Label1")->font(), u"あなたのとくてんは"_qs),
        QStringList { u"BIZ UDGothic"_qs });
    QCOMPARE(testing::control<QLabel>(s, "Label1")->text(), u"あなたのとくてんは"_qs);
    QCOMPARE(testing::control<QLabel>(s, "Label3")->text(), u"てん"_qs);
    QCOMPARE(testing::control<QLabel>(s, "Label1")->palette().color(QPalette::WindowText),
        QColor(0x0000FF));
    QCOMPARE(testing::control<QLabel>(s, "Label2")->palette().color(QPalette::WindowText),
        QColor(0xFF0000));
    QCOMPARE(testing::control<QPushButton>(s, "Command1")->palette().color(QPalette::Button),
        QColor(0xFFFF00));
    QCOMPARE(testing::control<QPushButton>(s, "Command2")->palette().color(QPalette::Button),
        QColor(0x00FF00));
    QCOMPARE(testing::control<QPushButton>(s, "Command3")->palette().color(QPalette::Button),
        QColor(0xFF00FF));
    QCOMPARE(testing::control<QPushButton>(s, "cmdkekka")->palette().color(QPalette::Button),
        QColor(0x00FFFF));
    QCOMPARE(testing::control<QPushButton>(s, "Command2")->text(), u"ちがうもんだいをする"_qs);

    // The picture: top left at its natural size, beneath the transparent labels.
    QCOMPARE(testing::control<QLabel>(s, "picture")->geometry(), QRect(0, 0, 363, 373));
    QVERIFY(!testing::control<QLabel>(s, "picture")->pixmap().isNull());
    // The size is compared without the pixel ratio, so the check also holds on a scaled display.
    QCOMPARE(
        testing::control<QLabel>(s, "picture")->pixmap().deviceIndependentSize(), QSizeF(363, 373));
    // Qt paints child widgets in the order of this list, so index 0 lies beneath the others. A
    // picture moved further up would cover the labels.
    QCOMPARE(s->inner()->children().indexOf(testing::control<QLabel>(s, "picture")), 0);
    QVERIFY(!testing::control<QLabel>(s, "Label1")->autoFillBackground());
    const QImage shot = s->inner()->grab().toImage();
    const QColor window = s->palette().color(QPalette::Window);
    bool drawn = false;
    // Looks at every fourth pixel of the picture's area until one is neither the window's colour
    // nor the blue of Label1, whose text runs across the same place.
    for (int y = 0; y < 373 && !drawn; y += 4)
        for (int x = 0; x < 363 && !drawn; x += 4)
            drawn = QColor(shot.pixel(x, y)) != window
                && QColor(shot.pixel(x, y)) != QColor(0x0000FF);
    QVERIFY(drawn);
}

void TestTokuten::scoreText_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("shown");
    // Ten points for each right answer, written without leading zeros or a unit, as Label3 shows
    // the unit.
    QTest::newRow("none") << 0 << u"0"_qs;
    QTest::newRow("three") << 3 << u"30"_qs;
    QTest::newRow("all") << 10 << u"100"_qs;
}

void TestTokuten::scoreText()
{
    QFETCH(int, correct);
    QFETCH(QString, shown);
    TestProgram program;
    // Records are off, so this test stays clear of the results file.
    QCOMPARE(testing::control<QLabel>(showScore(program, correct, false), "Label2")->text(), shown);
}

void TestTokuten::withoutRecordsNoResultsFile()
{
    // The real records screen: it is never loaded, so no results file is read or written.
    TestProgram program;
    program.writeFile(QStringLiteral("piyokiroku.dat"), { QStringLiteral("0") });
    // The list of files would show a new file and the bytes a changed one, so both are kept for
    // the comparison at the end.
    const QStringList before = testing::filesIn(program.dir.path());
    const QByteArray results = program.readBytes(QStringLiteral("piyokiroku.dat"));
    // Command1 starts the set again further down, so there has to be a set to run.
    putReadingSet(program.state);
    frmtokuten* s = showScore(program, 5, false);
    // `isVisibleTo` asks whether the button is hidden in its own right, whatever the state of the
    // windows above it.
    QVERIFY(!testing::control<QPushButton>(s, "cmdkekka")->isVisibleTo(s));
    QVERIFY(!program.fake.screens.isLoaded(kRecords));
    QCOMPARE(program.state.from_score, false);
    // Enter does nothing while the records button is hidden.
    QTest::keyClick(s, Qt::Key_Return);
    QVERIFY(!program.fake.screens.isLoaded(kRecords));
    // Leaving is the other moment at which a run may be recorded, so it is tried here too.
    QTest::mouseClick(testing::control<QPushButton>(s, "Command1"), Qt::LeftButton);
    QVERIFY(!program.fake.screens.isLoaded(kRecords));
    QCOMPARE(testing::filesIn(program.dir.path()), before);
    QCOMPARE(program.readBytes(QStringLiteral("piyokiroku.dat")), results);
}

void TestTokuten::withRecordsRecordsAfterFirstPaint()
{
    TestProgram program;
    RecordsLog log;
    replaceRecords(program, log);
    frmtokuten* s = showScore(program, 4, true);
    // The score comes on display first; the records screen waits for that paint.
    QVERIFY(log.fromScoreAtLoad.isEmpty());
    QVERIFY(testing::control<QPushButton>(s, "cmdkekka")->isVisibleTo(s));
    // As the default button it answers the Enter key.
    QVERIFY(testing::control<QPushButton>(s, "cmdkekka")->isDefault());
    QVERIFY(testing::afterFirstPaint(s));
    QCOMPARE(log.fromScoreAtLoad, QList<bool> { true });
    // The flag is true just for the load that adds the run. Left on, it would make the next load
    // of the records screen add the same run again.
    QCOMPARE(program.state.from_score, false);
    QVERIFY(program.fake.screens.isLoaded(kRecords));
    // Loaded but not on display: the run is added without the child seeing the records, and the
    // instance waits for the records button.
    QVERIFY(!program.fake.screens.isVisible(kRecords));
    QCOMPARE(log.shown, 0);
    // Painted again, it records nothing more.
    s->repaint();
    QVERIFY(testing::afterFirstPaint(s));
    QCOMPARE(log.fromScoreAtLoad, QList<bool> { true });
}

void TestTokuten::runRecordedAfterFirstPaint()
{
    // The real records screen and results file.
    TestProgram program;
    program.writeFile(QStringLiteral("piyokiroku.dat"), kTwoRuns);
    const QByteArray before = program.readBytes(QStringLiteral("piyokiroku.dat"));
    // Becomes the content of the new record, so it is set before the score is shown.
    program.state.study_content = QStringLiteral("よむ,abc");
    frmtokuten* s = showScore(program, 4, true);
    // Up to the first paint the file is untouched.
    QCOMPARE(program.readBytes(QStringLiteral("piyokiroku.dat")), before);
    QVERIFY(testing::afterFirstPaint(s));
    const QList<records::ResultRecord> runs = storedRuns(program);
    QCOMPARE(runs.size(), 3);
    QCOMPARE(runs.last(), fourRightRun());
    // The count on the first line has to go up with the added record. Three bytes are enough
    // because the count has one digit.
    QCOMPARE(program.readBytes(QStringLiteral("piyokiroku.dat")).left(3), QByteArray("3\r\n"));
    QVERIFY(program.fake.screens.isLoaded(kRecords));
    QVERIFY(program.fake.messages.shown.isEmpty());
}

void TestTokuten::runRecordedWhenLeftAtOnce_data()
{
    QTest::addColumn<QString>("button"); // empty: the close box
    QTest::addColumn<bool>("ends");
    QTest::newRow("again") << u"Command1"_qs << false;
    QTest::newRow("another set") << u"Command2"_qs << false;
    QTest::newRow("end") << u"Command3"_qs << true;
    // An empty name stands for the close box, as that is no button of the screen.
    QTest::newRow("close box") << QString() << true;
}

void TestTokuten::runRecordedWhenLeftAtOnce()
{
    // The child leaves before the score screen was ever painted: the run is in the file all
    // the same, once, before the screen goes or the program ends.
    QFETCH(QString, button);
    QFETCH(bool, ends);
    TestProgram program;
    program.writeFile(QStringLiteral("piyokiroku.dat"), kTwoRuns);
    // For the "again" row, which starts the quiz on this set at once.
    putReadingSet(program.state);
    program.state.study_content = QStringLiteral("よむ,abc");
    frmtokuten* s = showScore(program, 4, true);
    if (button.isEmpty())
        s->window()->close(); // the kept window's close box, while the score screen is on it
    else
        QTest::mouseClick(s->findChild<QPushButton*>(button), Qt::LeftButton);
    // The first two buttons go on to another screen and must not end the program; the last two
    // ways end it exactly once.
    QCOMPARE(program.fake.endCount, ends ? 1 : 0);
    QVERIFY(!program.fake.screens.isLoaded(kScore));
    const QList<records::ResultRecord> runs = storedRuns(program);
    QCOMPARE(runs.size(), 3);
    QCOMPARE(runs.last(), fourRightRun());
    // Lets waiting events run. A recording still queued for the first paint would now add the run
    // a second time and make four.
    TestProgram::settle();
    QCOMPARE(storedRuns(program).size(), 3);
    // No report of the records (the cover may note where the sets are).
    QVERIFY(!program.fake.messages.titles().contains(u"エラー"_qs));
}

void TestTokuten::unreadableFileReportedOverTheScore()
{
    // A results file that is not one: the same report as ever, once the score is on display,
    // and the file stays as it was.
    TestProgram program;
    // The first line promises two runs, but just one line follows, and its byte 0x82 is not valid
    // UTF-8 on its own.
    const QByteArray damaged("2\r\n\"\x82\"\r\n");
    program.writeBytes(QStringLiteral("piyokiroku.dat"), damaged);
    frmtokuten* s = showScore(program, 4, true);
    // Nothing is reported yet. The message has to come over the score, not before it.
    QVERIFY(program.fake.messages.shown.isEmpty());
    QVERIFY(testing::afterFirstPaint(s));
    // The whole list is compared, so a second message would fail the test as well.
    QCOMPARE(program.fake.messages.prompts(),
        QStringList { u"成績のファイルが読めないので、\r成績を保存できません。"_qs });
    QCOMPARE(program.fake.messages.titles(), QStringList { u"エラー"_qs });
    // The damaged file is not replaced by a new one with just this run, so what it holds is not
    // lost.
    QCOMPARE(program.readBytes(QStringLiteral("piyokiroku.dat")), damaged);
}

void TestTokuten::recordsButtonShowsTable()
{
    TestProgram program;
    RecordsLog log;
    replaceRecords(program, log);
    frmtokuten* s = showScore(program, 4, true);
    // The hidden instance is shown; it unloads itself when closed.
    QTest::mouseClick(testing::control<QPushButton>(s, "cmdkekka"), Qt::LeftButton);
    // The button was pressed without waiting for a paint. There is still just one load, with
    // `from_score` true, so the run is recorded and the same instance then shown.
    QCOMPARE(log.shown, 1);
    QCOMPARE(log.fromScoreAtLoad, QList<bool> { true });
    QVERIFY(!program.fake.screens.isLoaded(kRecords));
    // Shown again: a fresh instance, loaded with from_score false, so nothing is added twice.
    QTest::mouseClick(testing::control<QPushButton>(s, "cmdkekka"), Qt::LeftButton);
    QCOMPARE(log.shown, 2);
    QCOMPARE(log.fromScoreAtLoad, (QList<bool> { true, false }));
    QVERIFY(program.fake.screens.isVisible(kScore));
    // Enter presses it too.
    s->activateWindow();
    // Key presses belong to the active window, and the records screen was on display a moment ago,
    // so the test waits until this one is active again.
    QVERIFY(QTest::qWaitForWindowActive(s));
    QTest::keyClick(s, Qt::Key_Return);
    QCOMPARE(log.shown, 3);
}

void TestTokuten::leaving_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("writeMode");
    QTest::addColumn<QString>("next");
    // Command1 goes back to the quiz of the kind just done, by `write_mode`; Command2 goes to the
    // cover whatever the kind.
    QTest::newRow("again, reading") << "Command1" << false << ui::screenNames::frmkanjiy1;
    QTest::newRow("again, writing") << "Command1" << true << ui::screenNames::frmkanjik;
    QTest::newRow("another set") << "Command2" << false << ui::screenNames::frmhyosi;
}

void TestTokuten::leaving()
{
    QFETCH(QString, button);
    QFETCH(bool, writeMode);
    QFETCH(QString, next);
    TestProgram program;
    RecordsLog log;
    replaceRecords(program, log);
    putReadingSet(program.state);
    // Set before the button is pressed, as it decides which quiz opens.
    program.state.write_mode = writeMode;
    frmtokuten* s = showScore(program, 8, true);
    QTest::mouseClick(s->findChild<QPushButton*>(button), Qt::LeftButton);

    QVERIFY(program.fake.screens.isVisible(next));
    QVERIFY(!program.fake.screens.isLoaded(kScore));
    QVERIFY(!program.fake.screens.isLoaded(kRecords));
    // The score screen goes first, then the records screen.
    QCOMPARE(log.scoreLoadedAtUnload, QList<bool> { false });
    QCOMPARE(program.fake.endCount, 0);
    if (next == ui::screenNames::frmkanjiy1) {
        // A new run on the same set.
        QCOMPARE(program.state.correct_count, qint16(0));
        auto* quiz = program.screen<reading::frmkanjiy1>(next);
        QCOMPARE(testing::control<ui::PitchLabel>(quiz, "lblmondai")->text(), u"山にのぼる"_qs);
        QCOMPARE(testing::control<QLabel>(quiz, "lblkai")->text(), u"だい１もん"_qs);
    }
    TestProgram::settle();
    // Once the waiting events have run, the next screen is still the only one loaded, so no late
    // step has brought the score or the records back.
    QCOMPARE(program.fake.screens.loadedNames(), QStringList { next });
}

void TestTokuten::endButton()
{
    TestProgram program;
    RecordsLog log;
    replaceRecords(program, log);
    // The double writes no results, so any new file would come from the ending itself.
    const QStringList before = testing::filesIn(program.dir.path());
    frmtokuten* s = showScore(program, 8, true);
    QTest::mouseClick(testing::control<QPushButton>(s, "Command3"), Qt::LeftButton);
    QCOMPARE(program.fake.endCount, 1);
    QVERIFY(program.fake.screens.loadedNames().isEmpty());
    // Ending runs no unload steps.
    QCOMPARE(log.unloads, 0);
    QCOMPARE(testing::filesIn(program.dir.path()), before);
}

void TestTokuten::closeBoxEndsWithHiddenRecords()
{
    TestProgram program;
    RecordsLog log;
    replaceRecords(program, log);
    frmtokuten* s = showScore(program, 2, true);
    // Not loaded yet, as nothing was painted. The load seen further down is therefore brought
    // about by the close box.
    QVERIFY(!program.fake.screens.isLoaded(kRecords));
    s->window()->close(); // the kept window's close box, while the score screen is on it
    // The run waiting to be recorded is recorded before the end.
    QCOMPARE(log.fromScoreAtLoad, QList<bool> { true });
    QCOMPARE(program.fake.endCount, 1);
    // The hidden records screen has no window that a user could close, so the end has to take it
    // away as well.
    QVERIFY(program.fake.screens.loadedNames().isEmpty());
    TestProgram::settle();
    // No screen is left, hidden or shown, and no window on display.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        // Both types are looked for, as the double is a `ui::ModalScreen`. The window's object
        // name goes into the message to tell which one was left.
        QVERIFY2(!qobject_cast<frmtokuten*>(w) && !qobject_cast<ui::ModalScreen*>(w),
            qPrintable(w->objectName()));
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        // The score screen sits inside a window that is kept, so it is also looked for among the
        // children and not just among the top level windows.
        QVERIFY(w->findChildren<frmtokuten*>().isEmpty());
    }
}

MOJIPIYO_TEST_MAIN(TestTokuten)
#include "tst_tokuten.moc"
