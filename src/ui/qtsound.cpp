/*
 * Plays sounds through a player made by a plug-in library that is opened on demand. play and
 * prepare both go through backend(), which tries the plug-in once and remembers the outcome.
 * prepareAfterFirstPaint can open the library earlier: the first paint event starts a timer, the
 * timer starts a loader thread, and the end of that thread calls prepare.
 */
#include "ui/qtsound.h"

#include "services/plugins.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

namespace ui
{

namespace
{

const char* const kPluginName = "mojipiyo_sound";
const char* const kEntryPoint = "mojipiyo_sound_player";

} // namespace

QStringList QtSoundPlayer::defaultPluginFolders()
{
    return pluginFolders();
}

QtSoundPlayer::QtSoundPlayer(QStringList pluginFolders)
    : folders_(std::move(pluginFolders))
{
    // When nothing is found, library_ keeps an empty file name, which backend() and
    // loadInBackground() read as no plug-in.
    if (const QString path = findPlugin(QString::fromLatin1(kPluginName), folders_);
        !path.isEmpty())
        library_.setFileName(path);
}

QtSoundPlayer::~QtSoundPlayer()
{
    // The thread's function uses library_, so it must have ended before the members are destroyed.
    if (loader_) {
        loader_->wait();
        delete loader_;
    }
    // The plug-in's player goes before the plug-in; the plug-in stays loaded until the end.
    backend_.reset();
}

SoundPlayer* QtSoundPlayer::backend()
{
    // A failure is final: later calls return nullptr at once, and the warning appears a single
    // time.
    if (backend_ || failed_)
        return backend_.get();
    // The loader may still be inside library_.load(), so a sound asked for meanwhile waits for it
    // here.
    if (loader_)
        loader_->wait();
    using Make = SoundPlayer* (*)();
    // resolve() loads the library itself if the loader thread has not done so.
    const auto make = library_.fileName().isEmpty()
        ? nullptr
        : reinterpret_cast<Make>(library_.resolve(kEntryPoint));
    if (make)
        backend_.reset(make());
    failed_ = !backend_;
    if (failed_)
        qWarning("mojipiyo: no sounds: %s",
            qPrintable(library_.fileName().isEmpty()
                    ? QStringLiteral("the sound plug-in is missing")
                    : library_.errorString()));
    return backend_.get();
}

void QtSoundPlayer::play(const QString& wavPath)
{
    const QFileInfo info(wavPath);
    // An unreadable file gives the beep without loading the plug-in.
    SoundPlayer* player = info.isFile() && info.isReadable() ? backend() : nullptr;
    if (!player) {
        QApplication::beep();
        return;
    }
    player->play(info.absoluteFilePath());
}

void QtSoundPlayer::prepare(const QStringList& wavPaths)
{
    QStringList files;
    for (const QString& path : wavPaths)
        if (const QFileInfo info(path); info.isFile() && info.isReadable())
            files << info.absoluteFilePath();
    if (SoundPlayer* player = files.isEmpty() ? nullptr : backend())
        player->prepare(files);
}

void QtSoundPlayer::stop(const QString& wavPath)
{
    // Nothing plays before the plug-in is loaded.
    if (backend_)
        backend_->stop(QFileInfo(wavPath).absoluteFilePath());
}

void QtSoundPlayer::prepareAfterFirstPaint(const QStringList& wavPaths)
{
    to_prepare_ = wavPaths;
    qApp->installEventFilter(this);
}

bool QtSoundPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        // Removed at the first paint, so later paints do not start further timers.
        qApp->removeEventFilter(this);
        QTimer::singleShot(500, this, [this] { loadInBackground(); });
    }
    return false;
}

void QtSoundPlayer::loadInBackground()
{
    if (backend_ || failed_ || loader_ || library_.fileName().isEmpty())
        return;
    // Opening the libraries (Qt Multimedia and what it links) is most of the cost; it needs no
    // event loop, so it runs beside the program. The player itself is made on this thread.
    loader_ = QThread::create([this] { library_.load(); });
    // With this object as context the lambda runs on its thread, not on the loader's.
    connect(loader_, &QThread::finished, this, [this] { prepare(to_prepare_); });
    loader_->start(QThread::LowPriority);
}

} // namespace ui
