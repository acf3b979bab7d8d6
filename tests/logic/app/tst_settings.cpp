/*
 * Tests how the program keeps its settings: the one-line settings file with save folder and font,
 * the single option in the settings store, and the choice and filling of the program folder. The
 * file tests compare exact bytes, mostly by writing or placing a file, reading it into a fresh or
 * deliberately wrong state, and then checking state, status and what lies in the folder. In the
 * folder tests each call of chooseProgramFolder() stands for one start of the program. Files are
 * added, edited or deleted between those calls, so the order of the steps is part of what is
 * tested.
 */
#include "coretestmain.h"
#include "filesizelimit.h"
#include "servicedoubles.h"
#include "testfiles.h"

#include "logic/app/folders.h"
#include "logic/app/programfolder.h"
#include "logic/app/settingsfile.h"
#include "logic/app/sharedstate.h"
#include "logic/app/storedoptions.h"
#include "services/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using testing::fileBytes;
using testing::hex;
using testing::putBytes;

namespace
{

// What read_settings_file() must leave on disk when it had to start a fresh file.
const QByteArray kDefaultFile = testing::kDefaultSettingsBytes;

} // namespace

namespace
{

// A program installed in a temporary folder: its executable's folder, the per-user program
// folder (not made), and the shipped files' folder (made).
struct Installed {
    // The members are set before this body runs, so the paths are ready here. The user folder is
    // left out on purpose: making it is the work of chooseProgramFolder().
    Installed()
    {
        QVERIFY(QDir().mkpath(exe));
        QVERIFY(QDir().mkpath(shipped));
    }
    // Has to stay the first member: members are initialised in the order they are declared, and
    // the three paths below call root.filePath().
    QTemporaryDir root;
    const QString exe = root.filePath(QStringLiteral("bin"));
    const QString user = root.filePath(QStringLiteral("share/mojipiyo"));
    const QString shipped = root.filePath(QStringLiteral("shipped"));
};

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void defaultsWhenTheFileCannotBeUsed_data();
    void defaultsWhenTheFileCannotBeUsed();
    void damagedFileReplacesAnOlderKeptOne();
    void defaultsWhenTheFileCannotBeWritten();
    void damagedFileOnAFullDiskStaysInPlace_data();
    void damagedFileOnAFullDiskStaysInPlace();
    void appPathMeansTheProgramFolder();
    void enteringAMissingFolderStaysPut();

    void storedOption_data();
    void storedOption();
    void savesStoredOption_data();
    void savesStoredOption();
    void qtSettingsStoreKeepsTheOption();

    void settingsValueProblem_data();
    void settingsValueProblem();

    void portableFolderIsUsedAsItIs();
    void perUserFolderIsMadeAndFilled();
    void setsArriveOnceWhenTheFolderNeverHadThem();
    void onlySoundsAndSetsArriveInEitherCase();
    void folderOfAnEarlierVersion_data();
    void folderOfAnEarlierVersion();
};

void TestSettings::roundTrip_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // The whole file as it must lie on disk, in code page 932, so that a change of the format
    // fails here even if writing and reading still agree with each other.
    QTest::addColumn<QByteArray>("bytes");

    // Shows the form of the record: two quoted texts, two truth values between hash signs, and CR
    // LF at the end. Each full-width letter takes two bytes and the plain space one, so the font
    // name is 6 x 2 + 1 = 13 bytes.
    QTest::newRow("sentinel, bold")
        << QStringLiteral("app_path") << QStringLiteral("ＭＳ ゴシック") << true << false
        << QByteArray("\"app_path\",\"") + hex("826c 8272 20 8353 8356 8362 834e")
            + QByteArray("\",#TRUE#,#FALSE#\r\n");
    // The comma in ",x" lies inside the quotes. Splitting the line at every comma would move the
    // font and the truth values out of place.
    QTest::newRow("path with commas and spaces")
        << QStringLiteral("/home/sensei/mon dai, 1 nen ,x") << QStringLiteral("IPAGothic") << false
        << true
        << QByteArray("\"/home/sensei/mon dai, 1 nen ,x\",\"IPAGothic\",#FALSE#,#TRUE#\r\n");
    // The space before the slash is part of the folder's name and must not be trimmed.
    QTest::newRow("japanese folder, leading space")
        << QStringLiteral(" /もんだい") << QStringLiteral("ＭＳ 明朝") << true << true
        << QByteArray("\" /") + hex("82e0 82f1 82be 82a2") + QByteArray("\",\"")
            + hex("826c 8272 20 96be 92a9") + QByteArray("\",#TRUE#,#TRUE#\r\n");
}

