#include "testmain.h"

#include "fakeplatform.h"
#include "filesizelimit.h"
#include "services/screennames.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTimer>

using testing::TestProgram;

namespace
{

// たろう's table of two runs and everyone's of one; the records screen opened on たろう's.
struct Records {
    TestProgram p;
    QWidget* screen = nullptr;
    Records()
    {
        p.writeFile(QStringLiteral("k1siyou.dat"), { u" 1 "_qs, u"たろう"_qs });
        p.writeFile(QStringLiteral("k1たろう.dat"),
            { u"2"_qs, u"\"たろう\""_qs, u"\"26/12/19\""_qs, u"\"１年\""_qs, u"\"よむ,1かず\""_qs,
                u"\"60点\""_qs, u"\"たろう\""_qs, u"\"26/12/20\""_qs, u"\"２年\""_qs,
                u"\"かく,1かず\""_qs, u"\"90点\""_qs });
        p.writeFile(QStringLiteral("piyokiroku.dat"),
            { u"1"_qs, u"\"はなこ\""_qs, u"\"26/12/18\""_qs, u"\"１年\""_qs, u"\"よむ,2ようび\""_qs,
                u"\"100点\""_qs });
        p.state.save_path = app::kAppPath;
        p.state.use_records = true;
        p.state.learner_mode = true;
        p.state.learner_name = u"たろう"_qs;
        p.state.from_score = false;
    }
    // Opens the records screen, runs `act` on it and closes it with OK.
    void withScreen(const std::function<void()>& act)
    {
        QTimer::singleShot(0, [&] {
            screen = p.fake.screens.find(ui::screenNames::frmkekka)->widget();
            act();
            QTest::mouseClick(
                screen->findChild<QPushButton*>(QStringLiteral("cmdok")), Qt::LeftButton);
        });
        p.fake.screens.showModal(ui::screenNames::frmkekka);
    }
    QPushButton* button(const char* name) const
    {
        return screen->findChild<QPushButton*>(QString::fromLatin1(name));
    }
};

const QByteArray kHeader
    = "\xEF\xBB\xBF\"成績表\",\"回\",\"名前\",\"学習した日\",\"日付\",\"学年\",\"学習した内容\","
      "\"得点\",\"点数\"\r\n";

} // namespace

class TestKekkaTools : public QObject
{
    Q_OBJECT
private slots:
    void buttonsBesideThePartsOnes();
    void csvOfTheTableShown();
    void csvOfTheWholeClass();
    void csvKeepsFormulasAsTexts();
    void csvOnAFullDiskKeepsTheEarlierFile();
    void chartAndOverviewOpen_data();
    void chartAndOverviewOpen();
    void chartWithoutItsPluginIsTold();
};

void TestKekkaTools::buttonsBesideThePartsOnes()
{
    Records r;
    r.withScreen([&] {
        QCOMPARE(r.button("cmdgurafu")->geometry(), QRect(30, 350, 95, 40));
        QCOMPARE(r.button("cmditiran")->geometry(), QRect(135, 350, 95, 40));
        QCOMPARE(r.button("cmdcsv")->geometry(), QRect(520, 350, 90, 40));
        // The table's own buttons keep their places.
        QCOMPARE(r.button("cmdkesu")->geometry(), QRect(250, 350, 100, 40));
        QCOMPARE(r.button("cmdok")->geometry(), QRect(400, 350, 100, 40));
    });
}

void TestKekkaTools::csvOfTheTableShown()
{
    Records r;
    const QString csv = r.p.path(QStringLiteral("taro.csv"));
    r.p.fake.dialogs.saveResults.enqueue(csv);
    r.withScreen([&] { QTest::mouseClick(r.button("cmdcsv"), Qt::LeftButton); });
    QCOMPARE(r.p.fake.dialogs.saveRequests.size(), 1);
    QCOMPARE(r.p.fake.dialogs.saveRequests[0].fileName, u"たろうのせいせき.csv"_qs);
    QCOMPARE(r.p.readBytes(QStringLiteral("taro.csv")),
        kHeader
            + "\"たろう\",\"1\",\"たろう\",\"26/12/19\",\"2026-12-19\",\"１年\",\"よむ,1かず\","
              "\"60点\",\"60\"\r\n"
              "\"たろう\",\"2\",\"たろう\",\"26/12/20\",\"2026-12-20\",\"２年\",\"かく,1かず\","
              "\"90点\",\"90\"\r\n");
    // The results file itself keeps its own form.
    QVERIFY(r.p.readBytes(QStringLiteral("k1たろう.dat")).startsWith("2\r\n\""));
}

void TestKekkaTools::csvOfTheWholeClass()
{
    Records r;
    const QString csv = r.p.path(QStringLiteral("class.csv"));
    r.p.fake.dialogs.saveResults.enqueue(csv);
    r.withScreen([&] { r.screen->findChild<QAction*>(QStringLiteral("mnucsvall"))->trigger(); });
    const QList<QByteArray> rows = r.p.readBytes(QStringLiteral("class.csv")).split('\n');
    QCOMPARE(rows.size(), 5); // header, one shared run, two of たろう, empty after the last
    QVERIFY(rows[1].startsWith("\"みんな\",\"1\",\"はなこ\""));
    QVERIFY(rows[3].startsWith("\"たろう\",\"2\",\"たろう\""));
}

