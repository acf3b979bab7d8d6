#include "ui/drawingpad.h"

#include "ui/roundline.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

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

void DrawingPad::restoreUndoCopy()
{
    if (!std::exchange(swapped_, false) || !undo_copy_ || undo_copy_->revision() != undo_revision_)
        return;
    undo_copy_->copyArea(image(), rect());
    undo_revision_ = undo_copy_->revision();
    differs_ = QRect();
}

void DrawingPad::takeUndoCopy()
{
    restoreUndoCopy();
    if (!undo_copy_)
        return;
    const QRect area = unsyncedArea();
    undo_copy_->copyArea(image(), area);
    undo_revision_ = undo_copy_->revision();
    differs_ = undo_copy_->image().size() == image().size() ? QRect() : rect();
}

void DrawingPad::undo()
{
    if (!undo_copy_ || (swapped_ && undo_copy_->revision() == undo_revision_))
        return;
    swapped_ = false;
    const QRect area = unsyncedArea();
    if (area.size() == size() && undo_copy_->image().size() == size()
        && undo_copy_->revision() == undo_revision_) {
        swapImage(*undo_copy_); // all of it differs: exchange the images instead of copying
        undo_revision_ = undo_copy_->revision();
        differs_ = QRect();
        swapped_ = true;
        return;
    }
    copyArea(undo_copy_->image(), area);
    undo_revision_ = undo_copy_->revision();
    differs_ = undo_copy_->image().size() == image().size() ? QRect() : rect();
}

void DrawingPad::clear()
{
    if (std::exchange(swapped_, false) && undo_copy_ && undo_copy_->revision() == undo_revision_)
        swapImage(*undo_copy_); // the copy takes its picture back; the pad is filled below
    PictureBox::clear();
    current_ = QPoint(0, 0);
}

void DrawingPad::printText(const QString& text, const QPoint& topLeft)
{
    if (text.isEmpty())
        return;
    restoreUndoCopy();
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
    restoreUndoCopy();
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
