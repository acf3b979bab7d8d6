/*
 * Runs a command in a QProcess and reports once through a callback. The signal handlers share one
 * result object, which gathers output while the process runs. Both ways to the end, a failed start
 * and the finished signal, go through the same finish function. A timeout does not report by
 * itself: it marks the result and kills the process, and the finished signal follows.
 */
#include "services/commandrunner.h"

#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <memory>

namespace ui
{

QString CommandResult::problem() const
{
    if (!started)
        return QStringLiteral("could not be started");
    if (timedOut)
        return QStringLiteral("took too long and was stopped");
    if (crashed)
        return QStringLiteral("crashed");
    if (exitCode != 0) {
        // Error text of several lines becomes one line of at most 200 characters.
        const QString said = QString::fromUtf8(errors).simplified().left(200);
        return QStringLiteral("ended with status %1%2")
            .arg(exitCode)
            .arg(said.isEmpty() ? QString() : QStringLiteral(": ") + said);
    }
    return QString();
}

void ProcessRunner::start(
    const Command& command, QObject* context, std::function<void(const CommandResult&)> done)
{
    // It has no parent, so destroying the context does not end the run; finish deletes the
    // process, and the timer with it.
    auto* process = new QProcess;
    process->setProgram(command.program);
    process->setArguments(command.arguments);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    auto result = std::make_shared<CommandResult>();
    auto* timer = new QTimer(process);
    timer->setSingleShot(true);
    QPointer<QObject> watched(context);
    auto finish = [process, result, watched, done = std::move(done)] {
        // Collects whatever the ready-read handlers have not yet taken.
        result->output += process->readAllStandardOutput();
        result->errors += process->readAllStandardError();
        // Deletion is deferred because finish runs inside one of the process's own signals.
        process->deleteLater();
        if (watched)
            done(*result);
    };
    QObject::connect(timer, &QTimer::timeout, process, [process, result] {
        result->timedOut = true;
        process->kill();
    });
    QObject::connect(process, &QProcess::errorOccurred, process,
        [process, result, finish](QProcess::ProcessError error) {
            // Other errors, such as a crash, are left to the finished signal; finishing here too
            // would call done twice.
            if (error != QProcess::FailedToStart || result->started)
                return;
            finish();
        });
    QObject::connect(process, &QProcess::started, process, [process, result, command] {
        result->started = true;
        process->write(command.input);
        process->closeWriteChannel();
    });
    QObject::connect(process, &QProcess::finished, process,
        [process, result, finish](int exitCode, QProcess::ExitStatus status) {
            result->exitCode = exitCode;
            // A killed process also counts as a crash exit, so a timeout is kept apart.
            result->crashed = status == QProcess::CrashExit && !result->timedOut;
            finish();
        });
    QObject::connect(process, &QProcess::readyReadStandardOutput, process,
        [process, result] { result->output += process->readAllStandardOutput(); });
    QObject::connect(process, &QProcess::readyReadStandardError, process,
        [process, result] { result->errors += process->readAllStandardError(); });
    timer->start(command.timeoutMs);
    process->start(QIODevice::ReadWrite);
}

} // namespace ui
