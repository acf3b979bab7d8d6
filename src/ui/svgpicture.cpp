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

SvgPicture::SvgPicture(QString path, QWidget* parent)
    : QWidget(parent)
    , path_(std::move(path))
{
}

QPixmap SvgPicture::pixmap() const
{
    return svgPixmap(path_, size(), devicePixelRatioF());
}

namespace
{

QString cacheKey(const QString& path, QSize pixels, qreal ratio)
{
    return QStringLiteral("mojipiyo-svg:%1:%2x%3@%4")
        .arg(path)
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(ratio);
}

QImage render(const QString& path, QSize pixels)
{
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer renderer(path);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return picture;
}

} // namespace

QPixmap svgPixmap(const QString& path, QSize size, qreal ratio)
{
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (pixels.isEmpty())
        return QPixmap();
    const QString key = cacheKey(path, pixels, ratio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap::fromImage(render(path, pixels));
    picture.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, picture);
    return picture;
}

void prepareSvgPixmap(const QString& path, QSize size, qreal ratio, QObject* context)
{
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (pixels.isEmpty() || svgPixmapCached(path, size, ratio))
        return;
    auto rendered = std::make_shared<QImage>();
    QThread* thread
        = QThread::create([path, pixels, rendered] { *rendered = render(path, pixels); });
    QObject::connect(thread, &QThread::finished, context, [path, pixels, ratio, rendered] {
        const QString key = cacheKey(path, pixels, ratio);
        QPixmap found;
        if (QPixmapCache::find(key, &found) || rendered->isNull())
            return;
        QPixmap picture = QPixmap::fromImage(*rendered);
        picture.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, picture);
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // A program that ends meanwhile lets the picture be finished first.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, thread, [thread] { thread->wait(); });
    thread->start(QThread::LowPriority);
}

bool svgPixmapCached(const QString& path, QSize size, qreal ratio)
{
    QPixmap found;
    return QPixmapCache::find(cacheKey(path, (QSizeF(size) * ratio).toSize(), ratio), &found);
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
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap());
}

} // namespace ui
