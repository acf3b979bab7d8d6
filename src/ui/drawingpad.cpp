#include "ui/drawingpad.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QTouchEvent>
#include <cmath>

namespace ui
{

namespace
{

const QRgb kFrameColour = qRgb(0x40, 0xB0, 0x40);
const QRgb kCrossColour = qRgb(0x80, 0xD0, 0x80);

// The width a pen's pressure (0 to 1) gives around the chosen line width: half pressure
// draws the line width, a light touch 0.4 of it, the hardest press 1.6 times it.
qreal pressed(int lineWidth, qreal pressure)
{
    return lineWidth * (0.4 + 1.2 * std::clamp(pressure, qreal(0), qreal(1)));
}

// The distance from `p` to the polyline `path` (its points joined in order).
qreal distanceTo(const QList<QPointF>& path, QPointF p)
{
    qreal best = 1e300;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QPointF a = path[i];
        const QPointF b = i + 1 < path.size() ? path[i + 1] : a;
        const QPointF d = b - a;
        const qreal length2 = QPointF::dotProduct(d, d);
        const qreal t
            = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
        best = std::min(best, QLineF(p, a + t * d).length());
    }
    return best;
}

} // namespace

DrawingPad::DrawingPad(const QColor& background, QWidget* parent)
    : PictureBox(background, parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_TabletTracking, false);
}

void DrawingPad::setUndoCopy(PictureBox* copy)
{
    undo_copy_ = copy;
}

void DrawingPad::imageChanged(const QRect& area)
{
    coverage_.clear(); // the next segment blends over the new picture
    PictureBox::imageChanged(area);
}

void DrawingPad::takeUndoCopy()
{
    undo_strokes_ = strokes_;
    if (undo_copy_)
        undo_copy_->setImage(image());
}

void DrawingPad::undo()
{
    drawing_ = false;
    strokes_ = undo_strokes_;
    if (undo_copy_)
        setImage(undo_copy_->image());
}

void DrawingPad::clear()
{
    drawing_ = false;
    strokes_.clear();
    PictureBox::clear();
    current_ = QPointF(0, 0);
}

void DrawingPad::printText(const QString& text, const QPoint& topLeft)
{
    if (text.isEmpty())
        return;
    QRect drawn;
    {
        QPainter painter(&canvas());
        painter.setFont(font());
        painter.setPen(pen_colour_);
        // From the point to the pad's bottom right corner (the point may lie above the pad).
        const QRect room(
            topLeft, QPoint(std::max(topLeft.x(), width()), std::max(topLeft.y(), height())));
        painter.drawText(room, Qt::AlignLeft | Qt::AlignTop, text, &drawn);
    }
    imageChanged(toImage(drawn.adjusted(-2, -2, 2, 2)));
}

void DrawingPad::drawSegment(QPointF from, QPointF to, qreal width)
{
    QImage& image = canvas();
    const qreal ratio = imageRatio();
    const QRgb colour = eraser_end_ ? backgroundColour().rgb() : pen_colour_.rgb();
    const QRect changed
        = drawSmoothLine(image, coverage_, from * ratio, to * ratio, width * ratio, colour);
    if (changed.isEmpty())
        return;
    PictureBox::imageChanged(changed); // the stroke's cover goes on to the next segment
}

void DrawingPad::startStroke(QPointF at, qreal width, bool erasing)
{
    takeUndoCopy();
    coverage_.clear();
    drawing_ = true;
    eraser_end_ = erasing;
    erasing_ = erasing || pen_colour_ == backgroundColour();
    current_ = at;
    if (erasing_) {
        eraser_path_ = { at };
        eraser_width_ = width;
    } else {
        strokes_.append({ at });
    }
    drawSegment(at, at, width);
}

void DrawingPad::strokeTo(QPointF at, qreal width)
{
    if (drawing_) {
        if (erasing_) {
            eraser_path_.append(at);
            eraser_width_ = std::max(eraser_width_, width);
        } else if (!strokes_.isEmpty()) {
            strokes_.last().append(at);
        }
    }
    drawSegment(current_, at, width);
    current_ = at;
}

void DrawingPad::endStroke()
{
    const bool ended = drawing_;
    const bool drawn = drawing_ && !erasing_;
    if (drawing_ && erasing_)
        forgetErased();
    drawing_ = false;
    erasing_ = false;
    eraser_end_ = false;
    coverage_.clear(); // whatever is drawn next blends over the finished stroke
    if (ended)
        emit strokeEnded(drawn);
}

void DrawingPad::forgetErased()
{
    // A stroke whose points lie under the eraser for the most part is rubbed out.
    const qreal reach = eraser_width_ / 2 + line_width_ / 2.0;
    strokes_.removeIf([&](const QList<QPointF>& stroke) {
        qsizetype under = 0;
        for (const QPointF& p : stroke)
            under += distanceTo(eraser_path_, p) <= reach ? 1 : 0;
        return under * 2 >= stroke.size();
    });
    eraser_path_.clear();
}

// Mouse events that a touch screen makes up from a finger: the finger has drawn already.
static bool fromFinger(const QMouseEvent* event)
{
    return event->device() && event->device()->type() == QInputDevice::DeviceType::TouchScreen;
}

