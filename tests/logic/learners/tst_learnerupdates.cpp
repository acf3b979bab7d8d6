// The changes of the learner list made under its lock: add a learner, remove learners. Each
// is applied to the list as it is at that moment; a list that cannot be read whole is never
// written over; removing writes the list before it removes the results file.
#include "testfiles.h"

#include "logic/learners/learnerupdates.h"
#include "logic/textfile/codepage.h"

#include "filesizelimit.h"
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using namespace learners;
using testing::cp932;
using testing::fileBytes;
using testing::putBytes;

namespace
{

const QByteArray kTaroRecords = cp932(QStringLiteral(
    "1\r\n\"たろう\"\r\n\"26/12/20\"\r\n\"１年\"\r\n\"よむ,1かず\"\r\n\"90点\"\r\n"));

using testing::FileSizeLimit;

} // namespace

// Every test makes its own temporary folder, so no list or results file carries over from one
// test, or one data row, to the next. A slot ending in _data runs first and supplies the rows for
// the slot it is named after.
class TestLearnerUpdates : public QObject
{
    Q_OBJECT
private slots:
    // The list file is absent for the first add and present for the second.
    void addToMissingAndToRead();
    void unreadableListIsNeverWrittenOver_data();
    void unreadableListIsNeverWrittenOver();
    void nameAddedMeanwhileElsewhere();
    void removeKeepsOthersAddedMeanwhile();
    void removeOnAFullDiskChangesNothing_data();
    void removeOnAFullDiskChangesNothing();
};

// Adds to a folder without a list, then to the list that the first add left behind.
void TestLearnerUpdates::addToMissingAndToRead()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // The folder is still empty here, so a missing list has to count as a list of no learners, not
    // as one that cannot be read.
    QVERIFY(addLearner(dir.path(), QStringLiteral("たろう")).ok());
    QCOMPARE(
        fileBytes(folder.filePath(kLearnerListFile)), cp932(QStringLiteral(" 1 \r\nたろう\r\n")));
    // A new learner starts with a results file that holds just a count of zero.
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("k1たろう.dat"))), QByteArray(" 0 \r\n"));
    // A results file already there keeps its records.
    putBytes(folder.filePath(QStringLiteral("k1はなこ.dat")), kTaroRecords);
    // This name already has records but is not yet in the list. Writing a fresh " 0 " file for it
    // would lose them, which the byte comparison below would show.
    const LearnerChange added = addLearner(dir.path(), QStringLiteral("はなこ"));
    QVERIFY(added.ok());
    QCOMPARE(added.names, QStringList({ QStringLiteral("たろう"), QStringLiteral("はなこ") }));
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("k1はなこ.dat"))), kTaroRecords);
}

void TestLearnerUpdates::unreadableListIsNeverWrittenOver_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("message");
    // The texts hold a bare \r between their two sentences, and the comparison covers it too.
    const QString unreadable = QStringLiteral(
        "学習者のリスト（k1siyou.dat）が読めないので、\r学習者をふやしたり消したりできません。");
    // Kept apart from the message above: here the count is a usable number, but it disagrees with
    // the names that follow.
    const QString unaccounted
        = QStringLiteral("学習者のリスト（k1siyou."
                         "dat）の名前の数が合わないので、\r学習者をふやしたり消したりできません。");
    // The stray byte is appended after the conversion, because cp932() starts from a QString and
    // the row needs a byte that no character of that text would give.
    QTest::newRow("a byte that is not code page 932")
        << cp932(QStringLiteral(" 2 \r\nたろう\r\nはな")) + "\xff\r\n"
        << unreadable;
    // A count can be a number and still be refused as unreadable: 99999 and -2 both get the first
    // message, not the one about a mismatch.
    QTest::newRow("count 99999") << cp932(QStringLiteral("99999\r\nたろう\r\n")) << unreadable;
    QTest::newRow("count -2") << cp932(QStringLiteral("-2\r\nたろう\r\n")) << unreadable;
    QTest::newRow("no count") << cp932(QStringLiteral("たろう\r\n")) << unreadable;
    // The count says 1 but two names follow. Trusting it would drop はなこ at the next write.
    QTest::newRow("count lower than its names")
        << cp932(QStringLiteral(" 1 \r\nたろう\r\nはなこ\r\n")) << unaccounted;
    // The count says 3 and one name follows, as when the end of the file is lost.
    QTest::newRow("cut short") << cp932(QStringLiteral(" 3 \r\nたろう\r\n")) << unaccounted;
}

void TestLearnerUpdates::unreadableListIsNeverWrittenOver()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString listPath = folder.filePath(kLearnerListFile);
    putBytes(listPath, list);
    // たろう gets records so that the removal further down has something it could wrongly delete.
    putBytes(folder.filePath(QStringLiteral("k1たろう.dat")), kTaroRecords);

    const LearnerChange added = addLearner(dir.path(), QStringLiteral("じろう"));
    QCOMPARE(added.list.status, textfile::UpdateStatus::Refused);
    QCOMPARE(learnerUpdateProblem(added.list), message);
    QCOMPARE(fileBytes(listPath), list);
    // The refusal has to come before any results file is made, or a file would remain for a
    // learner who is in no list.
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("k1じろう.dat"))));

    // たろう can be seen in several of these damaged lists, yet removal is refused as well, and both
    // the list and the records stay byte for byte.
    const LearnerChange removed = removeLearners(dir.path(), { QStringLiteral("たろう") });
    QCOMPARE(removed.list.status, textfile::UpdateStatus::Refused);
    QCOMPARE(fileBytes(listPath), list);
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("k1たろう.dat"))), kTaroRecords);
}

