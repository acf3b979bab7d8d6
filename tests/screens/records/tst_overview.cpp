/*
 * Checks the class table of scores with its CSV export, and the screen of a learner's two progress
 * charts. Each test builds a `Class`, which writes the learners, their runs and three empty sets
 * to a program of its own, so the expected texts, numbers and colours all follow from the runs
 * given there. The screen is then opened by `whileOpen`, which hands it to the test's lambda while
 * it is on display. Whatever the screen is to find when it opens, such as the current learner, the
 * display size or the queued file name, has to be set before that call.
 */
#include "testmain.h"

#include "fakeplatform.h"
#include "screens/records/progresschart.h"
#include "services/screennames.h"
#include "widgettesting.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

using testing::TestProgram;

namespace
{

// A results file of the given records, each "content", "score".
QStringList resultsLines(const QString& name, const QList<std::pair<QString, QString>>& runs)
{
    // The number of runs comes first, then five lines for each run, so たろう's four runs make 1 + 4
    // x 5 = 21 lines.
    QStringList lines { QString::number(runs.size()) };
    // Date and school year are the same for each run. Only the place in the file tells which run
    // came last, so the order of `runs` matters to the tests.
    for (const auto& [content, score] : runs)
        lines << u"\"%1\""_qs.arg(name) << u"\"26/12/20\""_qs << u"\"１年\""_qs
              << u"\"%1\""_qs.arg(content) << u"\"%1\""_qs.arg(score);
    return lines;
}

// A class of two learners and the shared table, and three sets in the save location.
struct Class {
    TestProgram p;
    Class()
    {
        // The learners in this order become the rows below みんな in the class table.
        p.writeFile(QStringLiteral("k1siyou.dat"), { u" 2 "_qs, u"たろう"_qs, u"はなこ"_qs });
        // As runs 1 to 4 these are 40, 90, 60 (written) and 70. The last reading score, 70,
        // differs from the best, 90, so a mix-up of the two shows, and the written run in between
        // shows whether the two kinds are kept apart.
        p.writeFile(QStringLiteral("k1たろう.dat"),
            resultsLines(u"たろう"_qs,
                { { u"よむ,1かず"_qs, u"40点"_qs }, { u"よむ,1かず"_qs, u"90点"_qs },
                    { u"かく,1かず"_qs, u"60点"_qs }, { u"よむ,1かず"_qs, u"70点"_qs } }));
        // No runs at all: this learner still gets a row, whose cells show the dash.
        p.writeFile(QStringLiteral("k1はなこ.dat"), { u" 0 "_qs });
        // The shared table's run carries an empty name. It is the one run of 2ようび, so that set has
        // a score for みんな and none for たろう.
        p.writeFile(QStringLiteral("piyokiroku.dat"),
            resultsLines(QString(), { { u"よむ,2ようび"_qs, u"100点"_qs } }));
        p.state.save_path = app::kAppPath;
        // The sets hold no problems, as these tests use just their names: `1かず.ka1` becomes the
        // heading 1かず.
        const QList<TestProgram::Problem> none;
        p.writeSet(QStringLiteral("1かず.ka1"), none);
        p.writeSet(QStringLiteral("2ようび.ka1"), none);
        // A name longer than any cell's text, not practised yet.
        p.writeSet(QStringLiteral("9まちとかいものとのりものとどうぶつ.ka1"), none);
    }
    // Shows the screen `name` modally and runs `check` while it is on display, then closes it
    // by its とじる button if `check` left it loaded.
    void whileOpen(const QString& name, const std::function<void(QWidget*)>& check)
    {
        // `check` is held by reference here, so it has to run before `whileOpen` returns.
        testing::whileShown<QWidget>(
            p, name, [this, name] { p.fake.screens.showModal(name); },
            [this, name, &check](QWidget* screen) {
                check(screen);
                // A check may have closed the screen itself. Asking by name avoids touching
                // `screen`, which may be gone by then.
                if (p.fake.screens.isLoaded(name))
                    QTest::mouseClick(
                        testing::control<QPushButton>(screen, "cmdtojiru"), Qt::LeftButton);
            });
    }
};

// Gives the whole list of headings, so that one comparison also catches a row or column too many,
// too few or out of order.
QStringList headers(QTableView* table, Qt::Orientation orientation)
{
    QStringList texts;
    const QAbstractItemModel* model = table->model();
    const int n = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
    for (int i = 0; i < n; ++i)
        texts << model->headerData(i, orientation).toString();
    return texts;
}

// The text as the model gives it for display, with the line breaks between last score, best score
// and number of runs.
QString cellText(QTableView* table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

// The colour a cell is drawn in on the screen, a little inside its top left corner.
QColor drawnColour(QTableView* table, int row, int column)
{
    return testing::drawnColour(table, table->model()->index(row, column), QPoint(4, 4));
}

} // namespace

// The tests share no fixture, so they can run in any order or alone. The chart size test runs once
// for each row of its `_data` slot.
class TestOverview : public QObject
{
    Q_OBJECT
private slots:
    void overviewOfTheClass();
    void overviewExportsTheClass();
    void chartOfTheCurrentLearner();
    void chartsInsideTheirWindow_data();
    void chartsInsideTheirWindow();
};

// The table starts with the reading runs. Row 0 is the shared table and the learners follow; the
// columns are the sets found in the save location, practised or not.
void TestOverview::overviewOfTheClass()
{
    Class c;
    c.whileOpen(ui::screenNames::frmitiran, [](QWidget* screen) {
        QCOMPARE(screen->windowTitle(), u"クラスのせいせき"_qs);
        auto* grid = screen->findChild<QTableView*>(QStringLiteral("grditiran"));
        // A failed check returns from the lambda only, so `whileOpen` still goes on to close the
        // screen.
        QVERIFY(grid);
        QCOMPARE(
            headers(grid, Qt::Vertical), QStringList({ u"みんな"_qs, u"たろう"_qs, u"はなこ"_qs }));
        QCOMPARE(headers(grid, Qt::Horizontal),
            QStringList({ u"1かず"_qs, u"2ようび"_qs, u"9まちとかいものとのりものとどうぶつ"_qs }));
        // From the reading runs 40, 90 and 70: the last is 70, the best 90, and there are three.
        // The written 60 is left out.
        QCOMPARE(cellText(grid, 1, 0), u"70点\n最高90点\n3回"_qs);
        QCOMPARE(cellText(grid, 0, 1), u"100点\n最高100点\n1回"_qs);
        QCOMPARE(cellText(grid, 2, 0), u"－"_qs);
        // Every column holds its heading and its cells' widest line whole.
        const QFontMetrics headings(grid->horizontalHeader()->font());
        // Headings and cells are measured each in their own font. The long third name tests the
        // heading, and a short one such as 1かず tests the cell text, which is wider there. `c` is
        // the column in this loop, not the fixture.
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            const QString name = grid->model()->headerData(c, Qt::Horizontal).toString();
            QVERIFY(grid->columnWidth(c) > headings.horizontalAdvance(name));
            QVERIFY(grid->columnWidth(c) > grid->fontMetrics().horizontalAdvance(u"最高100点"_qs));
        }
        // Drawn in the colour of the last score: 70 is the middle band, 100 the high one, none
        // white.
        QCOMPARE(drawnColour(grid, 1, 0), QColor(0xFF, 0xEE, 0x99));
        QCOMPARE(drawnColour(grid, 0, 1), QColor(0xA8, 0xE6, 0xA0));
        QCOMPARE(drawnColour(grid, 2, 0), QColor(0xFF, 0xFF, 0xFF));
        // Writing practice: only たろう's one run of 1かず.
        QTest::mouseClick(
            screen->findChild<QPushButton*>(QStringLiteral("opkaku")), Qt::LeftButton);
        // The same `grid` is read again after the click, so the screen must refill its table and
        // not replace it.
        QCOMPARE(cellText(grid, 1, 0), u"60点\n最高60点\n1回"_qs);
        QCOMPARE(cellText(grid, 0, 1), u"－"_qs);
    });
}

