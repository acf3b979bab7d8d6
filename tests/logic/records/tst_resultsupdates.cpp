// The changes of a results file made under its lock: store a run, name a record, erase. Each
// is applied to the file as it is at that moment, and a file that cannot be read whole is
// never written over.
#include "testfiles.h"

#include "logic/records/resultsupdates.h"
#include "logic/textfile/codepage.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace records;
using testing::cp932;
using testing::fileBytes;
using testing::putBytes;

namespace
{

// Two records: ゆき's and one without a name.
const QString kTwo
    = QStringLiteral("2\r\n\"ゆき\"\r\n\"26/12/19\"\r\n\"１年\"\r\n\"よむ,1かず\"\r\n\"90点\"\r\n"
                     "\"\"\r\n\"26/12/20\"\r\n\"２年\"\r\n\"かく,2ようび\"\r\n\"100点\"\r\n");

// A run without a name yet. Its date and score differ from those of both records in kTwo, so it
// cannot be mistaken for one of them.
ResultRecord run(const QString& content)
{
    return { QString(), QStringLiteral("26/12/21"), QStringLiteral("１年"), content,
        QStringLiteral("80点") };
}

// The state and the flags of the read are dropped, so an unreadable file looks like one without
// records. Use it only where the file is known to be readable or where the size is checked
// afterwards.
QList<ResultRecord> recordsOf(const QString& path)
{
    const ResultsRead read = ResultsFile::read(path);
    return read.records;
}

} // namespace

// Each case works on a file in its own temporary folder and judges an update by two things: the
// status it returns and what the file holds afterwards. Written means that the file has new
// content, Kept that there was nothing to change, and Refused that its bytes stay as they were and
// a reason is given.
class TestResultsUpdates : public QObject
{
    Q_OBJECT
private slots:
    void appendToMissingAndToRead();
    void refusedFilesStayAsTheyWere_data();
    void refusedFilesStayAsTheyWere();
    void nameTheRecordShown();
    void viewingWhileAnotherComputerStoresARun();
    void recordChangedMeanwhileIsNotNamed();
    void eraseEmptiesEvenAnUnreadableFile();
};

void TestResultsUpdates::appendToMissingAndToRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kSharedResultsFile);
    // A missing file counts as one without records, so the first run creates it with a count of 1.
    QCOMPARE(
        appendRun(path, run(QStringLiteral("よむ,a"))).status, textfile::UpdateStatus::Written);
    // The whole file is compared, so the count, the quotes, the line ends and the code page are
    // covered at once.
    QCOMPARE(fileBytes(path),
        cp932(
            QStringLiteral("1\r\n\"\"\r\n\"26/12/21\"\r\n\"１年\"\r\n\"よむ,a\"\r\n\"80点\"\r\n")));
    putBytes(path, cp932(kTwo));
    QCOMPARE(
        appendRun(path, run(QStringLiteral("よむ,b"))).status, textfile::UpdateStatus::Written);
    const QList<ResultRecord> records = recordsOf(path);
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[0].name, QStringLiteral("ゆき"));
    // The new run goes to the end, behind the records that were there.
    QCOMPARE(records[2].content, QStringLiteral("よむ,b"));
}

