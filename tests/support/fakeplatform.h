#pragma once

#include "logic/app/environment.h"
#include "logic/app/folders.h"
#include "logic/app/sharedstate.h"
#include "logic/history/recording.h"
#include "logic/problems/problemset.h"
#include "logic/speech/speaker.h"
#include "servicedoubles.h"
#include "services/dialogs.h"
#include "services/platform.h"
#include "services/screennames.h"
#include "testrun.h"
#include "ui/screens.h"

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
    // The speech engine never runs: its commands end when the test says so. Without a voice
    // (the default, as on a computer without the speech packages) nothing is said.
    FakeCommandRunner commands;
    speech::Speaker speaker;
    ScriptedWaiting waiting;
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
    // Gives the speech a voice (files that the fake engine never opens) and a cache folder
    // in the program's temporary folder, as on a computer with the speech packages. Screens
    // made afterwards show their speech.
    void enableSpeech();
    QString speechCache() const { return path(QStringLiteral("speechcache")); }

    // Destroys the screens that were unloaded or closed (deferred deletes).
    static void settle();

    template <class T> T* screen(const QString& name) { return fake.screens.get<T>(name); }

    QTemporaryDir dir;
    FakePlatform fake;
    app::SharedState state;
    app::Folders folders;
    app::Environment env;
    // Stores the answers of the runs; tests wait for it (waitForDone) before they look.
    history::Recorder recorder;
};

// The control of `screen` whose objectName is `name`, never null: a missing control (or a
// missing screen) fails the running test function and ends it (stopTestFunction).
template <class T = QWidget> T* control(const QObject* screen, const char* name)
{
    T* found = screen ? screen->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        stopTestFunction(screen
                ? QStringLiteral("no control named %1").arg(QLatin1String(name))
                : QStringLiteral("no screen to find the control %1 in").arg(QLatin1String(name)),
            __FILE__, __LINE__);
    return found;
}

// Every control of `screen` named `name` (a control array), in the order they were made.
template <class T = QWidget> QList<T*> controls(const QObject* screen, const char* name)
{
    return screen ? screen->findChildren<T*>(QString::fromLatin1(name)) : QList<T*>();
}

} // namespace testing
