// Shared files: the lock beside a file (held by another copy, left by a killed process or by
// a computer that went away), saves through symbolic links, the temporary files a killed save
// leaves behind, and the bound on the length of an item.
#include "testfiles.h"

#include "logic/textfile/leftovers.h"
#include "logic/textfile/reader.h"
#include "logic/textfile/sharedfile.h"
#include "logic/textfile/wildcard.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace textfile;
using testing::fileBytes;
using testing::putBytes;

namespace
{

// Drives updateSharedFile, removeSharedFile and Writer's save against real files in temporary
// folders, then the helpers for wildcards, leftover names and item lengths. An update takes the
// lock file named by lockPathOf, hands its callback what it found and acts on the Decision that
// comes back; the tests then look at the status, the bytes and the lock file. Other holders of the
// lock are played by a QLockFile in this process, by a helper process that is killed, or by a lock
// file written by hand. Short waits passed as LockTimes keep the busy cases quick.
Writer oneLine(const QString& text)
{
    Writer writer;
    writer.writePlainText(text);
    return writer;
}

// A change that writes one line and counts how often it ran.
Change writes(const QString& text, int* calls = nullptr)
{
    // The text is copied into the change, which can therefore run after the argument is gone. The
    // counter is a bare pointer and must outlive the change.
    return [text, calls](const Found&) {
        if (calls)
            ++*calls;
        return Decision::write(oneLine(text));
    };
}

// Moves the modification time back, so that a file counts as old without any waiting. A failed
// QVERIFY leaves just this helper; the calling test is marked as failed but runs on.
void setAge(const QString& path, int seconds)
{
    QFile file(path);
    // The time can be set only on an open file. ReadWrite keeps the contents, where WriteOnly
    // alone would empty the file.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(
        QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

} // namespace

// A slot ending in _data fills the rows for the slot of the same name, which QTest runs once per
// row. Tests that touch files make their own temporary folder, so none depends on what another
// left behind.
class TestSharedFile : public QObject
{
    Q_OBJECT
private slots:
    void changeSeesTheFileUnderTheLock();
    void keepAndRefuseLeaveTheFile();
    void lockHeldElsewhereIsBusy();
    void waitPassesThroughItsPauses_data();
    void waitPassesThroughItsPauses();
    void unreachableFolderHasNoLock();
    void lockOfAKilledProcessIsTakenOver();
    void lockOfAnotherComputer_data();
    void lockOfAnotherComputer();
    void removeUnderTheLock();
    void symbolicLinks_data();
    void symbolicLinks();
    void wildcards_data();
    void wildcards();
    void temporaryNames_data();
    void temporaryNames();
    void staleTemporaryFilesAreRemoved();
    void itemLengthIsBounded();
    void hugeFileIsUnreadable();
};

// Takes one path through three states: missing, readable and undecodable. The callback copies what
// it found into a local, so it can be checked after the lock is gone.
void TestSharedFile::changeSeesTheFileUnderTheLock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("k1siyou.dat"));
    bool lockedWhileDeciding = false;
    Found seen;
    const UpdateResult missing = updateSharedFile(path, [&](const Found& found) {
        seen = found;
        // The flag starts as false, so a callback that never ran fails the check below just as a
        // missing lock does.
        lockedWhileDeciding = QFileInfo::exists(lockPathOf(path));
        return Decision::write(oneLine(QStringLiteral("たろう")));
    });
    QCOMPARE(missing.status, UpdateStatus::Written);
    QVERIFY(lockedWhileDeciding);
    QVERIFY(!seen.exists);
    QVERIFY(!QFileInfo::exists(lockPathOf(path))); // released
    // Three kana of two bytes each in code page 932, and the line end that the writer adds: 3 x 2
    // + 2 = 8 bytes.
    QCOMPARE(fileBytes(path), testing::hex("82bd 82eb 82a4 0d0a"));

    putBytes(path, QByteArray("\x82\xa0\r\n", 4)); // あ
    updateSharedFile(path, [&](const Found& found) {
        seen = found;
        return Decision::keep();
    });
    QVERIFY(seen.exists);
    QCOMPARE(seen.text, std::optional<QString>(QStringLiteral("あ\r\n")));

    putBytes(path, QByteArray("\x82\r\n", 3)); // a lead byte without its trail byte
    updateSharedFile(path, [&](const Found& found) {
        seen = found;
        return Decision::keep();
    });
    // The update before this one left a readable result in the variable, so this also shows that
    // the callback ran for a file that cannot be decoded. Such a file must be told apart from a
    // missing one, or a change could write over it as if it were new.
    QVERIFY(seen.unreadable());
}