void TestResultsUpdates::refusedFilesStayAsTheyWere_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("message");
    const QString unaccounted
        = QStringLiteral("成績のファイルの成績の数が合わないので、\r成績を保存できません。\rファイ"
                         "ルをなおすか、成績を消してください。");
    // The count becomes 4 and the two records are added once more. mid(3) leaves out the count
    // line of the copy, which is the digit 2, CR and LF.
    QString four = kTwo;
    four.replace(0, 1, QStringLiteral("4"));
    four += kTwo.mid(3);
    // Going by its count this file would give two records, and writing those back would lose the
    // other two. That is why it is refused although every line can be read.
    QString countTwoOfFour = four;
    countTwoOfFour.replace(0, 1, QStringLiteral("2"));
    QTest::newRow("count 2 with 4 records")
        << cp932(countTwoOfFour) << int(kResultsUnaccounted) << unaccounted;
    // The cut keeps the opening quote and the first character of かく. The first record is whole,
    // the second ends in its fourth field, and the count announces four.
    QTest::newRow("cut in the middle of a record")
        << cp932(four.left(four.indexOf(QStringLiteral("\"かく")) + 2)) << int(kResultsUnaccounted)
        << unaccounted;
    // The byte is put in after the encoding, because no character would encode to it.
    QTest::newRow("a byte that is not code page 932")
        << cp932(kTwo).replace("90", "9\xff") << int(kResultsUnreadable)
        << QStringLiteral("成績のファイルが読めないので、\r成績を保存できません。");
    QTest::newRow("negative count")
        << QByteArray("-2\r\n") << int(kResultsUnreadable)
        << QStringLiteral("成績のファイルが読めないので、\r成績を保存できません。");
    // Exactly at the limit: the file is in order and can be read, but a further run has no room.
    QString hundred = QStringLiteral("100\r\n");
    for (int i = 0; i < 100; ++i)
        hundred
            += QStringLiteral("\"\"\r\n\"26/12/20\"\r\n\"１年\"\r\n\"よむ,1かず\"\r\n\"90点\"\r\n");
    QTest::newRow("full") << cp932(hundred) << int(kResultsFull)
                          << QStringLiteral(
                                 "これ以上成績を保存できません。\r今までの成績を消してね。");
    // The count and the records agree at 101, so only the limit can be the reason for refusing
    // this one.
    QString overfull = hundred;
    overfull.replace(0, 3, QStringLiteral("101"));
    overfull
        += QStringLiteral("\"\"\r\n\"26/12/20\"\r\n\"１年\"\r\n\"よむ,1かず\"\r\n\"90点\"\r\n");
    QTest::newRow("overfull") << cp932(overfull) << int(kResultsFull)
                              << QStringLiteral(
                                     "これ以上成績を保存できません。\r今までの成績を消してね。");
}

void TestResultsUpdates::refusedFilesStayAsTheyWere()
{
    QFETCH(QByteArray, content);
    QFETCH(int, reason);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("k1たろう.dat"));
    putBytes(path, content);
    const textfile::UpdateResult appended = appendRun(path, run(QStringLiteral("よむ,c")));
    QCOMPARE(appended.status, textfile::UpdateStatus::Refused);
    QCOMPARE(appended.reason, reason);
    QCOMPARE(resultsUpdateProblem(appended), message);
    // The record expected at place 0 is an empty one, which none of the rows holds. So the full
    // file is refused here too, though it can be read. Only the status is compared, since the
    // reason need not be the one that the append gave.
    const textfile::UpdateResult named
        = changeRecord(path, 0, ResultRecord {}, QStringLiteral("たろう"), QStringLiteral("１年"));
    QCOMPARE(named.status, textfile::UpdateStatus::Refused);
    // Compared after both attempts, byte for byte.
    QCOMPARE(fileBytes(path), content);
}

void TestResultsUpdates::nameTheRecordShown()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kSharedResultsFile);
    putBytes(path, cp932(kTwo));
    const QList<ResultRecord> shown = recordsOf(path);
    // Nothing changed: the file is not written at all.
    QFile(path).setFileTime(
        QDateTime::currentDateTime().addSecs(-100), QFileDevice::FileModificationTime);
    // The time is read back from the file, since a file system may store it less finely than it
    // was set. It lies 100 seconds in the past, so that a write made now would show even where
    // file times are coarse.
    const QDateTime before = QFileInfo(path).lastModified();
    // The record at place 1 already has no name and the grade ２年, so the update would change
    // nothing.
    QCOMPARE(changeRecord(path, 1, shown[1], QString(), QStringLiteral("２年")).status,
        textfile::UpdateStatus::Kept);
    QCOMPARE(QFileInfo(path).lastModified(), before);
    QCOMPARE(
        changeRecord(path, 1, shown[1], QStringLiteral("じろう"), QStringLiteral("３年")).status,
        textfile::UpdateStatus::Written);
    const QList<ResultRecord> after = recordsOf(path);
    QCOMPARE(after.size(), 2);
    QCOMPARE(after[0], shown[0]);
    QCOMPARE(after[1].name, QStringLiteral("じろう"));
    QCOMPARE(after[1].grade, QStringLiteral("３年"));
    QCOMPARE(after[1].content, QStringLiteral("かく,2ようび"));
}