void TestOverview::overviewExportsTheClass()
{
    Class c;
    const QString csv = c.p.path(QStringLiteral("class.csv"));
    // Queued before the screen opens, as the fake save dialog takes its answer from here when the
    // button is pressed.
    c.p.fake.dialogs.saveResults.enqueue(csv);
    c.whileOpen(ui::screenNames::frmitiran, [](QWidget* screen) {
        QTest::mouseClick(
            screen->findChild<QPushButton*>(QStringLiteral("cmdcsv")), Qt::LeftButton);
    });
    QCOMPARE(c.p.fake.dialogs.saveRequests.size(), 1);
    QCOMPARE(c.p.fake.dialogs.saveRequests[0].filter, u"CSVファイル|*.csv"_qs);
    QCOMPARE(c.p.fake.dialogs.saveRequests[0].defaultExtension, u"csv"_qs);
    QVERIFY(c.p.fake.dialogs.saveRequests[0].confirmOverwrite);
    const QByteArray bytes = c.p.readBytes(QStringLiteral("class.csv"));
    // The three bytes are the UTF-8 byte order mark. They are checked on the raw bytes and cut off
    // by `mid(3)` before the text is split.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF\"成績表\""));
    const QStringList rows = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_qs);
    // The header, one shared run, four of たろう's, and the empty text after the last CR LF.
    QCOMPARE(rows.size(), 7);
    // The row gives the table's owner, the run's number, the name in the record (empty for the
    // shared table), the date as stored and in full, the year, the content, and the score as
    // stored and as a bare number. The content has a comma of its own, so the quotes matter.
    QCOMPARE(rows[1],
        u"\"みんな\",\"1\",\"\",\"26/12/20\",\"2026-12-20\",\"１年\",\"よむ,2ようび\",\"100点\","
        "\"100\""_qs);
    // Row 0 is the header, row 1 the shared run and rows 2 to 5 are たろう's, so this is his fourth
    // run, of 70 points.
    QCOMPARE(rows[5],
        u"\"たろう\",\"4\",\"たろう\",\"26/12/20\",\"2026-12-20\",\"１年\",\"よむ,1かず\","
        "\"70点\",\"70\""_qs);
}

