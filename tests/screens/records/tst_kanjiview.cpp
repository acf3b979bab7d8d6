// The class overview by kanji: the 80 first-year kanji by the learners, from their histories,
// coloured by box as drawn; a click lists the learner's answers of the kanji with the drawings,
// and the teacher's change of a result moves the schedule.
#include "testmain.h"

#include "fakeplatform.h"
#include "logic/history/historyupdates.h"
#include "logic/strokes/schoolstrokes.h"
#include "pdftext.h"
#include "services/screennames.h"
#include "widgettesting.h"

#include <QApplication>
#include <QBuffer>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using testing::TestProgram;
using namespace history;

namespace
{

QByteArray pngOf(QColor colour)
{
    QImage image(32, 24, QImage::Format_Grayscale8);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

Answer written(const QString& kanji, bool right, int minute)
{
    Answer a;
    a.when = QDateTime(QDate(2027, 1, 12), QTime(9, minute));
    a.mode = Mode::Writing;
    a.right = right;
    a.answer = kanji;
    a.sentence = QStringLiteral("やまにのぼる");
    a.drawing = pngOf(right ? Qt::white : Qt::black);
    return a;
}

// Shows the class overview modally, runs `check` while it is on display and closes it by its
// とじる button.
void whileOpen(TestProgram& p, const std::function<void(QWidget*)>& check)
{
    testing::whileShown<QWidget>(
        p, ui::screenNames::frmitiran,
        [&p] { p.fake.screens.showModal(ui::screenNames::frmitiran); },
        [&check](QWidget* screen) {
            check(screen);
            QTest::mouseClick(testing::control<QPushButton>(screen, "cmdtojiru"), Qt::LeftButton);
        });
}

// The colour drawn a little inside the middle of the cell's left edge.
QColor drawnAt(QTableWidget* table, int row, int column)
{
    const QModelIndex index = table->model()->index(row, column);
    return testing::drawnColour(
        table, index, QPoint(3, (table->visualRect(index).height() - 1) / 2));
}

// The column of the learner's name, or -1.
int columnOf(QTableWidget* grid, const QString& learner)
{
    for (int c = 0; c < grid->columnCount(); ++c)
        if (grid->horizontalHeaderItem(c)->text() == learner)
            return c;
    return -1;
}

// One learner, たろう, whose history holds 川 always right and 火 missed.
bool taroMissedFire(TestProgram& p)
{
    p.writeFile(QStringLiteral("k1siyou.dat"), { u" 1 "_qs, u"たろう"_qs });
    p.writeFile(QStringLiteral("k1たろう.dat"), { u" 0 "_qs });
    p.state.save_path = app::kAppPath;
    Answer fire = written(QStringLiteral("火"), false, 4);
    fire.sentence = QStringLiteral("ひがもえる");
    return appendAnswers(HistoryFile::pathOf(p.dir.path(), QStringLiteral("たろう")),
        { written(QStringLiteral("川"), true, 1), fire }, SchoolCalendar())
        .ok();
}

// The cell of 川 and たろう clicked in the kanji view that `screen` shows.
void chooseTaro(QWidget* screen)
{
    auto* grid = testing::control<QTableWidget>(screen, "grdkanji");
    const int kawa = int(strokes::firstYearKanji().indexOf(QStringLiteral("川")));
    const int taro = columnOf(grid, QStringLiteral("たろう"));
    QVERIFY(taro >= 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
        grid->visualItemRect(grid->item(kawa, taro)).center());
}

} // namespace

class TestKanjiView : public QObject
{
    Q_OBJECT
private slots:
    void kanjiByLearner();
    void sheetOfMissedKanji();
    void printOfMissedKanji_data();
    void printOfMissedKanji();
};

void TestKanjiView::kanjiByLearner()
{
    TestProgram p;
    p.writeFile(QStringLiteral("k1siyou.dat"), { u" 2 "_qs, u"たろう"_qs, u"はなこ"_qs });
    p.writeFile(QStringLiteral("k1たろう.dat"), { u" 0 "_qs });
    p.writeFile(QStringLiteral("k1はなこ.dat"), { u" 0 "_qs });
    p.state.save_path = app::kAppPath;
    const QString taro = HistoryFile::pathOf(p.dir.path(), QStringLiteral("たろう"));
    QVERIFY(appendAnswers(taro,
        { written(QStringLiteral("山"), true, 1), written(QStringLiteral("山"), false, 2),
            written(QStringLiteral("川"), true, 3) },
        SchoolCalendar())
                .ok());
    QCOMPARE(strokes::firstYearKanji().size(), 80);

    whileOpen(p, [&](QWidget* screen) {
        auto* grid = testing::control<QTableWidget>(screen, "grdkanji");
        QTest::mouseClick(testing::control<QPushButton>(screen, "opkaku"), Qt::LeftButton);
        QTest::mouseClick(testing::control<QPushButton>(screen, "opkanji"), Qt::LeftButton);
        QCOMPARE(grid->rowCount(), 80);
        const int yama = int(strokes::firstYearKanji().indexOf(QStringLiteral("山")));
        const int kawa = int(strokes::firstYearKanji().indexOf(QStringLiteral("川")));
        QCOMPARE(grid->verticalHeaderItem(yama)->text(), QStringLiteral("山"));
        const int column = columnOf(grid, QStringLiteral("たろう"));
        QVERIFY(column >= 0);
        QCOMPARE(grid->item(yama, column)->text(), QStringLiteral("○×\n1ばこ ×1"));
        QCOMPARE(grid->item(kawa, column)->text(), QStringLiteral("○\nはこなし ×0"));
        // As drawn: pink for box 1, light green for never missed, white for never answered.
        QCOMPARE(drawnAt(grid, yama, column), QColor(0xFF, 0xB8, 0xC0));
        QCOMPARE(drawnAt(grid, kawa, column), QColor(0xD8, 0xF5, 0xD0));
        QCOMPARE(drawnAt(grid, 0, column), QColor(0xFF, 0xFF, 0xFF));

        // A click on 山 of たろう lists his two answers, newest first, with their drawings.
        const QRect cell = grid->visualItemRect(grid->item(yama, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        auto* list = testing::control<QListWidget>(screen, "lstrireki");
        QCOMPARE(list->count(), 2);
        QVERIFY(list->item(0)->text().startsWith(QStringLiteral("1/12 9:02 ×")));
        QVERIFY(!list->item(0)->icon().isNull());
        QCOMPARE(
            list->item(0)->icon().pixmap(32, 24).toImage().pixelColor(5, 5), QColor(Qt::black));
        QVERIFY(testing::control<QLabel>(screen, "lblrireki")
                    ->text()
                    .contains(QStringLiteral("たろう")));

        // The teacher sees the drawing was right after all: ○, and 山 leaves box 1.
        const QRect first = list->visualItemRect(list->item(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseClick(testing::control<QPushButton>(screen, "cmdmaru"), Qt::LeftButton);
        QVERIFY(list->item(0)->text().startsWith(QStringLiteral("1/12 9:02 ○（先生）")));
        QCOMPARE(grid->item(yama, column)->text(), QStringLiteral("○○\nはこなし ×0"));
        QCOMPARE(readStates(taro).states.writing.value(QStringLiteral("山")).box, 0);

        // Reading practice: never answered; back to writing, the change still shows.
        QTest::mouseClick(testing::control<QPushButton>(screen, "opyomu"), Qt::LeftButton);
        QCOMPARE(grid->item(yama, column)->text(), QStringLiteral("－"));
        QTest::mouseClick(testing::control<QPushButton>(screen, "opkaku"), Qt::LeftButton);
        QCOMPARE(grid->item(yama, column)->text(), QStringLiteral("○○\nはこなし ×0"));
    });
}

void TestKanjiView::sheetOfMissedKanji()
{
    TestProgram p;
    QVERIFY(taroMissedFire(p));
    const QString pdf = p.path(QStringLiteral("たろう.pdf"));
    p.fake.dialogs.saveResults.enqueue(pdf);
    whileOpen(p, [&](QWidget* screen) {
        QTest::mouseClick(testing::control<QPushButton>(screen, "opkaku"), Qt::LeftButton);
        QTest::mouseClick(testing::control<QPushButton>(screen, "opkanji"), Qt::LeftButton);
        // Nobody chosen yet: it says so.
        QTest::mouseClick(testing::control<QPushButton>(screen, "cmdpurinto"), Qt::LeftButton);
        QCOMPARE(p.fake.messages.shown.size(), 1);
        chooseTaro(screen);
        QTest::mouseClick(testing::control<QPushButton>(screen, "cmdpurinto"), Qt::LeftButton);
    });
    QCOMPARE(p.fake.messages.shown.size(), 1);
    const QString text = testing::pdfText(pdf);
    // The missed kanji's problem, not the one always right; the learner's name.
    QVERIFY2(text.contains(QStringLiteral("ひがもえる")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("やまにのぼる")));
    QVERIFY(text.contains(QStringLiteral("たろう")));
}

void TestKanjiView::printOfMissedKanji_data()
{
    QTest::addColumn<bool>("plugin");
    QTest::newRow("the print preview of the printing plug-in") << true;
    // As on a computer where the printing plug-in was not installed.
    QTest::newRow("no printing plug-in: told") << false;
}

void TestKanjiView::printOfMissedKanji()
{
    QFETCH(bool, plugin);
    TestProgram p;
    QVERIFY(taroMissedFire(p));
    if (!plugin)
        p.fake.plugins.missing = { u"mojipiyo_print"_qs };
    const QString pdf = p.path(QStringLiteral("たろう.pdf"));
    p.fake.dialogs.saveResults.enqueue(pdf);
    QStringList previews;
    int pages = -1;
    QImage firstPage;
    // The real print preview of Qt opens on the sheet; the test looks at it and closes it.
    const auto closePreview = [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(w); preview && w->isVisible()) {
                previews << preview->windowTitle();
                if (auto* widget = preview->findChild<QPrintPreviewWidget*>()) {
                    pages = widget->pageCount();
                    widget->setZoomMode(QPrintPreviewWidget::FitInView);
                    if (auto* view = widget->findChild<QGraphicsView*>())
                        firstPage = view->viewport()->grab().toImage();
                }
                preview->reject();
            }
        }
    };
    whileOpen(p, [&](QWidget* screen) {
        QTest::mouseClick(testing::control<QPushButton>(screen, "opkaku"), Qt::LeftButton);
        QTest::mouseClick(testing::control<QPushButton>(screen, "opkanji"), Qt::LeftButton);
        auto* print = testing::control<QPushButton>(screen, "cmdinsatu");
        QVERIFY(print->isVisible());
        // Nobody chosen yet: it says so, and nothing is previewed.
        QTimer::singleShot(0, closePreview);
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(p.fake.messages.shown.size(), 1);
        QCoreApplication::processEvents();
        QVERIFY(previews.isEmpty());
        chooseTaro(screen);
        QTimer::singleShot(0, closePreview);
        QTest::mouseClick(print, Qt::LeftButton);
        // The same sheet as PDF, to count its pages.
        QTest::mouseClick(testing::control<QPushButton>(screen, "cmdpurinto"), Qt::LeftButton);
    });
    if (!plugin) {
        QVERIFY(previews.isEmpty());
        QCOMPARE(p.fake.messages.shown.size(), 2);
        QVERIFY2(p.fake.messages.prompts().last().startsWith(u"印刷できません。\r"_qs),
            qPrintable(p.fake.messages.prompts().last()));
        return;
    }
    QCOMPARE(p.fake.messages.shown.size(), 1);
    QCOMPARE(previews, QStringList({ u"プリント　まちがえたかんじ"_qs }));
    QCOMPARE(pages, testing::pdfPageCount(pdf));
    // The page is drawn: dark ink on the white paper (inside it, away from its shadow), not a
    // blank page.
    QVERIFY(!firstPage.isNull());
    QRect paper;
    for (int y = 0; y < firstPage.height(); ++y)
        for (int x = 0; x < firstPage.width(); ++x)
            if (qGray(firstPage.pixel(x, y)) >= 250)
                paper |= QRect(x, y, 1, 1);
    paper.adjust(4, 4, -4, -4);
    QVERIFY(paper.width() > firstPage.width() / 3);
    int ink = 0;
    for (int y = paper.top(); y <= paper.bottom(); ++y)
        for (int x = paper.left(); x <= paper.right(); ++x)
            ink += qGray(firstPage.pixel(x, y)) < 128 ? 1 : 0;
    QVERIFY2(ink > 200, qPrintable(QString::number(ink)));
}

MOJIPIYO_TEST_MAIN(TestKanjiView)
#include "tst_kanjiview.moc"
