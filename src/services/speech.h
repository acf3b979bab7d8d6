#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace ui
{

// One text to be read aloud: as the program writes it (kanji where the screen shows kanji, so
// that the voice gives each word its accent) and its whole reading in kana (what the voice
// must say).
struct Utterance {
    QString text;
    QString reading;
    bool operator==(const Utterance&) const = default;
};

// Sentences read aloud. Each is synthesised beside the program, ahead of its first use, and
// kept; saying one that is ready plays it at once through the program's sounds. Speech never
// sounds over a sound effect: it waits until an effect that plays has ended, and an effect
// that starts stops the speech.
class Speech : public QObject
{
    Q_OBJECT
public:
    enum class State {
        Unavailable, // no voice on this computer: nothing is ever said
        Waiting, // being made
        Ready,
        Failed, // could not be made; it is never said
    };

    // Whether a voice is installed. Without one the program shows nothing of its speech.
    virtual bool available() const = 0;
    // Starts making these utterances, those asked for most recently first.
    virtual void prepare(const QList<Utterance>& utterances) = 0;
    virtual State state(const Utterance& utterance) const = 0;
    // Says the utterance, at once when it is ready, else as soon as it is (nothing if it
    // fails). A later say or stop replaces it; nothing is said once `context` has gone.
    virtual void say(const Utterance& utterance, QObject* context) = 0;
    // Stops what is being said and forgets what waits to be said.
    virtual void stop() = 0;

signals:
    // An utterance has become ready or failed.
    void stateChanged();
};

} // namespace ui
