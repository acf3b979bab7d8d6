// Faults from outside the program: a disk that fills up in the middle of a write, files and
// folders that vanish or turn into something else while the program runs, a settings file that
// cannot be written. The program must keep running, say what went wrong where it says so
// elsewhere, and leave every earlier file byte for byte as it was.
//
// The tests run as root, so permission bits do not stop a write. A full disk is the process's
// file size limit (RLIMIT_FSIZE): the write stops short and the next one fails with EFBIG, as
// with ENOSPC. Unwritable and unreadable files are folders or named pipes in their place.
#include "fakeplatform.h"
#include "testmain.h"
#include "widgettesting.h"

#include "logic/app/settingsfile.h"
#include "logic/learners/learnerlist.h"
#include "logic/records/resultsfile.h"
#include "logic/textfile/codepage.h"
#include "logic/textfile/writer.h"
#include "screens/cover/frmfile.h"
#include "screens/cover/frmhyosi.h"
#include "screens/learners/frmsiyousya.h"
#include "screens/problems/frmmondai.h"
#include "screens/records/frmkekka.h"
#include "screens/records/frmtokuten.h"
#include "ui/folderlist.h"

#include "filesizelimit.h"
#include <QAbstractItemView>
#include <QDir>
#include <QDirIterator>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

using testing::TestProgram;

namespace
{

const QString kShared = QStringLiteral("piyokiroku.dat");
const QString kCannotRead = QStringLiteral("この問題は読み込めません。");

using testing::FileSizeLimit;

// Everything under the program's folder: each file's bytes, each folder and pipe by kind.
QMap<QString, QByteArray> folderContents(const TestProgram& p)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(p.dir.path(),
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray what = info.isDir() ? QByteArray("<folder>")
            : info.isFile()            ? p.readBytes(path)
                                       : QByteArray("<other>");
        entries.insert(QDir(p.dir.path()).relativeFilePath(path), what);
    }
    return entries;
}

QStringList resultsLines(int records)
{
    QStringList lines { QString::number(records) };
    for (int i = 1; i <= records; ++i)
        lines << QStringLiteral("\"まえのひと%1\"").arg(i)
              << QStringLiteral("\"26/01/%1\"").arg(i + 10) << QStringLiteral("\"２年\"")
              << QStringLiteral("\"よむ,1かず\"") << QStringLiteral("\"80点\"");
    return lines;
}

QList<TestProgram::Problem> tenProblems()
{
    return QList<TestProgram::Problem>(
        10, { QStringLiteral("かわであそぶ"), QStringLiteral("川"), 1, 2 });
}

cover::frmhyosi* coverOf(TestProgram& p)
{
    return p.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
}

// A program with the records table on, three records in the shared file, a learner じろう
// with a results file of two records, and a set in its folder; started on the cover screen.
void startWithFiles(TestProgram& p)
{
    p.fake.settings.values.insert(
        QStringLiteral("mojipiyo/password/seiseki_siyou"), QStringLiteral("True"));
    p.writeFile(kShared, resultsLines(3));
    p.writeFile(learners::kLearnerListFile, { QStringLiteral(" 1 "), QStringLiteral("じろう") });
    p.writeFile(QStringLiteral("k1じろう.dat"), resultsLines(2));
    p.writeSet(QStringLiteral("1かず.ka1"), tenProblems());
    p.start();
    p.state.correct_count = 8;
    p.state.study_content = QStringLiteral("よむ,1かず");
}

using Action = std::function<void(TestProgram&)>;

} // namespace

Q_DECLARE_METATYPE(Action)

class TestFaults : public QObject
{
    Q_OBJECT
private slots:
    void halfWrittenFileKeepsTheOld_data();
    void halfWrittenFileKeepsTheOld();
    void fullDiskKeepsEveryFile_data();
    void fullDiskKeepsEveryFile();
    void setVanishesBeforeStart_data();
    void setVanishesBeforeStart();
    void saveLocationRemovedWhileRunning();
    void settingsFileCannotBeWritten();
    void settingsFileIsAFolderAtStart();
    void resultsFileCannotBeRead_data();
    void resultsFileCannotBeRead();
    void resultsFileTurnsIntoAFolderWhileShown();
};