void TestSharedFile::keepAndRefuseLeaveTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("piyokiroku.dat"));
    putBytes(path, "keep\r\n");
    // With the file 100 seconds old, even a rewrite with the same bytes would show in the
    // modification time. On a file written just now the two times could be too close to tell
    // apart.
    setAge(path, 100);
    const QDateTime before = QFileInfo(path).lastModified();
    QCOMPARE(updateSharedFile(path, [](const Found&) { return Decision::keep(); }).status,
        UpdateStatus::Kept);
    const UpdateResult refused
        = updateSharedFile(path, [](const Found&) { return Decision::refuse(7); });
    QCOMPARE(refused.status, UpdateStatus::Refused);
    // The number has no meaning here; it has to come back exactly as the callback gave it.
    QCOMPARE(refused.reason, 7);
    QCOMPARE(fileBytes(path), QByteArray("keep\r\n"));
    QCOMPARE(QFileInfo(path).lastModified(), before);
}

void TestSharedFile::lockHeldElsewhereIsBusy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("k1siyou.dat"));
    putBytes(path, " 0 \r\n");
    // A second lock object stands in for another copy of the program. The lock names this process,
    // which is running, so it is not stale and cannot be taken over.
    QLockFile other(lockPathOf(path));
    QVERIFY(other.tryLock(0));
    int calls = 0;
    // The first number is the age at which a lock counts as stale, the second the longest wait,
    // cut to 300 ms here so that the test ends soon.
    const UpdateResult result
        = updateSharedFile(path, writes(QStringLiteral("x"), &calls), { kStaleLockMs, 300 });
    QCOMPARE(result.status, UpdateStatus::Busy);
    // Without the lock the callback must not run at all, since it would decide on contents that
    // the holder may be changing.
    QCOMPARE(calls, 0);
    QCOMPARE(fileBytes(path), QByteArray(" 0 \r\n"));
    QVERIFY(!updateProblem(result).isEmpty());
    other.unlock();
    QCOMPARE(
        updateSharedFile(path, writes(QStringLiteral("x"), &calls)).status, UpdateStatus::Written);
    // The counter is shared with the refused attempt, so 1 means none then and exactly one now.
    QCOMPARE(calls, 1);
}

void TestSharedFile::waitPassesThroughItsPauses_data()
{
    QTest::addColumn<int>("freedAfter"); // pauses after which the lock is let go; -1: never
    QTest::addColumn<int>("pauses"); // as many pauses of the wait
    QTest::addColumn<UpdateStatus>("status");
    QTest::newRow("not held: no wait") << 0 << 0 << UpdateStatus::Written;
    QTest::newRow("let go after three pauses") << 3 << 3 << UpdateStatus::Written;
    // The number of pauses never equals -1, so the hook in the test never lets the lock go.
    QTest::newRow("held all the while") << -1 << 5 << UpdateStatus::Busy;
}

