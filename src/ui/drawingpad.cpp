#include "ui/drawingpad.h"

#include "ui/roundline.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

DrawingPad::DrawingPad(const QColor& background, QWidget* parent)
    : PictureBox(background, parent)
{
}

void DrawingPad::setUndoCopy(PictureBox* copy)
{
    undo_copy_ = copy;
    differs_ = rect();
}

void DrawingPad::imageChanged(const QRect& area)
{
    differs_ |= area;
    PictureBox::imageChanged(area);
}

QRect DrawingPad::unsyncedArea()
{
    // Both images are fitted to their boxes first: fitting changes the revision.
    const QSize copySize = undo_copy_->image().size();
    const QRect whole = QRect(QPoint(0, 0), image().size());
    if (undo_copy_->revision() != undo_revision_ || copySize != whole.size())
        return whole;
    return differs_ & whole;
}

void DrawingPad::takeUndoCopy()
{
    if (!undo_copy_)
        return;
    const QRect area = unsyncedArea();
    undo_copy_->copyArea(image(), area);
    undo_revision_ = undo_copy_->revision();
    differs_ = undo_copy_->image().size() == image().size() ? QRect() : rect();
}

void DrawingPad::undo()
{
    if (!undo_copy_)
        return;
    const QRect area = unsyncedArea();
    copyArea(undo_copy_->image(), area);
    undo_revision_ = undo_copy_->revision();
    differs_ = undo_copy_->image().size() == image().size() ? QRect() : rect();
}

void DrawingPad::clear()
{
    PictureBox::clear();
    current_ = QPoint(0, 0);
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
        painter.drawText(QRect(topLeft, canvas().size()), Qt::AlignLeft | Qt::AlignTop,
                         text, &drawn);
    }
    imageChanged(drawn.adjusted(-2, -2, 2, 2));
}

void DrawingPad::lineTo(const QPoint& point)
{
    const QRect changed = drawRoundLine(canvas(), current_, point, line_width_, pen_colour_.rgb());
    current_ = point;
    if (!changed.isEmpty())
        imageChanged(changed);
}

void DrawingPad::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    takeUndoCopy();
    current_ = event->position().toPoint();
}

void DrawingPad::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    lineTo(event->position().toPoint());
}

} // namespace ui
