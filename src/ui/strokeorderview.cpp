#include "ui/strokeorderview.h"

#include "services/clock.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace ui
{

namespace
{

const QColor kPaper(0xFF, 0xFF, 0xF4);
const QColor kFrame(0x9A, 0xC8, 0x9A);
const QColor kShape(0xD8, 0xD8, 0xD8);
const QColor kArrow(0xE0, 0x20, 0x20);
const QColor kDone(0x30, 0x60, 0xC0);

} // namespace

StrokeOrderView::StrokeOrderView(Clock& clock, QWidget* parent)
    : QWidget(parent)
    , clock_(clock)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StrokeOrderView::setFaces(const QString& strokeOrderFace, const QString& shapeFace)
{
    order_face_ = strokeOrderFace;
    shape_face_ = shapeFace;
    update();
}

int StrokeOrderView::strokeCount() const
{
    int n = 0;
    for (const strokes::Model& model : models_)
        n += int(model.size());
    return n;
}

void StrokeOrderView::play(const QString& text, const QList<strokes::Model>& models)
{
    characters_.clear();
    for (const char32_t c : text.toUcs4())
        characters_.append(QString::fromUcs4(&c, 1));
    models_ = models;
    while (models_.size() < characters_.size())
        models_.append(strokes::Model());
    shown_ = 0;
    partial_ = 0;
    finished_ = strokeCount() == 0;
    const quint64 run = ++run_;
    if (!finished_)
        clock_.after(kStepMs, this, [this, run] { step(run); });
    update();
}

void StrokeOrderView::step(quint64 run)
{
    if (run != run_ || finished_)
        return;
    if (++partial_ >= kStepsPerStroke) {
        partial_ = 0;
        ++shown_;
    }
    // A last pause on the whole set of arrows before the stroke-order face is shown.
    if (shown_ >= strokeCount() && partial_ == 0) {
        clock_.after(kStepMs * kStepsPerStroke * 2, this, [this, run] {
            if (run != run_)
                return;
            finished_ = true;
            update();
        });
        update();
        return;
    }
    clock_.after(kStepMs, this, [this, run] { step(run); });
    update();
}

void StrokeOrderView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        QStringList characters = characters_;
        play(characters.join(QString()), models_);
    }
}

QRectF StrokeOrderView::cell(int index) const
{
    const int n = std::max<int>(1, int(characters_.size()));
    const qreal side = std::min<qreal>(height(), qreal(width()) / n);
    const qreal left = (width() - side * n) / 2;
    const qreal top = (height() - side) / 2;
    return QRectF(left + side * index, top, side, side);
}

void StrokeOrderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(rect(), palette().window());
    const bool orderFace = finished_ && !order_face_.isEmpty();
    int before = 0; // strokes of the characters before this one
    for (int i = 0; i < characters_.size(); ++i) {
        const QRectF square = cell(i).adjusted(2, 2, -2, -2);
        const qreal side = square.width();
        painter.fillRect(square, kPaper);
        QPen frame(kFrame, std::max<qreal>(1, side / 150));
        painter.setPen(frame);
        painter.drawRect(square);
        frame.setStyle(Qt::DotLine);
        painter.setPen(frame);
        painter.drawLine(QPointF(square.center().x(), square.top()),
            QPointF(square.center().x(), square.bottom()));
        painter.drawLine(QPointF(square.left(), square.center().y()),
            QPointF(square.right(), square.center().y()));

        const strokes::Model& model = models_[i];
        QFont font(orderFace || model.isEmpty() ? order_face_ : shape_face_);
        if (font.family().isEmpty())
            font = QFont(shape_face_);
        // The character's square (its em box, whose top lies 0.88 em above the baseline) on
        // the square, as the stroke data's grid is.
        font.setPixelSize(std::max(1, int(side)));
        painter.setFont(font);
        painter.setPen(orderFace || model.isEmpty() ? Qt::black : kShape);
        const qreal advance = QFontMetricsF(font).horizontalAdvance(characters_[i]);
        painter.drawText(QPointF(square.left() + (side - advance) / 2, square.top() + 0.88 * side),
            characters_[i]);
        if (orderFace || model.isEmpty()) {
            before += int(model.size());
            continue;
        }
        // The arrows, on the data's grid of 0 to 255 laid over the square.
        auto at = [&square](
                      const QPointF& p) { return square.topLeft() + p * (square.width() / 256.0); };
        const qreal width = std::max<qreal>(2, side / 28);
        for (int s = 0; s < model.size(); ++s) {
            const int number = before + s;
            if (number > shown_)
                break;
            const QPointF start = at(model[s].start);
            QPointF end = at(model[s].end);
            const bool drawing = number == shown_;
            if (drawing && !finished_) {
                if (partial_ == 0)
                    continue;
                end = start + (end - start) * (qreal(partial_) / kStepsPerStroke);
            } else if (drawing) {
                continue;
            }
            const QColor colour = drawing ? kArrow : kDone;
            painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(start, end);
            // The arrow's head.
            const QLineF line(end, start);
            if (line.length() > width * 2) {
                QLineF wing = line;
                wing.setLength(width * 2.5);
                QLineF left = wing, right = wing;
                left.setAngle(line.angle() + 30);
                right.setAngle(line.angle() - 30);
                painter.drawLine(left);
                painter.drawLine(right);
            }
            // The number at the start.
            const qreal r = width * 1.8;
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(start, r, r);
            QFont digits(shape_face_);
            digits.setPixelSize(std::max(1, int(r * 1.4)));
            painter.setFont(digits);
            painter.setPen(Qt::white);
            painter.drawText(QRectF(start - QPointF(r, r), QSizeF(2 * r, 2 * r)), Qt::AlignCenter,
                QString::number(s + 1));
            painter.setBrush(Qt::NoBrush);
        }
        before += int(model.size());
    }
}

} // namespace ui
