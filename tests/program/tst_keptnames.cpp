// Names of files and folders must read back from the program's files as they were chosen:
// a learner's name names that learner's results file, a save location the folder listed at
// the next start. Code page 932 files write a few characters that Linux input methods type
// (the wave dash 〜, the minus sign −, the double vertical line ‖, ¢, £, ¬) in their Windows
// forms, which read back as other characters, so such names are refused before anything is
// written.
#include "fakeplatform.h"
#include "testmain.h"
#include "widgettesting.h"

#include "logic/app/settingsfile.h"
#include "logic/learners/learnerlist.h"
#include "logic/textfile/codepage.h"
#include "screens/cover/frmfile.h"
#include "screens/cover/frmhyosi.h"
#include "screens/learners/frmsiyousya.h"
#include "ui/folderlist.h"

#include <QDir>
#include <QDirIterator>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using testing::TestProgram;

namespace
{

QMap<QString, QByteArray> folderContents(const TestProgram& p)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(p.dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(p.dir.path()).relativeFilePath(path),
            QFileInfo(path).isDir() ? QByteArray("<folder>") : p.readBytes(path));
    }
    return files;
}

void addTable()
{
    QTest::addColumn<QString>("character");
    QTest::newRow("wave dash") << QStringLiteral("\u301C");
    QTest::newRow("minus sign") << QStringLiteral("\u2212");
    QTest::newRow("double vertical line") << QStringLiteral("\u2016");
    QTest::newRow("cent") << QStringLiteral("\u00A2");
    QTest::newRow("pound") << QStringLiteral("\u00A3");
    QTest::newRow("not sign") << QStringLiteral("\u00AC");
}

} // namespace

class TestKeptNames : public QObject
{
    Q_OBJECT
private slots:
    void firstNotKept_data();
    void firstNotKept();
    void learnerNameIsRefused_data();
    void learnerNameIsRefused();
    void saveLocationIsRefused_data();
    void saveLocationIsRefused();
};

void TestKeptNames::firstNotKept_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::newRow("kana") << QStringLiteral("たろう") << QString();
    QTest::newRow("full-width tilde is kept") << QStringLiteral("た～") << QString();
    QTest::newRow("full-width minus is kept") << QStringLiteral("１－２") << QString();
    QTest::newRow("path") << QStringLiteral("/home/a b,c/もんだい") << QString();
    QTest::newRow("wave dash") << QStringLiteral("た\u301Cろ\u2212") << QStringLiteral("\u301C");
    QTest::newRow("minus before a wave dash")
        << QStringLiteral("a\u2212b\u301C") << QStringLiteral("\u2212");
    QTest::newRow("outside code page 932") << QStringLiteral("철수") << QStringLiteral("철");
    QTest::newRow("surrogate pair")
        << QStringLiteral("a\U0001F600") << QStringLiteral("\U0001F600");
}

void TestKeptNames::firstNotKept()
{
    QFETCH(QString, text);
    QFETCH(QString, first);
    QCOMPARE(textfile::firstNotKept(text), first);
    // What passes comes back from a file unchanged.
    if (first.isEmpty())
        QCOMPARE(textfile::decode(*textfile::encode(text)), std::optional<QString>(text));
}

void TestKeptNames::learnerNameIsRefused_data()
{
    addTable();
}

// A new learner "た〜" would get the results file k1た〜.dat while the list file gives the name
// back as "た～", whose results file is another one: the learner's records would be lost
// from view at the next opening, and deleting the learner would leave them behind.
void TestKeptNames::learnerNameIsRefused()
{
    QFETCH(QString, character);
    const QString name = QStringLiteral("た") + character;
    QVERIFY(!learners::learnerNameProblem(name).isEmpty());

    TestProgram p;
    p.writeFile(learners::kLearnerListFile, { QStringLiteral(" 1 "), QStringLiteral("じろう") });
    p.writeFile(QStringLiteral("k1じろう.dat"), { QStringLiteral(" 0 ") });
    const auto before = folderContents(p);
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        auto* d = p.screen<learners::frmsiyousya>(ui::screenNames::frmsiyousya);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Option3")), Qt::LeftButton);
        auto* box = d->findChild<QLineEdit*>(QStringLiteral("Text1"));
        testing::typeInto(box, name);
        QCOMPARE(box->text(), name);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        stayedOpen = d->isVisible();
        d->close();
    });
    p.fake.screens.showModal(ui::screenNames::frmsiyousya);
    TestProgram::settle();
    QVERIFY(stayedOpen);
    QCOMPARE(p.fake.messages.shown.size(), 1);
    QVERIFY(p.fake.messages.shown[0].prompt.contains(character));
    QCOMPARE(folderContents(p), before);
    QCOMPARE(p.state.learner_mode, false);
}

void TestKeptNames::saveLocationIsRefused_data()
{
    addTable();
}

// A save location "…/もんだい〜" would be stored as "…/もんだい～", a folder that does not
// exist, and the next start would not find the chosen sets.
void TestKeptNames::saveLocationIsRefused()
{
    QFETCH(QString, character);
    TestProgram p;
    const QString folder = p.path(QStringLiteral("もんだい") + character);
    QVERIFY(QDir().mkpath(folder));
    p.writeSet(QStringLiteral("もんだい") + character + QStringLiteral("/a.ka1"),
        QList<TestProgram::Problem>(10, { QStringLiteral("かわ"), QStringLiteral("川"), 1, 2 }));
    QVERIFY(!app::settingsValueProblem(folder).isEmpty());
    p.start();
    const QByteArray settingsBefore = p.readBytes(app::kSettingsFileName);
    auto* cover = p.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = p.screen<cover::frmfile>(ui::screenNames::frmfile);
        testing::control<ui::FolderList>(dialog, "Dir1")->setPath(folder);
        QCOMPARE(testing::control<QLineEdit>(dialog, "txthenko")->text(), folder);
        QTest::mouseClick(testing::control<QPushButton>(dialog, "cmdhenko"), Qt::LeftButton);
        stayedOpen = p.fake.screens.isLoaded(ui::screenNames::frmfile);
        QTest::mouseClick(testing::control<QPushButton>(dialog, "CMDCANCEL"), Qt::LeftButton);
    });
    testing::control<QAction>(cover, "mnumondaihozon")->trigger();
    QVERIFY(stayedOpen);
    QCOMPARE(p.fake.messages.shown.size(), 2); // the notice, then the refusal
    QVERIFY(p.fake.messages.shown[1].prompt.contains(character));
    QCOMPARE(p.state.save_path, app::kAppPath);
    QCOMPARE(p.readBytes(app::kSettingsFileName), settingsBefore);
    QCOMPARE(cover->listFolder(), p.folders.program());
}

MOJIPIYO_TEST_MAIN(TestKeptNames)
#include "tst_keptnames.moc"
