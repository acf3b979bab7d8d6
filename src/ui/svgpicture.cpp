#include "ui/svgpicture.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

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

QPixmap svgPixmap(const QString& path, QSize size, qreal ratio)
{
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (pixels.isEmpty())
        return QPixmap();
    const QString key = QStringLiteral("mojipiyo-svg:%1:%2x%3@%4")
                            .arg(path)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(ratio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap(pixels);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        QSvgRenderer renderer(path);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    picture.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, picture);
    return picture;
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
