#pragma once

#include "logic/speech/voice.h"
#include "services/commandrunner.h"
#include "services/sound.h"
#include "services/speech.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

namespace ui
{
class Clock;
}

namespace speech
{

// Speech through the `open_jtalk` command: each utterance is made into a WAV file of the
// user's cache folder, named by its text, its reading and the voice, by a few processes at a
// time beside the program; the program's thread only starts them and looks at what they made.
// The voice is given the texts of engineTexts() in turn, until its own analysis (the trace of
// -ot) says the utterance's reading; when none does, the first text's sound is kept. A made
// file is kept only when it is a whole WAV that is not silent. An utterance that cannot be
// made is Failed for the rest of the run and writes one line to the log.
//
// Sound effects reach the sounds through effects(): an effect stops the speech that sounds,
// and speech waits until the effects that play have ended (their length is read from their
// files), so the two never sound at once and an effect is never cut or held back.
class Speaker : public ui::Speech
{
public:
    Speaker(ui::CommandRunner& runner, ui::SoundPlayer& out, ui::Clock& clock, Voice voice = {},
        QString cacheFolder = defaultCacheFolder(), int processes = 2);
    ~Speaker() override;

    // Speaks with another voice, or keeps its files in another folder; what was made or asked
    // before is forgotten.
    void configure(Voice voice, QString cacheFolder);
    // The program's sound effects, played through the same sounds as the speech.
    ui::SoundPlayer& effects() { return effects_; }

    bool available() const override { return voice_.complete(); }
    void prepare(const QList<ui::Utterance>& utterances) override;
    State state(const ui::Utterance& utterance) const override;
    void say(const ui::Utterance& utterance, QObject* context) override;
    void stop() override;

    // The file an utterance is kept in once it is made.
    QString cachedFile(const ui::Utterance& utterance) const;
    // What the voice's own analysis read the kept sound of a ready utterance as (its
    // reading, unless no text was read right), in hiragana; empty when it is not ready.
    QString heardReading(const ui::Utterance& utterance) const;
    // How many processes run now.
    int running() const { return running_; }

private:
    class Effects : public ui::SoundPlayer
    {
    public:
        explicit Effects(Speaker& speaker)
            : speaker_(speaker)
        {
        }
        void play(const QString& wavPath) override { speaker_.effectPlayed(wavPath); }
        void prepare(const QStringList& wavPaths) override { speaker_.out_.prepare(wavPaths); }
        void stop(const QString& wavPath) override { speaker_.out_.stop(wavPath); }

    private:
        Speaker& speaker_;
    };

    struct Item {
        ui::Utterance utterance;
        State state = State::Waiting;
        QStringList texts; // what the voice is given, in turn
        int tried = 0; // how many of them were made
        bool running = false; // a process makes one of them now
        QString firstMade; // the sound of the first text, kept until one is accepted
        QString problem; // why the last try failed
        QString heard; // what the kept sound was read as
        QString firstHeard; // what the first text's sound was read as
    };
    struct Asked {
        QString key;
        QPointer<QObject> context;
    };

    QString keyOf(const ui::Utterance& utterance) const;
    Item& itemFor(const ui::Utterance& utterance);
    void startRuns();
    void runNext(const QString& key);
    void runEnded(const QString& key, const QString& wavPath, const QString& tracePath,
        const ui::CommandResult& result);
    void accept(Item& item, const QString& key, const QString& wavPath, const QString& heard);
    void fail(Item& item, const QString& key);
    void forget();

    void play(const QString& wavPath, QObject* context);
    void startSpeech(const QString& wavPath);
    void stopSpeech();
    void effectPlayed(const QString& wavPath);
    int lengthMs(const QString& wavPath);

    ui::CommandRunner& runner_;
    ui::SoundPlayer& out_;
    ui::Clock& clock_;
    Effects effects_;
    Voice voice_;
    QString identity_;
    QString cache_;
    int processes_;
    QHash<QString, Item> items_;
    QStringList queue_;
    int running_ = 0;
    int runs_ = 0; // runs started, for unique file names
    int generation_ = 0; // what configure() forgets: runs of an earlier generation are dropped
    Asked asked_; // the utterance asked for that is being made
    Asked held_; // the made utterance waiting for an effect to end
    QString speaking_; // the file that sounds now
    int speech_turn_ = 0;
    bool effect_sounds_ = false;
    int effect_turn_ = 0;
    QHash<QString, int> lengths_;
};

} // namespace speech