void TestSettings::roundTrip()
{
    QFETCH(QString, location);
    QFETCH(QString, face);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QByteArray, bytes);

    QTemporaryDir dir;
    app::Folders folders(dir.path());
    app::SharedState written;
    written.font_name = face;
    written.font_bold = bold;
    written.font_italic = italic;
    // The location is only a text inside the file. The file itself goes to the program folder,
    // here the temporary one, and the named location need not exist.
    QVERIFY(app::write_settings_file(written, folders, location).ok());
    const QString file = QDir(dir.path()).filePath(QStringLiteral("yomisettei.dat"));
    QCOMPARE(fileBytes(file), bytes);

    app::SharedState read;
    // A new state and new folders, so the values can only have come through the file.
    app::Folders fresh(dir.path());
    QCOMPARE(app::read_settings_file(read, fresh), app::SettingsRead::Read);
    QCOMPARE(read.save_path, location);
    QCOMPARE(read.font_name, face);
    QCOMPARE(read.font_bold, bold);
    QCOMPARE(read.font_italic, italic);
    QCOMPARE(fileBytes(file), bytes); // reading leaves the file as it was
}

void TestSettings::defaultsWhenTheFileCannotBeUsed_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    // Whether the file must be found again as yomisettei.dat.bad; it also decides which status is
    // expected.
    QTest::addColumn<bool>("kept");

    QTest::newRow("missing") << false << QByteArray() << false;
    // An empty file holds nothing worth keeping, so it is treated like a missing one. The two
    // bytes of the next row already count as damage and are kept.
    QTest::newRow("empty") << true << QByteArray() << false;
    QTest::newRow("empty line") << true << QByteArray("\r\n") << true;
    // Three fields instead of four: a missing truth value is not filled in from the defaults; the
    // whole record is given up.
    QTest::newRow("record ends early")
        << true << QByteArray("\"/tmp\",\"IPAGothic\",#TRUE#\r\n") << true;
    // A truth value needs its hash signs, so True is not taken for #TRUE#.
    QTest::newRow("truth value unreadable")
        << true << QByteArray("\"/tmp\",\"IPAGothic\",True,False\r\n") << true;
    QTest::newRow("not code page 932") << true << hex("22 2f 81 20 22 2c 22 61 22 2c 23") << true;
    // A folder path longer than any real one: the file counts as unreadable.
    QTest::newRow("save path of 4097 characters")
        << true << "\"/" + QByteArray(4096, 'a') + "\",\"IPAGothic\",#TRUE#,#FALSE#\r\n"
        << true;
    // Far beyond the limit, and still the copy has to hold every byte, because the test compares
    // it with the full content.
    QTest::newRow("save path of 10 MB")
        << true << "\"/" + QByteArray(10 * 1024 * 1024, 'a') + "\",\"IPAGothic\",#TRUE#,#FALSE#\r\n"
        << true;
}

