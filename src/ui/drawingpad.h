#pragma once

#include "ui/picturebox.h"
#include "ui/smoothline.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QPointer>

class QTabletEvent;
class QTouchEvent;

namespace ui
{

// A picture box to draw on with the mouse, a pen tablet or a finger. A press of the left
// button (the pen's tip, one finger) keeps a copy of the image in the undo copy, starts a
// stroke and draws a round dot of the line width there; moving with the left button alone
// held draws a smooth round-capped line from the current point to the mouse, straight into
// the image, and repaints the changed rectangle only. Other buttons do nothing. The pen's
// pressure sets the width around the line width, and its eraser end erases (draws in the
// background colour). The image has the screen's device pixel ratio, so lines are drawn at
// the screen's own resolution.
//
// Writing guides (a square frame per character with a dotted cross through its middle, as in
// a school notebook) are shown under the drawing but are never part of the image: they show
// only where the image has the background colour.
//
// The pad keeps the strokes it has drawn (the points of each, in the pad's coordinates), so
// that a drawing can be compared with a model: undo brings back the strokes as they were at
// the latest stroke start, clearing forgets them, and a stroke of the eraser forgets the
// strokes it has rubbed out for the most part.
//
class DrawingPad : public PictureBox
{
    Q_OBJECT
public:
    explicit DrawingPad(const QColor& background, QWidget* parent = nullptr);

    // The box that keeps the image as it was at the latest stroke start (one level of undo).
    void setUndoCopy(PictureBox* copy);

    QColor penColour() const { return pen_colour_; }
    void setPenColour(const QColor& colour) { pen_colour_ = colour; }
    int lineWidth() const { return line_width_; }
    void setLineWidth(int pixels) { line_width_ = pixels; }
    QPoint currentPoint() const { return current_.toPoint(); }

    // Fills the pad with its background colour and moves the current point to 0, 0; the
    // undo copy is kept.
    void clear() override;
    // Puts the undo copy's image back on the pad.
    void undo();
    // Prints `text` in the pad's font and the pen colour, with a transparent background,
    // its top left corner at `topLeft`.
    void printText(const QString& text, const QPoint& topLeft);

    // The strokes on the pad, in the order they were drawn.
    const QList<QList<QPointF>>& strokes() const { return strokes_; }

signals:
    // A stroke has ended (the button, the pen or the finger lifted); `drawn` when it was a
    // stroke of the drawing, not of the eraser.
    void strokeEnded(bool drawn);

public:
    // Guides: `count` squares of `side` pixels side by side from the top left corner.
    void setGuides(int count, int side);
    void setGuidesShown(bool shown);
    bool guidesShown() const { return guides_shown_; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void imageChanged(const QRect& area) override;

private:
    void takeUndoCopy();
    void startStroke(QPointF at, qreal width, bool erasing);
    void strokeTo(QPointF at, qreal width);
    void endStroke();
    void drawSegment(QPointF from, QPointF to, qreal width);
    void forgetErased();
    void touch(QTouchEvent* event);
    const QList<std::pair<QRect, QRgb>>& guideRuns(QSize size, qreal ratio);

    QPointer<PictureBox> undo_copy_;
    QColor pen_colour_ { Qt::white };
    int line_width_ = 1;
    QPointF current_ { 0, 0 };

    StrokeCoverage coverage_;
    bool drawing_ = false; // a stroke is under way (its segments share `coverage_`)
    bool erasing_ = false; // the stroke under way erases (it is not a stroke of the drawing)
    bool eraser_end_ = false; // it is drawn with the pen's eraser end, in the background colour
    QList<QPointF> eraser_path_;
    qreal eraser_width_ = 0;
    QList<QList<QPointF>> strokes_;
    QList<QList<QPointF>> undo_strokes_;
    int touch_id_ = -1; // the finger that draws

    int guide_count_ = 0;
    int guide_side_ = 0;
    bool guides_shown_ = true;
    // The guides' lines and dashes in image pixels with their colours, for the image size and
    // pixel ratio they were laid out for.
    QList<std::pair<QRect, QRgb>> guide_runs_;
    QSize guides_for_;
    qreal guides_ratio_ = 0;
};

} // namespace ui
