// The records screen on a results file that another computer changes, or that holds more
// or fewer records than its count: it applies only its own change (this run, this name and
// school year) to the file as it is, and never writes over what it could not account for.
#include "asnobody.h"
#include "fakeplatform.h"
#include "resultslines.h"
#include "testmain.h"

#include "logic/records/resultsfile.h"
#include "logic/records/resultsupdates.h"
#include "logic/textfile/codepage.h"
#include "logic/textfile/sharedfile.h"
#include "screens/records/frmkekka.h"
#include "ui/grid.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QTimer>

using records::frmkekka;
using records::ResultRecord;
using testing::fileLines;
using testing::TestProgram;

namespace
{

const QString kShared = QStringLiteral("piyokiroku.dat");
const QString kUnaccounted
    = QStringLiteral("成績のファイルの成績の数が合わないので、\r成績を保存できません。\rファイルを"
                     "なおすか、成績を消してください。");

QList<ResultRecord> someRecords(int n, const QString& name = QStringLiteral("まえのひと"))
{
    QList<ResultRecord> list;
    for (int i = 1; i <= n; ++i)
        list << ResultRecord { name + QString::number(i), QStringLiteral("26/01/%1").arg(i + 10),
            QStringLiteral("２年"), QStringLiteral("かく,set%1").arg(i),
            QStringLiteral("%1点").arg(i * 10) };
    return list;
}

QList<ResultRecord> stored(TestProgram& p, const QString& name)
{
    return records::ResultsFile::read(p.path(name)).records;
}

// Another computer of the class finishes a run into the same file.
void otherComputerStoresARun(TestProgram& p, const QString& content)
{
    const ResultRecord run { QString(), QStringLiteral("26/12/20"), QStringLiteral("１年"), content,
        QStringLiteral("100点") };
    QCOMPARE(records::appendRun(p.path(kShared), run).status, textfile::UpdateStatus::Written);
}

class Fixture
{
public:
    Fixture()
    {
        p.state.correct_count = 7;
        p.state.study_content = QStringLiteral("よむ,abc");
    }
    frmkekka* kekka() { return p.screen<frmkekka>(QStringLiteral("frmkekka")); }
    void loadFromScore()
    {
        p.state.from_score = true;
        p.fake.screens.load(QStringLiteral("frmkekka"));
        p.state.from_score = false;
    }
    // Shows the records screen modally and runs `act` while it is on display.
    void whileShown(const std::function<void(frmkekka*)>& act)
    {
        QTimer::singleShot(0, [this, act] {
            QTimer::singleShot(0, [this, act] {
                frmkekka* k = kekka();
                if (k && k->isVisible())
                    act(k);
                else
                    QFAIL("the records screen is not on display");
                if (frmkekka* still = kekka(); still && still->isVisible())
                    still->hide();
            });
        });
        p.fake.screens.showModal(QStringLiteral("frmkekka"));
        TestProgram::settle();
    }
    TestProgram p;
};

void clickOk(frmkekka* k)
{
    QTest::mouseClick(k->findChild<QPushButton*>(QStringLiteral("cmdok")), Qt::LeftButton);
}

void typeName(frmkekka* k, const QString& name)
{
    auto* box = k->findChild<QLineEdit*>(QStringLiteral("txtnamae"));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    box->insert(name);
}

} // namespace

class TestKekkaShared : public QObject
{
    Q_OBJECT
private slots:
    void viewingAndOkKeepsARunStoredMeanwhile();
    void namingKeepsARunStoredMeanwhile();
    void runOfTheScoreScreenIsNamedAfterAnotherRun();
    void miscountedFileIsKept_data();
    void miscountedFileIsKept();
    void unwritableFolderKeepsTheRunOnScreenUntilOk();
    void lockHeldElsewhereIsWaitedForOnScreen_data();
    void lockHeldElsewhereIsWaitedForOnScreen();
};

