#pragma once

// Watching for the first paint of a window, header-only so that the minimal window of bench/
// (Qt Widgets and nothing of the program) uses the very same signal as the program.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <functional>

namespace ui
{

// Installed as an application event filter, runs `then` once, queued (after this paint and
// the rest of the window's have been done and put on the screen), after the first paint of
// any widget of the window, or of the main screen (a page of the kept window), whose
// objectName is `windowName`.
class FirstPaintWatcher : public QObject
{
public:
    FirstPaintWatcher(QString windowName, std::function<void()> then)
        : window_name_(std::move(windowName))
        , then_(std::move(then))
    {
    }

    bool seen() const { return seen_; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && isOfWindow(static_cast<QWidget*>(watched))) {
            seen_ = true;
            QMetaObject::invokeMethod(
                this, [this] { then_(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // Whether `widget` is the named window or page, or lies on it.
    bool isOfWindow(const QWidget* widget) const
    {
        for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
            if (widget->objectName() == window_name_)
                return true;
        return false;
    }

    QString window_name_;
    std::function<void()> then_;
    bool seen_ = false;
};

// Runs `then` once after the first paint of the window named `windowName` (as
// FirstPaintWatcher), watching the whole application until then; the watcher belongs to
// `owner` and goes with it.
inline FirstPaintWatcher* afterFirstPaintOf(
    const QString& windowName, std::function<void()> then, QObject* owner)
{
    auto* watcher = new FirstPaintWatcher(windowName, std::move(then));
    watcher->setParent(owner);
    QCoreApplication::instance()->installEventFilter(watcher);
    return watcher;
}

// Start-up measurement for bench/startup, also used by the install test to start the
// installed program once: with the environment variable MOJIPIYO_BENCH_EXIT_AFTER_PAINT=1,
// the program prints "first-paint-ns <t>" on its standard output, t being CLOCK_MONOTONIC
// in nanoseconds once the first paint of the window named `windowName` has been done, and
// then ends. Without the variable nothing is installed and nothing changes.
inline void exitAfterFirstPaintIfAsked(const QString& windowName)
{
    if (qEnvironmentVariable("MOJIPIYO_BENCH_EXIT_AFTER_PAINT") != QLatin1String("1"))
        return;
    afterFirstPaintOf(
        windowName,
        [] {
            timespec now {};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("first-paint-ns %lld\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        QCoreApplication::instance());
}

} // namespace ui
