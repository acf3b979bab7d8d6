#pragma once

// Start-up measurement for bench/startup: with the environment variable
// MOJIPIYO_BENCH_EXIT_AFTER_PAINT=1, the program prints "first-paint-ns <t>" on its standard
// output, t being CLOCK_MONOTONIC in nanoseconds once the first paint of the window named
// `windowName` has been done, and then ends. Without the variable nothing is installed and
// nothing changes. Header-only, so that the minimal window of bench/ uses the same signal.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace app {

class ExitAfterFirstPaint : public QObject {
public:
    explicit ExitAfterFirstPaint(QString windowName)
        : window_name_(std::move(windowName))
    {
    }

    // Watches the application's events when the variable asks for it.
    static void installIfAsked(const QString& windowName)
    {
        if (qEnvironmentVariable("MOJIPIYO_BENCH_EXIT_AFTER_PAINT") != QLatin1String("1"))
            return;
        auto* watcher = new ExitAfterFirstPaint(windowName);
        watcher->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window()->objectName() == window_name_) {
            seen_ = true;
            // Queued: it runs once this paint, and the rest of the window's, has been done
            // and put on the screen.
            QMetaObject::invokeMethod(
                this,
                [] {
                    timespec now{};
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    std::printf("first-paint-ns %lld\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString window_name_;
    bool seen_ = false;
};

} // namespace app