void TestKekkaShared::viewingAndOkKeepsARunStoredMeanwhile()
{
    Fixture f;
    f.p.writeFile(kShared, fileLines(someRecords(2)));
    f.whileShown([&](frmkekka* k) {
        otherComputerStoresARun(f.p, QStringLiteral("よむ,B"));
        clickOk(k);
    });
    const QList<ResultRecord> after = stored(f.p, kShared);
    QCOMPARE(after.size(), 3);
    QCOMPARE(after[2].content, QStringLiteral("よむ,B"));
    QCOMPARE(after.mid(0, 2), someRecords(2));
    QVERIFY(f.p.fake.messages.shown.isEmpty());
}

void TestKekkaShared::namingKeepsARunStoredMeanwhile()
{
    Fixture f;
    f.p.writeFile(kShared, fileLines(someRecords(2)));
    f.whileShown([&](frmkekka* k) {
        typeName(k, QStringLiteral("えいた"));
        QTest::mouseClick(k->findChild<QPushButton*>(QStringLiteral("op1(3)")), Qt::LeftButton);
        otherComputerStoresARun(f.p, QStringLiteral("よむ,B"));
        clickOk(k);
    });
    const QList<ResultRecord> after = stored(f.p, kShared);
    QCOMPARE(after.size(), 3);
    QCOMPARE(after[1].name, QStringLiteral("えいた"));
    QCOMPARE(after[1].grade, QStringLiteral("４年"));
    QCOMPARE(after[2].content, QStringLiteral("よむ,B"));
    QCOMPARE(after[2].name, QString());
}

void TestKekkaShared::runOfTheScoreScreenIsNamedAfterAnotherRun()
{
    Fixture f;
    f.p.writeFile(kShared, fileLines(someRecords(1)));
    f.loadFromScore(); // this computer's run: record 2
    otherComputerStoresARun(f.p, QStringLiteral("よむ,B")); // record 3
    f.whileShown([&](frmkekka* k) {
        typeName(k, QStringLiteral("えいた"));
        clickOk(k);
    });
    const QList<ResultRecord> after = stored(f.p, kShared);
    QCOMPARE(after.size(), 3);
    QCOMPARE(after[1].content, QStringLiteral("よむ,abc"));
    QCOMPARE(after[1].name, QStringLiteral("えいた"));
    QCOMPARE(after[1].score, QStringLiteral("70点"));
    QCOMPARE(after[2].content, QStringLiteral("よむ,B"));
}

void TestKekkaShared::miscountedFileIsKept_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("count 2 with 4 records") << fileLines(someRecords(4), QStringLiteral("2"));
    QTest::newRow("cut in the middle of a record")
        << fileLines(someRecords(4)).mid(0, 1 + 5 * 3 + 2);
}

void TestKekkaShared::miscountedFileIsKept()
{
    QFETCH(QStringList, lines);
    Fixture f;
    f.p.writeFile(kShared, lines);
    const QByteArray before = f.p.readBytes(kShared);
    f.loadFromScore();
    QCOMPARE(f.p.fake.messages.prompts(), QStringList { kUnaccounted });
    QCOMPARE(f.p.readBytes(kShared), before);
    f.whileShown([&](frmkekka* k) {
        typeName(k, QStringLiteral("えいた"));
        clickOk(k);
    });
    QCOMPARE(f.p.readBytes(kShared), before);
    QCOMPARE(f.p.fake.messages.prompts().count(kUnaccounted), 2);
}

