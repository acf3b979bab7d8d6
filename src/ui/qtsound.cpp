#include "ui/qtsound.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace ui {

QtSoundPlayer::~QtSoundPlayer()
{
    qDeleteAll(effects_);
}

void QtSoundPlayer::play(const QString& wavPath)
{
    const QFileInfo info(wavPath);
    if (!info.isFile() || !info.isReadable()) {
        QApplication::beep();
        return;
    }
    const QString key = info.absoluteFilePath();
    QSoundEffect* effect = effects_.value(key);
    if (!effect) {
        effect = new QSoundEffect;
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
            if (effect->status() == QSoundEffect::Error)
                QApplication::beep();
        });
        effect->setSource(QUrl::fromLocalFile(key));
        effects_.insert(key, effect);
    }
    if (effect->status() == QSoundEffect::Error) {
        QApplication::beep();
        return;
    }
    // A sound started while another plays replaces it.
    effect->stop();
    effect->play();
}

} // namespace ui
