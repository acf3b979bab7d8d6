#pragma once

#include <QString>
#include <QStringList>

namespace ui
{

// Plays a WAV file without waiting for it. A file that is missing or cannot be played gives
// the default alert sound; nothing is ever reported and nothing waits.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& wavPath) = 0;
    // Gets the sounds ready, so that their first play starts at once; nothing is heard.
    virtual void prepare(const QStringList& wavPaths) { Q_UNUSED(wavPaths) }
    // Stops the file if it is playing; nothing otherwise.
    virtual void stop(const QString& wavPath) { Q_UNUSED(wavPath) }
};

} // namespace ui
