// Changes of a history file under its lock: answers are added to what the file holds, a
// damaged file is moved aside whole and never written over, the teacher's change of a result
// moves the schedule, and a learner's removal takes the history with it.
#include "logic/history/historyupdates.h"
#include "logic/learners/learnerupdates.h"

#include "coretestmain.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QTest>

using namespace history;
using testing::fileBytes;
using testing::putBytes;

namespace
{

// Shared by the changes below, because the states written with each change are worked out with a
// calendar.
const SchoolCalendar kDays;

// Leaves right at its default, which the tests rely on as a miss. Answers for different kanji
// share the same time unless another day is passed.
Answer missed(const QString& kanji, const QDate& day = QDate(2027, 1, 11))
{
    Answer a;
    a.when = QDateTime(day, QTime(10, 0));
    a.mode = Mode::Writing;
    a.answer = kanji;
    a.set = QStringLiteral("1かず");
    a.sentence = QStringLiteral("やまにのぼる");
    a.drawing = QByteArrayLiteral("\x89PNG");
    return a;
}

} // namespace

// Each test works in a temporary folder of its own, so none depends on another having run first.
class TestHistoryUpdates : public QObject
{
    Q_OBJECT
private slots:
    void answersAddUp();
    void damagedFileIsMovedAside_data();
    void damagedFileIsMovedAside();
    void teacherChangesAResult();
    void removingALearnerRemovesTheHistory();
};

void TestHistoryUpdates::answersAddUp()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFile::fileName(false, QString()));
    QCOMPARE(path.section(QLatin1Char('/'), -1), QStringLiteral("piyokiroku.rireki"));
    QCOMPARE(readHistory(path).state, HistoryState::Missing);
    QVERIFY(appendAnswers(path, { missed(QStringLiteral("山")) }, kDays).ok());
    // Another computer's answer, stored meanwhile, is read again and kept.
    QVERIFY(
        appendAnswers(path, { missed(QStringLiteral("川")), missed(QStringLiteral("木")) }, kDays)
            .ok());
    const HistoryRead read = readHistory(path);
    QCOMPARE(read.state, HistoryState::Read);
    QCOMPARE(read.history.answers.size(), 3);
    QCOMPARE(read.history.answers[1].answer, QStringLiteral("川"));
    // The expected keys are in ascending code point order, 5C71, 5DDD, 6728, which here is also
    // the order in which they were added.
    QCOMPARE(readStates(path).states.writing.keys(),
        QStringList({ QStringLiteral("山"), QStringLiteral("川"), QStringLiteral("木") }));
    // The lock file must be gone once a change is done.
    QVERIFY(!QFileInfo::exists(textfile::lockPathOf(path)));
}

void TestHistoryUpdates::damagedFileIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("another file") << QByteArray("3\r\n\"ゆき\"\r\n");
    // The header is right, but the state line breaks off partway. Reading only the states must
    // refuse this too, though it accepts a cut further down, after the states.
    QTest::newRow("cut short") << QByteArray("mojipiyo-rireki\t1\ns\tk\t山\t1\t2027-01-11\t1");
    // The length is needed: the literal starts with a zero byte, so without it the array would be
    // empty, and an empty file reads as a history with no answers yet.
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff", 4);
}

void TestHistoryUpdates::damagedFileIsMovedAside()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFile::fileName(true, QStringLiteral("ゆき")));
    putBytes(path, bytes);
    QCOMPARE(readHistory(path).state, HistoryState::Damaged);
    QCOMPARE(readStates(path).state, HistoryState::Damaged);
    // The teacher's change does not touch it.
    QCOMPARE(changeResult(path, missed(QStringLiteral("山")), true, kDays).result.reason,
        int(kHistoryDamaged));
    QCOMPARE(fileBytes(path), bytes);

    // Unlike changeResult, adding answers goes on past the damage: the old file gets a new name
    // beside the path, a new file is started, and setAside carries the name for the message to the
    // user.
    const HistoryUpdate update = appendAnswers(path, { missed(QStringLiteral("山")) }, kDays);
    QVERIFY(update.ok());
    QVERIFY(update.setAside.startsWith(path + QStringLiteral(".broken-")));
    QCOMPARE(fileBytes(update.setAside), bytes);
    QVERIFY(historyUpdateProblem(update).contains(QFileInfo(update.setAside).fileName()));
    QCOMPARE(readHistory(path).history.answers.size(), 1);
    // A second damaged file the same second gets a name of its own.
    putBytes(path, bytes);
    // Even with no answers to add, the damaged file is moved aside.
    const HistoryUpdate again = appendAnswers(path, {}, kDays);
    QVERIFY(again.ok());
    QVERIFY(!again.setAside.isEmpty());
    QVERIFY(again.setAside != update.setAside);
    QCOMPARE(fileBytes(again.setAside), bytes);
    QCOMPARE(fileBytes(update.setAside), bytes);
}

void TestHistoryUpdates::teacherChangesAResult()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFile::fileName(true, QStringLiteral("ゆき")));
    const Answer a = missed(QStringLiteral("山"));
    QVERIFY(appendAnswers(path, { a }, kDays).ok());
    QCOMPARE(readStates(path).states.writing.value(QStringLiteral("山")).box, 1);
    // The answer is passed as it was stored, with its old result; changeResult finds it in the
    // file by its content and sets the new result there.
    const HistoryUpdate update = changeResult(path, a, true, kDays);
    QCOMPARE(update.result.status, textfile::UpdateStatus::Written);
    const HistoryRead read = readHistory(path);
    QVERIFY(read.history.answers.first().right);
    QVERIFY(read.history.answers.first().changed);
    // The miss is taken back in the stored states too: box 1 becomes 0 and no miss is left, as if
    // the first answer had been right.
    QCOMPARE(readStates(path).states.writing.value(QStringLiteral("山")).box, 0);
    QCOMPARE(readStates(path).states.writing.value(QStringLiteral("山")).misses, 0);
    // The same change again writes nothing; an answer no longer there is refused.
    QCOMPARE(changeResult(path, read.history.answers.first(), true, kDays).result.status,
        textfile::UpdateStatus::Kept);
    // This answer has the same time and sentence as the stored one and differs only in its kanji,
    // so a match on the time alone would change the wrong answer.
    QCOMPARE(changeResult(path, missed(QStringLiteral("川")), true, kDays).result.reason,
        int(kHistoryAnswerGone));
}

void TestHistoryUpdates::removingALearnerRemovesTheHistory()
{
    QTemporaryDir dir;
    for (const QString& name : { QStringLiteral("ゆき"), QStringLiteral("たろう") })
        QVERIFY(learners::addLearner(dir.path(), name).ok());
    // The learner's name goes into the file name. removeLearners gets only the folder and the
    // names, so the histories must lie in that folder under these names.
    const QString yuki = dir.filePath(HistoryFile::fileName(true, QStringLiteral("ゆき")));
    const QString taro = dir.filePath(HistoryFile::fileName(true, QStringLiteral("たろう")));
    QVERIFY(appendAnswers(yuki, { missed(QStringLiteral("山")) }, kDays).ok());
    // The second learner has a history too, to show that the removal takes only the file of the
    // learner named.
    QVERIFY(appendAnswers(taro, { missed(QStringLiteral("山")) }, kDays).ok());
    QVERIFY(learners::removeLearners(dir.path(), { QStringLiteral("ゆき") }).ok());
    QVERIFY(!QFileInfo::exists(yuki));
    QVERIFY(QFileInfo::exists(taro));
}

MOJIPIYO_TEST_MAIN(TestHistoryUpdates)
#include "tst_historyupdates.moc"
