// The writing quiz's speech: 「きく」 reads the question's sentence with its kanji, the menu
// switch もんだいをよみあげる (off at first, kept in the program's options file) reads each new
// question, a sentence that cannot be made disables the button; without a voice none of it
// shows. The engine is the fake runner of the test platform; what is heard is what reaches the
// recording sound player.
#include "testmain.h"
#include "widgettesting.h"

#include "fakeplatform.h"
#include "logic/app/options.h"
#include "logic/problems/target.h"
#include "logic/speech/speechtext.h"
#include "menuclick.h"
#include "problemtext.h"
#include "screens/writing/frmkanjik.h"
#include "ui/speechbutton.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using testing::TestProgram;
using writing::frmkanjik;

namespace
{

const QList<problems::Problem>& kSet = problems::kTenWritingProblems;

using problems::withKanji; // the sentence as the engine is given it first

struct Quiz {
    explicit Quiz(bool voice, const QByteArray& options = {}, const std::vector<qint16>& retry = {})
    {
        if (voice)
            t.enableSpeech();
        if (!options.isEmpty()) {
            t.writeBytes(QStringLiteral("mojipiyo-options.txt"), options);
            app::read_options_file(t.state, t.folders.program());
        }
        app::SharedState& s = t.state;
        s.write_mode = true;
        s.sound_on = true;
        problems::putSet(s, kSet);
        s.retry_slots = retry;
        t.fake.screens.show(ui::screenNames::frmkanjik);
        quiz = t.screen<frmkanjik>(ui::screenNames::frmkanjik);
    }
    const problems::Problem& current() const
    {
        return kSet.at(quiz->questionOrder()[quiz->currentPlace()]);
    }
    // The file the current question's sentence is heard from.
    QString currentSound() const
    {
        return t.fake.speaker.cachedFile({ withKanji(current()), current().sentence });
    }
    ui::SpeechButton* kiku() const { return quiz->findChild<ui::SpeechButton*>("cmdkiku"); }
    QAction* yomiage() const { return quiz->findChild<QAction*>("mnuyomiage"); }
    void next()
    {
        QTest::mouseClick(testing::control<QPushButton>(quiz, "cmdtugi"), Qt::LeftButton);
    }

    TestProgram t;
    frmkanjik* quiz = nullptr;
};

} // namespace

class TestKanjikSpeech : public QObject
{
    Q_OBJECT
private slots:
    void withoutAVoiceNothingShows();
    void kikuReadsTheSentenceWithItsKanji();
    void aPressBeforeItIsMadePlaysWhenReady();
    void theSwitchReadsEachNewQuestion();
    void aSentenceThatCannotBeMadeDisablesOnlyItsButton();
    void aRetryMakesOnlyItsQuestions();
};

void TestKanjikSpeech::withoutAVoiceNothingShows()
{
    Quiz q(false, "speech.read_questions=true\n");
    QVERIFY(q.quiz);
    QVERIFY(!q.kiku());
    QVERIFY(q.quiz->findChildren<ui::SpeechButton*>().isEmpty());
    QVERIFY(!q.yomiage());
    // The きのう menu ends with its entry of today.
    const QMenu* kinou = testing::control<QMenu>(q.quiz, "mnukinou");
    QCOMPARE(kinou->actions().last()->objectName(), QStringLiteral("mnujyuji"));
    for (int i = 0; i < 9; ++i)
        q.next();
    QVERIFY(q.t.fake.commands.commands.isEmpty());
    QVERIFY(q.t.fake.sound.played.isEmpty());
    QVERIFY(!QFile::exists(q.t.speechCache()));
}

void TestKanjikSpeech::kikuReadsTheSentenceWithItsKanji()
{
    Quiz q(true);
    QVERIFY(q.kiku());
    QVERIFY(q.kiku()->isVisible());
    QCOMPARE(q.kiku()->text(), QStringLiteral("きく"));
    // Between the question number and the score, above the sentence.
    const QRect kai = testing::control<QLabel>(q.quiz, "lblkai")->geometry();
    const QRect ten = testing::control<QLabel>(q.quiz, "lblten")->geometry();
    QVERIFY(
        q.kiku()->geometry().left() >= kai.right() && q.kiku()->geometry().right() < ten.left());
    // The whole run is made ahead, the question on screen first.
    QCOMPARE(QString::fromUtf8(q.t.fake.commands.commands.first().input).trimmed(),
        withKanji(q.current()));
    q.t.fake.commands.finishAll();
    QVERIFY(q.t.fake.sound.played.isEmpty()); // the switch is off
    QTest::mouseClick(q.kiku(), Qt::LeftButton);
    QCOMPARE(q.t.fake.sound.played, QStringList { q.currentSound() });
    q.next();
    QTest::mouseClick(q.kiku(), Qt::LeftButton);
    QCOMPARE(q.t.fake.sound.played.size(), 2);
    QCOMPARE(q.t.fake.sound.played.last(), q.currentSound());
}

