// How soon a press of 「きく」 on the writing quiz is heard: from the press (a real mouse event
// on the button) to the moment the sentence's WAV file is handed to the program's sound
// plug-in (Qt Multimedia's QSoundEffect), with the real speech engine (open_jtalk, its
// dictionary and voice) making the sentences into a cache folder of its own.
//   - cold: the first press, while the sentence is still being made (it plays as soon as it
//     is ready);
//   - cached: the first press of a made sentence (its sound loaded then), and the median of
//     the presses after it;
//   - the baseline, measured in the same run: a press of a plain button that plays the right
//     answer's sound effect through the same sounds.
// The target: a cached press plays within 100 ms.
//   bench_speech [presses]   (default 30)

#include "fakeplatform.h"

#include "logic/app/sharedstate.h"
#include "logic/problems/problemset.h"
#include "logic/speech/speaker.h"
#include "logic/speech/voice.h"
#include "logic/textfile/reader.h"
#include "program/startup.h"
#include "screens/writing/frmkanjik.h"
#include "services/commandrunner.h"
#include "services/screennames.h"
#include "ui/application.h"
#include "ui/qtsound.h"
#include "ui/screens.h"
#include "ui/speechbutton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "benchapp.h"
#include "figures.h"
#include "machine.h"

namespace
{

// The real sounds, noting when each file is handed over.
class TimedSound : public ui::SoundPlayer
{
public:
    void play(const QString& wavPath) override
    {
        real.play(wavPath);
        ++plays;
        last = wavPath;
        if (clock.isValid())
            playedAtNs = clock.nsecsElapsed();
    }
    void prepare(const QStringList& wavPaths) override { real.prepare(wavPaths); }
    void stop(const QString& wavPath) override { real.stop(wavPath); }

    ui::QtSoundPlayer real;
    QElapsedTimer clock;
    qint64 playedAtNs = -1;
    int plays = 0;
    QString last;
};

// Milliseconds from a click on `button` until `sound` is handed a file; -1 when nothing is
// handed over within `timeoutMs`.
double pressToPlay(QAbstractButton* button, TimedSound& sound, int timeoutMs)
{
    const int before = sound.plays;
    sound.clock.start();
    QTest::mouseClick(button, Qt::LeftButton);
    while (sound.plays == before && sound.clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return sound.plays == before ? -1 : double(sound.playedAtNs) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    BenchApplication application(argv[0]);
    printMachine();

    const speech::Voice voice = speech::installedVoice();
    if (!voice.complete()) {
        std::printf("no voice installed (scripts/setup.sh installs open-jtalk, "
                    "open-jtalk-mecab-naist-jdic and hts-voice-nitech-jp-atr503-m001)\n");
        return 1;
    }

    // The program in a temporary folder, its sounds the real ones through the real speech.
    testing::TestProgram program;
    QFile::copy(QStringLiteral(MOJIPIYO_DATA_DIR "/shipped/seikai.wav"),
        program.path(QStringLiteral("seikai.wav")));
    QTemporaryDir cache;
    TimedSound sound;
    ui::ProcessRunner runner;
    ui::SystemClock clock;
    speech::Speaker speaker(runner, sound, clock, voice, cache.path());
    auto& f = program.fake;
    ui::Screens screens;
    ui::Platform platform { screens, f.messages, f.dialogs, f.settings, speaker.effects(), clock,
        f.random, f.display, f.volumes, f.plugins, speaker, f.waiting };
    app::Environment env { program.state, platform, program.folders };
    app::defineScreens(env);

    // The first shipped set, as the cover loads it for writing practice.
    const auto content = textfile::readFile(QStringLiteral(MOJIPIYO_DATA_DIR "/shipped/1かず.ka1"));
    if (!content || !problems::readSet(*content, program.state, problems::AnswerSlot::Answer))
        return 1;
    program.state.write_mode = true;
    program.state.sound_on = true;

    // Qt Multimedia opened and the effect loaded first, as in the program (half a second
    // after the first paint), so that no press pays for them.
    const QString seikai = program.path(QStringLiteral("seikai.wav"));
    sound.prepare({ seikai });

    screens.show(ui::screenNames::frmkanjik);
    auto* quiz = screens.get<writing::frmkanjik>(ui::screenNames::frmkanjik);
    auto* kiku = quiz ? quiz->findChild<ui::SpeechButton*>(QStringLiteral("cmdkiku")) : nullptr;
    if (!kiku) {
        std::printf("the writing quiz shows no 「きく」\n");
        return 1;
    }
    const double cold = pressToPlay(kiku, sound, 10000);
    const QString sentence = sound.last;
    const double firstCached = pressToPlay(kiku, sound, 1000);
    std::vector<double> cached;
    for (int i = 0; i < presses; ++i)
        cached.push_back(pressToPlay(kiku, sound, 1000));
    speaker.stop();

    QWidget window;
    QPushButton effect(QStringLiteral("○"), &window);
    QObject::connect(&effect, &QPushButton::clicked, &effect,
        [&platform, &seikai] { platform.sound.play(seikai); });
    window.show();
    pressToPlay(&effect, sound, 1000);
    std::vector<double> baseline;
    for (int i = 0; i < presses; ++i)
        baseline.push_back(pressToPlay(&effect, sound, 1000));

    const double warm = median(cached);
    const double base = median(baseline);
    std::printf("sentence: %s\n", qPrintable(kiku->utterance().text));
    std::printf("press of 「きく」 to the sound handed to the plug-in, in ms:\n");
    std::printf("  cold (the sentence still being made):   %8.3f  (%.0f x the baseline)\n", cold,
        cold / base);
    std::printf("  first cached press (its sound loaded):  %8.3f  (%.1f x the baseline)\n",
        firstCached, firstCached / base);
    std::printf("  cached, median of %d:                   %8.3f  (%.2f x the baseline)\n", presses,
        warm, warm / base);
    std::printf(
        "  baseline, a press that plays seikai.wav: %7.3f  (median of %d)\n", base, presses);
    const bool met = firstCached >= 0 && firstCached < 100 && warm >= 0 && warm < 100;
    std::printf("a cached press plays within 100 ms: %s\n", met ? "yes" : "NO");
    Q_UNUSED(sentence)
    return met ? 0 : 2;
}
