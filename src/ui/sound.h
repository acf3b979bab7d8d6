#pragma once

#include <QHash>
#include <QString>

class QSoundEffect;

namespace ui {

// Plays a WAV file without waiting for it. A file that is missing or cannot be played gives
// the default alert sound; nothing is ever reported and nothing waits.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& wavPath) = 0;
};

class QtSoundPlayer : public SoundPlayer {
public:
    ~QtSoundPlayer() override;
    void play(const QString& wavPath) override;

private:
    QHash<QString, QSoundEffect*> effects_;
};

} // namespace ui
