#pragma once

#include "app/environment.h"
#include "app/folders.h"
#include "app/sharedstate.h"
#include "problems/problemset.h"
#include "ui/clock.h"
#include "ui/dialogs.h"
#include "ui/display.h"
#include "ui/messageboxes.h"
#include "ui/platform.h"
#include "ui/plugins.h"
#include "ui/random.h"
#include "ui/screennames.h"
#include "ui/screens.h"
#include "ui/settingsstore.h"
#include "ui/sound.h"
#include "ui/volumes.h"

#include <QColor>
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

// Standard dialogs that return chosen results and record what they were asked.
class ScriptedDialogs : public ui::Dialogs
{
public:
    std::optional<QString> openFile(const ui::FileRequest& request) override;
    std::optional<QString> saveFile(const ui::FileRequest& request) override;
    std::optional<ui::Rgba> chooseColor(ui::Rgba initial) override;
    std::optional<ui::FontChoice> chooseFont(const ui::FontChoice& preset) override;

    // Each queue gives its next result; an empty queue means the user cancelled.
    QQueue<std::optional<QString>> openResults;
    QQueue<std::optional<QString>> saveResults;
    QQueue<std::optional<QColor>> colourResults;
    QQueue<std::optional<ui::FontChoice>> fontResults;

    QList<ui::FileRequest> openRequests;
    QList<ui::FileRequest> saveRequests;
    QList<ui::FontChoice> fontPresets;
    int colourRequests = 0;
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

// Every platform service replaced (the plug-ins only where a test says so), plus a registry
// whose end of the program is recorded.
// While one lives, a warning about an unknown screen name fails the running test.
class FakePlatform
{
public:
    FakePlatform();
    ~FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;
    ui::Platform& platform() { return platform_; }

    ui::Screens screens;
    ScriptedMessageBoxes messages;
    ScriptedDialogs dialogs;
    MemorySettingsStore settings;
    RecordingSoundPlayer sound;
    ManualClock clock;
    FixedRandom random;
    FixedDisplay display;
    FakeVolumes volumes;
    MissablePlugins plugins;
    int endCount = 0;

private:
    ui::Platform platform_;
};

// A whole program in a temporary program folder: the fake platform, the shared state,
// the folders and the screen map. Nothing is started until the test says so.
class TestProgram
{
public:
    TestProgram();
    ~TestProgram();

    // Writes a file into the program's folder (or any path under it) as code page 932 text
    // with CR LF line ends; `lines` are joined by CR LF and the last line ends with CR LF.
    QString writeFile(const QString& name, const QStringList& lines);
    QString writeBytes(const QString& name, const QByteArray& bytes);
    QByteArray readBytes(const QString& name) const;
    QString path(const QString& name) const;

    // A set file of the problems (at most ten), as the editor writes it.
    using Problem = problems::Problem;
    QString writeSet(const QString& name, const QList<Problem>& problems);

    // Start-up as the program runs it (settings file, stored option, cover screen).
    void start();
    // Destroys the screens that were unloaded or closed (deferred deletes).
    static void settle();

    template <class T> T* screen(const QString& name) { return fake.screens.get<T>(name); }

    QTemporaryDir dir;
    FakePlatform fake;
    app::SharedState state;
    app::Folders folders;
    app::Environment env;
};

// The control of `screen` whose objectName is `name`; a missing control fails the test.
template <class T = QWidget> T* control(const QObject* screen, const char* name)
{
    T* found = screen ? screen->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no control named %1").arg(QLatin1String(name))),
            __FILE__, __LINE__);
    return found;
}

// Every control of `screen` named `name` (a control array), in the order they were made.
template <class T = QWidget> QList<T*> controls(const QObject* screen, const char* name)
{
    return screen ? screen->findChildren<T*>(QString::fromLatin1(name)) : QList<T*>();
}

} // namespace testing
