#pragma once

#include "ui/picturebox.h"

#include <QPoint>
#include <QPointer>

namespace ui {

// A picture box to draw on with the mouse. A press of the left button keeps a copy of the
// image in the undo copy and starts a stroke at the mouse; moving with the left button alone
// held draws a round-capped line from the current point to the mouse, straight into the
// image, and repaints the changed rectangle only. Other buttons do nothing.
//
// The pad knows where its image may differ from the undo copy (what it has drawn since the
// copy was last taken or put back), so taking the copy and undoing move only that part of
// the image; the result is the same as copying the whole image.
class DrawingPad : public PictureBox {
    Q_OBJECT
public:
    explicit DrawingPad(const QColor& background, QWidget* parent = nullptr);

    // The box that keeps the image as it was at the latest stroke start (one level of undo).
    void setUndoCopy(PictureBox* copy);

    QColor penColour() const { return pen_colour_; }
    void setPenColour(const QColor& colour) { pen_colour_ = colour; }
    int lineWidth() const { return line_width_; }
    void setLineWidth(int pixels) { line_width_ = pixels; }
    QPoint currentPoint() const { return current_; }

    // Fills the pad with its background colour and moves the current point to 0, 0; the
    // undo copy is kept.
    void clear() override;
    // Puts the undo copy's image back on the pad.
    void undo();
    // Prints `text` in the pad's font and the pen colour, with a transparent background,
    // its top left corner at `topLeft`.
    void printText(const QString& text, const QPoint& topLeft);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void imageChanged(const QRect& area) override;

private:
    // The part of the image that may differ from the undo copy, or the whole image when
    // the undo copy has been changed by someone else or has another size.
    QRect unsyncedArea();
    void takeUndoCopy();
    // Gives the undo copy back the picture it stands for after an undo swapped the images.
    void restoreUndoCopy();
    void lineTo(const QPoint& point);

    QPointer<PictureBox> undo_copy_;
    quint64 undo_revision_ = 0; // the undo copy's revision when the pad last matched it
    QRect differs_;
    // An undo after a clear swaps the two images: the pad shows the undo picture and the copy
    // holds the cleared one until the pad changes next.
    bool swapped_ = false;
    QColor pen_colour_{Qt::white};
    int line_width_ = 1;
    QPoint current_{0, 0};
};

} // namespace ui
