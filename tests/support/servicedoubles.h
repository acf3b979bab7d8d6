#pragma once

#include "services/clock.h"
#include "services/commandrunner.h"
#include "services/dialogs.h"
#include "services/display.h"
#include "services/messageboxes.h"
#include "services/platform.h"
#include "services/plugins.h"
#include "services/random.h"
#include "services/settingsstore.h"
#include "services/sound.h"
#include "services/volumes.h"
#include "services/waiting.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

namespace testing
{

// Message boxes that answer from a script and record every prompt and title.
class ScriptedMessageBoxes : public ui::MessageBoxes
{
public:
    struct Shown {
        QString prompt;
        QString title;
        ui::Buttons buttons;
    };
    ui::Answer show(const QString& prompt, const QString& title, ui::Buttons buttons) override;

    // The answers the next Yes/No questions get, in order; with none left, No.
    void answerNext(ui::Answer answer) { answers.enqueue(answer); }

    QList<Shown> shown;
    QQueue<ui::Answer> answers;
    // Runs while a message box is "open", e.g. to act as the user would meanwhile.
    std::function<void(const Shown&)> onShow;

    QStringList prompts() const;
    QStringList titles() const;
};

// Waits that take no time: each pause is recorded (and runs `onPause`, e.g. to let another
// computer's lock go meanwhile), and the wait counts as over at once.
class ScriptedWaiting : public ui::Waiting
{
public:
    void pause(int ms) override
    {
        ++pauses;
        waitedMs += ms;
        if (onPause)
            onPause(waitedMs);
    }
    void finished() override { ++waits; }
    int pauses = 0;
    int waitedMs = 0; // in all the pauses of every wait
    int waits = 0; // waits that finished
    std::function<void(int waitedMs)> onPause;
};

// A clock whose pauses run only when the test says so.
class ManualClock : public ui::Clock
{
public:
    QDate today() override { return date; }
    quint64 seed() override { return ++seeds; }
    void after(int ms, QObject* context, std::function<void()> then) override;
    // Runs every pause that is due, as if the time had passed; dropped ones (their context
    // destroyed) do nothing. Returns how many ran.
    int advance();
    int pending() const { return int(waits.size()); }

    QDate date { 2026, 12, 20 };
    quint64 seeds = 0;
    struct Wait {
        int ms;
        QPointer<QObject> context;
        std::function<void()> then;
    };
    QList<Wait> waits;
};

// A random source that gives a fixed sequence of numbers, repeating its last one.
class FixedRandom : public ui::RandomSource
{
public:
    explicit FixedRandom(QList<float> values = { 0.0f })
        : values_(std::move(values))
    {
    }
    void reseed(quint64) override { ++reseeds; }
    float next() override;
    void setValues(QList<float> values)
    {
        values_ = std::move(values);
        next_ = 0;
    }
    int reseeds = 0;

private:
    QList<float> values_;
    qsizetype next_ = 0;
};

class FixedDisplay : public ui::Display
{
public:
    QRect availableGeometry() override { return geometry; }
    QMargins frameMargins() override { return frame; }
    QMargins frameMarginsOf(const QWidget*) override { return shownFrame.value_or(frame); }
    QRect geometry { 0, 0, 1280, 800 };
    QMargins frame; // none: no window manager
    // The frame a window manager really draws around a window on display, when it is not the
    // one a new window is expected to get (a resize grip for a window that can be resized).
    std::optional<QMargins> shownFrame;
};

class FakeVolumes : public ui::Volumes
{
public:
    QList<ui::Volume> list() override { return volumes; }
    bool isReady(const QString& root) override;
    QList<ui::Volume> volumes;
    QStringList notReady;
    int readyQueries = 0;
};

// The program's real plug-ins from the build folder (a screen test goes through the real
// loading), except those named in `missing`, which are as if their files were not there.
class MissablePlugins : public ui::Plugins
{
public:
    QFunctionPointer resolve(const QString& name, const char* entry) override
    {
        resolved << name;
        return missing.contains(name) ? nullptr : real.resolve(name, entry);
    }
    QStringList missing;
    QStringList resolved; // the plug-ins asked for, in order
    ui::LibraryPlugins real;
};

class MemorySettingsStore : public ui::SettingsStore
{
public:
    std::optional<QString> value(
        const QString& application, const QString& section, const QString& key) override;
    bool setValue(const QString& application, const QString& section, const QString& key,
        const QString& value) override;
    QMap<QString, QString> values; // "application/section/key" -> text
    bool refuseWrites = false; // as a store whose file cannot be written
};

class RecordingSoundPlayer : public ui::SoundPlayer
{
public:
    void play(const QString& wavPath) override { played << wavPath; }
    void stop(const QString& wavPath) override { stopped << wavPath; }
    // The bare file names played, in order.
    QStringList names() const;
    QStringList played;
    QStringList stopped;
};

// A 16-bit mono PCM WAV file of `ms` milliseconds at 16 kHz: a tone of `amplitude`, or silence
// for 0.
QByteArray toneWave(int ms, int amplitude = 8000);

// One word of a speech engine's text analysis, as a trace (-ot) lists it.
struct TraceWord {
    QString surface;
    QString partOfSpeech;
    QString reading;
    QString pronunciation;
};
// A trace of the speech engine that analyses a text into `words`.
QByteArray engineTrace(const QList<TraceWord>& words);

// Outside programs that never run: each command is recorded and ends when the test says so,
// with the result that `respond` gives.
class FakeCommandRunner : public ui::CommandRunner
{
public:
    FakeCommandRunner();
    void start(const ui::Command& command, QObject* context,
        std::function<void(const ui::CommandResult&)> done) override;
    // Ends the commands started so far, and those they start in turn, in order; returns how
    // many ended.
    int finishAll();
    // Ends the first command that waits; false when none waits.
    bool finishOne();
    int waiting() const { return int(pending_.size()); }

    // By default the speech engine as it reads a text written in kana: it writes a second of
    // tone to the file after -ow and, to the file after -ot, a trace of one word whose reading
    // is the standard input's first line in katakana (so a text with kanji is "misread").
    std::function<ui::CommandResult(const ui::Command&)> respond;
    static ui::CommandResult kanaEngine(const ui::Command& command);
    // The value that follows `option` among the command's arguments.
    static QString argument(const ui::Command& command, const QString& option);

    QList<ui::Command> commands;

private:
    struct Pending {
        ui::Command command;
        QPointer<QObject> context;
        std::function<void(const ui::CommandResult&)> done;
    };
    QList<Pending> pending_;
};

} // namespace testing