// A change that finds the lock held passes the time in pauses of at most kLockRetryMs, trying
// the lock after each, up to its wait, and says once that the wait is over.
void TestSharedFile::waitPassesThroughItsPauses()
{
    QFETCH(int, freedAfter);
    QFETCH(int, pauses);
    QFETCH(UpdateStatus, status);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("k1siyou.dat"));
    QLockFile other(lockPathOf(path));
    // For 0 the lock is not taken at all, and the update must get it on its first try.
    if (freedAfter != 0)
        QVERIFY(other.tryLock(0));
    // The wait is 30 ms short of five full pauses. Four full ones leave kLockRetryMs - 30 for the
    // fifth, which shows that the last pause is cut to what remains of the wait.
    LockTimes times(kStaleLockMs, 5 * kLockRetryMs - 30);
    QList<int> paused;
    int finished = 0;
    // Stands in for sleeping and returns at once. Hardly any real time passes, so the expected
    // five pauses come out only if the wait is added up from the pauses and not read from a clock.
    times.pause = [&](int ms) {
        paused << ms;
        // Letting go during the third pause makes the try right after it succeed, so no fourth
        // pause may follow.
        if (paused.size() == freedAfter)
            other.unlock();
    };
    times.finished = [&finished] { ++finished; };
    QCOMPARE(updateSharedFile(path, writes(QStringLiteral("x")), times).status, status);
    QCOMPARE(paused.size(), pauses);
    // Index 4, the fifth pause, is reached only in the row where the lock is held all the while.
    for (qsizetype i = 0; i < paused.size(); ++i)
        QCOMPARE(paused[i], i < 4 ? kLockRetryMs : kLockRetryMs - 30);
    // The end of a wait is reported once whether the lock was got or not, and not at all when
    // there was no wait.
    QCOMPARE(finished, pauses > 0 ? 1 : 0);
}

void TestSharedFile::unreachableFolderHasNoLock()
{
    // A folder on a file server that cannot be reached: the lock cannot be made.
    QTemporaryDir dir;
    // The folder "gone" is never made. The result must differ from Busy, because here no other
    // copy holds the file and the user needs other advice.
    const QString path = dir.filePath(QStringLiteral("gone/k1siyou.dat"));
    int calls = 0;
    const UpdateResult result
        = updateSharedFile(path, writes(QStringLiteral("x"), &calls), { kStaleLockMs, 300 });
    QCOMPARE(result.status, UpdateStatus::NoLock);
    QCOMPARE(calls, 0);
    QCOMPARE(updateProblem(result),
        QStringLiteral("ファイルのある場所に書きこめません。\rネットワークとフォルダ、ディスクのあ"
                       "きを見てください。"));
}

void TestSharedFile::lockOfAKilledProcessIsTakenOver()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("piyokiroku.dat"));
    putBytes(path, "0\r\n");
    QProcess holder;
    holder.start(QStringLiteral(MOJIPIYO_CLASSROOM_HELPER), { QStringLiteral("hold"), path });
    // The helper's output tells that it has the lock. Without waiting for it, the update below
    // could come first and find the lock free.
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAllStandardOutput(), QByteArray("held\n"));
    QVERIFY(QFileInfo::exists(lockPathOf(path)));
    // While the holder runs, the lock is its own.
    QCOMPARE(updateSharedFile(path, writes(QStringLiteral("x")), { kStaleLockMs, 200 }).status,
        UpdateStatus::Busy);
    holder.kill();
    // The process must really have ended before the next update: while its id still belongs to a
    // running process, the lock counts as held.
    QVERIFY(holder.waitForFinished(5000));
    QVERIFY(QFileInfo::exists(lockPathOf(path))); // left behind

    // Taken over at once: a lock of a process of this computer that no longer runs is stale
    // whatever its age, long before the stale-lock time.
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(updateSharedFile(path, writes(QStringLiteral("x")), { kStaleLockMs, 5000 }).status,
        UpdateStatus::Written);
    QVERIFY(clock.elapsed() < kStaleLockMs);
    QCOMPARE(fileBytes(path), QByteArray("x\r\n"));
    QVERIFY(!QFileInfo::exists(lockPathOf(path)));
}

