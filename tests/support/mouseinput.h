#pragma once

// Mouse input sent straight to a widget, as the window system delivers it there: single events
// and whole strokes (a press, moves, a release) at points of the widget's own coordinates.
#include <QCoreApplication>
#include <QList>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

namespace testing
{

// Sends one mouse event of `type` at `at`: `button` is the button that changes (none for a
// move), `held` the buttons down once it has.
inline void sendMouse(
    QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(
        type, QPointF(at), to->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &event);
}

// How the events of a stroke follow each other.
enum class StrokePace {
    AtOnce, // one after the other
    EventLoopBetween, // a turn of the event loop after the press and after each move
};

// A stroke through `points`: presses `button` at the first, moves through the others holding
// `held`, and releases it at the last.
inline void stroke(QWidget* to, const QList<QPoint>& points, StrokePace pace = StrokePace::AtOnce,
    Qt::MouseButton button = Qt::LeftButton, Qt::MouseButtons held = Qt::LeftButton)
{
    const auto between = [pace] {
        if (pace == StrokePace::EventLoopBetween)
            QCoreApplication::processEvents();
    };
    sendMouse(to, QEvent::MouseButtonPress, points.first(), button, held);
    between();
    for (qsizetype i = 1; i < points.size(); ++i) {
        sendMouse(to, QEvent::MouseMove, points.at(i), Qt::NoButton, held);
        between();
    }
    sendMouse(
        to, QEvent::MouseButtonRelease, points.last(), button, held & ~Qt::MouseButtons(button));
}

// A straight stroke from `from` to `to`, through the point halfway.
inline void stroke(QWidget* on, QPoint from, QPoint to)
{
    stroke(on, { from, (from + to) / 2, to });
}

} // namespace testing