void TestFaults::halfWrittenFileKeepsTheOld_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<int>("limit");
    QTest::newRow("stops in the first line") << QByteArray(" 0 \r\n") << 3;
    QTest::newRow("stops one byte short") << QByteArray("1\r\n\"a\"\r\n") << -1;
    QTest::newRow("nothing written at all") << QByteArray("\"app_path\"\r\n") << 0;
    QTest::newRow("no earlier file") << QByteArray() << 7;
}

void TestFaults::halfWrittenFileKeepsTheOld()
{
    QFETCH(QByteArray, old);
    QFETCH(int, limit);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("piyokiroku.dat"));
    if (!old.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    textfile::Writer writer;
    writer.writeQuoted({ 2 });
    for (int i = 0; i < 10; ++i)
        writer.writeQuoted({ QStringLiteral("たろう"), QStringLiteral("26/12/20") });
    const QByteArray bytes = *textfile::encode(writer.content());
    textfile::SaveResult result;
    {
        FileSizeLimit full(limit < 0 ? rlim_t(bytes.size() - 1) : rlim_t(limit));
        QVERIFY(full.active());
        result = writer.save(path);
    }
    QCOMPARE(result.status, textfile::SaveStatus::WriteFailed);
    QVERIFY(!result.detail.isEmpty());
    const QStringList left
        = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (old.isNull()) {
        QCOMPARE(left, QStringList());
    } else {
        QCOMPARE(left, QStringList { QStringLiteral("piyokiroku.dat") }); // no temporary file left
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
    // The same write goes through once there is room again.
    QVERIFY(writer.save(path).ok());
}

void TestFaults::fullDiskKeepsEveryFile_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("message"); // a part of the message shown; empty: none is shown

    QTest::newRow("font change") << Action([](TestProgram& p) {
        p.fake.dialogs.fontResults.enqueue(
            ui::FontChoice { QStringLiteral("ＭＳ 明朝"), true, true });
        testing::control<QAction>(coverOf(p), "mnufont")->trigger();
        // The new font is in force for this run all the same.
        QCOMPARE(p.state.font_name, QStringLiteral("ＭＳ 明朝"));
        QCOMPARE(p.state.font_bold, true);
    }) << 10 << QString();

    const auto saveLocation = [](const char* button) {
        return Action([button](TestProgram& p) {
            testing::whileShown<cover::frmfile>(
                p, ui::screenNames::frmfile,
                [&p] { testing::control<QAction>(coverOf(p), "mnumondaihozon")->trigger(); },
                [button](cover::frmfile* d) {
                    QTest::mouseClick(
                        d->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
                });
        });
    };
    QTest::newRow("save location decided")
        << saveLocation("cmdhenko") << 10 << QStringLiteral("yomisettei.dat");
    QTest::newRow("save location restored")
        << saveLocation("cmdmodoru") << 10 << QStringLiteral("yomisettei.dat");

    QTest::newRow("record of a finished run") << Action([](TestProgram& p) {
        p.fake.screens.show(ui::screenNames::frmtokuten);
        // The run is recorded once the score is on display.
        QVERIFY(
            testing::afterFirstPaint(p.fake.screens.find(ui::screenNames::frmtokuten)->widget()));
        QVERIFY(p.fake.screens.isLoaded(ui::screenNames::frmkekka));
    }) << 20 << QStringLiteral("成績を保存できませんでした。");

    // Opens the records screen from the cover and does `act` on it.
    const auto onRecords = [](TestProgram& p, const std::function<void(records::frmkekka*)>& act) {
        testing::whileShown<records::frmkekka>(
            p, ui::screenNames::frmkekka,
            [&p] {
                QTest::mouseClick(
                    testing::control<QPushButton>(coverOf(p), "cmdseiseki"), Qt::LeftButton);
            },
            act);
    };
    QTest::newRow("name stored by OK") << Action([onRecords](TestProgram& p) {
        onRecords(p, [](records::frmkekka* k) {
            testing::typeInto(
                k->findChild<QLineEdit*>(QStringLiteral("txtnamae")), QStringLiteral("はなこ"));
            QTest::mouseClick(k->findChild<QPushButton*>(QStringLiteral("cmdok")), Qt::LeftButton);
        });
    }) << 20 << QStringLiteral("成績を保存できませんでした。");

    QTest::newRow("records erased") << Action([onRecords](TestProgram& p) {
        p.fake.messages.answerNext(ui::Answer::Yes);
        onRecords(p, [](records::frmkekka* k) {
            QTest::mouseClick(
                k->findChild<QPushButton*>(QStringLiteral("cmdkesu")), Qt::LeftButton);
        });
    }) << 2 << QStringLiteral("成績を消せませんでした。");

    QTest::newRow("problem set saved over an earlier one") << Action([](TestProgram& p) {
        const QString set = p.path(QStringLiteral("1かず.ka1"));
        QTest::mouseClick(testing::control<QPushButton>(coverOf(p), "cmdmondai"), Qt::LeftButton);
        auto* editor = p.screen<problems::frmmondai>(ui::screenNames::frmmondai);
        QVERIFY(editor);
        p.fake.dialogs.openResults.enqueue(set);
        QTest::mouseClick(
            editor->findChild<QPushButton*>(QStringLiteral("cmdyomikomu")), Qt::LeftButton);
        p.fake.dialogs.saveResults.enqueue(set);
        QTest::mouseClick(
            editor->findChild<QPushButton*>(QStringLiteral("cmdhozon")), Qt::LeftButton);
        // The set stays in the editor, to be saved elsewhere.
        QCOMPARE(p.state.last_index, qint16(9));
        QCOMPARE(p.state.problem_text[9], QStringLiteral("かわであそぶ"));
    }) << 20 << QStringLiteral("ファイルに保存できませんでした。");

    const auto addLearner = [](const QString& name) {
        return Action([name](TestProgram& p) {
            testing::whileShown<learners::frmsiyousya>(
                p, ui::screenNames::frmsiyousya,
                [&p] {
                    QTest::mouseClick(
                        testing::control<QPushButton>(coverOf(p), "cmdsiyosya"), Qt::LeftButton);
                },
                [&p, name](learners::frmsiyousya* d) {
                    QTest::mouseClick(
                        d->findChild<QPushButton*>(QStringLiteral("Option3")), Qt::LeftButton);
                    testing::typeInto(d->findChild<QLineEdit*>(QStringLiteral("Text1")), name);
                    QTest::mouseClick(
                        d->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
                    QVERIFY(d->isVisible()); // not decided: the dialog stays
                    QCOMPARE(d->findChild<QAbstractItemView*>(QStringLiteral("List1"))
                                 ->model()
                                 ->rowCount(),
                        1);
                    QCOMPARE(p.state.learner_name, QString());
                });
        });
    };
    QTest::newRow("new learner: no room for the results file")
        << addLearner(QStringLiteral("たろう")) << 2 << QStringLiteral("作れません");
    // Every change first writes its lock file (about 100 bytes). A name of 74 kana (the
    // longest a learner may have) makes the new list (155 bytes) bigger than the lock and the
    // new results file (5 bytes): with room for 150 bytes the results file is made, the list
    // fails, and the results file goes again.
    QTest::newRow("new learner: no room for the list")
        << addLearner(QString(74, QChar(u'あ'))) << 150
        << QStringLiteral("学習者のリストを保存できませんでした。");
}

void TestFaults::fullDiskKeepsEveryFile()
{
    QFETCH(Action, action);
    QFETCH(int, limit);
    QFETCH(QString, message);
    TestProgram p;
    startWithFiles(p);
    p.fake.messages.shown.clear();
    const auto before = folderContents(p);
    {
        FileSizeLimit full { rlim_t(limit) };
        QVERIFY(full.active());
        action(p);
    }
    QCOMPARE(folderContents(p), before);
    QStringList prompts;
    for (const auto& shown : p.fake.messages.shown) // the reports, not the questions and notices
        if (shown.buttons == ui::Buttons::Ok
            && shown.title != QStringLiteral("保存場所の変更について"))
            prompts << shown.prompt;
    if (message.isEmpty()) {
        QCOMPARE(prompts, QStringList());
    } else {
        QCOMPARE(prompts.size(), 1);
        QVERIFY2(prompts[0].contains(message), qPrintable(prompts[0]));
    }
    QCOMPARE(p.fake.endCount, 0);
}

void TestFaults::setVanishesBeforeStart_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::newRow("deleted") << QString();
    QTest::newRow("a folder in its place") << QStringLiteral("folder");
    QTest::newRow("a named pipe in its place") << QStringLiteral("pipe");
    QTest::newRow("not code page 932") << QStringLiteral("bytes");
}

// The list was filled when the cover screen loaded; the set is gone (or is something else)
// by the time the child presses start. Nothing may block on a pipe.
void TestFaults::setVanishesBeforeStart()
{
    QFETCH(QString, replacement);
    TestProgram p;
    const QString set = p.writeSet(QStringLiteral("1かず.ka1"), tenProblems());
    p.start();
    QCOMPARE(testing::rowTexts(testing::control<QListView>(coverOf(p), "File1")).size(), 1);
    QVERIFY(testing::clickRow(testing::control<QListView>(coverOf(p), "File1"), 0));
    QVERIFY(testing::control<QPushButton>(coverOf(p), "cmdok")->isEnabled());

    QVERIFY(QFile::remove(set));
    if (replacement == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(set));
    else if (replacement == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(set).constData(), 0644), 0);
    else if (replacement == QLatin1String("bytes"))
        p.writeBytes(QStringLiteral("1かず.ka1"), QByteArray("9\r\n\"\x82\"\r\n"));
    const auto before = folderContents(p);

    QTest::mouseClick(testing::control<QPushButton>(coverOf(p), "cmdok"), Qt::LeftButton);
    QCOMPARE(p.fake.messages.prompts(), QStringList { kCannotRead });
    QCOMPARE(p.fake.messages.titles(), QStringList { QStringLiteral("エラー") });
    QVERIFY(p.fake.screens.isVisible(ui::screenNames::frmhyosi));
    QVERIFY(!p.fake.screens.isLoaded(ui::screenNames::frmkanjiy1));
    QVERIFY(!p.fake.screens.isLoaded(ui::screenNames::frmkanjik));
    QCOMPARE(folderContents(p), before);
}