void TestSharedFile::lockOfAnotherComputer_data()
{
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("takenOver");
    // The constant is in milliseconds and the age in seconds, hence the division. The 30 seconds
    // on top keep the age clearly past the limit.
    QTest::newRow("older than the stale-lock time") << kStaleLockMs / 1000 + 30 << true;
    QTest::newRow("fresh") << 0 << false;
}

void TestSharedFile::lockOfAnotherComputer()
{
    // A lock that another computer made (its process id means nothing here): taken over only
    // once it is older than the stale-lock time, so a crashed computer never blocks the class.
    QFETCH(int, ageSeconds);
    QFETCH(bool, takenOver);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("k1siyou.dat"));
    putBytes(path, " 0 \r\n");
    // Laid out as QLockFile writes it, beginning with the process id, the program and the
    // computer. The computer's name is not this one's, so whether process 4242 runs here says
    // nothing, and the age has to decide.
    putBytes(lockPathOf(path),
        "4242\nmojipiyo\nclassroom-pc-7\n0123456789abcdef0123456789abcdef\n"
        "00ff49df-0000-46be-a807-5de4ae6eeaf0\n");
    // Has to follow the writing of the lock file, which sets its time to now.
    setAge(lockPathOf(path), ageSeconds);
    // The wait of 500 ms has to stay below the stale-lock time; otherwise the fresh lock would
    // grow stale while it is waited for.
    const UpdateResult result
        = updateSharedFile(path, writes(QStringLiteral(" 1 ")), { kStaleLockMs, 500 });
    QCOMPARE(result.status, takenOver ? UpdateStatus::Written : UpdateStatus::Busy);
    QCOMPARE(fileBytes(path), takenOver ? QByteArray(" 1 \r\n") : QByteArray(" 0 \r\n"));
}

// One path goes through the three outcomes of a removal: Busy while the lock is held, Written once
// the file is gone, and Kept when there is no file to remove.
void TestSharedFile::removeUnderTheLock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("k1たろう.dat"));
    putBytes(path, " 0 \r\n");
    QLockFile other(lockPathOf(path));
    QVERIFY(other.tryLock(0));
    QCOMPARE(removeSharedFile(path, { kStaleLockMs, 200 }).status, UpdateStatus::Busy);
    QVERIFY(QFileInfo::exists(path));
    other.unlock();
    QCOMPARE(removeSharedFile(path).status, UpdateStatus::Written);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(removeSharedFile(path).status, UpdateStatus::Kept);
}

void TestSharedFile::symbolicLinks_data()
{
    QTest::addColumn<QString>("target"); // relative to the program folder "prog"
    QTest::addColumn<bool>("written");
    QTest::newRow("to a file of the folder") << QStringLiteral("real.dat") << true;
    QTest::newRow("to a file of a folder below") << QStringLiteral("sub/real.dat") << true;
    QTest::newRow("out of the folder") << QStringLiteral("../outside.dat") << false;
    // The name prog2 begins with prog, so comparing the paths as plain text without the separator
    // would take this target for one inside the folder.
    QTest::newRow("back in through a folder outside")
        << QStringLiteral("../prog2/real.dat") << false;
    // A dangling link is refused even where its target would lie inside the folder.
    QTest::newRow("to nothing") << QStringLiteral("missing.dat") << false;
    QTest::newRow("to nothing outside") << QStringLiteral("../missing.dat") << false;
}

