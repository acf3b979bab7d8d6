// Every answer of a practice run is kept in the learner's history while the records table is
// in use, handed to a thread of its own; the program's other files come out byte for byte as
// they do with the history switched off.
#include "testmain.h"

#include "fakeplatform.h"
#include "logic/history/historyfile.h"
#include "logic/records/resultsfile.h"
#include "readingrun.h"
#include "screens/reading/frmkanjiy1.h"
#include "screens/writing/frmkanjik.h"
#include "ui/drawingpad.h"
#include "widgettesting.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPushButton>

using testing::TestProgram;

namespace
{

using problems::kTenReadingProblems;

const QList<bool> kRight { true, false, true, true, false, true, false, false, true, true };

// A program with the set, the records table in use (or not) and the history on (or off).
void prepare(TestProgram& program, bool records, bool keep)
{
    program.writeSet(QStringLiteral("はじめて.ka1"), kTenReadingProblems);
    if (!keep)
        program.writeBytes(QStringLiteral("mojipiyo-options.txt"), "history.keep=false\n");
    program.fake.settings.values.insert(QStringLiteral("mojipiyo/password/seiseki_siyou"),
        records ? QStringLiteral("True") : QStringLiteral("False"));
    program.fake.clock.date = QDate(2027, 1, 12);
    program.start();
}

void startRun(TestProgram& program, bool writing)
{
    QWidget* cover = program.fake.screens.find(ui::screenNames::frmhyosi)->widget();
    if (writing)
        QTest::mouseClick(testing::control<QPushButton>(cover, "opkaki"), Qt::LeftButton);
    QVERIFY(testing::clickRow(testing::control<QListView>(cover, "File1"), 0));
    QTest::mouseClick(testing::control<QPushButton>(cover, "cmdok"), Qt::LeftButton);
    TestProgram::settle();
}

// Answers the ten reading questions on the keyboard, right where kRight says; returns the
// slots in the order asked.
QList<int> runReading(TestProgram& program)
{
    const QList<int> asked = testing::answerReading(program, kRight);
    TestProgram::settle();
    return asked;
}

// Writes a line for each of the ten writing questions, checks it and grades it as kRight says;
// the fourth is traced over the model first, and the seventh is passed over unchecked.
QList<int> runWriting(TestProgram& program)
{
    QList<int> asked;
    auto* quiz = program.screen<writing::frmkanjik>(ui::screenNames::frmkanjik);
    const auto click = [quiz](const char* name) {
        QTest::mouseClick(testing::control<QPushButton>(quiz, name), Qt::LeftButton);
    };
    for (int place = 0; place < 10; ++place) {
        asked << quiz->questionOrder()[size_t(place)];
        if (place == 3)
            click("cmdrensyu");
        auto* pad = testing::control<ui::DrawingPad>(quiz, "pickotae");
        testing::stroke(
            pad, QPoint(20, 40 + 10 * place), QPoint(pad->width() - 20, 60 + 10 * place));
        if (place != 6) {
            click("cmdtasikame");
            click(kRight[place] ? "cmdmaru" : "cmdbatu");
        }
        click("cmdtugi");
    }
    TestProgram::settle();
    return asked;
}

// The program's files that are not the history's, with their bytes.
QMap<QString, QByteArray> otherFiles(const TestProgram& program)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(program.dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(program.dir.path()).relativeFilePath(path);
        if (!name.contains(QLatin1String(".rireki"))
            && name != QLatin1String("mojipiyo-options.txt"))
            files.insert(name, program.readBytes(name));
    }
    return files;
}

} // namespace

class TestAnswerHistory : public QObject
{
    Q_OBJECT
private slots:
    void otherFilesAsWithout_data();
    void otherFilesAsWithout();
    void readingAnswersKept();
    void writingAnswersKeptWithDrawings();
    void damagedHistoryKeptAsideAndTold();
    void retryAsksExactlyTheMisses();
    void writingRetryShowsTheModelFirst();
    void missesComeBackInAReviewRun();
};

void TestAnswerHistory::otherFilesAsWithout_data()
{
    QTest::addColumn<bool>("writing");
    QTest::newRow("reading") << false;
    QTest::newRow("writing") << true;
}

