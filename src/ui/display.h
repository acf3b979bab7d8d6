#pragma once

#include <QRect>

namespace ui {

// The part of the screen that a full-screen window may cover.
class Display {
public:
    virtual ~Display() = default;
    virtual QRect availableGeometry() = 0;
};

} // namespace ui
