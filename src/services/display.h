#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace ui
{

// The part of the screen that a full-screen window may cover.
class Display
{
public:
    virtual ~Display() = default;
    virtual QRect availableGeometry() = 0;
    // The edges (title bar and border) that the window manager draws around a window, as
    // far as they are known before a new window is shown; none without a window manager.
    virtual QMargins frameMargins() = 0;
    // The edges around `window` as the window manager has drawn them.
    virtual QMargins frameMarginsOf(const QWidget* window) = 0;
};

} // namespace ui
