#pragma once

#include "logic/strokes/strokedata.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <memory>

class QPainter;

namespace ui
{

// The shape of a character in a face (the textbook face), laid on the stroke data's grid of 0
// to 256 over the character's square, and for each stroke of the model the way its brush goes
// over the shape from its start to its end: straight, or round a corner (across then down, as
// in 口, or down then across, as in 山), whichever runs over the shape's ink. A stroke is shown
// the way a teacher draws it by revealing the shape along that way, from the start on.
class StrokeGlyph
{
public:
    StrokeGlyph() = default;
    StrokeGlyph(const QString& character, const QString& family, const strokes::Model& model);

    bool isEmpty() const { return ways_.isEmpty(); }
    int strokeCount() const { return int(ways_.size()); }
    const QPainterPath& shape() const { return shape_; }
    // The way of stroke `stroke` (0-based), from its start to its end, on the grid.
    const QList<QPointF>& way(int stroke) const { return ways_[stroke]; }
    // The area the brush has covered after `part` (0 to 1) of the way of stroke `stroke`.
    QPainterPath covered(int stroke, double part) const;

    // Paints strokes 0 to whole - 1 and `part` of stroke `whole` in `colour`, the shape seen
    // through the area their brush has covered; `toTarget` maps the grid onto the painter.
    void paint(QPainter& painter, const QTransform& toTarget, int whole, double part,
        const QColor& colour) const;
    // Paints the shape in `colour` seen through `area` (on the grid, as covered() gives it).
    void paintThrough(QPainter& painter, const QTransform& toTarget, const QPainterPath& area,
        const QColor& colour) const;

    // How far the brush reaches on either side of a stroke's way, in grid units.
    static constexpr double kReach = 17.0;

private:
    // The area painted for strokes 0 to whole - 1 and `part` of stroke `whole`.
    const QPainterPath& paintedArea(int whole, double part) const;

    QPainterPath shape_;
    QList<QList<QPointF>> ways_;
    // The areas already merged, kept as the glyph is painted again and again (each step of a
    // stroke being shown, each move of the pen over a hint) and shared by its copies, which
    // have the same shape and ways.
    struct Areas {
        // finished[n]: the area covered by strokes 0 to n - 1, for n from 0 on as far as asked.
        QList<QPainterPath> finished;
        // The area painted last and what it was painted for.
        int whole = -1;
        double part = 0;
        QPainterPath painted;
    };
    std::shared_ptr<Areas> areas_ = std::make_shared<Areas>();
};

} // namespace ui
