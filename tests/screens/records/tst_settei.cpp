// The teacher's settings of the missed kanji: the kanji taught (in the order marked), the
// questions of a review run and the days off, stored in the options file on 決定 only.
#include "testmain.h"

#include "fakeplatform.h"
#include "logic/app/options.h"
#include "logic/history/recording.h"
#include "services/screennames.h"
#include "widgettesting.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using testing::TestProgram;
namespace keys = history::keys;

namespace
{

// Shows the settings modally and runs `work` while they are on display.
void whileOpen(TestProgram& p, const std::function<void(QWidget*)>& work)
{
    // This does not close the screen, so `work` has to leave it by cmdok or cmdcancel.
    testing::whileShown<QWidget>(
        p, ui::screenNames::frmsettei,
        [&p] { p.fake.screens.showModal(ui::screenNames::frmsettei); }, work);
}

// The keys share one object name, so a key is told by its text. The result is null if no key has
// that text; the tests ask just for kanji that are on the screen.
QPushButton* kanjiKey(QWidget* screen, const QString& kanji)
{
    for (QPushButton* key : testing::controls<QPushButton>(screen, "chkkanji"))
        if (key->text() == kanji)
            return key;
    return nullptr;
}

// Everything in the box replaced by `text`, typed as an input method commits it.
void type(QWidget* box, const QString& text)
{
    // The old content is selected and deleted first, as the new text would otherwise be added to
    // it. An empty `text` leaves the box empty.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    testing::typeInto(box, text);
}

} // namespace

class TestSettei : public QObject
{
    Q_OBJECT
private slots:
    void storedOnDecide_data();
    void storedOnDecide();
};

void TestSettei::storedOnDecide_data()
{
    QTest::addColumn<QString>("holidays");
    QTest::addColumn<bool>("stored");
    // The first row has a space after its comma, which the stored text no longer has. An empty box
    // is a valid answer too, unlike text that is no date.
    QTest::newRow("days and a range") << "2027-02-11, 2027-03-25..2027-03-27" << true;
    QTest::newRow("no days off") << "" << true;
    QTest::newRow("not dates") << "はるやすみ" << false;
}

void TestSettei::storedOnDecide()
{
    QFETCH(QString, holidays);
    QFETCH(bool, stored);
    TestProgram p;
    whileOpen(p, [&](QWidget* screen) {
        QCOMPARE(testing::controls<QPushButton>(screen, "chkkanji").size(), 80);
        // Marked in the order 山, 川, 一, and 川 is then taken out again, so 山一 is left: the order of
        // marking, with no gap.
        QTest::mouseClick(kanjiKey(screen, QStringLiteral("山")), Qt::LeftButton);
        QTest::mouseClick(kanjiKey(screen, QStringLiteral("川")), Qt::LeftButton);
        QTest::mouseClick(kanjiKey(screen, QStringLiteral("一")), Qt::LeftButton);
        QTest::mouseClick(kanjiKey(screen, QStringLiteral("川")), Qt::LeftButton); // not after all
        type(testing::control<QSpinBox>(screen, "txtkazu"), QStringLiteral("4"));
        type(testing::control<QLineEdit>(screen, "txtyasumi"), holidays);
        QTest::mouseClick(testing::control<QPushButton>(screen, "cmdok"), Qt::LeftButton);
        // A refused entry gives one message and leaves the screen open, so it has to be closed by
        // cancel for `whileOpen` to end.
        if (!stored) {
            QCOMPARE(p.fake.messages.shown.size(), 1);
            QTest::mouseClick(testing::control<QPushButton>(screen, "cmdcancel"), Qt::LeftButton);
        }
    });
    const auto file = app::Options::parse(p.readBytes(QStringLiteral("mojipiyo-options.txt")));
    if (!stored) {
        // The kanji were valid, yet they are not kept either: one bad entry stops the whole of the
        // settings. The file may be missing or just lack the key.
        QVERIFY(!p.state.options.contains(keys::kTaught));
        QVERIFY(!file || !file->contains(keys::kTaught));
        return;
    }
    QVERIFY(file.has_value());
    QCOMPARE(file->text(keys::kTaught), QStringLiteral("山一"));
    QCOMPARE(file->number(keys::kReviewQuestions, 0, 1, 10), 4);
    // The entries are stored joined by a bare comma.
    QCOMPARE(file->text(keys::kHolidays),
        holidays.isEmpty() ? QString() : QStringLiteral("2027-02-11,2027-03-25..2027-03-27"));
    // The running program's options change together with the file, so no restart is needed.
    QCOMPARE(p.state.options.text(keys::kTaught), QStringLiteral("山一"));

    // Opened again, it shows what was stored.
    whileOpen(p, [&](QWidget* screen) {
        QVERIFY(kanjiKey(screen, QStringLiteral("山"))->isChecked());
        QVERIFY(kanjiKey(screen, QStringLiteral("一"))->isChecked());
        QVERIFY(!kanjiKey(screen, QStringLiteral("川"))->isChecked());
        QCOMPARE(testing::control<QSpinBox>(screen, "txtkazu")->value(), 4);
        QTest::mouseClick(testing::control<QPushButton>(screen, "cmdcancel"), Qt::LeftButton);
    });
}

MOJIPIYO_TEST_MAIN(TestSettei)
#include "tst_settei.moc"