void DrawingPad::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || fromFinger(event))
        return;
    if (event->buttons() != Qt::LeftButton) {
        // The left button with another one: the undo copy is taken, nothing is drawn.
        takeUndoCopy();
        coverage_.clear();
        drawing_ = false;
        current_ = event->position();
        return;
    }
    startStroke(event->position(), line_width_, false);
}

void DrawingPad::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton || fromFinger(event))
        return;
    strokeTo(event->position(), line_width_);
}

void DrawingPad::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !fromFinger(event))
        endStroke();
}

void DrawingPad::tabletEvent(QTabletEvent* event)
{
    event->accept(); // no mouse events made up from the pen
    const bool eraser = event->pointerType() == QPointingDevice::PointerType::Eraser;
    const qreal width = pressed(line_width_, event->pressure());
    switch (event->type()) {
    case QEvent::TabletPress:
        if (event->button() == Qt::LeftButton)
            startStroke(event->position(), width, eraser);
        break;
    case QEvent::TabletMove:
        if (drawing_ && event->buttons() == Qt::LeftButton)
            strokeTo(event->position(), width);
        break;
    case QEvent::TabletRelease:
        if (event->button() == Qt::LeftButton)
            endStroke();
        break;
    default:
        break;
    }
}

void DrawingPad::touch(QTouchEvent* event)
{
    for (const QEventPoint& point : event->points()) {
        if (event->type() == QEvent::TouchBegin && touch_id_ < 0
            && point.state() == QEventPoint::Pressed) {
            touch_id_ = point.id();
            startStroke(point.position(), line_width_, false);
            continue;
        }
        if (point.id() != touch_id_)
            continue; // a second finger draws nothing
        if (point.state() == QEventPoint::Updated)
            strokeTo(point.position(), line_width_);
        else if (point.state() == QEventPoint::Released) {
            endStroke();
            touch_id_ = -1;
        }
    }
    if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel) {
        if (touch_id_ >= 0)
            endStroke();
        touch_id_ = -1;
    }
}

bool DrawingPad::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touch(static_cast<QTouchEvent*>(event));
        event->accept(); // the finger draws at once, without waiting for made-up mouse events
        return true;
    default:
        return PictureBox::event(event);
    }
}

void DrawingPad::setGuides(int count, int side)
{
    guide_count_ = std::max(0, count);
    guide_side_ = std::max(0, side);
    guides_for_ = QSize();
    update();
}

void DrawingPad::setGuidesShown(bool shown)
{
    guides_shown_ = shown;
    update();
}

const QList<std::pair<QRect, QRgb>>& DrawingPad::guideRuns(QSize size, qreal ratio)
{
    if (guides_for_ == size && guides_ratio_ == ratio)
        return guide_runs_;
    guides_for_ = size;
    guides_ratio_ = ratio;
    guide_runs_.clear();
    const int side = qRound(guide_side_ * ratio);
    if (side < 8)
        return guide_runs_;
    // Lines about 1/190 of the square (2 pixels on a square of 380), at least one pixel.
    const int line = std::max(1, qRound(guide_side_ / 190.0 * ratio));
    const int dash = 3 * line;
    for (int i = 0; i < guide_count_; ++i) {
        const int left = qRound(i * guide_side_ * ratio);
        guide_runs_.append({ QRect(left, 0, side, line), kFrameColour });
        guide_runs_.append({ QRect(left, side - line, side, line), kFrameColour });
        guide_runs_.append({ QRect(left, 0, line, side), kFrameColour });
        guide_runs_.append({ QRect(left + side - line, 0, line, side), kFrameColour });
        const int middle = (side - line) / 2;
        for (int along = line + dash; along + dash <= side - line; along += 2 * dash) {
            guide_runs_.append({ QRect(left + middle, along, line, dash), kCrossColour });
            guide_runs_.append({ QRect(left + along, middle, dash, line), kCrossColour });
        }
    }
    return guide_runs_;
}

void DrawingPad::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const QImage& shown = image();
    const qreal ratio = imageRatio();
    painter.drawImage(
        QRectF(area), shown, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    if (!guides_shown_ || guide_count_ == 0)
        return;
    // The guides show through where the image has the background colour only, so they lie
    // under the drawing and never in it.
    const QRect pixels = toImage(area) & shown.rect();
    if (pixels.isEmpty())
        return;
    const QRgb background = backgroundColour().rgb();
    for (const auto& [run, colour] : guideRuns(shown.size(), ratio)) {
        if (run.left() > pixels.right() || run.right() < pixels.left()
            || run.top() > pixels.bottom() || run.bottom() < pixels.top())
            continue; // most of them, when a stroke repaints a small part
        const QRect part = run & pixels;
        QImage strip = shown.copy(part);
        for (int y = 0; y < strip.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
            for (int x = 0; x < strip.width(); ++x)
                if (line[x] == background)
                    line[x] = colour;
        }
        painter.drawImage(QRectF(QPointF(part.topLeft()) / ratio, QSizeF(part.size()) / ratio),
            strip, QRectF(strip.rect()));
    }
}

} // namespace ui
