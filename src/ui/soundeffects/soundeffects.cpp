// The sound plug-in: the program's only part linked with Qt Multimedia, loaded by
// ui::QtSoundPlayer when sounds are first needed. It plays each WAV file through a
// QSoundEffect of its own, made once and kept.

#include "services/sound.h"

#include <QApplication>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

namespace
{

// Set on an effect once it has been asked to play.
const char* const kAsked = "mojipiyoAsked";

class SoundEffectPlayer : public ui::SoundPlayer
{
public:
    ~SoundEffectPlayer() override { qDeleteAll(effects_); }

    void play(const QString& wavPath) override
    {
        QSoundEffect* effect = effectFor(wavPath);
        effect->setProperty(kAsked, true);
        if (effect->status() == QSoundEffect::Error) {
            QApplication::beep();
            return;
        }
        // A sound started while another plays replaces it.
        effect->stop();
        effect->play();
    }

    void prepare(const QStringList& wavPaths) override
    {
        for (const QString& path : wavPaths)
            effectFor(path);
    }

    void stop(const QString& wavPath) override
    {
        if (QSoundEffect* effect = effects_.value(wavPath))
            effect->stop();
    }

private:
    QSoundEffect* effectFor(const QString& path)
    {
        QSoundEffect* effect = effects_.value(path);
        if (!effect) {
            // Named by its file and kept under the application, so that what it does can be
            // seen from outside the plug-in (its "playing" property).
            effect = new QSoundEffect(qApp);
            effect->setObjectName(path);
            QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
                // A sound that fails while it is being got ready is heard as the alert once
                // it is asked for.
                if (effect->status() == QSoundEffect::Error && effect->property(kAsked).toBool())
                    QApplication::beep();
            });
            effect->setSource(QUrl::fromLocalFile(path));
            effects_.insert(path, effect);
        }
        return effect;
    }

    QHash<QString, QSoundEffect*> effects_;
};

} // namespace

extern "C" Q_DECL_EXPORT ui::SoundPlayer* mojipiyo_sound_player()
{
    return new SoundEffectPlayer;
}