// The save location chosen earlier is deleted while the program runs; after the save-location
// dialog the cover screen says so and lists the program's own folder, keeping the setting.
void TestFaults::saveLocationRemovedWhileRunning()
{
    TestProgram p;
    const QString sets = p.path(QStringLiteral("もんだい"));
    QVERIFY(QDir().mkpath(sets));
    p.writeSet(QStringLiteral("もんだい/2ようび.ka1"), tenProblems());
    p.writeSet(QStringLiteral("1かず.ka1"), tenProblems());
    p.writeFile(app::kSettingsFileName,
        { QStringLiteral("\"%1\",\"ＭＳ ゴシック\",#FALSE#,#FALSE#").arg(sets) });
    p.start();
    QCOMPARE(testing::rowTexts(testing::control<QListView>(coverOf(p), "File1")).value(0),
        QStringLiteral("2ようび.ka1"));
    QVERIFY(p.fake.messages.shown.isEmpty());

    QVERIFY(QDir(sets).removeRecursively());
    const auto before = folderContents(p);
    QString shownPath;
    testing::whileShown<cover::frmfile>(
        p, ui::screenNames::frmfile,
        [&p] { testing::control<QAction>(coverOf(p), "mnumondaihozon")->trigger(); },
        [&shownPath](cover::frmfile* d) {
            shownPath = testing::control<QLineEdit>(d, "txthenko")->text();
            QTest::mouseClick(testing::control<QPushButton>(d, "CMDCANCEL"), Qt::LeftButton);
        });
    QVERIFY(QDir(shownPath).exists()); // the dialog opened on a folder that is there
    QCOMPARE(p.fake.messages.titles(),
        (QStringList {
            QStringLiteral("保存場所の変更について"), QStringLiteral("問題の保存場所") }));
    const QString said = p.fake.messages.prompts().value(1);
    QVERIFY2(
        said.contains(QStringLiteral("見つかりません")) && said.contains(sets), qPrintable(said));
    QCOMPARE(coverOf(p)->listFolder(), p.folders.program());
    QCOMPARE(testing::rowTexts(testing::control<QListView>(coverOf(p), "File1")).size(), 1);
    QCOMPARE(testing::rowTexts(testing::control<QListView>(coverOf(p), "File1")).value(0),
        QStringLiteral("1かず.ka1"));
    QCOMPARE(p.state.save_path, sets);
    QCOMPARE(folderContents(p), before);

    // A set of the program's folder still starts.
    QVERIFY(testing::clickRow(testing::control<QListView>(coverOf(p), "File1"), 0));
    QTest::mouseClick(testing::control<QPushButton>(coverOf(p), "cmdok"), Qt::LeftButton);
    QVERIFY(p.fake.screens.isLoaded(ui::screenNames::frmkanjiy1));
}