void TestSettings::defaultsWhenTheFileCannotBeUsed()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(bool, kept);

    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("yomisettei.dat"));
    const QString bad = QDir(dir.path()).filePath(QStringLiteral("yomisettei.dat.bad"));
    if (exists)
        putBytes(file, content);
    app::Folders folders(dir.path());
    app::SharedState state;
    // Values that differ from the defaults, so the checks below fail if the fallback leaves any of
    // these three untouched.
    state.save_path = QStringLiteral("left over");
    state.font_bold = true;
    state.font_italic = true;

    QCOMPARE(app::read_settings_file(state, folders),
        kept ? app::SettingsRead::Kept : app::SettingsRead::Defaults);
    QCOMPARE(state.save_path, QStringLiteral("app_path"));
    QCOMPARE(state.font_name, QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(state.font_bold, false);
    QCOMPARE(state.font_italic, false);
    // In every row a fresh default file now lies under the usual name, so the next start finds one
    // it can read.
    QCOMPARE(fileBytes(file), kDefaultFile);
    // The default save path is the text app_path, which means the program folder, so the working
    // folder has not moved.
    QCOMPARE(folders.working(), folders.program());
    // A damaged file is kept beside, byte for byte; nothing is kept of a missing or empty one.
    QCOMPARE(QFileInfo::exists(bad), kept);
    // In the other rows there is no copy to compare, as the line above has just made sure.
    if (kept)
        QCOMPARE(fileBytes(bad), content);
}

void TestSettings::damagedFileReplacesAnOlderKeptOne()
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("yomisettei.dat"));
    const QString bad = QDir(dir.path()).filePath(QStringLiteral("yomisettei.dat.bad"));
    // An older copy already has the name that the new one needs. The latest damaged file must win,
    // and the status must still be Kept.
    putBytes(bad, QByteArray("older"));
    // Ends inside the quoted font name, without closing quote or line end, as a file that was cut
    // short would.
    putBytes(file, QByteArray("\"C:\\kyozai\",\"ＭＳ"));
    app::Folders folders(dir.path());
    app::SharedState state;
    QCOMPARE(app::read_settings_file(state, folders), app::SettingsRead::Kept);
    QCOMPARE(fileBytes(bad), QByteArray("\"C:\\kyozai\",\"ＭＳ"));
    QCOMPARE(fileBytes(file), kDefaultFile);
}

void TestSettings::defaultsWhenTheFileCannotBeWritten()
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("yomisettei.dat"));
    QVERIFY(QDir().mkdir(file)); // a folder in the way: neither readable nor writable as a file
    app::Folders folders(dir.path());
    app::SharedState state;
    // Defaults and not Kept: no copy was put aside. The state still gets usable values although no
    // settings file could be written.
    QCOMPARE(app::read_settings_file(state, folders), app::SettingsRead::Defaults);
    QCOMPARE(state.save_path, QStringLiteral("app_path"));
    QCOMPARE(state.font_name, QStringLiteral("ＭＳ ゴシック"));
    // The folder in the way is neither removed nor replaced.
    QVERIFY(QFileInfo(file).isDir());
}

void TestSettings::damagedFileOnAFullDiskStaysInPlace_data()
{
    QTest::addColumn<int>("room"); // bytes a file may grow to
    // The damaged file is 20 bytes, the lock file about a hundred, the fresh file 45.
    QTest::newRow("no room at all: not even the copy") << 0;
    // The 20 damaged bytes fit below 30 and the 45 fresh ones do not. A copy is possible here but
    // no new file, and the test asks that such a copy does not stay behind.
    QTest::newRow("room for the copy, not for the fresh file") << 30;
}