void TestSharedFile::symbolicLinks()
{
    QFETCH(QString, target);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QDir top(dir.path());
    QVERIFY(top.mkpath(QStringLiteral("prog/sub")));
    QVERIFY(top.mkpath(QStringLiteral("prog2")));
    // The existing targets all start with the same old bytes, so a refused save can be told by
    // their being unchanged. The two missing targets are left out on purpose.
    for (const char* file :
        { "prog/real.dat", "prog/sub/real.dat", "outside.dat", "prog2/real.dat" })
        putBytes(top.filePath(QString::fromLatin1(file)), "old\r\n");
    const QString link = top.filePath(QStringLiteral("prog/yomisettei.dat"));
    // A relative target counts from the folder that holds the link, here prog, and not from the
    // working folder.
    QVERIFY(QFile::link(target, link));
    // Resolves the dots in the text of the path: prog/../outside.dat becomes outside.dat beside
    // prog.
    const QString targetPath = QDir::cleanPath(top.filePath(QStringLiteral("prog/") + target));
    // Noted before the save. Asked afterwards, a file wrongly created through a dangling link
    // would look as if it had been there all along.
    const bool targetExisted = QFileInfo::exists(targetPath);

    const SaveResult result = oneLine(QStringLiteral("new")).save(link);
    QCOMPARE(result.status, written ? SaveStatus::Saved : SaveStatus::LinkRefused);
    QVERIFY(QFileInfo(link).isSymLink()); // the link stays a link
    if (written) {
        QCOMPARE(fileBytes(targetPath), QByteArray("new\r\n"));
    } else if (targetExisted) {
        QCOMPARE(fileBytes(targetPath), QByteArray("old\r\n"));
    } else {
        QVERIFY(!QFileInfo::exists(targetPath)); // nothing created through a dangling link
    }
    // Exactly these two names may remain, so a temporary file left by the save would show up here.
    // QDir::System is needed to list the link when it is dangling; the folder sub is no file and
    // does not appear.
    QCOMPARE(QDir(top.filePath(QStringLiteral("prog")))
                 .entryList(QDir::Files | QDir::Hidden | QDir::System),
        QStringList({ QStringLiteral("real.dat"), QStringLiteral("yomisettei.dat") }));
}

void TestSharedFile::wildcards_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sensitive");
    QTest::addColumn<bool>("matches");
    QTest::newRow("plain name") << "k1siyou.dat"
                                << "k1siyou.dat" << true << true;
    QTest::newRow("plain name, shorter") << "k1siyou.dat"
                                         << "k1siyou.da" << true << false;
    QTest::newRow("plain name, longer") << "k1siyou.dat"
                                        << "k1siyou.data" << true << false;
    QTest::newRow("star alone") << "*"
                                << "anything.txt" << true << true;
    QTest::newRow("star alone, empty name") << "*"
                                            << "" << true << true;
    QTest::newRow("empty pattern, empty name") << ""
                                               << "" << true << true;
    QTest::newRow("empty pattern") << ""
                                   << "a" << true << false;
    QTest::newRow("two stars") << "**"
                               << "x" << true << true;
    QTest::newRow("stars in between") << "a*b*c"
                                      << "aXXbYc" << true << true;
    // The c is found, but the Z after it is left over; a pattern has to cover the name to its end.
    QTest::newRow("stars in between, more at the end") << "a*b*c"
                                                       << "aXbYcZ" << true << false;
    // If the star takes nothing, "aa" fits and then b meets the third a. The matcher has to go
    // back, let the star take one a and fit "aab" to the rest.
    QTest::newRow("run taken back") << "*aab"
                                    << "aaab" << true << true;
    // Stopping at the first ".dat" would leave the second one over. The star has to take "x.dat"
    // for the name to match.
    QTest::newRow("end met twice") << "k1*.dat"
                                   << "k1x.dat.dat" << true << true;
    QTest::newRow("kana") << "*.ka1"
                          << "1かず.ka1" << true << true;
    QTest::newRow("case kept") << "*.wav"
                               << "SEIKAI.WAV" << true << false;
    QTest::newRow("case free") << "*.wav"
                               << "SEIKAI.WAV" << false << true;
    QTest::newRow("case free, pattern upper") << "*.KA1"
                                              << "1かず.ka1" << false << true;
    QTest::newRow("case free, other letters") << "*.wav"
                                              << "a.wab" << false << false;
    // Ignoring case does not make a full-width letter equal to its ASCII counterpart.
    QTest::newRow("full-width letters are others") << "*.wav"
                                                   << "a.ｗav" << false << false;
}

