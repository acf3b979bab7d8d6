#include "ui/picturebox.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sys/mman.h>
#include <utility>

namespace ui
{

void copyPixels(QImage& target, const QImage& source, const QRect& area)
{
    const QRect part = area & target.rect() & source.rect();
    if (part.isEmpty())
        return;
    const size_t bytes = size_t(part.width()) * 4;
    for (int y = part.top(); y <= part.bottom(); ++y)
        std::memcpy(
            target.scanLine(y) + part.left() * 4, source.constScanLine(y) + part.left() * 4, bytes);
}

int wholePixelScale(const QPainter& painter)
{
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = toDevice.m11();
    const bool whole = toDevice.type() <= QTransform::TxScale && scale >= 1.0
        && scale == std::floor(scale) && toDevice.m22() == scale
        && toDevice.dx() == std::floor(toDevice.dx()) && toDevice.dy() == std::floor(toDevice.dy());
    return whole ? int(scale) : 0;
}

namespace
{

// The blank image made ahead, its colour and how many of its rows are filled in it (none: any
// box of its size and ratio may take it and fill it in its own colour). Its pixels are a memory
// mapping of their own, outside the C library's heap, so that making it ahead leaves the heap
// as the screens after it find it; and the box that took it gives it back when it is done
// with it, so that the next box of that size finds it again instead of new memory.
struct Prepared {
    QImage image;
    QColor colour;
    int rows = 0;
    const uchar* mapped = nullptr; // the pixels of the image made ahead, wherever it is now
};

Prepared& prepared()
{
    static Prepared kept;
    return kept;
}

struct Mapping {
    void* start;
    size_t bytes;
};

void unmap(void* mapping)
{
    auto* m = static_cast<Mapping*>(mapping);
    munmap(m->start, m->bytes);
    delete m;
}

// A blank (unwritten) image of `pixels` at `ratio` in a mapping of its own; null if the system
// has no memory for it.
QImage mappedImage(QSize pixels, qreal ratio)
{
    if (pixels.isEmpty())
        return QImage();
    const qsizetype bytesPerLine = qsizetype(pixels.width()) * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(pixels.height());
    void* start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        return QImage();
    auto* mapping = new Mapping { start, bytes };
    QImage image(static_cast<uchar*>(start), pixels.width(), pixels.height(), bytesPerLine,
        QImage::Format_RGB32, unmap, mapping);
    if (image.isNull()) { // too large for an image: the image does not take the mapping
        unmap(mapping);
        return QImage();
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

// Fills rows up to `end` of the image made ahead, in `colour`.
void fillRows(Prepared& kept, int end, const QColor& colour)
{
    end = std::min(end, kept.image.height());
    const QRgb pixel = colour.rgb(); // as QImage::fill() writes an opaque colour
    for (; kept.rows < end; ++kept.rows)
        std::fill_n(
            reinterpret_cast<QRgb*>(kept.image.scanLine(kept.rows)), kept.image.width(), pixel);
}

} // namespace

QSize PictureBox::imagePixels(QSize boxSize, qreal ratio)
{
    return QSize(qRound(boxSize.width() * ratio), qRound(boxSize.height() * ratio));
}

void PictureBox::prepareBlankImage(QSize boxSize, qreal ratio, const QColor& background)
{
    Prepared& kept = prepared();
    kept = {}; // the one before goes first
    QImage image = mappedImage(imagePixels(boxSize, ratio), ratio);
    kept = { image, background, 0, image.constBits() };
}

bool PictureBox::fillPreparedImage(int rows)
{
    Prepared& kept = prepared();
    fillRows(kept, kept.rows + rows, kept.colour);
    return kept.rows == kept.image.height();
}

const QImage& PictureBox::preparedBlankImage()
{
    return prepared().image;
}

int PictureBox::preparedRows()
{
    return prepared().rows;
}

void PictureBox::giveBackPreparedImage()
{
    Prepared& kept = prepared();
    if (kept.mapped && kept.image.isNull() && image_.constBits() == kept.mapped
        && image_.isDetached()) {
        kept.image = std::exchange(image_, QImage());
        kept.rows = 0;
    }
}

PictureBox::~PictureBox()
{
    giveBackPreparedImage();
}

PictureBox::PictureBox(const QColor& background, QWidget* parent)
    : QWidget(parent)
    , background_(background)
{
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

bool PictureBox::imageFits() const
{
    const qreal ratio = pixelRatio();
    return image_.size() == imagePixels(size(), ratio) && ratio_ == ratio;
}

void PictureBox::fitImage()
{
    if (loan_)
        std::exchange(loan_, nullptr)->giveBack(image_);
    // A hidden widget gets its resize event only when shown, so the image is fitted to the
    // box whenever it is used.
    if (imageFits())
        return;
    const qreal ratio = pixelRatio();
    const QSize pixels = imagePixels(size(), ratio);
    if (!image_.isNull())
        aboutToChange(image_.rect());
    Prepared& kept = prepared();
    QImage fitted;
    if (!kept.image.isNull() && kept.image.size() == pixels
        && kept.image.devicePixelRatio() == ratio && background_.alpha() == 255
        && (kept.rows == 0 || kept.colour == background_)) {
        fillRows(kept, kept.image.height(), background_);
        fitted = std::exchange(kept.image, QImage());
        kept.rows = 0;
    } else {
        fitted = QImage(pixels, QImage::Format_RGB32);
        fitted.fill(background_);
        fitted.setDevicePixelRatio(ratio);
    }
    if (!image_.isNull()) {
        QPainter painter(&fitted);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != ratio_);
        painter.drawImage(0, 0, image_);
    }
    // Text printed on the image comes out at the size it has on the screen.
    fitted.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    fitted.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    giveBackPreparedImage();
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

void PictureBox::imageChanged(const QRect& area)
{
    ++revision_;
    update(toBox(area));
}

void PictureBox::imageChangedNow(const QRect& area)
{
    ++revision_;
    repaint(toBox(area));
}

void PictureBox::clear()
{
    aboutToChange(canvas().rect());
    image_.fill(background_);
    imageChanged(image_.rect());
}

void PictureBox::drawStretched(const QImage& source, const QRect& target)
{
    // Smoothing may touch the pixels just outside the target.
    aboutToChange(toImage(target).adjusted(-1, -1, 1, 1) & canvas().rect());
    QPainter painter(&canvas());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(target), source, QRectF(source.rect()));
    painter.end();
    imageChanged(toImage(target));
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
    aboutToChange(part);
    copyPixels(image, source, part);
    imageChanged(part);
}

void PictureBox::swapImage(PictureBox& other)
{
    fitImage();
    other.fitImage();
    aboutToChange(image_.rect());
    other.aboutToChange(other.image_.rect());
    image_.swap(other.image_);
    other.imageChanged(other.image_.rect());
    imageChanged(image_.rect());
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    fitImage();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const QImage& shown = image();
    painter.drawImage(QRectF(area), shown,
        QRectF(QPointF(area.topLeft()) * ratio_, QSizeF(area.size()) * ratio_));
}

} // namespace ui
