#pragma once

#include "logic/strokes/strokedata.h"
#include "ui/strokeglyph.h"

#include <QList>
#include <QString>
#include <QWidget>

class QPushButton;

namespace ui
{

class Clock;

// Shows the stroke order of a text, one square per character as in a school notebook, the way
// a teacher draws it on the board. Where the stroke data of a character is known, its shape in
// the textbook face stands faintly on the square and its strokes are drawn one after another
// along the shape, each revealed from its start to its end (about a second a stroke), with its
// number in a round badge just before its start, never on another number. Without the data,
// the character is shown in the stroke-order face (every stroke numbered) at once. In the
// bottom corners ◀ and ▶ go one stroke back and on (and stop the drawing there); ↻ at the top
// right (or a click on the squares) draws it all again.
class StrokeOrderView : public QWidget
{
    Q_OBJECT
public:
    StrokeOrderView(Clock& clock, QWidget* parent = nullptr);

    // The faces: the stroke-order face (may be empty: not installed) and the face the shapes
    // are drawn in.
    void setFaces(const QString& strokeOrderFace, const QString& shapeFace);
    // Starts showing `text`; `models` has one entry per character of it, empty where the
    // strokes of that character are not known.
    void play(const QString& text, const QList<strokes::Model>& models);
    // How long one stroke takes to be drawn, in milliseconds (1000 unless set).
    void setStrokeMs(int ms);
    int strokeMs() const { return stroke_ms_; }

    // How many strokes the drawing has finished so far, and whether it has finished.
    int strokesShown() const { return shown_; }
    int strokeCount() const;
    bool finished() const { return finished_; }

    // Where the middle of each stroke's number badge lies, and its radius, in the view's
    // coordinates: strokes of every character in order.
    QList<QPointF> numberCentres() const;
    qreal numberRadius() const;
    // The square of character `index`.
    QRectF cell(int index) const;

    static constexpr int kStepsPerStroke = 20;
    static constexpr int kDefaultStrokeMs = 1000;
    // The badge's radius on the stroke data's grid (0 to 256 across the square).
    static constexpr double kBadgeRadius = 13.0;

    static inline const QColor kPaper { 0xFF, 0xFF, 0xF4 };
    static inline const QColor kShape { 0xDC, 0xDC, 0xDC };
    static inline const QColor kDrawing { 0xE0, 0x20, 0x20 };
    static inline const QColor kDone { 0x20, 0x40, 0x90 };

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(quint64 run);
    void schedule(quint64 run);
    void goTo(int stroke);
    void replay();
    void placeButtons();
    int stepMs() const { return std::max(1, stroke_ms_ / kStepsPerStroke); }

    Clock& clock_;
    QString order_face_;
    QString shape_face_;
    QStringList characters_;
    QList<strokes::Model> models_;
    QList<StrokeGlyph> glyphs_;
    QList<QList<QPointF>> numbers_; // per character, on the grid
    int shown_ = 0; // strokes wholly drawn
    int partial_ = 0; // steps of the stroke being drawn
    bool finished_ = true;
    quint64 run_ = 0; // a new play or step stops the steps of the one before
    int stroke_ms_ = kDefaultStrokeMs;
    QPushButton* cmdmae_ = nullptr; // ◀
    QPushButton* cmdtugi_ = nullptr; // ▶
    QPushButton* cmdmouitido_ = nullptr; // もういちど
};

} // namespace ui