void TestSharedFile::wildcards()
{
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, sensitive);
    QFETCH(bool, matches);
    QCOMPARE(textfile::matchesWildcard(
                 pattern, name, sensitive ? Qt::CaseSensitive : Qt::CaseInsensitive),
        matches);
}

// A leftover is one of the program's own names followed by a dot and exactly six ASCII letters or
// digits. The rows vary the ending first, then the name in front of it.
void TestSharedFile::temporaryNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("temporary");
    QTest::newRow("list") << QStringLiteral("k1siyou.dat.Rjfhrt") << true;
    QTest::newRow("learner") << QStringLiteral("k1たろう.dat.a0B9zz") << true;
    QTest::newRow("settings") << QStringLiteral("yomisettei.dat.QWERTY") << true;
    QTest::newRow("set") << QStringLiteral("1かず.ka1.abcdef") << true;
    QTest::newRow("the file itself") << QStringLiteral("k1siyou.dat") << false;
    QTest::newRow("five letters") << QStringLiteral("k1siyou.dat.Rjfhr") << false;
    QTest::newRow("seven letters") << QStringLiteral("k1siyou.dat.Rjfhrtt") << false;
    // The ending of a lock file has four letters, so the length alone keeps a lock from being
    // taken for a leftover.
    QTest::newRow("lock") << QStringLiteral("k1siyou.dat.lock") << false;
    QTest::newRow("another file's") << QStringLiteral("notes.txt.Rjfhrt") << false;
    QTest::newRow("not a letter") << QStringLiteral("k1siyou.dat.Rjf-rt") << false;
    QTest::newRow("not an ASCII letter") << QStringLiteral("k1siyou.dat.Ｒjfhrt") << false;
    QTest::newRow("suffix alone") << QStringLiteral(".Rjfhrt") << false;
    QTest::newRow("no dot") << QStringLiteral("k1siyou.datRjfhrt") << false;
    QTest::newRow("empty name") << QString() << false;
    QTest::newRow("star taking nothing") << QStringLiteral("k1.dat.Rjfhrt") << true;
    QTest::newRow("star taking dots") << QStringLiteral("k1a.b.dat.Rjfhrt") << true;
    // Taking off the six letters leaves "k1.dat.dat", where the star has to take ".dat" for the
    // pattern to reach the end.
    QTest::newRow("pattern's end met twice") << QStringLiteral("k1.dat.dat.Rjfhrt") << true;
    QTest::newRow("set name with a dot") << QStringLiteral("a.ka1.b.ka1.Abc123") << true;
    QTest::newRow("more after the pattern's end") << QStringLiteral("k1siyou.datx.Rjfhrt") << false;
    QTest::newRow("more before a plain name") << QStringLiteral("xyomisettei.dat.Rjfhrt") << false;
    QTest::newRow("other case") << QStringLiteral("K1siyou.dat.Rjfhrt") << false;
    QTest::newRow("other case of a set") << QStringLiteral("1かず.KA1.abcdef") << false;
    // Without its last ending the name is "k1siyou.dat.Rjfhrt", which does not end in .dat and so
    // fits none of the patterns.
    QTest::newRow("temporary of a temporary")
        << QStringLiteral("k1siyou.dat.Rjfhrt.abcdef") << false;
    // A save's six letters end the name; a line feed after them makes another file's name.
    QTest::newRow("line feed after the letters") << QStringLiteral("k1siyou.dat.Rjfhrt\n") << false;
}

void TestSharedFile::temporaryNames()
{
    QFETCH(QString, name);
    QFETCH(bool, temporary);
    // Two plain names and two patterns with a star. They are matched with regard to case, as the
    // rows with K1 and KA1 expect.
    const QStringList own { QStringLiteral("yomisettei.dat"), QStringLiteral("k1*.dat"),
        QStringLiteral("piyokiroku.dat"), QStringLiteral("*.ka1") };
    QCOMPARE(isTemporaryOf(name, own), temporary);
}

