// The reading quiz speaks only after the child has answered: each scored judgment's sound is
// followed, once it has ended, by the sentence with its right reading; before a judgment, and
// for the unscored answer again (なおし, which plays no sound), nothing is said. Shown through
// the recording sound player, with the fake engine of the test platform.
#include "testmain.h"
#include "widgettesting.h"

#include "fakeplatform.h"
#include "logic/speech/wave.h"
#include "problemtext.h"
#include "readingrun.h"
#include "screens/reading/frmkanjiy1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using reading::frmkanjiy1;
using testing::TestProgram;

namespace
{

const QList<problems::Problem>& kSet = problems::kTenReadingProblems;

struct Quiz {
    explicit Quiz(bool voice)
    {
        if (voice)
            t.enableSpeech();
        // The right answer's sound lasts 0.6 s; the wrong one's file is missing (an alert).
        t.writeBytes(QStringLiteral("seikai.wav"), testing::toneWave(600));
        problems::putReadingSet(t.state, kSet);
        t.fake.random.setValues({ 0.0f });
        t.fake.screens.show(ui::screenNames::frmkanjiy1);
        quiz = t.screen<frmkanjiy1>(ui::screenNames::frmkanjiy1);
        quiz->activateWindow();
    }
    int problem() const { return quiz->questionOrder()[quiz->currentPlace()]; }
    QString sentenceSound(int k) const
    {
        const problems::Problem& p = kSet[k];
        return t.fake.speaker.cachedFile({ problems::withKanji(p), p.sentence });
    }
    // Types the answer on the kana keys and presses たしかめる.
    void answer(const QString& text)
    {
        testing::pressKana(quiz, text);
        QCOMPARE(testing::control<QLineEdit>(quiz, "txtkana")->text(), text);
        QTest::mouseClick(testing::control<QPushButton>(quiz, "cmdtasikame"), Qt::LeftButton);
    }
    // What was played that is not a sound effect.
    QStringList spoken() const
    {
        QStringList said;
        for (const QString& played : t.fake.sound.played)
            if (!played.endsWith(QLatin1String("seikai.wav"))
                && !played.endsWith(QLatin1String("matigai.wav")))
                said << played;
        return said;
    }

    TestProgram t;
    frmkanjiy1* quiz = nullptr;
};

} // namespace

class TestKanjiy1Speech : public QObject
{
    Q_OBJECT
private slots:
    void nothingIsSaidBeforeAJudgment();
    void theAnswerAgainIsNotSpoken();
    void withoutAVoiceOnlyTheSoundsPlay();
};

void TestKanjiy1Speech::nothingIsSaidBeforeAJudgment()
{
    Quiz q(true);
    // Every sentence of the run is made ahead, and none is said.
    QCOMPARE(q.t.fake.commands.waiting(), 2);
    q.t.fake.commands.finishAll();
    QCOMPARE(q.t.fake.speaker.running(), 0);
    QVERIFY(q.spoken().isEmpty());
    QVERIFY(!q.quiz->findChild<QPushButton*>(QStringLiteral("cmdkiku")));
    for (int place = 0; place < 10; ++place) {
        const int k = q.problem();
        QCOMPARE(q.spoken().size(), place); // one for each judgment so far, none yet for this
        const bool right = place % 3 != 1;
        const QString reading = kSet[k].sentence.mid(kSet[k].position - 1, kSet[k].reading_length);
        q.answer(right ? reading : QStringLiteral("ちがう"));
        QCOMPARE(q.spoken().size(), place + (right ? 0 : 1));
        if (right) {
            // Held while the right answer's sound plays, then heard.
            QVERIFY(q.t.fake.sound.played.last().endsWith(QLatin1String("seikai.wav")));
        } else {
            // The wrong answer's sound has no length to wait for: the sentence follows it.
            QVERIFY(q.t.fake.sound.played.size() >= 2);
            QVERIFY(q.t.fake.sound.played[q.t.fake.sound.played.size() - 2].endsWith(
                QLatin1String("matigai.wav")));
        }
        q.t.fake.clock.advance(); // the sound's end, and the one-second pause
        QCOMPARE(q.spoken().size(), place + 1);
        QCOMPARE(q.spoken().last(), q.sentenceSound(k));
        if (place == 9)
            break;
        QCOMPARE(q.quiz->currentPlace(), place + 1);
    }
}

void TestKanjiy1Speech::theAnswerAgainIsNotSpoken()
{
    Quiz q(true);
    q.t.fake.commands.finishAll();
    const int first = q.problem();
    q.answer(QStringLiteral("ちがう"));
    q.t.fake.clock.advance();
    QCOMPARE(q.spoken(), QStringList { q.sentenceSound(first) });
    QTest::mouseClick(testing::control<QPushButton>(q.quiz, "cmdmodoru"), Qt::LeftButton);
    QCOMPARE(testing::control<QLabel>(q.quiz, "lblkai")->text(), QStringLiteral("なおし"));
    const QString reading
        = kSet[first].sentence.mid(kSet[first].position - 1, kSet[first].reading_length);
    q.answer(reading);
    q.t.fake.clock.advance();
    QCOMPARE(q.spoken(), QStringList { q.sentenceSound(first) });
}

void TestKanjiy1Speech::withoutAVoiceOnlyTheSoundsPlay()
{
    Quiz q(false);
    for (int place = 0; place < 10; ++place) {
        q.answer(QStringLiteral("ちがう"));
        q.t.fake.clock.advance();
    }
    QVERIFY(q.t.fake.commands.commands.isEmpty());
    QVERIFY(q.spoken().isEmpty());
    QCOMPARE(q.t.fake.sound.played.size(), 10);
    QVERIFY(q.t.fake.sound.stopped.isEmpty());
    QVERIFY(!QFile::exists(q.t.speechCache()));
}

MOJIPIYO_TEST_MAIN(TestKanjiy1Speech)
#include "tst_kanjiy1speech.moc"
