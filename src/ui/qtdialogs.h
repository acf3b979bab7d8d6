#pragma once

#include "services/dialogs.h"

namespace ui
{

// The real dialogs, over Qt's own (never the desktop's native) file, colour and font dialogs.
class QtDialogs : public Dialogs
{
public:
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<Rgba> chooseColor(Rgba initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& preset) override;
};

} // namespace ui
