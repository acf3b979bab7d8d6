#pragma once

#include "services/clock.h"
#include "services/platform.h"
#include "services/plugins.h"
#include "services/random.h"
#include "services/settingsstore.h"
#include "services/volumes.h"
#include "ui/qtdialogs.h"
#include "ui/qtdisplay.h"
#include "ui/qtmessageboxes.h"
#include "ui/qtsound.h"
#include "ui/screens.h"

namespace ui
{

// The real platform: Qt's windows, dialogs, QSettings, QSoundEffect, the system clock and the
// program's plug-ins.
class QtPlatform
{
public:
    QtPlatform();
    Platform& platform() { return platform_; }
    QtSoundPlayer& sound() { return sound_; }

private:
    Screens screens_;
    QtMessageBoxes messages_;
    QtDialogs dialogs_;
    QtSettingsStore settings_;
    QtSoundPlayer sound_;
    SystemClock clock_;
    StandardRandom random_;
    QtDisplay display_;
    QtVolumes volumes_;
    LibraryPlugins plugins_;
    Platform platform_;
};

} // namespace ui
