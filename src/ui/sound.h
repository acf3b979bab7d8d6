#pragma once

#include <QString>

namespace ui {

// Plays a WAV file without waiting for it. A file that is missing or cannot be played gives
// the default alert sound; nothing is ever reported and nothing waits.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& wavPath) = 0;
};

} // namespace ui
