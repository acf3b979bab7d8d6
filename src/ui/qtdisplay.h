#pragma once

#include "ui/display.h"

namespace ui {

// The real display: the primary screen's available geometry.
class QtDisplay : public Display {
public:
    QRect availableGeometry() override;
};

} // namespace ui
