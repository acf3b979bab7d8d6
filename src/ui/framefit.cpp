#include "ui/framefit.h"

#include "services/display.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace ui
{

QMargins frameMarginsOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
        frame.right() - client.right(), frame.bottom() - client.bottom());
}

QMargins frameMarginsOfShownWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowFlags().testFlag(Qt::FramelessWindowHint))
            continue;
        const QMargins margins = frameMarginsOf(window);
        if (!margins.isNull())
            return margins;
    }
    return QMargins();
}

FrameFit::FrameFit(QWidget* window, Display& display)
    : QObject(window)
    , window_(window)
    , display_(display)
{
    window->installEventFilter(this);
}

QSize FrameFit::place(const QRect& frame, const QMargins& margins, bool fixedSize)
{
    frame_ = frame;
    fixed_ = fixedSize;
    placed_ = true;
    corrections_ = 0;
    apply(margins);
    return window_->size();
}

void FrameFit::placeClient(const QPoint& frameTopLeft, const QSize& client, bool fixedSize)
{
    placed_ = false;
    resizeClient(client, fixedSize);
    window_->move(frameTopLeft);
}

void FrameFit::resizeClient(const QSize& client, bool fixedSize)
{
    if (fixedSize) {
        window_->setFixedSize(client);
        return;
    }
    // A window kept for several screens may have had a fixed size before.
    if (window_->minimumSize() == window_->maximumSize()) {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    window_->resize(client);
}

void FrameFit::setMinimumClient(const QSize& client)
{
    minimum_client_ = client;
    if (placed_)
        apply(margins_);
}

void FrameFit::apply(const QMargins& margins)
{
    margins_ = margins;
    const QSize client = frame_.marginsRemoved(margins).size();
    const QSize grow = minimum_client_.expandedTo(client) - client;
    if (grow.width() > 0 || grow.height() > 0) {
        // The half of an odd growth goes to the left and top, as centring rounds down.
        QRect grown = frame_.adjusted(
            -(grow.width() + 1) / 2, -(grow.height() + 1) / 2, grow.width() / 2, grow.height() / 2);
        const QRect area = display_.availableGeometry();
        grown.moveLeft(
            std::max(area.left(), std::min(grown.left(), area.right() + 1 - grown.width())));
        grown.moveTop(
            std::max(area.top(), std::min(grown.top(), area.bottom() + 1 - grown.height())));
        frame_ = grown;
    }
    resizeClient(frame_.marginsRemoved(margins).size(), fixed_);
    // A top-level window's position is that of its frame; Qt keeps it there once the window
    // manager has framed the window.
    window_->move(frame_.topLeft());
}

void FrameFit::correct()
{
    // A window manager that does not honour the geometry is not argued with for ever.
    if (!placed_ || !window_->isVisible() || corrections_ >= 4)
        return;
    const QMargins real = display_.frameMarginsOf(window_);
    if (real.isNull() || real == margins_)
        return;
    ++corrections_;
    apply(real);
}

bool FrameFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
            // The window manager frames a window a little after it is shown.
            QTimer::singleShot(150, this, &FrameFit::correct);
            QTimer::singleShot(500, this, &FrameFit::correct);
            break;
        case QEvent::Move:
        case QEvent::WindowActivate:
            QTimer::singleShot(0, this, &FrameFit::correct);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
