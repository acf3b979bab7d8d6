/*
 * Turns utterances into cached WAV files through a queue of external processes, and plays them in
 * turn with the sound effects. An utterance enters through prepare or say, becomes an Item under
 * its cache name, waits in queue_, and goes through runNext and runEnded until accept or fail
 * settles it. Callbacks that can no longer be called back are disarmed by counters: generation_
 * for processes, speech_turn_ and effect_turn_ for timers. asked_ holds a request whose file is
 * still being made, held_ one whose file waits for an effect to end.
 */
#include "logic/speech/speaker.h"

#include "logic/speech/speechtext.h"
#include "logic/speech/wave.h"
#include "services/clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace speech
{

// At least one process is allowed, since with none the queue would never move.
Speaker::Speaker(ui::CommandRunner& runner, ui::SoundPlayer& out, ui::Clock& clock, Voice voice,
    QString cacheFolder, int processes)
    : runner_(runner)
    , out_(out)
    , clock_(clock)
    , effects_(*this)
    , processes_(std::max(1, processes))
{
    configure(std::move(voice), std::move(cacheFolder));
}

Speaker::~Speaker()
{
    // Files of runs that are still going are the runs' own; a later start makes them again.
    for (const Item& item : std::as_const(items_))
        if (!item.firstMade.isEmpty())
            QFile::remove(item.firstMade);
}

// The identity is part of each key, so items of the former voice are dropped before it changes. An
// incomplete voice gets an empty identity, and prepare and say then do nothing.
void Speaker::configure(Voice voice, QString cacheFolder)
{
    forget();
    voice_ = std::move(voice);
    identity_ = voice_.complete() ? voice_.identity() : QString();
    cache_ = std::move(cacheFolder);
}

void Speaker::forget()
{
    stop();
    for (const Item& item : std::as_const(items_))
        if (!item.firstMade.isEmpty())
            QFile::remove(item.firstMade);
    items_.clear();
    queue_.clear();
    // Processes already started still report back later. The new generation makes their callbacks
    // delete their files and return without touching running_, which is why it can restart from 0
    // here.
    ++generation_;
    running_ = 0;
}

QString Speaker::keyOf(const ui::Utterance& utterance) const
{
    return cacheName(identity_, utterance);
}

QString Speaker::cachedFile(const ui::Utterance& utterance) const
{
    return QDir(cache_).filePath(keyOf(utterance));
}

// Creates the item on first sight and settles it at once where possible: no text to speak means
// Failed, a WAV with sound data left by an earlier session means Ready. Such a found file has no
// `heard` text. The reference points into items_, so it must not be kept across a later insertion.
Speaker::Item& Speaker::itemFor(const ui::Utterance& utterance)
{
    const QString key = keyOf(utterance);
    auto found = items_.find(key);
    if (found != items_.end())
        return *found;
    Item item;
    item.utterance = utterance;
    item.texts = engineTexts(utterance);
    const QString cached = QDir(cache_).filePath(key);
    if (item.texts.isEmpty())
        item.state = State::Failed;
    else if (const auto info = waveInfoOf(cached); info && info->dataBytes > 0)
        item.state = State::Ready;
    return *items_.insert(key, item);
}

// Puts the utterances at the front of the queue in the order given, moving those that already
// wait. With A, B, C queued, asking for C and D gives C, D, A, B.
void Speaker::prepare(const QList<ui::Utterance>& utterances)
{
    if (!available())
        return;
    QStringList first;
    for (const ui::Utterance& utterance : utterances) {
        const Item& item = itemFor(utterance);
        const QString key = keyOf(utterance);
        // An item whose process is running is left out, or the same text would be made twice at
        // once; runEnded queues it again if another try is needed.
        if (item.state == State::Waiting && !item.running && !first.contains(key))
            first << key;
    }
    for (const QString& key : std::as_const(first))
        queue_.removeAll(key);
    queue_ = first + queue_;
    startRuns();
}

QString Speaker::heardReading(const ui::Utterance& utterance) const
{
    const auto found = items_.constFind(keyOf(utterance));
    return found != items_.cend() && found->state == State::Ready ? found->heard : QString();
}

ui::Speech::State Speaker::state(const ui::Utterance& utterance) const
{
    if (!available())
        return State::Unavailable;
    const auto found = items_.constFind(keyOf(utterance));
    if (found != items_.cend())
        return found->state;
    // Asks the disk without creating an item, so a file made earlier counts as Ready before
    // anything is prepared.
    const auto info = waveInfoOf(cachedFile(utterance));
    return info && info->dataBytes > 0 ? State::Ready : State::Waiting;
}

void Speaker::say(const ui::Utterance& utterance, QObject* context)
{
    if (!available())
        return;
    // Only the latest request counts: an earlier one still being made or held back will not sound
    // any more, though its file is still completed.
    held_ = {};
    asked_ = {};
    prepare({ utterance });
    const QString key = keyOf(utterance);
    // prepare has just created the item, and its state is read only now because starting the runs
    // may already have changed it. A Failed item is silently passed over.
    const Item& item = items_[key];
    if (item.state == State::Ready)
        play(QDir(cache_).filePath(key), context);
    else if (item.state == State::Waiting)
        asked_ = { key, context };
}

// Requests are dropped along with the sound, or a finishing process or effect would start speech
// after the stop. Queued files go on being made.
void Speaker::stop()
{
    asked_ = {};
    held_ = {};
    stopSpeech();
}

void Speaker::startRuns()
{
    // A run that fails before its process starts does not raise running_, so the loop simply goes
    // on to the next key.
    while (running_ < processes_ && !queue_.isEmpty())
        runNext(queue_.takeFirst());
}

void Speaker::runNext(const QString& key)
{
    Item& item = items_[key];
    if (!QDir().mkpath(cache_)) {
        item.problem = QStringLiteral("the cache folder %1 cannot be made").arg(cache_);
        // Marks every text as tried, since another text would meet the same missing folder.
        item.tried = int(item.texts.size());
        fail(item, key);
        return;
    }
    // The process id keeps two copies of the program apart in a shared folder, and the run number
    // keeps tries apart. Key abc.wav in process 812 on run 3 gives abc.812-3.
    const QString base = QDir(cache_).filePath(QStringLiteral("%1.%2-%3")
                                                   .arg(key.chopped(4))
                                                   .arg(QCoreApplication::applicationPid())
                                                   .arg(++runs_));
    // The unfinished sound never carries the cache name; accept renames it once it is whole, so a
    // half-written file is not taken for a Ready one.
    const QString wavPath = base + QStringLiteral(".wav.part");
    const QString tracePath = base + QStringLiteral(".trace");
    ui::Command command;
    command.program = voice_.command;
    command.arguments = { QStringLiteral("-x"), voice_.dictionary, QStringLiteral("-m"),
        voice_.voiceFile, QStringLiteral("-ow"), wavPath, QStringLiteral("-ot"), tracePath };
    command.input = item.texts[item.tried].toUtf8() + '\n';
    item.running = true;
    ++running_;
    const int generation = generation_;
    runner_.start(command, this,
        [this, key, wavPath, tracePath, generation](const ui::CommandResult& result) {
            if (generation != generation_) {
                QFile::remove(wavPath);
                QFile::remove(tracePath);
                return;
            }
            // The slot is freed first, and startRuns comes last so that it sees a key which
            // runEnded has put back for its next text.
            --running_;
            runEnded(key, wavPath, tracePath, result);
            startRuns();
        });
}

static QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Judges one try: the process must succeed, the sound must be audible, and the analysis must match
// the reading. If text 1 is misread, text 2 silent and text 3 misread, the sound of text 1 is
// accepted in the end.
void Speaker::runEnded(const QString& key, const QString& wavPath, const QString& tracePath,
    const ui::CommandResult& result)
{
    Item& item = items_[key];
    item.running = false;
    const QByteArray trace = readAll(tracePath);
    QFile::remove(tracePath);
    const QString text = item.texts[item.tried];
    ++item.tried;
    bool made = false;
    if (!result.ok())
        item.problem = QStringLiteral("open_jtalk %1").arg(result.problem());
    else if (!audibleWave(readAll(wavPath)))
        item.problem = QStringLiteral("open_jtalk made no sound of %1").arg(text);
    else {
        made = true;
        const QList<Word> words = analysedWords(trace);
        if (saysReading(words, item.utterance.reading)) {
            accept(item, key, wavPath, readingOf(words));
            return;
        }
        item.problem = QStringLiteral("%1 was read as %2").arg(text, readingOf(words));
        // Recorded before firstMade is set below, so the sound and what it was heard as come from
        // the same try: the first that made a sound, even if an earlier text failed.
        if (item.firstMade.isEmpty())
            item.firstHeard = readingOf(words);
    }
    if (made && item.firstMade.isEmpty())
        item.firstMade = wavPath;
    else
        QFile::remove(wavPath);
    // The next text goes to the front, so an utterance is finished before others are begun.
    if (item.tried < item.texts.size())
        queue_.prepend(key);
    else if (!item.firstMade.isEmpty())
        accept(item, key, item.firstMade, item.firstHeard);
    else
        fail(item, key);
}

void Speaker::accept(Item& item, const QString& key, const QString& wavPath, const QString& heard)
{
    const QString cached = QDir(cache_).filePath(key);
    // Another copy of the program may have made the same file meanwhile; it is the same.
    if (QFile::exists(cached) || QFile::rename(wavPath, cached)) {
        // Does nothing after a rename; when the cache file was already there, it removes the spare
        // copy.
        QFile::remove(wavPath);
        if (!item.firstMade.isEmpty() && item.firstMade != wavPath)
            QFile::remove(item.firstMade);
        // `wavPath` may refer to this very string, when runEnded falls back on the first sound, so
        // it must not be used after this line.
        item.firstMade.clear();
        item.heard = heard;
        item.state = State::Ready;
        emit stateChanged();
        if (asked_.key == key) {
            // Copied and cleared before playing, so the request is answered once. If the context
            // object has been destroyed meanwhile, nothing is played.
            const Asked asked = asked_;
            asked_ = {};
            if (asked.context)
                play(cached, asked.context);
        }
        return;
    }
    QFile::remove(wavPath);
    item.problem = QStringLiteral("%1 cannot be written").arg(cached);
    fail(item, key);
}

void Speaker::fail(Item& item, const QString& key)
{
    if (!item.firstMade.isEmpty())
        QFile::remove(item.firstMade);
    item.firstMade.clear();
    // Final until forget() runs, because prepare queues only Waiting items.
    item.state = State::Failed;
    qWarning("mojipiyo: speech: 「%s」 cannot be said: %s", qPrintable(item.utterance.text),
        qPrintable(item.problem));
    if (asked_.key == key)
        asked_ = {};
    emit stateChanged();
}

void Speaker::play(const QString& wavPath, QObject* context)
{
    if (effect_sounds_) {
        // For held speech the key field carries the WAV path, not the cache name. A later request
        // replaces the one held.
        held_ = { wavPath, context };
        return;
    }
    startSpeech(wavPath);
}

void Speaker::startSpeech(const QString& wavPath)
{
    stopSpeech();
    out_.play(wavPath);
    speaking_ = wavPath;
    const int turn = ++speech_turn_;
    // A timer from an earlier speech may still fire. If A has turn 2 and B starts with turn 4
    // before A's time is up, A's timer sees 4 and leaves B's entry alone.
    clock_.after(lengthMs(wavPath), this, [this, turn] {
        if (turn == speech_turn_)
            speaking_.clear();
    });
}

void Speaker::stopSpeech()
{
    if (!speaking_.isEmpty())
        out_.stop(speaking_);
    speaking_.clear();
    ++speech_turn_;
}

// Speech that an effect interrupts is not resumed; only speech requested while the effect sounds
// is held and started afterwards.
void Speaker::effectPlayed(const QString& wavPath)
{
    stopSpeech();
    out_.play(wavPath);
    const int length = lengthMs(wavPath);
    // Without a known length there is no end to wait for, so this effect does not hold speech
    // back.
    if (length <= 0)
        return;
    effect_sounds_ = true;
    const int turn = ++effect_turn_;
    clock_.after(length, this, [this, turn] {
        // A newer effect has taken over the wait, and its own timer releases the held speech.
        if (turn != effect_turn_)
            return;
        effect_sounds_ = false;
        const Asked held = held_;
        held_ = {};
        if (held.context)
            startSpeech(held.key);
    });
}

// Each file is read once and its length remembered; one without readable WAV data counts as 0.
int Speaker::lengthMs(const QString& wavPath)
{
    auto found = lengths_.constFind(wavPath);
    if (found != lengths_.cend())
        return *found;
    const auto info = waveInfoOf(wavPath);
    const int length = info ? info->durationMs() : 0;
    lengths_.insert(wavPath, length);
    return length;
}

} // namespace speech