// A folder stands where the settings file should be written: the font change goes on silently
// with the new font, the save-location dialog says that the setting was not stored.
void TestFaults::settingsFileCannotBeWritten()
{
    TestProgram p;
    p.start();
    const QString settings = p.path(app::kSettingsFileName);
    QVERIFY(QFile::remove(settings));
    QVERIFY(QDir().mkdir(settings));
    p.writeFile(app::kSettingsFileName + QStringLiteral("/keep.txt"), { QStringLiteral("x") });
    const auto before = folderContents(p);

    p.fake.dialogs.fontResults.enqueue(ui::FontChoice { QStringLiteral("ＭＳ 明朝"), false, true });
    testing::control<QAction>(coverOf(p), "mnufont")->trigger();
    QCOMPARE(p.state.font_name, QStringLiteral("ＭＳ 明朝"));
    QCOMPARE(p.state.font_italic, true);
    QVERIFY(p.fake.messages.shown.isEmpty());
    QCOMPARE(folderContents(p), before);

    const QString sets = p.path(QStringLiteral("sets"));
    QVERIFY(QDir().mkpath(sets));
    const auto withSets = folderContents(p);
    testing::whileShown<cover::frmfile>(
        p, ui::screenNames::frmfile,
        [&p] { testing::control<QAction>(coverOf(p), "mnumondaihozon")->trigger(); },
        [&sets](cover::frmfile* d) {
            testing::control<ui::FolderList>(d, "Dir1")->setPath(sets);
            QTest::mouseClick(testing::control<QPushButton>(d, "cmdhenko"), Qt::LeftButton);
        });
    QCOMPARE(p.fake.messages.titles().value(1), QStringLiteral("保存場所の変更"));
    QVERIFY(p.fake.messages.prompts().value(1).contains(app::kSettingsFileName));
    QCOMPARE(folderContents(p), withSets);
    QVERIFY(p.fake.screens.isVisible(ui::screenNames::frmhyosi));
}

