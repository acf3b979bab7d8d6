// The real Qt implementations behind the doubles of ui/: the application set-up, the message
// boxes and the font dialog, each driven through the real Qt class by a timer that finds the
// open dialog and acts on it as the user would.
#include "testmain.h"

#include "drawnfont.h"
#include "logic/app/folders.h"
#include "logic/app/settingsfile.h"
#include "logic/app/sharedstate.h"
#include "ui/fonts.h"
#include "ui/qtdialogs.h"
#include "ui/qtmessageboxes.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace
{

// Acts on the next modal dialog of type T as soon as it is open; gives up (rejecting it, so
// that the test fails instead of hanging) after five seconds.
template <class T> void whenOpen(std::function<void(T*)> act)
{
    // Timer and counter live on the heap because whenOpen() returns before the dialog opens. The
    // callback owns the counter and frees it on whichever of its two ways out is taken.
    auto* poll = new QTimer(qApp);
    auto* waited = new int(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, waited, act] {
        QWidget* modal = QApplication::activeModalWidget();
        // The cast gives null both when nothing is open and when the modal widget is of another
        // type, so either case counts towards the time limit.
        if (auto* dialog = qobject_cast<T*>(modal)) {
            // Polling ends before `act` runs: `act` may process events, and a further tick would
            // then use the freed counter. The timer goes through deleteLater() because this code
            // runs inside its own signal.
            poll->stop();
            poll->deleteLater();
            delete waited;
            act(dialog);
        } else if (++*waited > 500) {
            poll->stop();
            poll->deleteLater();
            delete waited;
            // Rejecting whatever dialog is open lets the blocked call in the test return, so its
            // checks can fail in the ordinary way.
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
        }
    });
    poll->start(10);
}

// Searches nested children too and returns the first exact match, or null, which the caller must
// check.
QPushButton* buttonWithText(QWidget* dialog, const QString& text)
{
    for (auto* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

// The dialog tests share one order: whenOpen() first, then the blocking call, then the checks on
// what the callback noted. Callbacks capture locals by reference, which works because those locals
// live until the blocking call is over.
class TestQtAdapters : public QObject
{
    Q_OBJECT
private slots:
    void titlesStandAlone();
    void messageBoxes_data();
    void messageBoxes();
    void fontFacesAreInstalledFamilies_data();
    void fontFacesAreInstalledFamilies();
    void fontDialogOkKeepsPreset_data();
    void fontDialogOkKeepsPreset();
    void fontDialogChoiceRoundTrips_data();
    void fontDialogChoiceRoundTrips();
};

void TestQtAdapters::titlesStandAlone()
{
    // With a display name set, Qt on X11 shows every title as "<title> — <display name>".
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("mojipiyo"));
    // Qt returns the application name when no display name was set, so the same text from both is
    // what an unset display name gives.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("mojipiyo"));
}

// The enums travel as int and are cast back in messageBoxes().
void TestQtAdapters::messageBoxes_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << int(ui::Buttons::Ok) << QStringLiteral("OK") << int(ui::Answer::Ok);
    QTest::newRow("はい") << int(ui::Buttons::YesNo) << QStringLiteral("はい")
                          << int(ui::Answer::Yes);
    QTest::newRow("いいえ") << int(ui::Buttons::YesNo) << QStringLiteral("いいえ")
                            << int(ui::Answer::No);
}

void TestQtAdapters::messageBoxes()
{
    QFETCH(int, buttons);
    QFETCH(QString, press);
    QFETCH(int, answer);
    QString title;
    QString text;
    QStringList captions;
    // Tells an answer that came from the wanted button apart from one that came from the box being
    // dismissed.
    bool pressed = false;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        for (auto* button : box->buttons())
            captions << button->text();
        // A simulated mouse click goes through the button's event handling, as a user's would, and
        // needs the button to be visible and enabled.
        if (QPushButton* button = buttonWithText(box, press)) {
            pressed = true;
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            // Without the wanted button the box still has to close, or show() would never return;
            // `pressed` stays false and fails the test.
            box->reject();
        }
    });
    ui::QtMessageBoxes boxes;
    const ui::Answer given = boxes.show(
        QStringLiteral("一行目\r二行目"), QStringLiteral("エラー"), ui::Buttons(buttons));
    // Checked first, since the answer means nothing if the button was not pressed.
    QVERIFY(pressed);
    QCOMPARE(int(given), answer);
    QCOMPARE(title, QStringLiteral("エラー"));
    QCOMPARE(text, QStringLiteral("一行目\n二行目"));
    // The lists are compared whole, so the order counts here: はい comes before いいえ.
    const QStringList expected = ui::Buttons(buttons) == ui::Buttons::Ok
        ? QStringList { QStringLiteral("OK") }
        : QStringList { QStringLiteral("はい"), QStringLiteral("いいえ") };
    QCOMPARE(captions, expected);
}

