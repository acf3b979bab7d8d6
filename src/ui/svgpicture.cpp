#include "ui/svgpicture.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace ui
{

namespace
{

QImage rendered(const QString& path, const QSize& pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer renderer(path);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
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

QString SvgPicture::cacheKey(const QSize& pixels, qreal ratio) const
{
    return QStringLiteral("mojipiyo-svg:%1:%2x%3@%4")
        .arg(path_)
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(ratio);
}

QPixmap SvgPicture::pixmap() const
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (pixels.isEmpty())
        return QPixmap();
    const QString key = cacheKey(pixels, ratio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    QImage image;
    if (rendering_.valid()) {
        QImage done = rendering_.get();
        if (rendering_key_ == key)
            image = std::move(done);
        rendering_key_.clear();
    }
    if (image.isNull())
        image = rendered(path_, pixels);
    picture = QPixmap::fromImage(std::move(image));
    picture.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, picture);
    return picture;
}

void SvgPicture::showEvent(QShowEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (pixels.isEmpty())
        return;
    const QString key = cacheKey(pixels, ratio);
    QPixmap cached;
    if (key == rendering_key_ || QPixmapCache::find(key, &cached))
        return;
    if (rendering_.valid())
        rendering_.wait();
    // The renderer and the image belong to the thread alone: Qt paints on a QImage in any
    // thread.
    rendering_key_ = key;
    rendering_ = std::async(std::launch::async, rendered, path_, pixels);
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
