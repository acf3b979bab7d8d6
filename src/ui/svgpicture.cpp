/*
 * Renders SVG files to pixmaps and shares them through QPixmapCache under a key of path, pixel
 * size and ratio. svgPixmap() renders on the spot when the cache has nothing. SvgPicture starts a
 * rendering in showEvent() and collects it in pixmap(), while prepareSvgPixmap() does the same for
 * a picture without a widget. Threads produce only a QImage; turning it into a QPixmap and caching
 * it is left to the GUI thread.
 */
#include "ui/svgpicture.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QThread>
#include <memory>

namespace ui
{

namespace
{

QSize devicePixels(QSize size, qreal ratio)
{
    // Rounded to whole pixels: 33 by 20 at a ratio of 1.5 becomes 50 by 30.
    return (QSizeF(size) * ratio).toSize();
}

QString cacheKey(const QString& path, QSize pixels, qreal ratio)
{
    // The ratio is part of the key because the cached pixmap carries it: 200 pixels at ratio 2 are
    // shown half as wide as at ratio 1.
    return QStringLiteral("mojipiyo-svg:%1:%2x%3@%4")
        .arg(path)
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(ratio);
}

QImage renderSvg(const QString& path, QSize pixels)
{
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the SVG need not cover them all.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer renderer(path);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return picture;
}

QPixmap cachedPixmap(QImage image, const QString& key, qreal ratio)
{
    QPixmap picture = QPixmap::fromImage(std::move(image));
    picture.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace

SvgPicture::SvgPicture(QString path, QWidget* parent)
    : QWidget(parent)
    , path_(std::move(path))
{
}

SvgPicture::~SvgPicture()
{
    if (rendering_.valid())
        rendering_.wait();
}

QPixmap SvgPicture::pixmap() const
{
    const qreal ratio = devicePixelRatioF();
    // get() waits for the thread and leaves the future invalid, so each rendering is collected
    // once. If the size or ratio has changed since, the keys differ, the image is dropped and
    // svgPixmap below renders afresh.
    if (rendering_.valid()) {
        // The picture rendered while the window came up, when it is still the one wanted.
        QImage done = rendering_.get();
        const QString key = cacheKey(path_, devicePixels(size(), ratio), ratio);
        QPixmap cached;
        if (rendering_key_ == key && !QPixmapCache::find(key, &cached))
            cachedPixmap(std::move(done), key, ratio);
        rendering_key_.clear();
    }
    return svgPixmap(path_, size(), ratio);
}

void SvgPicture::showEvent(QShowEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = devicePixels(size(), ratio);
    if (pixels.isEmpty() || svgPixmapCached(path_, size(), ratio))
        return;
    const QString key = cacheKey(path_, pixels, ratio);
    if (key == rendering_key_)
        return;
    if (rendering_.valid())
        rendering_.wait();
    // The renderer and the image belong to the thread alone: Qt paints on a QImage in any
    // thread.
    rendering_key_ = key;
    // std::launch::async forces a thread; the default policy could put the work off until get().
    // The path and size are copied for it, so it never touches the widget.
    rendering_ = std::async(std::launch::async, renderSvg, path_, pixels);
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap());
}

QPixmap svgPixmap(const QString& path, QSize size, qreal ratio)
{
    const QSize pixels = devicePixels(size, ratio);
    if (pixels.isEmpty())
        return QPixmap();
    const QString key = cacheKey(path, pixels, ratio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    return cachedPixmap(renderSvg(path, pixels), key, ratio);
}

void prepareSvgPixmap(const QString& path, QSize size, qreal ratio, QObject* context)
{
    const QSize pixels = devicePixels(size, ratio);
    if (pixels.isEmpty() || svgPixmapCached(path, size, ratio))
        return;
    auto rendered = std::make_shared<QImage>();
    QThread* thread
        = QThread::create([path, pixels, rendered] { *rendered = renderSvg(path, pixels); });
    // Runs on the thread of `context`, which must be the GUI thread for the pixmap work. The
    // shared pointer keeps the image alive until then, and nobody reads it before the thread has
    // finished.
    QObject::connect(thread, &QThread::finished, context, [path, pixels, ratio, rendered] {
        const QString key = cacheKey(path, pixels, ratio);
        QPixmap found;
        // The picture may have been painted, and so cached, while the thread was at work.
        if (QPixmapCache::find(key, &found) || rendered->isNull())
            return;
        cachedPixmap(std::move(*rendered), key, ratio);
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // A program that ends meanwhile lets the picture be finished first.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, thread, [thread] { thread->wait(); });
    thread->start(QThread::LowPriority);
}

bool svgPixmapCached(const QString& path, QSize size, qreal ratio)
{
    QPixmap found;
    return QPixmapCache::find(cacheKey(path, devicePixels(size, ratio), ratio), &found);
}

QIcon svgIcon(const QString& path, const QList<int>& sizes)
{
    QSvgRenderer renderer(path);
    QIcon icon;
    for (int size : sizes) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer.render(&painter, QRectF(0, 0, size, size));
        // The painter must let go of the pixmap before the icon takes its copy.
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace ui