void TestResultsUpdates::viewingWhileAnotherComputerStoresARun()
{
    // A views the table, B finishes a run, A names the latest record A saw: B's run stays.
    QTemporaryDir dir;
    const QString path = dir.filePath(kSharedResultsFile);
    putBytes(path, cp932(kTwo));
    // A's view is taken before B's run is stored, and it is not refreshed before A names the
    // record.
    const QList<ResultRecord> seenByA = recordsOf(path);
    QCOMPARE(
        appendRun(path, run(QStringLiteral("よむ,B"))).status, textfile::UpdateStatus::Written);
    // Place 1 still holds what A saw, so the change is accepted although the file has grown. It
    // goes by place and by the record seen, not by which record is the last one now.
    QCOMPARE(
        changeRecord(path, 1, seenByA[1], QStringLiteral("えいた"), QStringLiteral("２年")).status,
        textfile::UpdateStatus::Written);
    const QList<ResultRecord> after = recordsOf(path);
    QCOMPARE(after.size(), 3);
    QCOMPARE(after[1].name, QStringLiteral("えいた"));
    QCOMPARE(after[2].content, QStringLiteral("よむ,B"));
    QCOMPARE(after[2].name, QString());
}

void TestResultsUpdates::recordChangedMeanwhileIsNotNamed()
{
    // Erased and refilled by another computer: the record at that place is another one.
    QTemporaryDir dir;
    const QString path = dir.filePath(kSharedResultsFile);
    putBytes(path, cp932(kTwo));
    const QList<ResultRecord> seen = recordsOf(path);
    // Two runs follow the erasing, so that place 1 exists again. With fewer records the refusal
    // could come from the missing place; this way only the comparison with the record seen can
    // cause it.
    QCOMPARE(eraseResults(path).status, textfile::UpdateStatus::Written);
    QCOMPARE(
        appendRun(path, run(QStringLiteral("よむ,x"))).status, textfile::UpdateStatus::Written);
    QCOMPARE(
        appendRun(path, run(QStringLiteral("よむ,y"))).status, textfile::UpdateStatus::Written);
    const QByteArray before = fileBytes(path);
    const textfile::UpdateResult named
        = changeRecord(path, 1, seen[1], QStringLiteral("えいた"), QStringLiteral("２年"));
    QCOMPARE(named.status, textfile::UpdateStatus::Refused);
    QCOMPARE(named.reason, int(kResultsChanged));
    QCOMPARE(resultsUpdateProblem(named),
        QStringLiteral(
            "ほかのコンピューターで成績が変わったので、\r名前と学年は保存しませんでした。"));
    // The name meant for the erased record must not end up on the run よむ,y, which now stands at
    // its place.
    QCOMPARE(fileBytes(path), before);
}

void TestResultsUpdates::eraseEmptiesEvenAnUnreadableFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kSharedResultsFile);
    // These bytes cannot be decoded as code page 932. Erasing needs nothing from the old content,
    // so it goes through where storing a run or naming a record is refused, and leaves a file that
    // can be used again.
    putBytes(path, "\xff\xff\r\n");
    QCOMPARE(eraseResults(path).status, textfile::UpdateStatus::Written);
    QCOMPARE(fileBytes(path), QByteArray("0\r\n"));
}

QTEST_GUILESS_MAIN(TestResultsUpdates)
#include "tst_resultsupdates.moc"