void TestLearnerUpdates::nameAddedMeanwhileElsewhere()
{
    // Two children type the same new name on two computers: the second one is told.
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(addLearner(dir.path(), QStringLiteral("たろう")).ok());
    // Replaces the " 0 " file from the first add with real records, so a second add that started
    // the file afresh would be noticed.
    putBytes(folder.filePath(QStringLiteral("k1たろう.dat")), kTaroRecords);
    const LearnerChange again = addLearner(dir.path(), QStringLiteral("たろう"));
    QCOMPARE(again.list.status, textfile::UpdateStatus::Refused);
    // Refused alone does not say why. The reason does, and it is what tells a taken name from a
    // damaged list; it is compared as an int.
    QCOMPARE(again.list.reason, int(kNameTaken));
    QCOMPARE(learnerUpdateProblem(again.list), QStringLiteral("同じ名前はだめです。"));
    QCOMPARE(
        fileBytes(folder.filePath(kLearnerListFile)), cp932(QStringLiteral(" 1 \r\nたろう\r\n")));
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("k1たろう.dat"))), kTaroRecords);
}

void TestLearnerUpdates::removeKeepsOthersAddedMeanwhile()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // Just たろう gets a results file. はなこ has none, so this also shows that removing a learner
    // without one still succeeds.
    putBytes(
        folder.filePath(kLearnerListFile), cp932(QStringLiteral(" 2 \r\nたろう\r\nはなこ\r\n")));
    putBytes(folder.filePath(QStringLiteral("k1たろう.dat")), kTaroRecords);
    QVERIFY(addLearner(dir.path(), QStringLiteral("じろう")).ok()); // another computer
    const LearnerChange removed
        = removeLearners(dir.path(), { QStringLiteral("たろう"), QStringLiteral("はなこ") });
    QVERIFY(removed.ok());
    // The names handed back come from the list as it stood at the removal: three names, less the
    // two removed, leave じろう.
    QCOMPARE(removed.names, QStringList({ QStringLiteral("じろう") }));
    QCOMPARE(
        fileBytes(folder.filePath(kLearnerListFile)), cp932(QStringLiteral(" 1 \r\nじろう\r\n")));
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("k1たろう.dat"))));
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("k1じろう.dat"))));
}

void TestLearnerUpdates::removeOnAFullDiskChangesNothing_data()
{
    QTest::addColumn<int>("room");
    QTest::addColumn<textfile::UpdateStatus>("status");
    // The lock file (about 100 bytes) fits, the new list (over 200 bytes) does not.
    QTest::newRow("no room for the list") << 150 << textfile::UpdateStatus::SaveFailed;
    // One byte does not hold the lock file, so the update ends before it gets to the list, with a
    // status of its own.
    QTest::newRow("no room for the lock") << 1 << textfile::UpdateStatus::NoLock;
}

void TestLearnerUpdates::removeOnAFullDiskChangesNothing()
{
    QFETCH(int, room);
    QFETCH(textfile::UpdateStatus, status);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // The count is 11: たろう and the ten long names added by the loop. A kana takes two bytes in
    // code page 932, so a long name line takes 20 + 1 + 2 = 23 bytes, and the ten lines left after
    // the removal take 230, well over the 150 allowed.
    QString text = QStringLiteral(" 11 \r\nたろう\r\n");
    for (int i = 0; i < 10; ++i)
        text += QStringLiteral("ながいなまえのこども%1\r\n").arg(i);
    const QByteArray list = cp932(text);
    putBytes(folder.filePath(kLearnerListFile), list);
    putBytes(folder.filePath(QStringLiteral("k1たろう.dat")), kTaroRecords);
    // Declared outside the block so that the result outlives the size limit.
    LearnerChange removed;
    {
        // The limit is in force just for this block. The files are prepared before it and compared
        // after it, so neither step is hindered by it.
        FileSizeLimit full { rlim_t(room) };
        // Without this check, a limit that could not be set would let the removal succeed and make
        // the later failures misleading.
        QVERIFY(full.active());
        removed = removeLearners(dir.path(), { QStringLiteral("たろう") });
    }
    QCOMPARE(removed.list.status, status);
    QVERIFY(!learnerUpdateProblem(removed.list).isEmpty());
    QCOMPARE(fileBytes(folder.filePath(kLearnerListFile)), list);
    // The records survive because the list is written first: when that fails, the results file has
    // not been touched yet.
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("k1たろう.dat"))), kTaroRecords);
}

QTEST_GUILESS_MAIN(TestLearnerUpdates)
#include "tst_learnerupdates.moc"
