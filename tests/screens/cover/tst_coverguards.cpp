// The cover screen's decisions about files: a set of other than ten problems is never played
// (a slot it leaves empty would score), a save location that cannot be read is said so, a
// records-table switch that cannot be stored is reported, and the font and the save location
// each change only their own items of a settings file that another computer may change too.
#include "asnobody.h"
#include "testfiles.h"
#include "testmain.h"
#include "widgettesting.h"

#include "fakeplatform.h"
#include "logic/app/settingsfile.h"
#include "logic/app/sharedstate.h"
#include "logic/app/storedoptions.h"
#include "logic/textfile/reader.h"
#include "screens/cover/frmfile.h"
#include "screens/cover/frmhyosi.h"
#include "services/settingsstore.h"
#include "ui/folderlist.h"

#include <QAction>
#include <QDir>
#include <QListView>
#include <QPushButton>
#include <QSettings>

using testing::TestProgram;

namespace
{

// Gives count copies of one valid problem. やま, the reading of 山, begins at the first character of
// the sentence and is two characters long, hence 1 and 2. Only the number of problems matters to
// these tests.
QList<TestProgram::Problem> sameProblems(int count)
{
    return QList<TestProgram::Problem>(
        count, { QStringLiteral("やまにのぼる"), QStringLiteral("山"), 1, 2 });
}

cover::frmhyosi* coverOf(TestProgram& p)
{
    return p.screen<cover::frmhyosi>(QStringLiteral("frmhyosi"));
}

// Reads the settings back from the disk, not from the program's state, so a test sees what another
// computer would see. Empty when the file cannot be read; callers check has_value() before they
// look at a field.
std::optional<app::Settings> settingsIn(TestProgram& p)
{
    const auto text = textfile::readFile(p.path(app::kSettingsFileName));
    return text ? app::parseSettings(*text) : std::nullopt;
}

} // namespace

class TestCoverGuards : public QObject
{
    Q_OBJECT
private slots:
    void setsOfOtherThanTenProblemsAreRefused_data();
    void setsOfOtherThanTenProblemsAreRefused();
    void unreadableSaveLocationIsSaidSo();
    void recordsSwitchThatCannotBeStoredIsReported_data();
    void recordsSwitchThatCannotBeStoredIsReported();
    void qtSettingsStoreReportsAnUnwritableFile();
    void fontKeepsASaveLocationStoredElsewhere();
    void saveLocationKeepsAFontStoredElsewhere();
};

void TestCoverGuards::setsOfOtherThanTenProblemsAreRefused_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("writing");
    QStringList four { QStringLiteral("3") };
    for (int i = 0; i < 4; ++i)
        four << QStringLiteral("\"やまにのぼる\",\"山\",1,2");
    QTest::newRow("first line 3, reading") << four << false;
    QTest::newRow("first line 3, writing") << four << true;
    QTest::newRow("first line -1, reading") << QStringList { QStringLiteral("-1") } << false;
    QTest::newRow("first line -1, writing") << QStringList { QStringLiteral("-1") } << true;
}

void TestCoverGuards::setsOfOtherThanTenProblemsAreRefused()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, writing);
    TestProgram program;
    program.writeFile(QStringLiteral("short.ka1"), lines);
    program.start();
    auto* cover = coverOf(program);
    if (writing)
        QTest::mouseClick(testing::control<QPushButton>(cover, "opkaki"), Qt::LeftButton);
    // A set has to be selected before cmdok is clicked, as the button is disabled until then.
    QVERIFY(testing::clickRow(testing::control<QListView>(cover, "File1"), 0));
    QTest::mouseClick(testing::control<QPushButton>(cover, "cmdok"), Qt::LeftButton);
    QCOMPARE(program.fake.messages.prompts(),
        QStringList {
            QStringLiteral("この問題は読み込めません。\r問題が１０問そろっていません。") });
    QCOMPARE(program.fake.messages.titles(), QStringList { QStringLiteral("エラー") });
    QVERIFY(program.fake.screens.isVisible(QStringLiteral("frmhyosi")));
    QVERIFY(!program.fake.screens.isLoaded(QStringLiteral("frmkanjiy1")));
    QVERIFY(!program.fake.screens.isLoaded(QStringLiteral("frmkanjik")));

    // A set of ten is played.
    program.fake.messages.shown.clear();
    // The good set replaces the bad one under the same name. The row chosen earlier is still
    // selected, so the second click on cmdok only succeeds if the file is read again at that
    // moment.
    program.writeSet(QStringLiteral("short.ka1"), sameProblems(10));
    QTest::mouseClick(testing::control<QPushButton>(cover, "cmdok"), Qt::LeftButton);
    QVERIFY(program.fake.messages.shown.isEmpty());
    QVERIFY(program.fake.screens.isLoaded(
        writing ? QStringLiteral("frmkanjik") : QStringLiteral("frmkanjiy1")));
}

