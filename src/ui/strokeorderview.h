#pragma once

#include "logic/strokes/strokedata.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace ui
{

class Clock;

// Shows the stroke order of a text, one square per character as in a school notebook. Where
// the stroke data of a character is known, its strokes are drawn one after another over the
// character's shape in the textbook face: each stroke as an arrow from where it starts to where
// it ends, with its number at the start. Then, when the stroke-order face is installed, the
// characters are shown in it (every stroke numbered); without the data, that at once. A click
// plays it again.
class StrokeOrderView : public QWidget
{
    Q_OBJECT
public:
    StrokeOrderView(Clock& clock, QWidget* parent = nullptr);

    // The faces: the stroke-order face (may be empty: not installed) and the face the shapes
    // are drawn in under the arrows.
    void setFaces(const QString& strokeOrderFace, const QString& shapeFace);
    // Starts showing `text`; `models` has one entry per character of it, empty where the
    // strokes of that character are not known.
    void play(const QString& text, const QList<strokes::Model>& models);

    // How many strokes the animation has drawn so far, and whether it has finished (the
    // stroke-order face is then on show, when installed).
    int strokesShown() const { return shown_; }
    int strokeCount() const;
    bool finished() const { return finished_; }

    // Milliseconds between two steps, and steps per stroke.
    static constexpr int kStepMs = 60;
    static constexpr int kStepsPerStroke = 8;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void step(quint64 run);
    QRectF cell(int index) const;

    Clock& clock_;
    QString order_face_;
    QString shape_face_;
    QStringList characters_;
    QList<strokes::Model> models_;
    int shown_ = 0; // strokes wholly drawn
    int partial_ = 0; // steps of the stroke being drawn
    bool finished_ = true;
    quint64 run_ = 0; // a new play stops the steps of the one before
};

} // namespace ui