// A portable folder's settings file is damaged and the disk is full: the folder keeps the
// damaged file where it was, byte for byte, with no copy beside it and nothing else, says
// so, and is still the program's folder at the next start.
void TestSettings::damagedFileOnAFullDiskStaysInPlace()
{
    QFETCH(int, room);
    QTemporaryDir root;
    const QString portable = root.filePath(QStringLiteral("portable"));
    QVERIFY(QDir().mkpath(portable));
    const QString file = QDir(portable).filePath(QStringLiteral("yomisettei.dat"));
    const QByteArray damaged("\"/media/usb\",\"IPAG\r\n");
    // The limits in the data rows were chosen for this size, so a change of the text above must
    // fail here first.
    QCOMPARE(damaged.size(), 20);
    putBytes(file, damaged);
    app::Folders folders(portable);
    app::SharedState state;
    // Declared outside the block because it is filled while the limit holds and compared after it
    // has ended.
    app::SettingsRead how;
    {
        testing::FileSizeLimit full { rlim_t(room) };
        QVERIFY(full.active());
        how = app::read_settings_file(state, folders);
    }
    QCOMPARE(how, app::SettingsRead::Damaged);
    QCOMPARE(state.save_path, QStringLiteral("app_path"));
    // The list must hold this one name, so a copy, a lock file or a half-written new file left
    // behind would show.
    QCOMPARE(testing::filesIn(portable), QStringList { QStringLiteral("yomisettei.dat") });
    QCOMPARE(fileBytes(file), damaged);
    // The status alone must be enough to choose the message, and the text has to tell the user
    // that the file was left as it was.
    const QString told = app::damagedSettingsMessage(how);
    QVERIFY2(told.contains(QStringLiteral("そのまま")), qPrintable(told));
    // The settings file beside the program is what marks a portable folder. Had it been moved
    // away, the next start would have gone to the per-user folder instead.
    QCOMPARE(
        app::chooseProgramFolder(portable, root.filePath(QStringLiteral("user")), {}), portable);

    // With room again the next start keeps the damaged file aside and writes a fresh one.
    QCOMPARE(app::read_settings_file(state, folders), app::SettingsRead::Kept);
    // The same state and folders are used again: the failed attempt must not keep a later read
    // from succeeding.
    QCOMPARE(fileBytes(file), kDefaultFile);
    QCOMPARE(fileBytes(QDir(portable).filePath(QStringLiteral("yomisettei.dat.bad"))), damaged);
}

void TestSettings::appPathMeansTheProgramFolder()
{
    QTemporaryDir program;
    QTemporaryDir other;
    app::Folders folders(program.path());
    app::SharedState state;
    state.font_name = QStringLiteral("ＭＳ ゴシック");
    // The folder text "app_path" typed into the save-location dialog is stored as it is.
    QVERIFY(app::write_settings_file(state, folders, QStringLiteral("app_path")).ok());

    app::SharedState next;
    app::Folders restarted(program.path());
    QCOMPARE(app::read_settings_file(next, restarted), app::SettingsRead::Read);
    // The text stays app_path in the state; saveFolder() turns it into the real folder when it is
    // asked for.
    QCOMPARE(restarted.saveFolder(next.save_path), restarted.program());
    // Leaves the program folder first; otherwise the check of the working folder below would hold
    // without any move.
    QVERIFY(restarted.enter(other.path()));
    QVERIFY(restarted.enterSaveLocation(next.save_path));
    QCOMPARE(restarted.working(), restarted.program());
    // File names are resolved against the working folder of the moment, so they follow the move
    // back.
    QCOMPARE(restarted.inWorking(QStringLiteral("abc.ka1")),
        QDir(restarted.program()).filePath(QStringLiteral("abc.ka1")));

    // Any other text names a folder of its own.
    QCOMPARE(restarted.saveFolder(other.path()), other.path());
    QVERIFY(restarted.enterSaveLocation(other.path()));
    // working() gives the cleaned path, while saveFolder() above hands back the text as it was
    // stored.
    QCOMPARE(restarted.working(), QDir::cleanPath(other.path()));
}

void TestSettings::enteringAMissingFolderStaysPut()
{
    QTemporaryDir program;
    app::Folders folders(program.path());
    // The folder gone was not made. Entering it must report failure and leave the working folder
    // alone, as must entering an empty path.
    QVERIFY(!folders.enterSaveLocation(program.filePath(QStringLiteral("gone"))));
    QVERIFY(!folders.enter(QString()));
    QCOMPARE(folders.working(), folders.program());
}

void TestSettings::storedOption_data()
{
    // No value means that the store has no such entry, which is a different case from an entry
    // with an empty text.
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<bool>("useRecords");

    QTest::newRow("True") << std::optional<QString>(QStringLiteral("True")) << true;
    QTest::newRow("False") << std::optional<QString>(QStringLiteral("False")) << false;
    QTest::newRow("missing") << std::optional<QString>() << false;
    // Only the exact spelling True switches the option on. Every other text here, like a missing
    // entry, means off and not "leave it as it is".
    QTest::newRow("lower case true") << std::optional<QString>(QStringLiteral("true")) << false;
    QTest::newRow("minus one") << std::optional<QString>(QStringLiteral("-1")) << false;
    QTest::newRow("empty") << std::optional<QString>(QString()) << false;
}

