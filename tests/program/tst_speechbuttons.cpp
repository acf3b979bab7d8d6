// 「きく」 on the cover (its instruction and the two kinds of practice) and on the score screen
// (the score, as "８０てん"): pressed, each says its text; without a voice neither screen
// shows it and the cover's credit stays as it was. The engine is the fake runner of the test
// platform; what is heard reaches the recording sound player.
#include "testmain.h"
#include "widgettesting.h"

#include "fakeplatform.h"
#include "logic/speech/speechtext.h"
#include "screens/cover/frmhyosi.h"
#include "screens/records/frmtokuten.h"
#include "ui/speechbutton.h"

#include <QApplication>
#include <QLabel>

using testing::TestProgram;

namespace
{

// Shows the screen `name` (the score after `correct` right answers) in `program`.
QWidget* show(TestProgram& program, const QString& name, int correct)
{
    // Set before the screen opens, since the score shown is made from it: 8 right answers give
    // ８０てん.
    program.state.correct_count = qint16(correct);
    program.fake.display.geometry = QRect(0, 0, 1280, 800);
    if (name == ui::screenNames::frmhyosi)
        program.start();
    else
        program.fake.screens.show(name);
    // The result of find is used unchecked, so the name must be that of a screen the lines above
    // have just opened.
    return program.fake.screens.find(name)->widget();
}

} // namespace

class TestSpeechButtons : public QObject
{
    Q_OBJECT
private slots:
    void kikuSaysTheScreensText_data();
    void kikuSaysTheScreensText();
    void withoutAVoiceNoButton_data();
    void withoutAVoiceNoButton();
    void theCreditNamesTheVoice_data();
    void theCreditNamesTheVoice();
};

// Each row gives the text as shown and the reading in kana that goes with it; for the cover the
// two are the same. The scores take in both ends of the range, 0 and 10 right answers, whose
// readings do not follow the pattern of 80.
void TestSpeechButtons::kikuSaysTheScreensText_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reading");
    const QString cover = speech::coverInstruction().text;
    QTest::newRow("cover") << ui::screenNames::frmhyosi << 0 << cover << cover;
    QTest::newRow("score 80") << ui::screenNames::frmtokuten << 8 << "８０てん"
                              << "はちじゅうてん";
    QTest::newRow("score 0") << ui::screenNames::frmtokuten << 0 << "０てん"
                             << "ぜろてん";
    QTest::newRow("score 100") << ui::screenNames::frmtokuten << 10 << "１００てん"
                               << "ひゃくてん";
}

void TestSpeechButtons::kikuSaysTheScreensText()
{
    QFETCH(QString, screen);
    QFETCH(int, correct);
    QFETCH(QString, text);
    QFETCH(QString, reading);
    TestProgram program;
    // Must come before the screen is opened: without a voice the screen is built with no button at
    // all, as withoutAVoiceNoButton shows.
    program.enableSpeech();
    QWidget* shown = show(program, screen, correct);
    auto* kiku = shown->findChild<ui::SpeechButton*>(QStringLiteral("cmdkiku"));
    QVERIFY(kiku);
    QVERIFY(kiku->isVisible());
    QCOMPARE(kiku->text(), QStringLiteral("きく"));
    QCOMPARE(kiku->utterance(), (ui::Utterance { text, reading }));
    // It lies over no other control.
    for (QWidget* other : kiku->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != kiku && other->isVisible() && other->objectName() != QLatin1String("picture")
            && !other->objectName().isEmpty())
            QVERIFY2(
                !other->geometry().intersects(kiku->geometry()), qPrintable(other->objectName()));
    // Lets the fake engine finish the work it was given when the screen opened. Nothing may have
    // been played by then: only the press makes a sound.
    program.fake.commands.finishAll();
    QVERIFY(program.fake.sound.played.isEmpty());
    QTest::mouseClick(kiku, Qt::LeftButton);
    // Comparing the whole list proves that one press plays one file, and that it is the one cached
    // for this very pair of text and reading.
    QCOMPARE(program.fake.sound.played,
        QStringList { program.fake.speaker.cachedFile({ text, reading }) });
}

void TestSpeechButtons::withoutAVoiceNoButton_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("cover") << ui::screenNames::frmhyosi;
    QTest::newRow("score") << ui::screenNames::frmtokuten;
}

// enableSpeech is left out on purpose here; the score of 8 matters only to the score screen.
void TestSpeechButtons::withoutAVoiceNoButton()
{
    QFETCH(QString, screen);
    TestProgram program;
    QWidget* shown = show(program, screen, 8);
    QVERIFY(!shown->findChild<QWidget*>(QStringLiteral("cmdkiku")));
    // Searching by type as well finds a speech button that goes by another name.
    QVERIFY(shown->findChildren<ui::SpeechButton*>().isEmpty());
    // The engine must not even be tried, and no cache folder may be left behind for sounds that
    // cannot be made.
    QVERIFY(program.fake.commands.commands.isEmpty());
    QVERIFY(!QFile::exists(program.speechCache()));
}

void TestSpeechButtons::theCreditNamesTheVoice_data()
{
    QTest::addColumn<bool>("voice");
    QTest::newRow("with a voice") << true;
    QTest::newRow("without") << false;
}

// The credit is opened by typing a word on the cover. Both rows go through the same steps, and the
// voice decides only how long the text is and whether it names the voice and its licence.
void TestSpeechButtons::theCreditNamesTheVoice()
{
    QFETCH(bool, voice);
    TestProgram program;
    if (voice)
        program.enableSpeech();
    QWidget* cover = show(program, ui::screenNames::frmhyosi, 0);
    for (const QChar c : QStringLiteral("hiyoko")) { // the credit's word
        // Asked again for every letter, since a key press may move the focus; with no focus the
        // cover itself gets the key.
        QWidget* focus = QApplication::focusWidget();
        // The codes of the letter keys run in alphabetical order, so 'h' is 7 after 'a' and gives
        // Key_H.
        QTest::keyClick(focus ? focus : cover, Qt::Key(Qt::Key_A + (c.unicode() - u'a')));
    }
    // Exactly one message in the whole run: the letters before the last must not open anything.
    QCOMPARE(program.fake.messages.titles(), QStringList { QStringLiteral("制作") });
    const QString credit = program.fake.messages.shown.last().prompt;
    QVERIFY(credit.startsWith(QStringLiteral("もじぴよ。　１ねん Ver ")));
    // Character 13 is the carriage return that separates the lines: two lines without a voice,
    // three more with one.
    QCOMPARE(credit.count(QChar(13)), voice ? 4 : 1);
    // Compared with the flag rather than just required, so that the row without a voice also
    // proves that the name and the licence are absent.
    QCOMPARE(credit.contains(QLatin1String("NITECH-JP-ATR503-M001")), voice);
    QCOMPARE(credit.contains(QLatin1String("CC BY 3.0")), voice);
}

MOJIPIYO_TEST_MAIN(TestSpeechButtons)
#include "tst_speechbuttons.moc"