void TestAnswerHistory::otherFilesAsWithout()
{
    QFETCH(bool, writing);
    // One program after the other, each with the same set, clock and chance.
    QMap<QString, QByteArray> files[2];
    for (const bool keep : { true, false }) {
        TestProgram program;
        prepare(program, true, keep);
        startRun(program, writing);
        if (writing)
            runWriting(program);
        else
            runReading(program);
        // The score screen stores the run once it is on display.
        QVERIFY(testing::afterFirstPaint(
            program.fake.screens.find(ui::screenNames::frmtokuten)->widget()));
        program.recorder.waitForDone();
        const QString history = program.path(history::HistoryFile::fileName(false, QString()));
        QCOMPARE(QFileInfo::exists(history), keep);
        files[keep] = otherFiles(program);
    }
    QVERIFY(files[true].contains(QStringLiteral("piyokiroku.dat")));
    QCOMPARE(files[true].keys().join(u' '), files[false].keys().join(u' '));
    QCOMPARE(files[true], files[false]);
}

void TestAnswerHistory::readingAnswersKept()
{
    TestProgram program;
    prepare(program, true, true);
    startRun(program, false);
    const QList<int> asked = runReading(program);
    program.recorder.waitForDone();
    const history::HistoryRead read
        = history::readHistory(program.path(QStringLiteral("piyokiroku.rireki")));
    QCOMPARE(read.state, history::HistoryState::Read);
    const QList<history::Answer>& answers = read.history.answers;
    QCOMPARE(answers.size(), 10);
    for (int place = 0; place < 10; ++place) {
        const history::Answer& a = answers[place];
        const problems::Problem& q = kTenReadingProblems[asked[place]];
        QCOMPARE(a.right, kRight[place]);
        QCOMPARE(a.answer, q.answer);
        QCOMPARE(a.sentence, q.sentence);
        QCOMPARE(a.given, kRight[place] ? problems::readingOf(q) : QStringLiteral("ん"));
        QCOMPARE(a.set, QStringLiteral("はじめて"));
        QCOMPARE(a.mode, history::Mode::Reading);
        QCOMPARE(a.kind, history::AnswerKind::Run);
        QCOMPARE(a.when.date(), QDate(2027, 1, 12));
    }
    // The misses are in box 1 of reading practice.
    const history::StatesRead states
        = history::readStates(program.path(QStringLiteral("piyokiroku.rireki")));
    for (int place = 0; place < 10; ++place)
        QCOMPARE(states.states.reading.value(kTenReadingProblems[asked[place]].answer).box,
            kRight[place] ? 0 : 1);

    // Without the records table nothing is kept.
    TestProgram off;
    prepare(off, false, true);
    startRun(off, false);
    runReading(off);
    off.recorder.waitForDone();
    QVERIFY(!QFileInfo::exists(off.path(QStringLiteral("piyokiroku.rireki"))));
}

void TestAnswerHistory::writingAnswersKeptWithDrawings()
{
    TestProgram program;
    prepare(program, true, true);
    startRun(program, true);
    const QList<int> asked = runWriting(program);
    program.recorder.waitForDone();
    const QList<history::Answer> answers
        = history::readHistory(program.path(QStringLiteral("piyokiroku.rireki"))).history.answers;
    QCOMPARE(answers.size(), 9); // the seventh was never checked
    for (int i = 0; i < answers.size(); ++i) {
        const int place = i < 6 ? i : i + 1;
        const history::Answer& a = answers[i];
        QCOMPARE(a.answer, kTenReadingProblems[asked[place]].answer);
        QCOMPARE(a.right, kRight[place]);
        QCOMPARE(a.mode, history::Mode::Writing);
        // A ○ after tracing the model never moves the kanji.
        QCOMPARE(a.kind, place == 3 ? history::AnswerKind::Retry : history::AnswerKind::Run);
        QVERIFY(a.hint.isEmpty() || a.hint == QLatin1String("matches")
            || a.hint == QLatin1String("count") || a.hint.contains(QLatin1Char(':')));
        const QImage drawing = QImage::fromData(a.drawing, "PNG");
        QVERIFY(!drawing.isNull());
        QVERIFY(drawing.width() <= 96);
        // The line drawn shows in the drawing: brighter pixels than the pad's green.
        int bright = 0;
        for (int y = 0; y < drawing.height(); ++y)
            for (int x = 0; x < drawing.width(); ++x)
                bright += qGray(drawing.pixel(x, y)) > 200 ? 1 : 0;
        QVERIFY2(bright > 10, qPrintable(QString::number(bright)));
    }
}