void TestSettings::storedOption()
{
    QFETCH(std::optional<QString>, stored);
    QFETCH(bool, useRecords);

    testing::MemorySettingsStore store;
    // The missing row stores nothing here, so the only entry in the store is then the one under
    // the other section.
    if (stored)
        store.setValue(QStringLiteral("mojipiyo"), QStringLiteral("password"),
            QStringLiteral("seiseki_siyou"), *stored);
    // Something under another name must not count.
    store.setValue(QStringLiteral("mojipiyo"), QStringLiteral("other"),
        QStringLiteral("seiseki_siyou"), QStringLiteral("True"));
    app::SharedState state;
    // Starts from the opposite of the expected value, so the check passes only if loading really
    // sets it, also when nothing is stored.
    state.use_records = !useRecords;
    app::load_stored_options(state, store);
    QCOMPARE(state.use_records, useRecords);
}

void TestSettings::savesStoredOption_data()
{
    QTest::addColumn<bool>("useRecords");
    QTest::addColumn<QString>("text");

    QTest::newRow("in use") << true << QStringLiteral("True");
    QTest::newRow("not in use") << false << QStringLiteral("False");
}

void TestSettings::savesStoredOption()
{
    QFETCH(bool, useRecords);
    QFETCH(QString, text);

    testing::MemorySettingsStore store;
    app::SharedState state;
    state.use_records = useRecords;
    app::save_stored_options(state, store);
    // Comparing the whole map shows that one entry is written and no other. Its key joins the
    // three names with slashes, and the outer parentheses keep the commas in the braces away from
    // the macro.
    QCOMPARE(store.values,
        (QMap<QString, QString> { { QStringLiteral("mojipiyo/password/seiseki_siyou"), text } }));

    app::SharedState next;
    next.use_records = !useRecords;
    app::load_stored_options(next, store);
    QCOMPARE(next.use_records, useRecords);
}

void TestSettings::qtSettingsStoreKeepsTheOption()
{
    QTemporaryDir dir;
    // Has to come before the first store is made, because QSettings::setPath() does not affect
    // QSettings objects that exist already. It also keeps the test out of the real user's
    // settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());

    {
        // The block ends this store before the next one opens, so the value has to travel through
        // the file and not through a shared object.
        ui::QtSettingsStore store;
        app::SharedState state;
        app::load_stored_options(state, store);
        QCOMPARE(state.use_records, false);
        // Loading came first and must not have written the default: the entry is still missing,
        // not stored as False.
        QCOMPARE(store.value(QStringLiteral("mojipiyo"), QStringLiteral("password"),
                     QStringLiteral("seiseki_siyou")),
            std::optional<QString>());
        state.use_records = true;
        app::save_stored_options(state, store);
    }
    {
        ui::QtSettingsStore store; // as at the next start
        app::SharedState state;
        app::load_stored_options(state, store);
        QCOMPARE(state.use_records, true);
        QCOMPARE(store.value(QStringLiteral("mojipiyo"), QStringLiteral("password"),
                     QStringLiteral("seiseki_siyou")),
            std::optional<QString>(QStringLiteral("True")));
        // Switching off must store the text False and not remove the entry, as the next check
        // shows.
        state.use_records = false;
        app::save_stored_options(state, store);
        QCOMPARE(store.value(QStringLiteral("mojipiyo"), QStringLiteral("password"),
                     QStringLiteral("seiseki_siyou")),
            std::optional<QString>(QStringLiteral("False")));
    }
    // The option lies in the temporary folder, under the program's name.
    QSettings file(
        QDir(dir.path()).filePath(QStringLiteral("mojipiyo/mojipiyo.ini")), QSettings::IniFormat);
    // Reads the file with a plain QSettings, so file name, section and key are checked without the
    // help of the store's own code.
    QCOMPARE(
        file.value(QStringLiteral("password/seiseki_siyou")).toString(), QStringLiteral("False"));
}