void TestKanjikSpeech::aPressBeforeItIsMadePlaysWhenReady()
{
    Quiz q(true);
    QVERIFY(q.kiku()->isEnabled());
    QTest::mouseClick(q.kiku(), Qt::LeftButton);
    QVERIFY(q.t.fake.sound.played.isEmpty());
    q.t.fake.commands.finishAll();
    QCOMPARE(q.t.fake.sound.played, QStringList { q.currentSound() });
}

void TestKanjikSpeech::theSwitchReadsEachNewQuestion()
{
    QString stored;
    {
        Quiz q(true);
        QVERIFY(q.yomiage());
        QVERIFY(q.yomiage()->isCheckable());
        QVERIFY(!q.yomiage()->isChecked());
        QCOMPARE(q.yomiage()->text(), QStringLiteral("もんだいをよみあげる"));
        q.t.fake.commands.finishAll();
        testing::clickMenuEntry(q.quiz->menuBar(), q.yomiage());
        QVERIFY(q.yomiage()->isChecked());
        // Switched on: the question on screen at once, then each new one as it appears.
        QCOMPARE(q.t.fake.sound.played, QStringList { q.currentSound() });
        q.next();
        QCOMPARE(q.t.fake.sound.played.size(), 2);
        QCOMPARE(q.t.fake.sound.played.last(), q.currentSound());
        stored = QString::fromUtf8(q.t.readBytes(QStringLiteral("mojipiyo-options.txt")));
    }
    QVERIFY(stored.contains(QLatin1String("\nspeech.read_questions=true\n")));
    // The next run starts with it on, and reads its first question as soon as it is made.
    Quiz again(true, stored.toUtf8());
    QVERIFY(again.yomiage()->isChecked());
    QVERIFY(again.t.fake.sound.played.isEmpty());
    again.t.fake.commands.finishAll();
    QCOMPARE(again.t.fake.sound.played, QStringList { again.currentSound() });
    // Switched off, it stops and stays quiet.
    testing::clickMenuEntry(again.quiz->menuBar(), again.yomiage());
    QVERIFY(!again.yomiage()->isChecked());
    QCOMPARE(again.t.fake.sound.stopped, QStringList { again.currentSound() });
    again.next();
    QCOMPARE(again.t.fake.sound.played.size(), 1);
    QVERIFY(QString::fromUtf8(again.t.readBytes(QStringLiteral("mojipiyo-options.txt")))
                .contains(QLatin1String("speech.read_questions=false")));
}

void TestKanjikSpeech::aSentenceThatCannotBeMadeDisablesOnlyItsButton()
{
    Quiz q(true);
    // Every text of the first question fails; the others are made.
    const problems::Problem first = q.current();
    const QStringList failing { withKanji(first), first.sentence,
        speech::toKatakana(first.sentence) };
    auto engine = q.t.fake.commands.respond;
    q.t.fake.commands.respond = [failing, engine](const ui::Command& command) {
        if (failing.contains(QString::fromUtf8(command.input).trimmed()))
            return ui::CommandResult { true, false, false, 1, {}, "no voice" };
        return engine(command);
    };
    // One line in the log, and no message for the child.
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(
            QStringLiteral("^mojipiyo: speech: 「%1」 cannot be said: .+").arg(withKanji(first))));
    q.t.fake.commands.finishAll();
    QVERIFY(!q.kiku()->isEnabled());
    QTest::mouseClick(q.kiku(), Qt::LeftButton);
    QVERIFY(q.t.fake.sound.played.isEmpty());
    QVERIFY(q.t.fake.messages.shown.isEmpty());
    q.next();
    QVERIFY(q.kiku()->isEnabled());
    QTest::mouseClick(q.kiku(), Qt::LeftButton);
    QCOMPARE(q.t.fake.sound.played, QStringList { q.currentSound() });
}

void TestKanjikSpeech::aRetryMakesOnlyItsQuestions()
{
    // The retry of a run's two misses: their sentences are made, the first one asked first,
    // and no other (each tried with its kanji, then in kana, as the engine reads them).
    Quiz q(true, {}, { 6, 2 });
    QCOMPARE(q.quiz->questionOrder()[0], 6);
    q.t.fake.commands.finishAll();
    QStringList made;
    for (const auto& command : q.t.fake.commands.commands)
        made << QString::fromUtf8(command.input).trimmed();
    QCOMPARE(made.value(0), withKanji(kSet[6]));
    made.sort();
    QStringList asked { withKanji(kSet[6]), kSet[6].sentence, withKanji(kSet[2]),
        kSet[2].sentence };
    asked.sort();
    QCOMPARE(made, asked);
    QTest::mouseClick(q.kiku(), Qt::LeftButton);
    QCOMPARE(q.t.fake.sound.played, QStringList { q.currentSound() });
    q.next();
    QCOMPARE(q.current().sentence, kSet[2].sentence);
    QTest::mouseClick(q.kiku(), Qt::LeftButton);
    QCOMPARE(q.t.fake.sound.played.size(), 2);
    QCOMPARE(q.t.fake.sound.played.last(), q.currentSound());
    // Both were made ahead: nothing more is run.
    QCOMPARE(q.t.fake.commands.commands.size(), asked.size());
}

MOJIPIYO_TEST_MAIN(TestKanjikSpeech)
#include "tst_kanjikspeech.moc"
