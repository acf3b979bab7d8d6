#pragma once

namespace ui
{

class Screens;
class MessageBoxes;
class Dialogs;
class SettingsStore;
class SoundPlayer;
class Clock;
class RandomSource;
class Display;
class Volumes;
class Plugins;
class Speech;
class Waiting;

// Everything the screens use of the platform, each replaceable in tests.
struct Platform {
    Screens& screens;
    MessageBoxes& messages;
    Dialogs& dialogs;
    SettingsStore& settings;
    SoundPlayer& sound;
    Clock& clock;
    RandomSource& random;
    Display& display;
    Volumes& volumes;
    Plugins& plugins;
    Speech& speech;
    Waiting& waiting;
};

} // namespace ui