void TestCoverGuards::unreadableSaveLocationIsSaidSo()
{
    TestProgram program;
    const QString closed = program.path(QStringLiteral("closed"));
    QVERIFY(QDir().mkpath(closed));
    program.writeSet(QStringLiteral("closed/hidden.ka1"), sameProblems(10));
    program.writeSet(QStringLiteral("own.ka1"), sameProblems(10));
    // The stored save location points at the closed folder, and both sets are written while every
    // folder is still open. own.ka1 lies in the program's folder and is the one that must be
    // listed in the end.
    program.writeFile(app::kSettingsFileName,
        { QStringLiteral("\"%1\",\"ＭＳ ゴシック\",#FALSE#,#FALSE#").arg(closed) });
    testing::openToEveryone(program.dir.path());
    // Execute without read lets a folder be entered but not listed. It therefore exists, which
    // sets this case apart from a save location that is gone.
    QVERIFY(QFile::setPermissions(closed,
        QFileDevice::ExeOwner | QFileDevice::WriteOwner | QFileDevice::ExeGroup
            | QFileDevice::ExeOther));
    {
        // Permission bits do not stop the superuser, so the start runs under AsNobody, and
        // active() makes the test fail if that did not take effect. The block ends before the
        // checks, which need the usual rights again.
        testing::AsNobody nobody;
        QVERIFY(nobody.active());
        program.start();
    }
    QCOMPARE(program.fake.messages.prompts(),
        QStringList { QStringLiteral("問題の保存場所の中を読めません。\r") + closed
            + QStringLiteral("\rいまは、もじぴよのフォルダの問題を出します。\r保存場所は「オプショ"
                             "ン」で変えられます。") });
    QCOMPARE(program.fake.messages.titles(), QStringList { QStringLiteral("問題の保存場所") });
    QCOMPARE(testing::rowTexts(testing::control<QListView>(coverOf(program), "File1")),
        QStringList { QStringLiteral("own.ka1") });
    // Falling back to the program's folder changes only what is listed. The stored location stays,
    // so it is used again once it can be read.
    QCOMPARE(program.state.save_path, closed);
    // Read permission is given back so that the temporary folder can be emptied and removed.
    QFile::setPermissions(
        closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestCoverGuards::recordsSwitchThatCannotBeStoredIsReported_data()
{
    QTest::addColumn<bool>("switchOn");
    QTest::newRow("使用する") << true;
    QTest::newRow("使用しない") << false;
}

void TestCoverGuards::recordsSwitchThatCannotBeStoredIsReported()
{
    QFETCH(bool, switchOn);
    TestProgram program;
    // The opposite value is stored first, because each of the two entries is enabled only while
    // the other state is in force, and triggering a disabled QAction does nothing.
    program.fake.settings.values.insert(QStringLiteral("mojipiyo/password/seiseki_siyou"),
        switchOn ? QStringLiteral("False") : QStringLiteral("True"));
    program.start();
    // Set after start(), so that only the write caused by the menu entry is refused.
    program.fake.settings.refuseWrites = true;
    // Switching on asks for confirmation and switching off does not, so an answer is queued for
    // one case only. For the same reason the checks below look at the last message, not the first.
    if (switchOn)
        program.fake.messages.answerNext(ui::Answer::Yes);
    testing::control<QAction>(coverOf(program), switchOn ? "mnuonsiyou" : "mnunosiyou")->trigger();
    const QString reported = QStringLiteral("成績表を使うかどうかを保存できませんでした。\rディスク"
                                            "がいっぱいか、設定のファイルに書きこめません。\r"
                                            "つぎにもじぴよを始めたときは、もとのままです。");
    QCOMPARE(program.fake.messages.prompts().last(), reported);
    QCOMPARE(program.fake.messages.titles().last(), QStringLiteral("成績表について"));
    QCOMPARE(program.state.use_records, switchOn); // in force for this run
    QCOMPARE(program.fake.settings.values.value(QStringLiteral("mojipiyo/password/seiseki_siyou")),
        switchOn ? QStringLiteral("False") : QStringLiteral("True"));
}

void TestCoverGuards::qtSettingsStoreReportsAnUnwritableFile()
{
    QTemporaryDir dir;
    // QSettings::setPath has no effect on QSettings objects that already exist, so it comes before
    // the store is made. It also keeps the test away from the user's real settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    ui::QtSettingsStore store;
    app::SharedState state;
    state.use_records = true;
    // The first save must succeed: it creates the folder and leaves True in the file, the old
    // value that is looked for at the end.
    QVERIFY(app::save_stored_options(state, store));
    // The folder of the option's file turns read-only (a full or read-only home).
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("mojipiyo"));
    testing::openToEveryone(folder);
    // Read and execute stay, write goes for everyone, so nothing can be created or replaced in the
    // folder while its contents can still be read.
    QVERIFY(QFile::setPermissions(folder,
        QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    state.use_records = false;
    {
        testing::AsNobody nobody;
        QVERIFY(nobody.active());
        QVERIFY(!app::save_stored_options(state, store));
    }
    // The file still holds the old value (QSettings' own cache in this process does not).
    QVERIFY(testing::fileBytes(QDir(folder).filePath(QStringLiteral("mojipiyo.ini")))
                .contains("seiseki_siyou=True"));
    // Write permission is needed again for QTemporaryDir to delete the file in this folder.
    QFile::setPermissions(
        folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The file is changed after the start, so the program still holds the old save location in memory.
// If the font entry wrote out everything it holds, /srv/sets would be lost; the test passes only
// when the file's current save location survives.
void TestCoverGuards::fontKeepsASaveLocationStoredElsewhere()
{
    TestProgram program;
    program.start();
    // Another computer of the class stores another save location meanwhile.
    program.writeFile(app::kSettingsFileName,
        { QStringLiteral("\"/srv/sets\",\"ＭＳ ゴシック\",#FALSE#,#FALSE#") });
    program.fake.dialogs.fontResults.enqueue(
        ui::FontChoice { QStringLiteral("ＭＳ 明朝"), true, false });
    testing::control<QAction>(coverOf(program), "mnufont")->trigger();
    const auto stored = settingsIn(program);
    QVERIFY(stored.has_value());
    QCOMPARE(stored->save_path, QStringLiteral("/srv/sets"));
    QCOMPARE(stored->font_name, QStringLiteral("ＭＳ 明朝"));
    QCOMPARE(stored->font_bold, true);
    QVERIFY(program.fake.messages.shown.isEmpty());
}

// The mirror case of the font test: the other computer changes name, bold and italic after the
// start, and all three must survive the change of the save location. Both flags are true here,
// unlike in the default settings, so falling back to the defaults would show.
void TestCoverGuards::saveLocationKeepsAFontStoredElsewhere()
{
    TestProgram program;
    const QString sets = program.path(QStringLiteral("sets"));
    QVERIFY(QDir().mkpath(sets));
    program.start();
    program.writeFile(
        app::kSettingsFileName, { QStringLiteral("\"app_path\",\"ＭＳ 明朝\",#TRUE#,#TRUE#") });
    // The dialog is modal, so trigger() returns only after it is closed. The first function opens
    // it and the second works in it while it is shown; the click on cmdhenko stores the folder and
    // ends it.
    testing::whileShown<cover::frmfile>(
        program, QStringLiteral("frmfile"),
        [&program] { testing::control<QAction>(coverOf(program), "mnumondaihozon")->trigger(); },
        [&sets](cover::frmfile* d) {
            testing::control<ui::FolderList>(d, "Dir1")->setPath(sets);
            QTest::mouseClick(testing::control<QPushButton>(d, "cmdhenko"), Qt::LeftButton);
        });
    const auto stored = settingsIn(program);
    QVERIFY(stored.has_value());
    QCOMPARE(stored->save_path, sets);
    QCOMPARE(stored->font_name, QStringLiteral("ＭＳ 明朝"));
    QCOMPARE(stored->font_bold, true);
    QCOMPARE(stored->font_italic, true);
}

MOJIPIYO_TEST_MAIN(TestCoverGuards)
#include "tst_coverguards.moc"