// Each row pairs a face name as the settings keep it with the family that must stand in for it. A
// face that is installed, such as DejaVu Serif, keeps its own name.
void TestQtAdapters::fontFacesAreInstalledFamilies_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("family");
    QTest::newRow("gothic") << QStringLiteral("ＭＳ ゴシック") << QStringLiteral("BIZ UDGothic");
    QTest::newRow("proportional gothic")
        << QStringLiteral("ＭＳ Ｐゴシック") << QStringLiteral("BIZ UDPGothic");
    QTest::newRow("mincho") << QStringLiteral("ＭＳ 明朝") << QStringLiteral("BIZ UDMincho");
    QTest::newRow("romanised gothic")
        << QStringLiteral("MS Gothic") << QStringLiteral("BIZ UDGothic");
    QTest::newRow("another face") << QStringLiteral("DejaVu Serif")
                                  << QStringLiteral("DejaVu Serif");
    QTest::newRow("proportional mincho")
        << QStringLiteral("ＭＳ Ｐ明朝") << QStringLiteral("BIZ UDPMincho");
    // Never whatever fontconfig would choose for a face this machine does not have.
    QTest::newRow("a face not installed")
        << QStringLiteral("HG教科書体") << QStringLiteral("BIZ UDGothic");
}

void TestQtAdapters::fontFacesAreInstalledFamilies()
{
    QFETCH(QString, face);
    QFETCH(QString, family);
    // `family` is the font's own name; the locale may list it by another (BIZ UDゴシック).
    const QString listed = ui::listedFamily(family);
    QVERIFY2(!listed.isEmpty(), qPrintable(family + " is not installed"));
    QCOMPARE(ui::installedFamily(face), listed);
    QCOMPARE(ui::canonicalFamily(listed), family);
    // The font really is that family, not a fallback chosen by fontconfig: its glyphs are
    // drawn from that font's file.
    const QFont font = ui::makeFont(face, 20, true);
    QCOMPARE(QFontInfo(font).family(), listed);
    const QString sample = family.startsWith(QStringLiteral("DejaVu"))
        ? QStringLiteral("Aa1")
        : QStringLiteral("山にのぼる１年");
    QCOMPARE(testing::drawnFamilies(font, sample), QStringList { family });
    if (family.startsWith(QStringLiteral("BIZ UD")) && family.endsWith(QStringLiteral("Gothic"))) {
        // The gothics have a real bold, not a smeared regular (the mincho faces have none).
        QVERIFY(QFontDatabase::styles(listed).contains(QStringLiteral("Bold")));
        QVERIFY(QFontInfo(font).bold());
    }
    // The program's fixed-pitch gothic gives every kana one width; the proportional one not.
    const QFontMetricsF metrics(font);
    const bool fixedKana = metrics.horizontalAdvance(QStringLiteral("く"))
        == metrics.horizontalAdvance(QStringLiteral("あ"));
    if (family == QStringLiteral("BIZ UDGothic"))
        QVERIFY(fixedKana);
    if (family == QStringLiteral("BIZ UDPGothic"))
        QVERIFY(!fixedKana);
}

// `opensOn` is the family the dialog must show, which may differ from `face`. In the last row it
// opens on BIZ UDGothic, yet OK must still give back HG教科書体.
void TestQtAdapters::fontDialogOkKeepsPreset_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("opensOn");
    QTest::newRow("gothic") << QStringLiteral("ＭＳ ゴシック") << false << false
                            << QStringLiteral("BIZ UDGothic");
    QTest::newRow("gothic bold") << QStringLiteral("ＭＳ ゴシック") << true << false
                                 << QStringLiteral("BIZ UDGothic");
    QTest::newRow("proportional gothic bold")
        << QStringLiteral("ＭＳ Ｐゴシック") << true << false << QStringLiteral("BIZ UDPGothic");
    QTest::newRow("mincho bold, a face without a bold style")
        << QStringLiteral("ＭＳ 明朝") << true << false << QStringLiteral("BIZ UDMincho");
    QTest::newRow("a face with condensed styles")
        << QStringLiteral("DejaVu Serif") << false << false << QStringLiteral("DejaVu Serif");
    QTest::newRow("its bold italic")
        << QStringLiteral("DejaVu Serif") << true << true << QStringLiteral("DejaVu Serif");
    QTest::newRow("a face not installed")
        << QStringLiteral("HG教科書体") << false << false << QStringLiteral("BIZ UDGothic");
}

