/*
 * Shows the strokes of a text's characters being drawn one after another in a row of square cells.
 * play() fills the lists of characters, models, glyphs and number places, matched by index, then
 * replay() starts a chain of clock callbacks in which each step() moves the drawing on and
 * schedules the next. shown_ counts whole strokes across the entire text and partial_ the steps
 * done of the next one; paintEvent() works the picture out from these alone. Restarting or jumping
 * raises run_, so a callback left from an earlier chain no longer matches and ends there.
 */
#include "ui/strokeorderview.h"

#include "logic/strokes/strokenumbers.h"
#include "services/clock.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>

namespace ui
{

namespace
{

const QColor kFrame(0x9A, 0xC8, 0x9A);

} // namespace

StrokeOrderView::StrokeOrderView(Clock& clock, QWidget* parent)
    : QWidget(parent)
    , clock_(clock)
{
    // Qt then leaves the background unerased, so paintEvent() has to fill the whole widget before
    // drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto button = [this](const char* name, const QString& text, const QString& tip) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setToolTip(tip);
        made->setFocusPolicy(Qt::TabFocus);
        return made;
    };
    cmdmae_
        = button("cmdmae", QStringLiteral("◀"), QStringLiteral("ひとつ まえの せんに もどる。"));
    cmdtugi_ = button("cmdtugi", QStringLiteral("▶"), QStringLiteral("つぎの せんを かく。"));
    cmdmouitido_ = button(
        "cmdmouitido", QStringLiteral("↻"), QStringLiteral("もういちど はじめから かく。"));
    cmdmouitido_->setAccessibleName(QStringLiteral("もういちど"));
    // Back from a stroke half drawn leaves the strokes before it; else one stroke fewer.
    connect(cmdmae_, &QPushButton::clicked, this,
        [this] { goTo(partial_ > 0 && !finished_ ? shown_ : shown_ - 1); });
    // With the third stroke half drawn shown_ is 2, so this goes to 3: the stroke is completed at
    // once and the drawing stops.
    connect(cmdtugi_, &QPushButton::clicked, this, [this] { goTo(shown_ + 1); });
    connect(cmdmouitido_, &QPushButton::clicked, this, &StrokeOrderView::replay);
    placeButtons();
}

// play() builds the glyphs with the shape face of that moment, so a face set later changes only
// the text painted directly until play() is called again.
void StrokeOrderView::setFaces(const QString& strokeOrderFace, const QString& shapeFace)
{
    order_face_ = strokeOrderFace;
    shape_face_ = shapeFace;
    update();
}

void StrokeOrderView::setStrokeMs(int ms)
{
    // At least one millisecond for each step of a stroke.
    stroke_ms_ = std::max(kStepsPerStroke, ms);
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
    // Split by code point, so that a character stored as a surrogate pair gets one cell, not two.
    for (const char32_t c : text.toUcs4())
        characters_.append(QString::fromUcs4(&c, 1));
    models_ = models;
    // Characters beyond the given models get an empty one, which keeps the index valid and makes
    // paintEvent() draw them straight from a face.
    while (models_.size() < characters_.size())
        models_.append(strokes::Model());
    glyphs_.clear();
    numbers_.clear();
    for (qsizetype i = 0; i < characters_.size(); ++i) {
        glyphs_.append(models_[i].isEmpty() ? StrokeGlyph()
                                            : StrokeGlyph(characters_[i], shape_face_, models_[i]));
        numbers_.append(strokes::numberPlaces(models_[i], kBadgeRadius));
    }
    replay();
}

void StrokeOrderView::replay()
{
    shown_ = 0;
    partial_ = 0;
    // Without strokes nothing is scheduled, but the characters are still painted.
    finished_ = strokeCount() == 0;
    const quint64 run = ++run_;
    if (!finished_)
        schedule(run);
    update();
}

void StrokeOrderView::schedule(quint64 run)
{
    clock_.after(stepMs(), this, [this, run] { step(run); });
}

void StrokeOrderView::step(quint64 run)
{
    if (run != run_ || finished_)
        return;
    // The last step turns into a whole stroke, so partial_ stays below kStepsPerStroke and the
    // share painted below 1.
    if (++partial_ >= kStepsPerStroke) {
        partial_ = 0;
        ++shown_;
    }
    if (shown_ >= strokeCount()) {
        finished_ = true;
        update();
        return;
    }
    schedule(run);
    update();
}

void StrokeOrderView::goTo(int stroke)
{
    // Stops the drawing with `stroke` strokes whole on show.
    ++run_;
    // Going back with no stroke on show asks for -1 and stays at 0; going on after the last stays
    // at the last.
    shown_ = std::clamp(stroke, 0, strokeCount());
    partial_ = 0;
    // Here this means that nothing is moving, not that all strokes are on show.
    finished_ = true;
    update();
}

void StrokeOrderView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        replay();
}

void StrokeOrderView::resizeEvent(QResizeEvent*)
{
    placeButtons();
}

