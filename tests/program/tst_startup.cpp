// Start-up tidies the program's folder: the temporary files that saves cut off by a kill left
// beside the program's own files are removed; everything else stays. The sets of the folder
// the cover lists first are read while the program starts, for the first cover alone.
#include "fakeplatform.h"
#include "logic/app/listingahead.h"
#include "program/startup.h"
#include "screens/cover/frmhyosi.h"
#include "services/screennames.h"
#include "testmain.h"
#include "widgettesting.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListView>
#include <chrono>
#include <thread>

using testing::TestProgram;

namespace
{

void age(const QString& path, int seconds)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(
        QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void staleTemporaryFilesAreRemoved();
    void firstSetNamesAreReadFromTheCoversFolder_data();
    void firstSetNamesAreReadFromTheCoversFolder();
    void onlyTheFirstCoverTakesTheSetNamesReadAhead();
    void setNamesReadForAnotherFolderAreNotShown();
    void takingWaitsForTheListingOnce();
    void optionsAreReadFromTheProgramFolder();
};

void TestStartup::staleTemporaryFilesAreRemoved()
{
    TestProgram program;
    program.writeFile(
        QStringLiteral("k1siyou.dat"), { QStringLiteral(" 1 "), QStringLiteral("たろう") });
    const QStringList stale { QStringLiteral("k1siyou.dat.Rjfhrt"),
        QStringLiteral("k1たろう.dat.xYzAbC"), QStringLiteral("piyokiroku.dat.QqWwEe"),
        QStringLiteral("yomisettei.dat.a1b2c3"), QStringLiteral("1かず.ka1.ZZZZZZ"),
        QStringLiteral("mojipiyo-options.txt.q1w2e3") };
    const QStringList kept { QStringLiteral("k1siyou.dat.Young1"), // a save in progress elsewhere
        QStringLiteral("notes.txt.Rjfhrt"), QStringLiteral("k1siyou.dat.backup1"),
        QStringLiteral("k1siyou.dat.lock") };
    for (const QString& name : stale + kept) {
        program.writeBytes(name, " 0 \r\n");
        if (name != QLatin1String("k1siyou.dat.Young1"))
            age(program.path(name), 3600);
    }
    program.start();
    // They go once the cover is up, about a second later.
    for (const QString& name : stale)
        QTRY_VERIFY2_WITH_TIMEOUT(!QFile::exists(program.path(name)), qPrintable(name), 5000);
    for (const QString& name : kept)
        QVERIFY2(QFile::exists(program.path(name)), qPrintable(name));
    QCOMPARE(program.readBytes(QStringLiteral("k1siyou.dat")),
        QByteArray(" 1 \r\n\x82\xbd\x82\xeb\x82\xa4\r\n"));
}

// Writes yomisettei.dat naming `location` as the save location.
void writeSettings(TestProgram& program, const QString& location)
{
    program.writeFile(QStringLiteral("yomisettei.dat"),
        { QStringLiteral("\"%1\",\"IPAGothic\",#FALSE#,#FALSE#").arg(location) });
}

void TestStartup::firstSetNamesAreReadFromTheCoversFolder_data()
{
    QTest::addColumn<QString>("settings"); // "": no settings file; "other": a folder of sets
    QTest::addColumn<bool>("fromOther");
    QTest::newRow("no settings file") << QString() << false;
    QTest::newRow("the program's folder") << QStringLiteral("app_path") << false;
    QTest::newRow("a folder of its own") << QStringLiteral("other") << true;
    QTest::newRow("a folder that is gone") << QStringLiteral("gone") << false;
    QTest::newRow("a damaged settings file") << QStringLiteral("damaged") << false;
}

// The folder read ahead is the one the cover lists: the save location the settings file names
// when it is a folder, else the program's folder; and reading it ahead changes no file.
void TestStartup::firstSetNamesAreReadFromTheCoversFolder()
{
    QFETCH(QString, settings);
    QFETCH(bool, fromOther);
    TestProgram program;
    program.writeSet(QStringLiteral("2ようび.ka1"), {});
    program.writeSet(QStringLiteral("10たしざん.ka1"), {});
    program.writeSet(QStringLiteral("other/1かず.ka1"), {});
    if (settings == QLatin1String("other") || settings == QLatin1String("gone"))
        writeSettings(program, program.path(settings));
    else if (settings == QLatin1String("damaged"))
        program.writeBytes(QStringLiteral("yomisettei.dat"), "\"other\r\n");
    else if (!settings.isEmpty())
        writeSettings(program, settings);
    const QByteArray settingsBefore = program.readBytes(QStringLiteral("yomisettei.dat"));

    app::ListingAhead ahead;
    app::readFirstSetNamesAhead(ahead, program.dir.path());
    const QString folder
        = QDir::cleanPath(fromOther ? program.path(QStringLiteral("other")) : program.dir.path());
    const auto names = ahead.take(folder);
    QVERIFY(names);
    const QStringList expected = fromOther
        ? QStringList { QStringLiteral("1かず.ka1") }
        : QStringList { QStringLiteral("2ようび.ka1"), QStringLiteral("10たしざん.ka1") };
    QCOMPARE(*names, expected);
    QCOMPARE(program.readBytes(QStringLiteral("yomisettei.dat")), settingsBefore);
    QVERIFY(!QFile::exists(program.path(QStringLiteral("yomisettei.dat.bad"))));
}

// The first cover shows the names read while the program started, though the folder has
// changed since; the next cover reads the folder itself.
void TestStartup::onlyTheFirstCoverTakesTheSetNamesReadAhead()
{
    TestProgram program;
    program.writeSet(QStringLiteral("1かず.ka1"), {});
    app::ListingAhead ahead;
    ahead.start(QDir::cleanPath(program.dir.path()), [](const QString&) {
        return QStringList { QStringLiteral("1かず.ka1"), QStringLiteral("よみおえた.ka1") };
    });
    program.env.first_set_names = &ahead;
    program.start();
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    QVERIFY(cover);
    QCOMPARE(testing::rowTexts(testing::control<QListView>(cover, "File1")),
        QStringList({ QStringLiteral("1かず.ka1"), QStringLiteral("よみおえた.ka1") }));

    program.fake.screens.unload(ui::screenNames::frmhyosi);
    TestProgram::settle();
    program.fake.screens.show(ui::screenNames::frmhyosi);
    cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    QVERIFY(cover);
    QCOMPARE(testing::rowTexts(testing::control<QListView>(cover, "File1")),
        QStringList { QStringLiteral("1かず.ka1") });
}

// Names read ahead for a folder the cover does not list (its save location changed in the
// meantime) are never shown.
void TestStartup::setNamesReadForAnotherFolderAreNotShown()
{
    TestProgram program;
    program.writeSet(QStringLiteral("1かず.ka1"), {});
    program.writeSet(QStringLiteral("other/7いろ.ka1"), {});
    writeSettings(program, program.path(QStringLiteral("other")));
    app::ListingAhead ahead;
    ahead.start(QDir::cleanPath(program.dir.path()),
        [](const QString& folder) { return QStringList { folder + QStringLiteral(".ka1") }; });
    program.env.first_set_names = &ahead;
    program.start();
    auto* cover = program.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    QVERIFY(cover);
    QCOMPARE(testing::rowTexts(testing::control<QListView>(cover, "File1")),
        QStringList { QStringLiteral("7いろ.ka1") });
    QVERIFY(!ahead.take(QDir::cleanPath(program.dir.path())));
}

// A listing still being read is waited for, and given once.
void TestStartup::takingWaitsForTheListingOnce()
{
    app::ListingAhead ahead;
    QVERIFY(!ahead.take(QStringLiteral("/sets")));
    ahead.start(QStringLiteral("/sets"), [](const QString& folder) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return QStringList { folder };
    });
    // A second start while the first is on its way changes nothing.
    ahead.start(QStringLiteral("/other"), [](const QString&) { return QStringList(); });
    const auto names = ahead.take(QStringLiteral("/sets"));
    QVERIFY(names);
    QCOMPARE(*names, QStringList { QStringLiteral("/sets") });
    QVERIFY(!ahead.take(QStringLiteral("/sets")));
}

void TestStartup::optionsAreReadFromTheProgramFolder()
{
    TestProgram program;
    program.writeBytes(QStringLiteral("mojipiyo-options.txt"), "speech.read_questions=true\n");
    QVERIFY(!program.state.options.flag(QStringLiteral("speech.read_questions"), false));
    program.start();
    QVERIFY(program.state.options.flag(QStringLiteral("speech.read_questions"), false));
}

MOJIPIYO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