void TestQtAdapters::fontDialogOkKeepsPreset()
{
    QFETCH(QString, face);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, opensOn);
    QFont shown;
    whenOpen<QFontDialog>([&](QFontDialog* dialog) {
        shown = dialog->currentFont();
        dialog->accept();
    });
    ui::QtDialogs dialogs;
    const auto chosen = dialogs.chooseFont(ui::FontChoice { face, bold, italic });
    // On the family as the dialog lists it in this locale, and the font really is that one.
    QCOMPARE(shown.family(), ui::listedFamily(opensOn));
    QCOMPARE(testing::drawnFamilies(shown, QStringLiteral("A")), QStringList { opensOn });
    // It opens on the preset's style where the face has one (never on "Condensed Italic");
    // the mincho has a regular style only.
    if (opensOn != QStringLiteral("BIZ UDMincho")) {
        QCOMPARE(shown.bold(), bold);
        QCOMPARE(shown.italic(), italic);
    }
    QVERIFY(chosen.has_value());
    QCOMPARE(chosen->face, face);
    QCOMPARE(chosen->bold, bold);
    QCOMPARE(chosen->italic, italic);
}

void TestQtAdapters::fontDialogChoiceRoundTrips_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("storedFace");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("the same face with bold on")
        << QStringLiteral("BIZ UDGothic") << QStringLiteral("Bold")
        << QStringLiteral("ＭＳ ゴシック") << true << false;
    QTest::newRow("proportional gothic")
        << QStringLiteral("BIZ UDPGothic") << QStringLiteral("Regular")
        << QStringLiteral("ＭＳ Ｐゴシック") << false << false;
    QTest::newRow("mincho") << QStringLiteral("BIZ UDMincho") << QStringLiteral("Regular")
                            << QStringLiteral("ＭＳ 明朝") << false << false;
    QTest::newRow("proportional mincho")
        << QStringLiteral("BIZ UDPMincho") << QStringLiteral("Regular")
        << QStringLiteral("ＭＳ Ｐ明朝") << false << false;
    QTest::newRow("another face, italic")
        << QStringLiteral("DejaVu Serif") << QStringLiteral("Italic")
        << QStringLiteral("DejaVu Serif") << false << true;
    // Kept by its own name, not by the one a Japanese locale lists (クレー One).
    QTest::newRow("the textbook face") << QStringLiteral("Klee One") << QStringLiteral("Regular")
                                       << QStringLiteral("Klee One") << false << false;
}

void TestQtAdapters::fontDialogChoiceRoundTrips()
{
    QFETCH(QString, family);
    QFETCH(QString, style);
    QFETCH(QString, storedFace);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    // The teacher picks the family as the dialog lists it in this locale.
    const QString listed = ui::listedFamily(family);
    QVERIFY2(!listed.isEmpty(), qPrintable(family + " is not installed"));
    whenOpen<QFontDialog>([&](QFontDialog* dialog) {
        dialog->setCurrentFont(QFontDatabase::font(listed, style, 12));
        dialog->accept();
    });
    ui::QtDialogs dialogs;
    const auto chosen
        = dialogs.chooseFont(ui::FontChoice { QStringLiteral("ＭＳ ゴシック"), false, false });
    QVERIFY(chosen.has_value());
    QCOMPARE(chosen->face, storedFace);
    QCOMPARE(chosen->bold, bold);
    QCOMPARE(chosen->italic, italic);

    // Kept in the settings file and read back, it is the same face, bold and italic.
    QTemporaryDir dir;
    app::Folders folders(dir.path());
    app::SharedState state;
    state.font_name = chosen->face;
    state.font_bold = chosen->bold;
    state.font_italic = chosen->italic;
    QVERIFY(app::write_settings_file(state, folders, QStringLiteral("app_path")).ok());
    app::SharedState read;
    QCOMPARE(app::read_settings_file(read, folders), app::SettingsRead::Read);
    QCOMPARE(read.font_name, storedFace);
    QCOMPARE(read.font_bold, bold);
    QCOMPARE(read.font_italic, italic);
    QCOMPARE(ui::installedFamily(read.font_name), listed);
}

MOJIPIYO_TEST_MAIN(TestQtAdapters)
#include "tst_qtadapters.moc"
