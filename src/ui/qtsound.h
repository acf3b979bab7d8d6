#pragma once

#include "ui/sound.h"

#include <QHash>

class QSoundEffect;

namespace ui {

// The real sound, over QSoundEffect; each file is loaded once and kept.
class QtSoundPlayer : public SoundPlayer {
public:
    ~QtSoundPlayer() override;
    void play(const QString& wavPath) override;

private:
    QHash<QString, QSoundEffect*> effects_;
};

} // namespace ui
