#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace ui
{

// One run of an outside program: the program is started directly with its arguments, never
// through a shell, and `input` is written to its standard input (then closed), so that no
// text a user typed can change what runs.
struct Command {
    QString program; // a full path
    QStringList arguments;
    QByteArray input;
    int timeoutMs = 20000; // a run that takes longer is killed and counts as failed
};

struct CommandResult {
    bool started = false; // false: the program could not be started at all
    bool timedOut = false;
    bool crashed = false;
    int exitCode = -1;
    QByteArray output; // standard output
    QByteArray errors; // standard error
    bool ok() const { return started && !timedOut && !crashed && exitCode == 0; }
    // What went wrong, in one line, for the log.
    QString problem() const;
};

// Runs outside programs beside this one; the program's own thread never waits for them.
class CommandRunner
{
public:
    virtual ~CommandRunner() = default;
    // Starts `command` and calls `done` on this thread once it has ended (or could not start),
    // unless `context` has been destroyed meanwhile.
    virtual void start(
        const Command& command, QObject* context, std::function<void(const CommandResult&)> done)
        = 0;
};

// The real runner, over QProcess: each command in a process of its own, watched by the event
// loop of the calling thread.
class ProcessRunner : public CommandRunner
{
public:
    void start(const Command& command, QObject* context,
        std::function<void(const CommandResult&)> done) override;
};

} // namespace ui