void StrokeOrderView::placeButtons()
{
    // In the corners, where a character's strokes hardly ever reach: ◀ and ▶ at the bottom,
    // もういちど at the top right.
    const int side = std::max(20, std::min(width(), height()) / 9);
    QFont font = this->font();
    font.setPixelSize(std::max(8, side * 6 / 10));
    for (QPushButton* b : { cmdmae_, cmdtugi_, cmdmouitido_ })
        b->setFont(font);
    cmdmae_->setGeometry(2, height() - side - 2, side, side);
    cmdtugi_->setGeometry(width() - side - 2, height() - side - 2, side, side);
    cmdmouitido_->setGeometry(width() - side - 2, 2, side, side);
}

// Cells share the largest square side that fits, and the row is centred. With three characters in
// 620 by 200 the side is 200 and the row starts at 10, so cell 1 begins at 210 and, after the
// margin of 2, is 196 wide. Counting at least one character lets numberRadius() ask for cell 0
// before there is a text.
QRectF StrokeOrderView::cell(int index) const
{
    const QRect area = rect();
    const int n = std::max<int>(1, int(characters_.size()));
    const qreal side = std::min<qreal>(area.height(), qreal(area.width()) / n);
    const qreal left = (area.width() - side * n) / 2;
    const qreal top = (area.height() - side) / 2;
    return QRectF(left + side * index, top, side, side).adjusted(2, 2, -2, -2);
}

qreal StrokeOrderView::numberRadius() const
{
    return kBadgeRadius * cell(0).width() / 256.0;
}

QList<QPointF> StrokeOrderView::numberCentres() const
{
    QList<QPointF> centres;
    for (qsizetype i = 0; i < numbers_.size(); ++i) {
        const QRectF square = cell(int(i));
        // From the 256-unit grid to the widget: in a cell 196 wide, (128, 64) lies 98 to the right
        // of the corner and 49 below it.
        for (const QPointF& p : numbers_[i])
            centres.append(square.topLeft() + p * (square.width() / 256.0));
    }
    return centres;
}

void StrokeOrderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(rect(), palette().window());
    int before = 0; // strokes of the characters before this one
    for (int i = 0; i < characters_.size(); ++i) {
        const QRectF square = cell(i);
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
        if (model.isEmpty()) {
            // The stroke-order face numbers every stroke itself.
            QFont font(order_face_.isEmpty() ? shape_face_ : order_face_);
            font.setPixelSize(std::max(1, int(side)));
            painter.setFont(font);
            painter.setPen(Qt::black);
            const qreal advance = QFontMetricsF(font).horizontalAdvance(characters_[i]);
            // Same centring and 0.88 baseline as in StrokeGlyph, so characters with and without a
            // model line up.
            painter.drawText(
                QPointF(square.left() + (side - advance) / 2, square.top() + 0.88 * side),
                characters_[i]);
            continue;
        }
        const StrokeGlyph& glyph = glyphs_[i];
        QTransform toSquare;
        toSquare.translate(square.left(), square.top());
        toSquare.scale(side / 256.0, side / 256.0);
        painter.save();
        painter.setTransform(toSquare, true);
        // The full shape lies underneath; the strokes are painted over it through the same
        // outline.
        painter.fillPath(glyph.shape(), kShape);
        painter.restore();
        // The strokes drawn, and the one being drawn up to where it has got.
        const int whole = std::clamp(shown_ - before, 0, int(model.size()));
        // With characters of 3 and 5 strokes and shown_ at 4, the first has 3 whole and none in
        // progress, the second has 1 whole and its stroke 1 (0-based) in progress. For a later
        // character the difference is negative, so nothing of it is drawn.
        const bool drawing = !finished_ && shown_ - before >= 0 && shown_ - before < model.size();
        // With a part of 0 the glyph's merged area is reused on each repaint until the count of
        // whole strokes changes; the moving stroke is painted apart, in its own colour.
        glyph.paint(painter, toSquare, whole, 0.0, kDone);
        if (drawing && partial_ > 0) {
            glyph.paintThrough(painter, toSquare,
                glyph.covered(whole, double(partial_) / kStepsPerStroke), kDrawing);
        }
        // The numbers of the strokes begun.
        const qreal r = kBadgeRadius * side / 256.0;
        QFont digits(shape_face_);
        digits.setPixelSize(std::max(1, int(r * 1.35)));
        digits.setBold(true);
        painter.setFont(digits);
        const int begun = whole + (drawing && partial_ > 0 ? 1 : 0);
        for (int s = 0; s < begun; ++s) {
            const QPointF at = toSquare.map(numbers_[i][s]);
            painter.setPen(Qt::NoPen);
            // s equals whole only for the stroke in progress, so its badge changes colour once the
            // stroke is done.
            painter.setBrush(s == whole ? kDrawing : kDone);
            painter.drawEllipse(at, r, r);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(Qt::white);
            painter.drawText(QRectF(at - QPointF(r, r), QSizeF(2 * r, 2 * r)), Qt::AlignCenter,
                QString::number(s + 1));
        }
        // Characters without a model skip this through the continue above, which is right as they
        // have no strokes to add.
        before += int(model.size());
    }
}

} // namespace ui