void TestAnswerHistory::damagedHistoryKeptAsideAndTold()
{
    TestProgram program;
    const QByteArray damaged("mojipiyo-rireki\t1\nnot a line of it\n");
    program.writeBytes(QStringLiteral("piyokiroku.rireki"), damaged);
    prepare(program, true, true);
    startRun(program, false);
    runReading(program);
    program.recorder.waitForDone();
    QCoreApplication::processEvents(); // the recorder's word comes through the event loop
    const QStringList aside
        = QDir(program.dir.path()).entryList({ QStringLiteral("piyokiroku.rireki.broken-*") });
    QCOMPARE(aside.size(), 1);
    QCOMPARE(program.readBytes(aside.first()), damaged);
    QCOMPARE(program.fake.messages.shown.size(), 1);
    QVERIFY(program.fake.messages.shown.first().prompt.contains(aside.first()));
    QCOMPARE(
        program.fake.messages.shown.first().title, QStringLiteral("まちがえたもんだいのきろく"));
    QCOMPARE(history::readHistory(program.path(QStringLiteral("piyokiroku.rireki")))
                 .history.answers.size(),
        10);
}

void TestAnswerHistory::retryAsksExactlyTheMisses()
{
    TestProgram program;
    prepare(program, true, true);
    startRun(program, false);
    const QList<int> asked = runReading(program);
    QList<int> missed;
    for (int place = 0; place < 10; ++place)
        if (!kRight[place])
            missed << asked[place];
    QWidget* score = program.fake.screens.find(ui::screenNames::frmtokuten)->widget();
    QVERIFY(testing::afterFirstPaint(score));
    auto* retry = testing::control<QPushButton>(score, "cmdmatigai");
    QVERIFY(retry->isVisible());
    QCOMPARE(retry->text(), QStringLiteral("まちがえたもんだいを もういちど"));
    QTest::mouseClick(retry, Qt::LeftButton);
    TestProgram::settle();

    // The four missed questions, in the order they were missed, and nothing else.
    auto* quiz = program.screen<reading::frmkanjiy1>(ui::screenNames::frmkanjiy1);
    QVERIFY(quiz);
    QList<int> again;
    for (int place = 0; place < missed.size(); ++place)
        again << quiz->questionOrder()[size_t(place)];
    QCOMPARE(again, missed);
    testing::answerReading(program, QList<bool>(missed.size(), true));
    TestProgram::settle();
    score = program.fake.screens.find(ui::screenNames::frmtokuten)->widget();
    QVERIFY(testing::afterFirstPaint(score));
    QCOMPARE(testing::control<QLabel>(score, "Label2")->text(), QStringLiteral("40"));
    // Nothing missed: no retry offered.
    QVERIFY(!testing::control<QPushButton>(score, "cmdmatigai")->isVisible());
    program.recorder.waitForDone();

    // The records table holds the run once, not the retry; the history holds the retry's
    // answers, which moved nothing: the misses are still in box 1.
    const auto results = records::ResultsFile::read(program.path(QStringLiteral("piyokiroku.dat")));
    QCOMPARE(results.records.size(), 1);
    QCOMPARE(results.records.first().score, QStringLiteral("60点"));
    const QString path = program.path(QStringLiteral("piyokiroku.rireki"));
    const QList<history::Answer> answers = history::readHistory(path).history.answers;
    QCOMPARE(answers.size(), 14);
    for (int i = 10; i < 14; ++i) {
        QCOMPARE(answers[i].kind, history::AnswerKind::Retry);
        QVERIFY(answers[i].right);
    }
    for (const int k : missed)
        QCOMPARE(
            history::readStates(path).states.reading.value(kTenReadingProblems[k].answer).box, 1);

    // もういちどする after the retry: the whole set again.
    QTest::mouseClick(testing::control<QPushButton>(score, "Command1"), Qt::LeftButton);
    TestProgram::settle();
    quiz = program.screen<reading::frmkanjiy1>(ui::screenNames::frmkanjiy1);
    QCOMPARE(testing::answerReading(program, QList<bool>(10, true)).size(), 10);
    TestProgram::settle();
    QVERIFY(program.fake.screens.isLoaded(ui::screenNames::frmtokuten));
}