void TestOverview::chartOfTheCurrentLearner()
{
    Class c;
    // Both are set before the screen opens, as the test expects it to start with this learner
    // chosen.
    c.p.state.learner_mode = true;
    c.p.state.learner_name = u"たろう"_qs;
    c.whileOpen(ui::screenNames::frmgurafu, [](QWidget* screen) {
        auto* who = screen->findChild<QComboBox*>(QStringLiteral("cbosiyousya"));
        auto* set = screen->findChild<QComboBox*>(QStringLiteral("cbomondai"));
        auto* reading = screen->findChild<records::ProgressChart*>(QStringLiteral("picyomu"));
        auto* writing = screen->findChild<records::ProgressChart*>(QStringLiteral("pickaku"));
        QCOMPARE(who->currentText(), u"たろう"_qs);
        QCOMPARE(set->currentText(), u"ぜんぶのもんだい"_qs);
        QCOMPARE(reading->setNames(), QStringList({ u"1かず"_qs }));
        // The x value is the run's number among all of the learner's runs, reading and writing
        // together. The written run was the third, so the reading chart goes from 2 to 4 and the
        // writing chart has its one point at 3.
        QCOMPARE(reading->points(u"1かず"_qs),
            QList<QPointF>({ QPointF(1, 40), QPointF(2, 90), QPointF(4, 70) }));
        QCOMPARE(writing->points(u"1かず"_qs), QList<QPointF>({ QPointF(3, 60) }));
        // Everyone's table instead.
        who->setCurrentIndex(0);
        QCOMPARE(who->currentText(), u"みんな"_qs);
        QCOMPARE(reading->setNames(), QStringList({ u"2ようび"_qs }));
        QCOMPARE(writing->setNames(), QStringList());
        // The entry for all sets and 2ようび, the one set the shared table has runs of. The list
        // follows the chosen learner, so index 1 below is 2ようび.
        QCOMPARE(set->count(), 2);
        set->setCurrentIndex(1);
        QCOMPARE(reading->points(u"2ようび"_qs), QList<QPointF>({ QPointF(1, 100) }));
    });
}

void TestOverview::chartsInsideTheirWindow_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QMargins>("frame");
    // The frame is the space a window manager adds around the window. In the second row it takes 2
    // pixels of the width and 23 of the height, which leaves 798 x 577 for the window itself.
    QTest::newRow("1366 x 768, no window manager") << QRect(0, 0, 1366, 768) << QMargins();
    QTest::newRow("800 x 600 under a window manager")
        << QRect(0, 0, 800, 600) << QMargins(1, 22, 1, 1);
}

void TestOverview::chartsInsideTheirWindow()
{
    QFETCH(QRect, screen);
    QFETCH(QMargins, frame);
    Class c;
    // Size and frame are set before the screen opens, so that it can fit itself to them.
    c.p.fake.display.geometry = screen;
    c.p.fake.display.frame = frame;
    c.whileOpen(ui::screenNames::frmgurafu, [&](QWidget* window) {
        // The window with its frame is no larger than the screen, and both charts lie whole
        // inside it, as tall as each other.
        QVERIFY(window->width() + frame.left() + frame.right() <= screen.width());
        QVERIFY(window->height() + frame.top() + frame.bottom() <= screen.height());
        // `rect()` starts at (0, 0), which suits the charts' `geometry()`, as that is counted from
        // the corner of their parent.
        const QRect inside = window->rect();
        auto* reading = window->findChild<records::ProgressChart*>(QStringLiteral("picyomu"));
        auto* writing = window->findChild<records::ProgressChart*>(QStringLiteral("pickaku"));
        QVERIFY(inside.contains(reading->geometry()));
        QVERIFY(inside.contains(writing->geometry()));
        QVERIFY(!reading->geometry().intersects(writing->geometry()));
        QCOMPARE(reading->height(), writing->height());
        // Without a least height, charts squeezed to almost nothing would pass the checks above.
        QVERIFY(reading->height() >= 250);
    });
}

// The moc file is included after this because the class with `Q_OBJECT` stands in a .cpp file;
// without it the class's meta object would be missing when the test is linked.
MOJIPIYO_TEST_MAIN(TestOverview)
#include "tst_overview.moc"