// A learner whose name a spreadsheet would run as a formula: every such field of the file
// begins with an apostrophe, so the spreadsheet shows it as a text.
void TestKekkaTools::csvKeepsFormulasAsTexts()
{
    Records r;
    const QString name = u"=HYPERLINK(1)"_qs;
    r.p.writeFile(QStringLiteral("k1siyou.dat"), { u" 1 "_qs, name });
    r.p.writeFile(u"k1"_qs + name + u".dat"_qs,
        { u"1"_qs, u"\"@SUM(1)\""_qs, u"\"26/12/19\""_qs, u"\"１年\""_qs, u"\"よむ,1かず\""_qs,
            u"\"60点\""_qs });
    r.p.state.learner_name = name;
    const QString csv = r.p.path(QStringLiteral("formula.csv"));
    r.p.fake.dialogs.saveResults.enqueue(csv);
    r.withScreen([&] { QTest::mouseClick(r.button("cmdcsv"), Qt::LeftButton); });
    QCOMPARE(r.p.readBytes(QStringLiteral("formula.csv")),
        kHeader
            + "\"'=HYPERLINK(1)\",\"1\",\"'@SUM(1)\",\"26/12/19\",\"2026-12-19\",\"１年\","
              "\"よむ,1かず\",\"60点\",\"60\"\r\n");
}

// The disk fills up while the CSV file is written over an earlier one: it stays as it was,
// no temporary file is left, and the teacher is told why.
void TestKekkaTools::csvOnAFullDiskKeepsTheEarlierFile()
{
    Records r;
    r.p.writeBytes(QStringLiteral("taro.csv"), QByteArray("earlier"));
    const QStringList before = QDir(r.p.dir.path()).entryList(QDir::Files | QDir::Hidden);
    r.p.fake.dialogs.saveResults.enqueue(r.p.path(QStringLiteral("taro.csv")));
    r.withScreen([&] {
        testing::FileSizeLimit full(100);
        QVERIFY(full.active());
        QTest::mouseClick(r.button("cmdcsv"), Qt::LeftButton);
    });
    QCOMPARE(r.p.fake.messages.prompts(),
        QStringList({ u"CSVファイルを書き出せませんでした。\r"
                      u"ディスクがいっぱいか、書きこめない場所です（前からあったファイルは"
                      u"そのままです）。"_qs }));
    QCOMPARE(r.p.readBytes(QStringLiteral("taro.csv")), QByteArray("earlier"));
    QCOMPARE(QDir(r.p.dir.path()).entryList(QDir::Files | QDir::Hidden), before);
}

void TestKekkaTools::chartAndOverviewOpen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::newRow("グラフ") << u"cmdgurafu"_qs << ui::screenNames::frmgurafu;
    QTest::newRow("クラス") << u"cmditiran"_qs << ui::screenNames::frmitiran;
}

void TestKekkaTools::chartAndOverviewOpen()
{
    QFETCH(QString, button);
    QFETCH(QString, screen);
    Records r;
    bool opened = false;
    r.withScreen([&] {
        QTimer::singleShot(0, [&] {
            opened = r.p.fake.screens.isVisible(screen);
            QWidget* shown = r.p.fake.screens.find(screen)->widget();
            QTest::mouseClick(
                shown->findChild<QPushButton*>(QStringLiteral("cmdtojiru")), Qt::LeftButton);
        });
        QTest::mouseClick(r.screen->findChild<QPushButton*>(button), Qt::LeftButton);
        QVERIFY(!r.p.fake.screens.isLoaded(screen));
    });
    QVERIFY(opened);
}

void TestKekkaTools::chartWithoutItsPluginIsTold()
{
    // As on a computer where the chart plug-in was not installed: the teacher is told, the
    // chart screen does not open, and the records screen goes on.
    Records r;
    r.p.fake.plugins.missing = { u"mojipiyo_chart"_qs };
    r.withScreen([&] {
        QTest::mouseClick(r.button("cmdgurafu"), Qt::LeftButton);
        QVERIFY(!r.p.fake.screens.isLoaded(ui::screenNames::frmgurafu));
        QVERIFY(r.p.fake.screens.isVisible(ui::screenNames::frmkekka));
    });
    QCOMPARE(r.p.fake.messages.prompts(),
        QStringList(
            { u"グラフを表示できません。\rグラフをかく部品（mojipiyo_chart.so）が見つからないか、"
              "開けませんでした。\rもじぴよを入れ直してください。"_qs }));
    QCOMPARE(r.p.fake.messages.titles(), QStringList({ u"せいせきのグラフ"_qs }));
}

MOJIPIYO_TEST_MAIN(TestKekkaTools)
#include "tst_kekkatools.moc"
