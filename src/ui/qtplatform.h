#pragma once

#include "logic/speech/speaker.h"
#include "services/clock.h"
#include "services/commandrunner.h"
#include "services/platform.h"
#include "services/plugins.h"
#include "services/random.h"
#include "services/settingsstore.h"
#include "services/volumes.h"
#include "ui/qtdialogs.h"
#include "ui/qtdisplay.h"
#include "ui/qtmessageboxes.h"
#include "ui/qtsound.h"
#include "ui/qtwaiting.h"
#include "ui/screens.h"

namespace ui
{

// The real platform: Qt's windows, dialogs, QSettings, QSoundEffect, the system clock, the
// program's plug-ins and the installed speech engine.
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
    ProcessRunner commands_;
    // Speech through the installed voice; the sound effects pass through it.
    speech::Speaker speaker_;
    QtWaiting waiting_;
    Platform platform_;
};

} // namespace ui