void TestFaults::settingsFileIsAFolderAtStart()
{
    TestProgram p;
    QVERIFY(QDir().mkdir(p.path(app::kSettingsFileName)));
    p.writeFile(app::kSettingsFileName + QStringLiteral("/keep.txt"), { QStringLiteral("x") });
    const auto before = folderContents(p);
    p.start();
    QVERIFY(p.fake.screens.isVisible(ui::screenNames::frmhyosi));
    QCOMPARE(p.state.save_path, app::kAppPath);
    QCOMPARE(folderContents(p), before);
}

void TestFaults::resultsFileCannotBeRead_data()
{
    QTest::addColumn<bool>("learner");
    QTest::addColumn<QString>("kind");
    QTest::newRow("shared file is a folder") << false << QStringLiteral("folder");
    QTest::newRow("shared file is a named pipe") << false << QStringLiteral("pipe");
    QTest::newRow("shared file is not code page 932") << false << QStringLiteral("bytes");
    QTest::newRow("learner's file is a folder") << true << QStringLiteral("folder");
    QTest::newRow("learner's file is not code page 932") << true << QStringLiteral("bytes");
}

// The results file cannot be read: a finished run, and then the records table opened and
// closed with OK, report it and write nothing over it, so no earlier record is lost.
void TestFaults::resultsFileCannotBeRead()
{
    QFETCH(bool, learner);
    QFETCH(QString, kind);
    TestProgram p;
    startWithFiles(p);
    if (learner) {
        p.state.learner_mode = true;
        p.state.learner_name = QStringLiteral("じろう");
    }
    const QString name = learner ? QStringLiteral("k1じろう.dat") : kShared;
    const QString path = p.path(name);
    QVERIFY(QFile::remove(path));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
        p.writeFile(name + QStringLiteral("/keep.txt"), resultsLines(1));
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else {
        // Two records and a byte that code page 932 does not have.
        p.writeBytes(name,
            *textfile::encode(resultsLines(2).join(QStringLiteral("\r\n")))
                + QByteArray("\r\n\"\xFF\"\r\n"));
    }
    const auto before = folderContents(p);

    p.fake.screens.show(ui::screenNames::frmtokuten);
    testing::whileShown<records::frmkekka>(
        p, ui::screenNames::frmkekka,
        [&p] {
            QTest::mouseClick(
                testing::control<QPushButton>(
                    p.screen<records::frmtokuten>(ui::screenNames::frmtokuten), "cmdkekka"),
                Qt::LeftButton);
        },
        [](records::frmkekka* k) {
            QTest::mouseClick(k->findChild<QPushButton*>(QStringLiteral("cmdok")), Qt::LeftButton);
        });

    QCOMPARE(folderContents(p), before);
    QVERIFY(p.fake.messages.shown.size() >= 1);
    for (const auto& shown : p.fake.messages.shown)
        QCOMPARE(shown.title, QStringLiteral("エラー"));
    QCOMPARE(p.fake.endCount, 0);
}

// The results file is read when the table opens, and is a folder by the time OK is pressed.
void TestFaults::resultsFileTurnsIntoAFolderWhileShown()
{
    TestProgram p;
    startWithFiles(p);
    const QString path = p.path(kShared);
    QMap<QString, QByteArray> before;
    testing::whileShown<records::frmkekka>(
        p, ui::screenNames::frmkekka,
        [&p] {
            QTest::mouseClick(
                testing::control<QPushButton>(coverOf(p), "cmdseiseki"), Qt::LeftButton);
        },
        [&](records::frmkekka* k) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkdir(path));
            before = folderContents(p);
            QTest::mouseClick(k->findChild<QPushButton*>(QStringLiteral("cmdok")), Qt::LeftButton);
        });
    QCOMPARE(folderContents(p), before);
    // The file is read again before it is changed: what is there now is no results file.
    QCOMPARE(p.fake.messages.prompts(),
        QStringList { QStringLiteral("成績のファイルが読めないので、\r成績を保存できません。") });
    QVERIFY(p.fake.screens.isVisible(ui::screenNames::frmhyosi));
}

MOJIPIYO_TEST_MAIN(TestFaults)
#include "tst_faults.moc"
