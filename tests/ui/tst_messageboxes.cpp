// The real message boxes over QMessageBox: prompt lines, title, buttons and answers, and
// prompts too long for any screen cut to fit.
#include "testmain.h"

#include "services/messagetext.h"
#include "ui/qtmessageboxes.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace
{

// Filled in by the timer callback while show() is still waiting for an answer, so it must outlive
// that call. The callback holds it by reference.
struct Seen {
    QString text;
    QString title;
    QStringList buttons;
    QSize size;
};

// Once the box is open: notes what it shows and presses the button captioned `press`.
void pressWhenOpen(Seen& seen, const QString& press)
{
    // The callback runs only once an event loop turns, and that is the box's own loop inside
    // show(). So this has to be called before show(), which blocks until a button is pressed.
    QTimer::singleShot(0, [&seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No message box is up yet, or another widget is the modal one: look again in 10 ms.
        if (!box) {
            QTimer::singleShot(10, [&seen, press] { pressWhenOpen(seen, press); });
            return;
        }
        // Everything is read before the click, because the click ends the box.
        seen.text = box->text();
        seen.title = box->windowTitle();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        seen.size = box->size();
        // `press` must equal a caption exactly, otherwise nothing is clicked and show() goes on
        // waiting.
        for (QAbstractButton* button : box->buttons())
            if (button->text() == press)
                button->click();
    });
}

} // namespace

// QtTest runs each slot that has a _data partner once for each row the partner adds.
class TestMessageBoxes : public QObject
{
    Q_OBJECT
private slots:
    void okBoxShowsLinesAndTitle();
    void yesNoAnswers_data();
    void yesNoAnswers();
    void hugePromptFitsTheScreen();
    void fitMessage_data();
    void fitMessage();
};

void TestMessageBoxes::okBoxShowsLinesAndTitle()
{
    ui::QtMessageBoxes boxes;
    Seen seen;
    pressWhenOpen(seen, QStringLiteral("OK"));
    // The prompt separates its lines with \r, and the box must show \n in its place.
    QCOMPARE(boxes.show(QStringLiteral("これ以上成績を保存できません。\r今までの成績を消してね。"),
                 QStringLiteral("いっぱいだよ"), ui::Buttons::Ok),
        ui::Answer::Ok);
    QCOMPARE(seen.text, QStringLiteral("これ以上成績を保存できません。\n今までの成績を消してね。"));
    QCOMPARE(seen.title, QStringLiteral("いっぱいだよ"));
    QCOMPARE(seen.buttons, QStringList { QStringLiteral("OK") });
}

void TestMessageBoxes::yesNoAnswers_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<ui::Answer>("answer");
    QTest::newRow("はい") << QStringLiteral("はい") << ui::Answer::Yes;
    QTest::newRow("いいえ") << QStringLiteral("いいえ") << ui::Answer::No;
}

void TestMessageBoxes::yesNoAnswers()
{
    QFETCH(QString, press);
    QFETCH(ui::Answer, answer);
    ui::QtMessageBoxes boxes;
    Seen seen;
    pressWhenOpen(seen, press);
    QCOMPARE(boxes.show(QStringLiteral("消していいですか。"), QStringLiteral("学習者の削除"),
                 ui::Buttons::YesNo),
        answer);
    // Size and contents are checked apart, so the order of the two buttons is left open.
    QCOMPARE(seen.buttons.size(), 2);
    QVERIFY(seen.buttons.contains(QStringLiteral("はい")));
    QVERIFY(seen.buttons.contains(QStringLiteral("いいえ")));
}

void TestMessageBoxes::hugePromptFitsTheScreen()
{
    // A save location of 10 MB, and a prompt of a thousand lines.
    const QString path = QStringLiteral("/") + QString(10 * 1024 * 1024, QLatin1Char('a'));
    QStringList many;
    for (int i = 0; i < 1000; ++i)
        many << QStringLiteral("ぎょう%1").arg(i);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Each prompt breaks a different limit: the first has two lines, one of 10485761 characters,
    // the second a thousand short ones.
    for (const QString& prompt :
        { QStringLiteral("問題の保存場所が見つかりません。\r") + path, many.join(QChar(13)) }) {
        ui::QtMessageBoxes boxes;
        Seen seen;
        pressWhenOpen(seen, QStringLiteral("OK"));
        boxes.show(prompt, QStringLiteral("問題の保存場所"), ui::Buttons::Ok);
        // Twenty lines of 120 characters with 19 separators make 2419, well under this bound.
        QVERIFY(seen.text.size() < 4000);
        QVERIFY2(
            seen.size.height() <= screen.height(), qPrintable(QString::number(seen.size.height())));
        QVERIFY2(
            seen.size.width() <= screen.width(), qPrintable(QString::number(seen.size.width())));
    }
}

void TestMessageBoxes::fitMessage_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short lines stay") << QStringLiteral("一\r二") << QStringLiteral("一\r二");
    const QString line120(120, QLatin1Char('x'));
    QTest::newRow("120 characters stay") << line120 << line120;
    // 60 + 1 + 60 = 121 characters, one too many. The result keeps 59 from each end around the
    // ellipsis, 119 in all.
    QTest::newRow("121 characters are cut in the middle")
        << QString(60, QLatin1Char('a')) + QLatin1Char('m') + QString(60, QLatin1Char('z'))
        << QString(59, QLatin1Char('a')) + QChar(0x2026) + QString(59, QLatin1Char('z'));
    // The ellipsis takes a line of its own, so 21 lines become 1 to 19 plus "…", again 20 lines.
    QStringList twenty, twentyOne, cut;
    for (int i = 1; i <= 21; ++i) {
        if (i <= 20)
            twenty << QString::number(i);
        twentyOne << QString::number(i);
        if (i <= 19)
            cut << QString::number(i);
    }
    cut << QString(QChar(0x2026));
    QTest::newRow("20 lines stay") << twenty.join(QChar(13)) << twenty.join(QChar(13));
    QTest::newRow("21 lines end in …") << twentyOne.join(QChar(13)) << cut.join(QChar(13));
    // 70 pairs are 140 units. Keeping 59 units a side would split a pair, so 29 whole pairs (58
    // units) stay on each side, 117 units with the ellipsis.
    QString pairs;
    for (int i = 0; i < 70; ++i)
        pairs += QStringLiteral("𠮷"); // two UTF-16 units each
    QTest::newRow("surrogate pairs stay whole") << pairs
                                                << QString(QStringLiteral("𠮷")).repeated(29)
            + QChar(0x2026) + QString(QStringLiteral("𠮷")).repeated(29);
}

void TestMessageBoxes::fitMessage()
{
    QFETCH(QString, prompt);
    QFETCH(QString, shown);
    // Called without a box, so the separators are still \r here.
    QCOMPARE(ui::fitMessage(prompt), shown);
}

MOJIPIYO_TEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
