#pragma once

#include "logic/strokes/strokecoach.h"
#include "ui/strokeglyph.h"

#include <QList>
#include <QPointF>
#include <QTransform>
#include <QWidget>

namespace ui
{
class Clock;
}

namespace writing
{

// What the pad shows over the child's own ink while the strokes are coached, never part of the
// pad's image (so never in a saved answer): a stroke that was not right, in a lighter colour,
// until the child draws it again; and the help for the stroke that comes next, in steps: a dot
// where it begins, then its arrow along the textbook glyph, then the stroke drawn for the child
// along the glyph, about a second long.
class StrokeHints : public QWidget
{
    Q_OBJECT
public:
    StrokeHints(ui::Clock& clock, QWidget* pad);

    // The stroke that was not right (pad coordinates) and the width it was drawn with.
    void setMissed(const QList<QPointF>& stroke, qreal width);
    // The help for stroke `stroke` of `glyph`, whose grid lies on the pad by `toPad`.
    void setHint(strokes::HintStep step, const ui::StrokeGlyph& glyph, int stroke,
        const QTransform& toPad, qreal width);
    // Nothing over the ink.
    void clearAll();

    bool hasMissed() const { return !missed_.isEmpty(); }
    strokes::HintStep step() const { return step_; }
    // How much of the stroke drawn for the child is on show (0 to 1).
    double drawnPart() const { return part_; }

    static constexpr int kStepMs = 50;
    static constexpr int kSteps = 20; // a second for the stroke drawn for the child

    static inline const QColor kMissed { 0xA0, 0xD0, 0xA0 };
    static inline const QColor kHint { 0xFF, 0x80, 0x00 };
    static inline const QColor kDrawn { 0xFF, 0xFF, 0x80 };

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void grow(quint64 run);

    ui::Clock& clock_;
    QList<QPointF> missed_;
    qreal missed_width_ = 1;
    strokes::HintStep step_ = strokes::HintStep::None;
    ui::StrokeGlyph glyph_;
    int stroke_ = 0;
    QTransform to_pad_;
    qreal width_ = 1;
    double part_ = 0;
    quint64 run_ = 0; // a new hint stops the steps of the one before
};

} // namespace writing