void TestSettings::settingsValueProblem_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("refused");

    // The file puts its texts between double quotes, so a quote inside the value would end the
    // field early.
    QTest::newRow("double quote") << QStringLiteral("/home/a\"b") << true;
    QTest::newRow("line break") << QStringLiteral("/home/a\nb") << true;
    // The Hangul character has no code in code page 932, so the file could not give it back.
    QTest::newRow("outside code page 932") << QStringLiteral("/home/한") << true;
    // Harmless, because a comma or space between the quotes is plain text.
    QTest::newRow("commas and spaces") << QStringLiteral("/home/a b,c") << false;
    QTest::newRow("japanese face") << QStringLiteral("ＭＳ Ｐゴシック") << false;
    QTest::newRow("sentinel") << QStringLiteral("app_path") << false;
}

void TestSettings::settingsValueProblem()
{
    QFETCH(QString, value);
    QFETCH(bool, refused);

    const QString problem = app::settingsValueProblem(value);
    // An empty text means that the value is accepted; otherwise it names the problem.
    QCOMPARE(!problem.isEmpty(), refused);
    // Ties the check to the file format. If the check became more lenient than the format, one of
    // the accepted rows would no longer come back equal.
    if (!refused) {
        // What it accepts, the settings file can really hold.
        QTemporaryDir dir;
        app::Folders folders(dir.path());
        app::SharedState state;
        // The same value serves as font name and as folder, so both text fields have to carry it.
        state.font_name = value;
        QVERIFY(app::write_settings_file(state, folders, value).ok());
        app::SharedState read;
        QCOMPARE(app::read_settings_file(read, folders), app::SettingsRead::Read);
        QCOMPARE(read.save_path, value);
        QCOMPARE(read.font_name, value);
    }
}

void TestSettings::portableFolderIsUsedAsItIs()
{
    QTemporaryDir root;
    const QString exe = root.filePath(QStringLiteral("portable"));
    const QString user = root.filePath(QStringLiteral("user/mojipiyo"));
    const QString shipped = root.filePath(QStringLiteral("shipped"));
    QVERIFY(QDir().mkpath(exe));
    QVERIFY(QDir().mkpath(shipped));
    // This file beside the program is what makes the folder portable; the tests below have none
    // there and end up in the per-user folder.
    putBytes(QDir(exe).filePath(QStringLiteral("yomisettei.dat")), kDefaultFile);
    // A sound that could be copied. It must not turn up in the portable folder, which is used
    // exactly as found.
    putBytes(QDir(shipped).filePath(QStringLiteral("seikai.wav")), QByteArray("RIFF"));

    QCOMPARE(app::chooseProgramFolder(exe, user, { shipped }), exe);
    QCOMPARE(testing::filesIn(exe), QStringList { QStringLiteral("yomisettei.dat") });
    // Choosing the portable folder must not make the per-user one as a side effect.
    QVERIFY(!QFileInfo::exists(user));
    QCOMPARE(fileBytes(QDir(exe).filePath(QStringLiteral("yomisettei.dat"))), kDefaultFile);
}

