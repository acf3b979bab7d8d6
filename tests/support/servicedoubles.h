#pragma once

#include "services/clock.h"
#include "services/dialogs.h"
#include "services/display.h"
#include "services/messageboxes.h"
#include "services/platform.h"
#include "services/plugins.h"
#include "services/random.h"
#include "services/settingsstore.h"
#include "services/sound.h"
#include "services/volumes.h"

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
    QMargins frameMarginsOf(const QWidget*) override { return frame; }
    QRect geometry { 0, 0, 1280, 800 };
    QMargins frame; // none: no window manager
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
        return missing.contains(name) ? nullptr : real.resolve(name, entry);
    }
    QStringList missing;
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
    // The bare file names played, in order.
    QStringList names() const;
    QStringList played;
};

} // namespace testing