void TestSharedFile::staleTemporaryFilesAreRemoved()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QStringList own { QStringLiteral("k1*.dat") };
    for (const char* name : { "k1siyou.dat.Rjfhrt", "k1たろう.dat.aaaaaa", "k1siyou.dat.Young1",
             "other.dat.Rjfhrt", "k1siyou.dat" }) {
        putBytes(folder.filePath(QString::fromUtf8(name)), "x");
        // One name keeps its fresh time and must survive for its age alone. The others are 3600
        // seconds old, well past the limit of 600 given below, so what saves "other.dat.Rjfhrt"
        // and "k1siyou.dat" is their names.
        if (QByteArray(name) != "k1siyou.dat.Young1")
            setAge(folder.filePath(QString::fromUtf8(name)), 3600);
    }
    // The link and the folder below both have names that fit a leftover, so only their kind can
    // save them. The link points to a file an hour old, so judging it by the age of its target
    // would remove it.
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("other.dat.Rjfhrt")),
        folder.filePath(QStringLiteral("k1siyou.dat.Linked"))));
    QVERIFY(folder.mkdir(QStringLiteral("k1siyou.dat.Folder")));

    const QStringList removed = removeStaleTemporaryFiles(dir.path(), own, 600);
    QCOMPARE(removed,
        QStringList(
            { QStringLiteral("k1siyou.dat.Rjfhrt"), QStringLiteral("k1たろう.dat.aaaaaa") }));
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
        QStringList({ QStringLiteral("k1siyou.dat"), QStringLiteral("k1siyou.dat.Folder"),
            QStringLiteral("k1siyou.dat.Linked"), QStringLiteral("k1siyou.dat.Young1"),
            QStringLiteral("other.dat.Rjfhrt") }));
}

// An item may have 4096 characters and no more, and the quotes around it do not count towards
// that.
void TestSharedFile::itemLengthIsBounded()
{
    const QString longest(4096, QLatin1Char('a'));
    FieldReader fits(QLatin1Char('"') + longest + QStringLiteral("\",\"b\"\r\n"));
    QString text;
    QVERIFY(fits.readText(text));
    QCOMPARE(text.size(), 4096);
    // Reading the next item shows that the longest one was taken up to its closing quote and
    // comma.
    QVERIFY(fits.readText(text));
    QCOMPARE(text, QStringLiteral("b"));

    FieldReader tooLong(QLatin1Char('"') + longest + QStringLiteral("a\",\"b\"\r\n"));
    // A known value in the variable shows that a failed read leaves the caller's text as it was.
    text = QStringLiteral("before");
    QVERIFY(!tooLong.readText(text));
    QCOMPARE(text, QStringLiteral("before"));
    // The same bound holds for an item without quotes: 4096 + 1 characters are refused.
    FieldReader plainTooLong(longest + QStringLiteral("a\r\n"));
    QVERIFY(!plainTooLong.readText(text));
}

void TestSharedFile::hugeFileIsUnreadable()
{
    // A 10 MB save path: read at once as unreadable, not parsed for minutes.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("yomisettei.dat"));
    // Apart from its length the line is well formed, with a closed quote and all four items, so
    // the refusal can come only from the size: 10 x 1024 x 1024 = 10485760 slashes.
    putBytes(path, "\"" + QByteArray(10 * 1024 * 1024, '/') + "\",\"x\",#FALSE#,#FALSE#\r\n");
    QVERIFY(!readFile(path).has_value());
    QVERIFY(!FieldReader::open(path).has_value());
    // The same kind of line with a short path is read whole, line end included, which shows that
    // its form was not the reason for the refusal.
    putBytes(path, "\"/home\",\"x\",#FALSE#,#FALSE#\r\n");
    QCOMPARE(readFile(path),
        std::optional<QString>(QStringLiteral("\"/home\",\"x\",#FALSE#,#FALSE#\r\n")));
}

// Makes an application object without a GUI, which is enough for the files and the helper process
// used here.
QTEST_GUILESS_MAIN(TestSharedFile)
#include "tst_sharedfile.moc"