void TestSettings::perUserFolderIsMadeAndFilled()
{
    QTemporaryDir root;
    const QString exe = root.filePath(QStringLiteral("bin"));
    const QString user = root.filePath(QStringLiteral("share/mojipiyo"));
    // Not made on purpose: the first entry of the list does not exist and has to be passed over.
    const QString missing = root.filePath(QStringLiteral("nowhere"));
    const QString shipped = root.filePath(QStringLiteral("data"));
    const QString later = root.filePath(QStringLiteral("other-data"));
    for (const QString& folder : { exe, shipped, later })
        QVERIFY(QDir().mkpath(folder));
    putBytes(QDir(shipped).filePath(QStringLiteral("seikai.wav")), QByteArray("RIFF-right"));
    putBytes(QDir(shipped).filePath(QStringLiteral("matigai.wav")), QByteArray("RIFF-wrong"));
    putBytes(QDir(shipped).filePath(QStringLiteral("abc.ka1")), QByteArray("9\r\n"));
    // Lies in the second folder that exists. Only the first one is used, so this set must not
    // arrive at any of the three starts below.
    putBytes(QDir(later).filePath(QStringLiteral("later.ka1")), QByteArray("9\r\n"));

    // First start: the folder is made and filled from the first shipped folder that exists.
    QCOMPARE(app::chooseProgramFolder(exe, user, { missing, shipped, later }), user);
    QCOMPARE(testing::filesIn(user),
        (QStringList { QStringLiteral("abc.ka1"), QStringLiteral("matigai.wav"),
            QStringLiteral("seikai.wav") }));
    QCOMPARE(
        fileBytes(QDir(user).filePath(QStringLiteral("seikai.wav"))), QByteArray("RIFF-right"));
    // Nothing may be written beside the program, where an installed copy often has no right to
    // write.
    QCOMPARE(testing::filesIn(exe), QStringList());

    // Files already there, changed or made by the user, are never overwritten; after the first
    // start a missing sound comes back, a deleted ready-made set does not.
    putBytes(QDir(user).filePath(QStringLiteral("abc.ka1")), QByteArray("edited"));
    putBytes(QDir(user).filePath(QStringLiteral("yomisettei.dat")), kDefaultFile);
    // One sound is deleted before the second start, while the set is only edited. The set is
    // deleted later, so that each case has a start of its own.
    QVERIFY(QFile::remove(QDir(user).filePath(QStringLiteral("matigai.wav"))));
    QCOMPARE(app::chooseProgramFolder(exe, user, { missing, shipped, later }), user);
    QCOMPARE(fileBytes(QDir(user).filePath(QStringLiteral("abc.ka1"))), QByteArray("edited"));
    QVERIFY(QFile::remove(QDir(user).filePath(QStringLiteral("abc.ka1"))));
    // Third start: the set is missing now just as the sound was before, but it stays away, because
    // the folder has already had its sets.
    QCOMPARE(app::chooseProgramFolder(exe, user, { missing, shipped, later }), user);
    QVERIFY(!QFileInfo::exists(QDir(user).filePath(QStringLiteral("abc.ka1"))));
    // The sound came back from the shipped folder with its own content.
    QCOMPARE(
        fileBytes(QDir(user).filePath(QStringLiteral("matigai.wav"))), QByteArray("RIFF-wrong"));
    QCOMPARE(fileBytes(QDir(user).filePath(QStringLiteral("yomisettei.dat"))), kDefaultFile);
    QVERIFY(!QFileInfo::exists(QDir(user).filePath(QStringLiteral("later.ka1"))));
}

void TestSettings::setsArriveOnceWhenTheFolderNeverHadThem()
{
    const Installed installed;
    const QString &exe = installed.exe, &user = installed.user, &shipped = installed.shipped;
    putBytes(QDir(shipped).filePath(QStringLiteral("seikai.wav")), QByteArray("RIFF-right"));

    // A start that finds no shipped sets brings the sound only, and the settings file is
    // written as on every first start.
    QCOMPARE(app::chooseProgramFolder(exe, user, { shipped }), user);
    // Without shipped sets, this start must not count as the one that delivered them, or the sets
    // added below would be held back.
    QCOMPARE(testing::filesIn(user), QStringList { QStringLiteral("seikai.wav") });
    putBytes(QDir(user).filePath(QStringLiteral("yomisettei.dat")), kDefaultFile);

    // A later start that finds them puts them in: the folder has never had them.
    putBytes(QDir(shipped).filePath(QStringLiteral("1かず.ka1")), QByteArray("9\r\n"));
    // Added after the settings file exists, so the presence of that file alone must not be taken
    // as a sign that the sets have arrived.
    putBytes(QDir(shipped).filePath(QStringLiteral("2ようび.ka1")), QByteArray("9\r\n"));
    QCOMPARE(app::chooseProgramFolder(exe, user, { shipped }), user);
    QCOMPARE(testing::filesIn(user),
        (QStringList { QStringLiteral("1かず.ka1"), QStringLiteral("2ようび.ka1"),
            QStringLiteral("seikai.wav"), QStringLiteral("yomisettei.dat") }));

    // Once it has had them, deleting every set keeps them deleted.
    QVERIFY(QFile::remove(QDir(user).filePath(QStringLiteral("1かず.ka1"))));
    QVERIFY(QFile::remove(QDir(user).filePath(QStringLiteral("2ようび.ka1"))));
    QCOMPARE(app::chooseProgramFolder(exe, user, { shipped }), user);
    // The sound is still there and the sets stay deleted, although the shipped folder offers them
    // again.
    QCOMPARE(testing::filesIn(user),
        (QStringList { QStringLiteral("seikai.wav"), QStringLiteral("yomisettei.dat") }));
    // No set is left, so the answer cannot come from looking for set files; it has to be
    // remembered, and the list above shows no extra file for it.
    QVERIFY(app::hasHadShippedSets(user));
}