void TestAnswerHistory::writingRetryShowsTheModelFirst()
{
    TestProgram program;
    prepare(program, false, true);
    startRun(program, true);
    const QList<int> asked = runWriting(program);
    QWidget* score = program.fake.screens.find(ui::screenNames::frmtokuten)->widget();
    QTest::mouseClick(testing::control<QPushButton>(score, "cmdmatigai"), Qt::LeftButton);
    TestProgram::settle();
    auto* quiz = program.screen<writing::frmkanjik>(ui::screenNames::frmkanjik);
    QVERIFY(quiz);
    // The first miss (place 1), its model beside the pad before anything is written.
    QCOMPARE(quiz->questionOrder()[0], asked[1]);
    QCOMPARE(
        testing::control<QLabel>(quiz, "lblkotae")->text(), kTenReadingProblems[asked[1]].answer);
    QTest::mouseClick(testing::control<QPushButton>(quiz, "cmdtugi"), Qt::LeftButton);
    QCOMPARE(quiz->questionOrder()[1], asked[4]);
    QCOMPARE(
        testing::control<QLabel>(quiz, "lblkotae")->text(), kTenReadingProblems[asked[4]].answer);
}

void TestAnswerHistory::missesComeBackInAReviewRun()
{
    TestProgram program;
    prepare(program, true, true);
    startRun(program, false);
    const QList<int> asked = runReading(program);
    QWidget* score = program.fake.screens.find(ui::screenNames::frmtokuten)->widget();
    QVERIFY(testing::afterFirstPaint(score));
    program.recorder.waitForDone();
    QTest::mouseClick(testing::control<QPushButton>(score, "Command2"), Qt::LeftButton);
    TestProgram::settle();
    // Nothing is due the same day.
    QWidget* cover = program.fake.screens.find(ui::screenNames::frmhyosi)->widget();
    QVERIFY(!testing::control<QPushButton>(cover, "cmdmatigai")->isVisible());

    // The next school day the cover offers the misses of reading practice, not of writing.
    program.fake.clock.date = QDate(2027, 1, 13);
    QTest::mouseClick(testing::control<QPushButton>(cover, "cmdmondai"), Qt::LeftButton);
    TestProgram::settle();
    program.fake.screens.show(ui::screenNames::frmhyosi);
    program.fake.screens.unload(ui::screenNames::frmmondai);
    TestProgram::settle();
    cover = program.fake.screens.find(ui::screenNames::frmhyosi)->widget();
    auto* review = testing::control<QPushButton>(cover, "cmdmatigai");
    QVERIFY(review->isVisible());
    QTest::mouseClick(testing::control<QPushButton>(cover, "opkaki"), Qt::LeftButton);
    QVERIFY(!review->isVisible());
    QTest::mouseClick(testing::control<QPushButton>(cover, "opyomi"), Qt::LeftButton);
    QVERIFY(review->isVisible());
    QTest::mouseClick(review, Qt::LeftButton);
    TestProgram::settle();

    // The four missed kanji first (every kanji met counts as taught until the teacher says),
    // then the rest, ten in all.
    auto* quiz = program.screen<reading::frmkanjiy1>(ui::screenNames::frmkanjiy1);
    QVERIFY(quiz);
    QSet<QString> missed;
    for (int place = 0; place < 10; ++place)
        if (!kRight[place])
            missed << kTenReadingProblems[asked[place]].answer;
    QSet<QString> first;
    for (int place = 0; place < 4; ++place)
        first << program.state.answer_kanji[size_t(quiz->questionOrder()[size_t(place)])];
    QCOMPARE(first, missed);
    testing::answerReading(program, QList<bool>(10, true));
    TestProgram::settle();
    score = program.fake.screens.find(ui::screenNames::frmtokuten)->widget();
    QVERIFY(testing::afterFirstPaint(score));
    program.recorder.waitForDone();
    const QString path = program.path(QStringLiteral("piyokiroku.rireki"));
    const QList<history::Answer> answers = history::readHistory(path).history.answers;
    QCOMPARE(answers.size(), 20);
    QCOMPARE(answers.last().kind, history::AnswerKind::Review);
    QCOMPARE(answers.last().set, QStringLiteral("はじめて"));
    // Right on the day they were due: on into box 2.
    for (const QString& kanji : missed)
        QCOMPARE(history::readStates(path).states.reading.value(kanji).box, 2);
    const auto results = records::ResultsFile::read(program.path(QStringLiteral("piyokiroku.dat")));
    QCOMPARE(results.records.last().content, QStringLiteral("よむ,まちがえたもんだい"));
}

MOJIPIYO_TEST_MAIN(TestAnswerHistory)
#include "tst_answerhistory.moc"
