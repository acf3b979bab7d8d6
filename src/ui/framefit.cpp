#include "ui/framefit.h"

#include "services/display.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ui
{

QMargins frameMarginsOf(const QWidget* window)
{
    // The window's own answer: the widget's copy of it is not renewed when a window manager
    // only changes the frame around an unmoved window (Qt 6.4).
    if (const QWindow* handle = window->windowHandle(); handle && window->isVisible())
        return handle->frameMargins();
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
    // A window already on display (the kept window taking on another screen's place) is
    // framed anew by the window manager too.
    if (window_->isVisible())
        correctSoon();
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
    // A window kept for several screens may have had a fixed size before, or none.
    const bool wasFixed = window_->minimumSize() == window_->maximumSize();
    const bool reframe = wasFixed != fixedSize && window_->isVisible() && window_->size() == client
        && !display_.frameMarginsOf(window_).isNull();
    const auto resize = [&](const QSize& size) {
        if (fixedSize) {
            window_->setFixedSize(size);
            return;
        }
        if (window_->minimumSize() == window_->maximumSize()) {
            window_->setMinimumSize(0, 0);
            window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        window_->resize(size);
    };
    if (reframe) {
        // A window manager gives a framed window the border of its new size hints (a resize
        // grip or none) only when the window is configured again, and Qt sends nothing for an
        // unchanged size: the window is made a pixel taller and at once its size again. Both
        // requests go out before the next paint, so nothing is drawn at the passing size.
        resize(client + QSize(0, 1));
    }
    resize(client);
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

void FrameFit::correctSoon()
{
    // The window manager frames a window a little after it is shown or configured.
    QTimer::singleShot(150, this, &FrameFit::correct);
    QTimer::singleShot(500, this, &FrameFit::correct);
}

bool FrameFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
            correctSoon();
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
