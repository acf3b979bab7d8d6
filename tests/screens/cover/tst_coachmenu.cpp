/*
 * Drives the practice-coach entries of the cover screen's menu and checks that the ticks, the
 * options file and the options held in memory agree. The Cover helper starts a program in its own
 * folder and reads back the ticked entries or the file's bytes. One test clicks entries and looks
 * at what was stored, one goes the other way and starts from a prepared file, and the last makes
 * the file impossible to write. Options are read at start, so a prepared file has to exist before
 * start() is called.
 */
#include "testmain.h"
#include "widgettesting.h"

#include "fakeplatform.h"
#include "logic/app/options.h"
#include "logic/writing/coachoptions.h"
#include "menuclick.h"
#include "screens/cover/frmhyosi.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>

using testing::TestProgram;

namespace
{

// The cover screen of a program started in a temporary folder.
struct Cover {
    Cover()
    {
        t.start();
        cover = t.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    }
    // Finds an entry by its object name; a new program means new entries, so nothing found here
    // may outlive this Cover.
    QAction* entry(const char* name) const { return testing::control<QAction>(cover, name); }
    void choose(const char* name) const
    {
        testing::clickMenuEntry(cover->findChild<QMenuBar*>(), entry(name));
    }
    QStringList checked() const
    {
        // The names are walked in a fixed order, not in the order of the clicks, so the result can
        // be compared with a literal list.
        QStringList on;
        for (const char* name :
            { "mnuhitofude", "mnuyasasii", "mnufutuu", "mnukibisii", "mnuhinto" })
            if (entry(name)->isChecked())
                on << QString::fromLatin1(name);
        return on;
    }
    QByteArray file() const { return t.readBytes(app::kOptionsFileName); }

    TestProgram t;
    cover::frmhyosi* cover = nullptr;
};

} // namespace

class TestCoachMenu : public QObject
{
    Q_OBJECT
private slots:
    void entriesStoreTheTeachersChoice();
    void entriesShowTheStoredChoice_data();
    void entriesShowTheStoredChoice();
    void aFileThatCannotBeWrittenIsReported();
};

void TestCoachMenu::entriesStoreTheTeachersChoice()
{
    Cover c;
    QCOMPARE(c.entry("mnuhitofude")->text(), QStringLiteral("かくれんしゅうで ひとふでずつ みる"));
    QCOMPARE(c.entry("mnukibisii")->text(), QStringLiteral("ひとふでずつ：きびしい"));
    // As nothing is stored: off, ふつう, the hint after the check on.
    QCOMPARE(c.checked(), QStringList({ "mnufutuu", "mnuhinto" }));
    c.choose("mnuhitofude");
    c.choose("mnukibisii");
    c.choose("mnuhinto");
    QCOMPARE(c.checked(), QStringList({ "mnuhitofude", "mnukibisii" }));
    const QByteArray file = c.file();
    QVERIFY(file.contains("coach.stroke_by_stroke=true\n"));
    QVERIFY(file.contains("coach.strictness=strict\n"));
    QVERIFY(file.contains("coach.hint_after_check=false\n"));
    const writing::CoachOptions held = writing::coachOptions(c.t.state.options);
    QVERIFY(held.strokeByStroke);
    QCOMPARE(held.strictness, strokes::Strictness::Strict);
    QVERIFY(!held.hintAfterCheck);
    // The three strictness entries exclude one another: choosing mnuyasasii clears mnukibisii,
    // while the separate stroke switch keeps its tick.
    c.choose("mnuyasasii");
    QCOMPARE(c.checked(), QStringList({ "mnuhitofude", "mnuyasasii" }));
    QVERIFY(c.file().contains("coach.strictness=gentle\n"));
    QVERIFY(c.t.fake.messages.shown.isEmpty());
}

void TestCoachMenu::entriesShowTheStoredChoice_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("all on, strict") << QByteArray(
        "coach.stroke_by_stroke=true\ncoach.strictness=strict\ncoach.hint_after_check=true\n")
                                    << QStringList({ "mnuhitofude", "mnukibisii", "mnuhinto" });
    QTest::newRow("gentle, no hint")
        << QByteArray("coach.strictness=gentle\ncoach.hint_after_check=false\n")
        << QStringList({ "mnuyasasii" });
    // Neither "yes" nor "hard" is an accepted value, and the hint line is absent altogether. Each
    // option falls back by itself, which gives off, ふつう and hint on, the same state as with no
    // file.
    QTest::newRow("values of another kind: the defaults")
        << QByteArray("coach.stroke_by_stroke=yes\ncoach.strictness=hard\n")
        << QStringList({ "mnufutuu", "mnuhinto" });
}

void TestCoachMenu::entriesShowTheStoredChoice()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, checked);
    TestProgram t;
    // Written before start(), because the entries take their ticks from what the start reads.
    t.writeBytes(app::kOptionsFileName, file);
    t.start();
    auto* cover = t.screen<cover::frmhyosi>(ui::screenNames::frmhyosi);
    QStringList on;
    for (const char* name : { "mnuhitofude", "mnuyasasii", "mnufutuu", "mnukibisii", "mnuhinto" })
        if (testing::control<QAction>(cover, name)->isChecked())
            on << QString::fromLatin1(name);
    QCOMPARE(on, checked);
}

void TestCoachMenu::aFileThatCannotBeWrittenIsReported()
{
    Cover c;
    // A folder where the file should be: it can be neither read nor replaced.
    QVERIFY(QDir(c.t.path(QString())).mkdir(app::kOptionsFileName));
    // The program started normally, so the failure comes from this click's attempt to store the
    // choice.
    c.choose("mnuhitofude");
    QCOMPARE(c.t.fake.messages.titles(), QStringList { QStringLiteral("オプション") });
    QVERIFY(c.t.fake.messages.prompts().first().startsWith(
        QStringLiteral("オプションを保存できませんでした。")));
    // It holds for this run all the same.
    QVERIFY(c.entry("mnuhitofude")->isChecked());
}

MOJIPIYO_TEST_MAIN(TestCoachMenu)
#include "tst_coachmenu.moc"
