#pragma once

#include "services/sound.h"

#include <QLibrary>
#include <QObject>
#include <QStringList>
#include <memory>

class QThread;

namespace ui
{

// The real sound, through Qt Multimedia, which the program opens only when it is needed: the
// sound plug-in (mojipiyo_sound, the one part of the program linked with Qt Multimedia; it
// plays each file through a QSoundEffect loaded once and kept) is loaded by the first play or
// prepare, or beforehand by prepareAfterFirstPaint. Without the plug-in every sound is the
// default alert sound.
class QtSoundPlayer : public SoundPlayer, public QObject
{
public:
    // Looks for the plug-in in `pluginFolders`, by default the program's own folder, the
    // build tree and the installed library folder.
    explicit QtSoundPlayer(QStringList pluginFolders = defaultPluginFolders());
    ~QtSoundPlayer() override;
    void play(const QString& wavPath) override;
    void prepare(const QStringList& wavPaths) override;
    void stop(const QString& wavPath) override;

    // Once the first window has been painted and the program has then been idle for half a
    // second, loads the plug-in in a background thread and prepares `wavPaths`, so that
    // neither the start nor the first sound waits for Qt Multimedia.
    void prepareAfterFirstPaint(const QStringList& wavPaths);

    // Whether the plug-in has been loaded and gave its player.
    bool loaded() const { return backend_ != nullptr; }
    static QStringList defaultPluginFolders();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The plug-in's player, loading it first; nullptr when it cannot be loaded.
    SoundPlayer* backend();
    void loadInBackground();

    QStringList folders_;
    QLibrary library_;
    std::unique_ptr<SoundPlayer> backend_;
    bool failed_ = false;
    QThread* loader_ = nullptr;
    QStringList to_prepare_;
};

} // namespace ui
