#pragma once

#include "services/waiting.h"

#include <QPointer>

class QLabel;

namespace ui
{

// Waits with Qt: each pause turns the event loop for its time (user input held back until
// the wait is over, so nothing the child presses runs in the middle of a change), so the
// window goes on painting; the first pause of a wait sets the busy cursor and shows
// kWaitingLine in a line across the foot of the active window (objectName "waitingLine").
// Off the user-interface thread, or inside a pause, a pause just sleeps.
class QtWaiting : public Waiting
{
public:
    QtWaiting() = default;
    ~QtWaiting() override;
    QtWaiting(const QtWaiting&) = delete;
    QtWaiting& operator=(const QtWaiting&) = delete;
    void pause(int ms) override;
    void finished() override;

private:
    void showWaiting();
    bool shown_ = false;
    bool inPause_ = false;
    QPointer<QLabel> line_;
};

} // namespace ui