void TestKekkaShared::unwritableFolderKeepsTheRunOnScreenUntilOk()
{
    // The program folder on a file server that lets the computer read but not write: the lock
    // cannot be made, the run stays in the table on screen, and nothing is written.
    Fixture f;
    f.p.writeFile(kShared, fileLines(someRecords(2)));
    const QByteArray before = f.p.readBytes(kShared);
    testing::openToEveryone(f.p.dir.path());
    QVERIFY(QFile::setPermissions(f.p.dir.path(),
        QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
            | QFileDevice::ExeOther));
    {
        testing::AsNobody nobody;
        QVERIFY(nobody.active());
        f.loadFromScore();
    }
    QCOMPARE(f.p.fake.messages.prompts(),
        QStringList {
            QStringLiteral("成績を保存できませんでした。\rファイルのある場所に書きこめません。\r"
                           "ネットワークとフォルダ、ディスクのあきを見てください。") });
    QCOMPARE(f.p.readBytes(kShared), before);
    QCOMPARE(f.kekka()->findChild<ui::Grid*>(QStringLiteral("Grid1"))->text(3, 4),
        QStringLiteral("よむ,abc"));
    QFile::setPermissions(
        f.p.dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The folder can be written again: OK on the table stores the run, with the name given.
    f.whileShown([&](frmkekka* k) {
        typeName(k, QStringLiteral("えいた"));
        clickOk(k);
    });
    const QList<ResultRecord> after = stored(f.p, kShared);
    QCOMPARE(after.size(), 3);
    QCOMPARE(after.mid(0, 2), someRecords(2));
    QCOMPARE(after[2].content, QStringLiteral("よむ,abc"));
    QCOMPARE(after[2].name, QStringLiteral("えいた"));
    QCOMPARE(f.p.fake.messages.prompts().size(), 1);
}

void TestKekkaShared::lockHeldElsewhereIsWaitedForOnScreen_data()
{
    QTest::addColumn<bool>("emptyLockFile"); // else another copy of the program holds it
    QTest::addColumn<int>("releasedAfterMs"); // -1: not within the wait
    QTest::newRow("held all the while") << false << -1;
    QTest::newRow("an empty lock file left") << true << -1;
    QTest::newRow("let go after a second") << false << 1000;
    QTest::newRow("empty lock file removed after a second") << true << 1000;
}

// Another computer holds the results file's lock while a run is stored: the time passes
// through the platform's waiting, which keeps the window painting and shows that it waits,
// in short pauses up to the wait's end; then the run is stored, or the same message as
// ever says that the file is in use, and the file is untouched.
void TestKekkaShared::lockHeldElsewhereIsWaitedForOnScreen()
{
    QFETCH(bool, emptyLockFile);
    QFETCH(int, releasedAfterMs);
    Fixture f;
    f.p.writeFile(kShared, fileLines(someRecords(2)));
    const QByteArray before = f.p.readBytes(kShared);
    const QString lockPath = textfile::lockPathOf(f.p.path(kShared));
    QLockFile other(lockPath);
    if (emptyLockFile)
        f.p.writeBytes(lockPath, QByteArray());
    else
        QVERIFY(other.tryLock(0));
    auto& waiting = f.p.fake.waiting;
    waiting.onPause = [&](int waitedMs) {
        QVERIFY(waitedMs <= textfile::kLockWaitMs);
        if (releasedAfterMs >= 0 && waitedMs >= releasedAfterMs) {
            if (emptyLockFile)
                QFile::remove(lockPath);
            else
                other.unlock();
        }
    };
    f.loadFromScore();
    QCOMPARE(waiting.waits, 1);
    if (releasedAfterMs < 0) {
        QCOMPARE(waiting.waitedMs, textfile::kLockWaitMs);
        QCOMPARE(waiting.pauses, textfile::kLockWaitMs / textfile::kLockRetryMs);
        QCOMPARE(f.p.fake.messages.prompts(),
            QStringList { QStringLiteral("成績を保存できませんでした。\r"
                                         "ほかのコンピューターがファイルを使っています。\r"
                                         "しばらくしてから、もういちどしてください。") });
        QCOMPARE(f.p.readBytes(kShared), before);
    } else {
        QCOMPARE(waiting.waitedMs, releasedAfterMs);
        QCOMPARE(f.p.fake.messages.prompts(), QStringList());
        const QList<ResultRecord> after = stored(f.p, kShared);
        QCOMPARE(after.size(), 3);
        QCOMPARE(after[2].content, QStringLiteral("よむ,abc"));
    }
    QVERIFY(!QFileInfo::exists(lockPath) || releasedAfterMs < 0);
}

MOJIPIYO_TEST_MAIN(TestKekkaShared)
#include "tst_kekkashared.moc"
