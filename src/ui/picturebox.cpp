#include "ui/picturebox.h"

#include <QPaintEvent>
#include <QPainter>
#include <cstring>

namespace ui {

PictureBox::PictureBox(const QColor& background, QWidget* parent)
    : QWidget(parent)
    , background_(background)
{
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::fitImage()
{
    // A hidden widget gets its resize event only when shown, so the image is fitted to the
    // box whenever it is used.
    if (image_.size() == size())
        return;
    QImage fitted(size(), QImage::Format_RGB32);
    fitted.fill(background_);
    if (!image_.isNull()) {
        QPainter painter(&fitted);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
    }
    // Text printed on the image comes out at the size it has on the screen.
    fitted.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    fitted.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    image_ = fitted;
    imageChanged(rect());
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

void PictureBox::imageChanged(const QRect& area)
{
    ++revision_;
    update(area);
}

void PictureBox::clear()
{
    canvas().fill(background_);
    imageChanged(rect());
}

void PictureBox::drawStretched(const QImage& source, const QRect& target)
{
    QPainter painter(&canvas());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, source);
    painter.end();
    imageChanged(target);
}

void PictureBox::copyArea(const QImage& source, const QRect& area)
{
    QImage& image = canvas();
    const QRect part = area & image.rect() & source.rect();
    if (part.isEmpty())
        return;
    if (source.format() != QImage::Format_RGB32) {
        copyArea(source.convertToFormat(QImage::Format_RGB32), part);
        return;
    }
    const qsizetype bytes = qsizetype(part.width()) * 4;
    for (int y = part.top(); y <= part.bottom(); ++y)
        std::memcpy(image.scanLine(y) + part.left() * 4, source.constScanLine(y) + part.left() * 4,
                    size_t(bytes));
    imageChanged(part);
}

void PictureBox::swapImage(PictureBox& other)
{
    fitImage();
    other.fitImage();
    image_.swap(other.image_);
    other.imageChanged(other.rect());
    imageChanged(rect());
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    fitImage();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), image(), event->rect());
}

} // namespace ui
