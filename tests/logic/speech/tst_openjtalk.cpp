// The speech of the shipped sets with the real engine (the Debian packages open-jtalk,
// open-jtalk-mecab-naist-jdic and hts-voice-nitech-jp-atr503-m001, which the set-up script
// installs): every sentence of every set is made into a whole, audible WAV file, and the
// engine's own analysis (-ot) reads each exactly as its kana say.
#include "coretestmain.h"
#include "servicedoubles.h"
#include "testfiles.h"

#include "logic/app/sharedstate.h"
#include "logic/problems/problemset.h"
#include "logic/speech/speaker.h"
#include "logic/speech/speechtext.h"
#include "logic/speech/voice.h"
#include "logic/speech/wave.h"
#include "logic/textfile/reader.h"
#include "services/commandrunner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace
{

// Reads each shipped set and makes an utterance of each of its sentences. One set that cannot be
// read empties the whole list, so that the count check in the caller fails instead of the set
// being passed over silently.
QList<ui::Utterance> shippedSentences()
{
    QList<ui::Utterance> all;
    const QDir shipped(QStringLiteral(MOJIPIYO_DATA_DIR "/shipped"));
    for (const QString& name : shipped.entryList({ QStringLiteral("*.ka1") }, QDir::Files)) {
        const auto content = textfile::readFile(shipped.filePath(name));
        // A fresh state for each file, so that no sentence of the set before can remain in it.
        app::SharedState state;
        if (!content || !problems::readSet(*content, state, problems::AnswerSlot::Answer))
            return {};
        // last_index is the index of the last sentence, not their number, hence the <=.
        for (int k = 0; k <= state.last_index; ++k)
            all << speech::sentenceUtterance(
                state.problem_text[k], state.position[k], state.reading_length[k], state.answer[k]);
    }
    return all;
}

} // namespace

class TestOpenJtalk : public QObject
{
    Q_OBJECT
private slots:
    void everyShippedSentenceIsSaid();
    void theScreensOwnTextsAreSaid_data();
    void theScreensOwnTextsAreSaid();

private:
    // Makes every utterance with the real engine and waits until none is still being made.
    void makeAll(speech::Speaker& speaker, const QList<ui::Utterance>& utterances);
};

// prepare() only starts the work; the ends of the processes arrive through the event loop, which
// therefore has to run here. The limit of 120 seconds is for the whole list. A QVERIFY that fails
// in this function returns from it alone, so the callers check the state of each utterance
// themselves.
void TestOpenJtalk::makeAll(speech::Speaker& speaker, const QList<ui::Utterance>& utterances)
{
    speaker.prepare(utterances);
    QElapsedTimer timer;
    timer.start();
    // A sentence that failed is no longer Waiting, so it ends the wait rather than using up the
    // time limit.
    auto waiting = [&] {
        for (const ui::Utterance& u : utterances)
            if (speaker.state(u) == ui::Speech::State::Waiting)
                return true;
        return false;
    };
    while (waiting() && timer.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QVERIFY(!waiting());
}

void TestOpenJtalk::everyShippedSentenceIsSaid()
{
    const speech::Voice voice = speech::installedVoice();
    // Without the packages the test fails; it is not skipped.
    QVERIFY2(voice.complete(),
        "the speech packages are missing: run scripts/setup.sh --test (open-jtalk, "
        "open-jtalk-mecab-naist-jdic, hts-voice-nitech-jp-atr503-m001)");
    const QList<ui::Utterance> sentences = shippedSentences();
    QCOMPARE(sentences.size(), 80);
    QTemporaryDir cache;
    ui::ProcessRunner runner;
    testing::RecordingSoundPlayer sound;
    testing::ManualClock clock;
    // The cache folder is new, so every sentence is really made and none is found from an earlier
    // run. The speaker takes the runner, the player and the clock by reference, so they are
    // declared before it and outlive it.
    speech::Speaker speaker(runner, sound, clock, voice, cache.path());
    makeAll(speaker, sentences);
    for (const ui::Utterance& u : sentences) {
        QCOMPARE(speaker.state(u), ui::Speech::State::Ready);
        const QByteArray wav = testing::fileBytes(speaker.cachedFile(u));
        QVERIFY2(speech::audibleWave(wav), qPrintable(u.text));
        const auto info = speech::waveInfo(wav);
        // A sentence has to last more than half a second and less than six, which catches sounds
        // that are cut off or run on.
        QVERIFY(info->durationMs() > 500 && info->durationMs() < 6000);
        QCOMPARE(speaker.heardReading(u), u.reading);
    }
    // Nothing but the made files is left in the cache.
    QCOMPARE(QDir(cache.path()).entryList(QDir::Files).size(), 80);
}

void TestOpenJtalk::theScreensOwnTextsAreSaid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reading");
    const ui::Utterance cover = speech::coverInstruction();
    QTest::newRow("cover") << cover.text << cover.reading;
    // Eleven scores, 0 to 100 in steps of ten, which makes twelve rows with the cover.
    for (int points = 0; points <= 100; points += 10) {
        const ui::Utterance score = speech::scoreUtterance(points);
        QTest::addRow("%s", qPrintable(score.text)) << score.text << score.reading;
    }
}

void TestOpenJtalk::theScreensOwnTextsAreSaid()
{
    QFETCH(QString, text);
    QFETCH(QString, reading);
    const speech::Voice voice = speech::installedVoice();
    QVERIFY(voice.complete());
    QTemporaryDir cache;
    ui::ProcessRunner runner;
    testing::RecordingSoundPlayer sound;
    testing::ManualClock clock;
    speech::Speaker speaker(runner, sound, clock, voice, cache.path());
    const ui::Utterance u { text, reading };
    makeAll(speaker, { u });
    QCOMPARE(speaker.state(u), ui::Speech::State::Ready);
    QVERIFY(speech::audibleWave(testing::fileBytes(speaker.cachedFile(u))));
    // The heard reading is in hiragana without punctuation, so the expected one is brought to the
    // same form before they are compared.
    QCOMPARE(speaker.heardReading(u), speech::toHiragana(reading).remove(u'。').remove(u'、'));
}

MOJIPIYO_TEST_MAIN(TestOpenJtalk)
#include "tst_openjtalk.moc"
