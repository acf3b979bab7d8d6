#pragma once

// A named pipe in place of a file, for the tests that nothing waits on it: a read that opened
// it would wait for a writer for ever. While it lives, the watchdog frees such a reader after
// a few seconds by opening the pipe's other end and closing it again (the reader then sees an
// empty file), and remembers that it had to; a program that never opens the pipe for reading
// leaves the watchdog nothing to do.
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace testing
{

class PipeWatchdog
{
public:
    // Makes the pipe at `path` (which must not exist yet).
    explicit PipeWatchdog(
        const QString& path, std::chrono::seconds patience = std::chrono::seconds(8))
        : path_(QFile::encodeName(path))
    {
        made_ = ::mkfifo(path_.constData(), 0644) == 0;
        thread_ = std::thread([this, patience] {
            const auto until = std::chrono::steady_clock::now() + patience;
            while (!stop_ && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // Keeps freeing readers until the test is over: one may come after another.
            while (!stop_) {
                // Opens only while a reader waits on the other end (else ENXIO).
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    freed_ = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~PipeWatchdog()
    {
        stop_ = true;
        thread_.join();
    }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

    bool made() const { return made_; }
    // Whether something waited on the pipe and had to be freed.
    bool freedAReader() const { return freed_; }

private:
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> stop_ { false };
    std::atomic<bool> freed_ { false };
    std::thread thread_;
};

} // namespace testing
