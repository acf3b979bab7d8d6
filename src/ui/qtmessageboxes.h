#pragma once

#include "services/messageboxes.h"

namespace ui
{

// The real message boxes, over QMessageBox; each carriage return becomes a line break, and
// over-long prompts are cut to fit (see fitMessage).
class QtMessageBoxes : public MessageBoxes
{
public:
    Answer show(const QString& prompt, const QString& title, Buttons buttons) override;
};

} // namespace ui
