#pragma once

#include "services/display.h"

namespace ui
{

// The real display: the primary screen's available geometry and the window manager's frames.
class QtDisplay : public Display
{
public:
    QRect availableGeometry() override;
    QMargins frameMargins() override;
    QMargins frameMarginsOf(const QWidget* window) override;
};

} // namespace ui
