// Handing answers to the history: which runs keep them, what an answer holds, the hint's
// verdict as written, and the recorder's thread storing them in the order given.
#include "logic/app/sharedstate.h"
#include "logic/history/recording.h"

#include "coretestmain.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace history;

// Qt Test calls each slot once for every row of the slot of the same name ending in _data, so a
// new case is a new row. recorderKeepsTheOrder has no rows and runs once.
class TestRecording : public QObject
{
    Q_OBJECT
private slots:
    void keptWhile_data();
    void keptWhile();
    void answerOfTheRun_data();
    void answerOfTheRun();
    void verdicts_data();
    void verdicts();
    void recorderKeepsTheOrder();
};

void TestRecording::keptWhile_data()
{
    QTest::addColumn<bool>("records");
    QTest::addColumn<QString>("option"); // the value of history.keep, or none
    QTest::addColumn<bool>("kept");
    QTest::newRow("records, no option") << true << QString() << true;
    QTest::newRow("records, switched off") << true << "false" << false;
    QTest::newRow("records, switched on") << true << "true" << true;
    // The run itself must keep records: an option of "true" does not bring them back where
    // use_records is off.
    QTest::newRow("no records") << false << "true" << false;
}

void TestRecording::keptWhile()
{
    QFETCH(bool, records);
    QFETCH(QString, option);
    QFETCH(bool, kept);
    app::SharedState state;
    state.use_records = records;
    // A null string leaves the option unset, so the first row tests the default, which is to keep
    // answers.
    if (!option.isNull())
        state.options.setText(keys::kKeep, option);
    QCOMPARE(keepsAnswers(state), kept);
}

void TestRecording::answerOfTheRun_data()
{
    QTest::addColumn<bool>("writing");
    QTest::addColumn<QString>("kanji");
    QTest::newRow("reading: the kanji shown") << false << "花";
    QTest::newRow("writing: the answer") << true << "山";
}

void TestRecording::answerOfTheRun()
{
    QFETCH(bool, writing);
    QFETCH(QString, kanji);
    app::SharedState s;
    s.write_mode = writing;
    // The first field differs with the mode and must not reach the stored set: "よむ,1ねん,はる" gives
    // "1ねん,はる".
    s.study_content
        = writing ? QStringLiteral("かく,1ねん,はる") : QStringLiteral("よむ,1ねん,はる");
    s.problem_text[3] = QStringLiteral("あかいはな");
    // Both fields are filled with different kanji in a writing run, so 山 can only come from answer
    // and not from answer_kanji. In reading, answer holds the kana はな, and the history must get 花
    // instead.
    s.answer[3] = writing ? QStringLiteral("山") : QStringLiteral("はな");
    s.answer_kanji[3] = QStringLiteral("花");
    s.position[3] = 4;
    s.reading_length[3] = 2;
    const QDateTime when(QDate(2027, 1, 12), QTime(9, 30, 5));
    const Answer a = answerOf(s, 3, true, when);
    QCOMPARE(a.when, when);
    QCOMPARE(a.mode, writing ? Mode::Writing : Mode::Reading);
    QCOMPARE(a.set, QStringLiteral("1ねん,はる"));
    QCOMPARE(a.sentence, QStringLiteral("あかいはな"));
    QCOMPARE(a.answer, kanji);
    QCOMPARE(a.position, qint16(4));
    QCOMPARE(a.length, qint16(2));
    QVERIFY(a.right);
    // Nothing was set for index 10; the call must still return an answer, with empty text.
    QCOMPARE(answerOf(s, 10, true, when).answer, QString());
}

void TestRecording::verdicts_data()
{
    // The enum travels through the table as an int and is cast back in verdicts().
    QTest::addColumn<int>("finding");
    QTest::addColumn<int>("stroke");
    QTest::addColumn<QString>("verdict");
    using strokes::Finding;
    QTest::newRow("not checked") << int(Finding::NotChecked) << 0 << "";
    QTest::newRow("matches") << int(Finding::Matches) << 0 << "matches";
    QTest::newRow("count") << int(Finding::CountDiffers) << 0 << "count";
    // Only the last three findings name a stroke, and its number is written unchanged: stroke 2
    // gives "order:2".
    QTest::newRow("order") << int(Finding::OrderDiffers) << 2 << "order:2";
    QTest::newRow("direction") << int(Finding::DirectionDiffers) << 3 << "direction:3";
    QTest::newRow("stroke") << int(Finding::StrokeDiffers) << 1 << "stroke:1";
}

void TestRecording::verdicts()
{
    QFETCH(int, finding);
    QFETCH(int, stroke);
    QFETCH(QString, verdict);
    QCOMPARE(strokeVerdict({ strokes::Finding(finding), stroke }), verdict);
}

void TestRecording::recorderKeepsTheOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("piyokiroku.rireki"));
    // Declared outside the block because the callbacks append to it through a reference until the
    // recorder is gone. It is read only after that, so it needs no lock.
    QList<QThread*> threads;
    {
        Recorder recorder;
        for (int i = 0; i < 30; ++i) {
            Answer a;
            // Times run from 9:00:00 to 9:00:29, so the time of an answer tells its place in the
            // order.
            a.when = QDateTime(QDate(2027, 1, 12), QTime(9, 0)).addSecs(i);
            a.answer = QStringLiteral("山");
            a.right = i % 2;
            recorder.store(path, { a }, SchoolCalendar(), [&threads](const HistoryUpdate& update) {
                // A failure here leaves only the lambda, before the append, so the count of 30
                // below fails as well.
                QVERIFY(update.ok());
                threads << QThread::currentThread();
            });
        }
    } // going, it stores everything it was given
    const QList<Answer> answers = readHistory(path).history.answers;
    QCOMPARE(answers.size(), 30);
    for (int i = 0; i < 30; ++i)
        QCOMPARE(answers[i].when.time(), QTime(9, 0).addSecs(i));
    QCOMPARE(threads.size(), 30);
    // The pointers are only compared, never followed, as the recorder and its thread are finished
    // by now.
    QVERIFY(!threads.contains(QThread::currentThread()));
}

MOJIPIYO_TEST_MAIN(TestRecording)
#include "tst_recording.moc"