void TestSettings::onlySoundsAndSetsArriveInEitherCase()
{
    const Installed installed;
    const QString &exe = installed.exe, &user = installed.user, &shipped = installed.shipped;
    // The first three have a fitting ending in mixed case. The others must not pass: no dot in
    // wav, another ending after .wav, or ka1 at the front of the name instead of its end.
    for (const char* name :
        { "Seikai.WAV", "matigai.wav", "1かず.KA1", "readme.txt", "wav", "x.wav.bak", "ka1.txt" })
        putBytes(QDir(shipped).filePath(QString::fromUtf8(name)), QByteArray("x"));
    // A fitting name is not enough; it has to be a file.
    QVERIFY(QDir(shipped).mkdir(QStringLiteral("folder.wav")));

    QCOMPARE(app::chooseProgramFolder(exe, user, { shipped }), user);
    // The names arrive with their letters as they were. The list has capitals before small
    // letters, so Seikai.WAV stands before matigai.wav.
    QCOMPARE(testing::filesIn(user),
        (QStringList { QStringLiteral("1かず.KA1"), QStringLiteral("Seikai.WAV"),
            QStringLiteral("matigai.wav") }));
    // Asked for separately, because the list above is one of files and a folder might not show in
    // it.
    QVERIFY(!QFileInfo::exists(QDir(user).filePath(QStringLiteral("folder.wav"))));
    QVERIFY(app::hasHadShippedSets(user));
}

void TestSettings::folderOfAnEarlierVersion_data()
{
    // The file names in the per-user folder before and after one start; each row differs only in
    // whether a set was there.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // Settings file and a set: the earlier version put the sets in; "abc" was deleted.
    QTest::newRow("has had the sets")
        << QStringList { QStringLiteral("mine.ka1"), QStringLiteral("yomisettei.dat") }
        << QStringList { QStringLiteral("mine.ka1"), QStringLiteral("yomisettei.dat") };
    // Settings file and no set: its first start found none, so they come now.
    QTest::newRow("never had them")
        << QStringList { QStringLiteral("yomisettei.dat") }
        << QStringList { QStringLiteral("abc.ka1"), QStringLiteral("yomisettei.dat") };
}

void TestSettings::folderOfAnEarlierVersion()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    const Installed installed;
    const QString &exe = installed.exe, &user = installed.user, &shipped = installed.shipped;
    // Makes the per-user folder beforehand, as an earlier start would have left it. The start must
    // not take it for a new one and fill it blindly.
    QVERIFY(QDir().mkpath(user));
    // The one shipped set. It arrives only in the row where the folder held no set of any name.
    putBytes(QDir(shipped).filePath(QStringLiteral("abc.ka1")), QByteArray("9\r\n"));
    for (const QString& name : before)
        putBytes(QDir(user).filePath(name), QByteArray("kept"));

    QCOMPARE(app::chooseProgramFolder(exe, user, { shipped }), user);
    QCOMPARE(testing::filesIn(user), after);
    // The old files hold the text kept, even the settings file, so any rewriting during the start
    // would show here.
    for (const QString& name : before)
        QCOMPARE(fileBytes(QDir(user).filePath(name)), QByteArray("kept"));
    // True in both rows, for different reasons: in the first it follows from the set found beside
    // the settings file, in the second the sets have just been put in.
    QVERIFY(app::hasHadShippedSets(user));
}

MOJIPIYO_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
