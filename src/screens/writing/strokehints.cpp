/*
 * Lays a see-through child widget over a writing pad and paints the missed stroke first, then the
 * help for the next one. The setters only store state and ask for a repaint; paintEvent reads that
 * state. A stroke drawn for the child also needs a chain of clock callbacks through grow, each one
 * adding to part_. The chain carries the value run_ had when it began, so a later setHint or
 * clearAll ends it.
 */
#include "screens/writing/strokehints.h"

#include "services/clock.h"

#include <QEvent>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

namespace writing
{

StrokeHints::StrokeHints(ui::Clock& clock, QWidget* pad)
    : QWidget(pad)
    , clock_(clock)
{
    setObjectName(QStringLiteral("pichitofude"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(pad->rect());
    pad->installEventFilter(this);
    show();
}

bool StrokeHints::eventFilter(QObject* watched, QEvent* event)
{
    // The pad already has its new size when this event arrives. The event is passed on, so the pad
    // still handles it.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void StrokeHints::setMissed(const QList<QPointF>& stroke, qreal width)
{
    missed_ = stroke;
    missed_width_ = width;
    update();
}

void StrokeHints::setHint(strokes::HintStep step, const ui::StrokeGlyph& glyph, int stroke,
    const QTransform& toPad, qreal width)
{
    // With 3 strokes, index 3 gives None, and paintEvent then returns before it asks the glyph for
    // a way.
    step_ = glyph.isEmpty() || stroke >= glyph.strokeCount() ? strokes::HintStep::None : step;
    glyph_ = glyph;
    stroke_ = stroke;
    to_pad_ = toPad;
    width_ = width;
    part_ = step_ == strokes::HintStep::DrawnForYou ? 0.0 : 1.0;
    const quint64 run = ++run_;
    if (step_ == strokes::HintStep::DrawnForYou)
        clock_.after(kStepMs, this, [this, run] { grow(run); });
    update();
}

void StrokeHints::grow(quint64 run)
{
    // A callback left over from an earlier hint stops here and does not schedule another.
    if (run != run_)
        return;
    part_ = std::min(1.0, part_ + 1.0 / kSteps);
    if (part_ < 1.0)
        clock_.after(kStepMs, this, [this, run] { grow(run); });
    update();
}

void StrokeHints::clearAll()
{
    missed_.clear();
    step_ = strokes::HintStep::None;
    // No new chain starts here; the changed number alone makes a waiting callback return.
    ++run_;
    update();
}

void StrokeHints::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!missed_.isEmpty()) {
        painter.setPen(QPen(kMissed, missed_width_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A polyline needs two points, so a mere tap is drawn as a point.
        if (missed_.size() == 1)
            painter.drawPoint(missed_.first());
        else
            painter.drawPolyline(missed_.data(), int(missed_.size()));
    }
    if (step_ == strokes::HintStep::None)
        return;
    QList<QPointF> way;
    for (const QPointF& p : glyph_.way(stroke_))
        way.append(to_pad_.map(p));
    if (step_ == strokes::HintStep::DrawnForYou)
        glyph_.paint(painter, to_pad_, stroke_, part_, kDrawn);
    if (step_ == strokes::HintStep::Arrow && way.size() >= 2) {
        const qreal line = std::max<qreal>(2, width_ / 2);
        painter.setPen(QPen(kHint, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(way.data(), int(way.size()));
        // The arrow's head at the end, along the way's last leg.
        const QLineF back(way.last(), way[way.size() - 2]);
        // With width_ 10 the line is 5 wide: a last leg of 10 or less gets no head, a longer one
        // gets wings 20 long.
        if (back.length() > line * 2) {
            for (const int side : { 30, -30 }) {
                QLineF wing = back;
                wing.setLength(line * 4);
                wing.setAngle(back.angle() + side);
                painter.drawLine(wing);
            }
        }
    }
    // The dot where the stroke begins, on every step.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHint);
    const qreal r = std::max<qreal>(4, width_ * 0.9);
    painter.drawEllipse(way.first(), r, r);
}

} // namespace writing
