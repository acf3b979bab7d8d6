/*
 * Keeps the drawing in an RGB32 image and paints the widget by copying from it. Access through
 * image() or canvas() first refits the image to the box, so its size and ratio_ change together.
 * Drawing code then reports the pixels it touched to imageChanged(), which schedules the repaint
 * in box coordinates.
 */
#include "ui/picturebox.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace ui
{

PictureBox::PictureBox(const QColor& background, QWidget* parent)
    : QWidget(parent)
    , background_(background)
{
    // The old drawing stays at the top left, so growing the box needs a paint of the new parts
    // only; paintEvent fills its whole area, so Qt need not erase first.
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

qreal PictureBox::pixelRatio() const
{
    return devicePixelRatioF();
}

QRect PictureBox::toImage(const QRect& box) const
{
    if (ratio_ == 1.0)
        return box;
    // Rounded outwards so that partly covered pixels are included: at ratio 1.5, a box from x 1, 3
    // wide, gives floor(1.5) = 1 to ceil(6.0) = 6, 5 pixels.
    const int left = int(std::floor(box.left() * ratio_));
    const int top = int(std::floor(box.top() * ratio_));
    const int right = int(std::ceil((box.right() + 1) * ratio_));
    const int bottom = int(std::ceil((box.bottom() + 1) * ratio_));
    return QRect(left, top, right - left, bottom - top);
}

QRect PictureBox::toBox(const QRect& pixels) const
{
    if (ratio_ == 1.0)
        return pixels;
    const int left = int(std::floor(pixels.left() / ratio_));
    const int top = int(std::floor(pixels.top() / ratio_));
    const int right = int(std::ceil((pixels.right() + 1) / ratio_));
    const int bottom = int(std::ceil((pixels.bottom() + 1) / ratio_));
    return QRect(left, top, right - left, bottom - top);
}

void PictureBox::fitImage()
{
    // A hidden widget gets its resize event only when shown, so the image is fitted to the
    // box whenever it is used.
    const qreal ratio = pixelRatio();
    const QSize pixels(qRound(width() * ratio), qRound(height() * ratio));
    if (image_.size() == pixels && ratio_ == ratio)
        return;
    QImage fitted(pixels, QImage::Format_RGB32);
    fitted.fill(background_);
    fitted.setDevicePixelRatio(ratio);
    if (!image_.isNull()) {
        QPainter painter(&fitted);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != ratio_);
        painter.drawImage(0, 0, image_);
    }
    // Text printed on the image comes out at the size it has on the screen.
    fitted.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    fitted.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    // Both are set before imageChanged(), which divides by ratio_; an override that calls image()
    // then finds the size fitting and returns without fitting again.
    image_ = fitted;
    ratio_ = ratio;
    imageChanged(image_.rect());
}

const QImage& PictureBox::image()
{
    fitImage();
    return image_;
}

QImage& PictureBox::canvas()
{
    fitImage();
    return image_;
}

void PictureBox::setImage(const QImage& picture)
{
    image_ = picture.format() == QImage::Format_RGB32
        ? picture
        : picture.convertToFormat(QImage::Format_RGB32);
    // Set before fitImage(), which compares it with the box's ratio and scales the picture
    // smoothly if they differ.
    ratio_ = picture.devicePixelRatio();
    fitImage();
    imageChanged(image_.rect());
}

void PictureBox::imageChanged(const QRect& area)
{
    update(toBox(area));
}

void PictureBox::clear()
{
    canvas().fill(background_);
    imageChanged(image_.rect());
}

void PictureBox::drawStretched(const QImage& source, const QRect& target)
{
    QPainter painter(&canvas());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(target), source, QRectF(source.rect()));
    // Ended first, so that an override of imageChanged() finds no painter active on the image.
    painter.end();
    imageChanged(toImage(target));
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    fitImage();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    // Fetched before ratio_ is read below, as fitting may change it. The source is in image
    // pixels: at ratio 2, an area at x 10, 20 wide, is read from 20, 40 wide.
    const QImage& shown = image();
    painter.drawImage(QRectF(area), shown,
        QRectF(QPointF(area.topLeft()) * ratio_, QSizeF(area.size()) * ratio_));
}

} // namespace ui
