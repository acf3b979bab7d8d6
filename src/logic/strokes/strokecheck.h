#pragma once

#include "logic/strokes/strokedata.h"

#include <QList>
#include <QPointF>
#include <QString>

namespace strokes
{

// A child's drawing: its strokes in the order they were written, each the points the pen
// passed through (any coordinates; only their proportions count).
using Drawing = QList<QList<QPointF>>;

enum class Finding {
    NotChecked, // nothing drawn, or no model to compare with
    Matches, // as many strokes as the model, each starting and going as it should
    CountDiffers, // more or fewer strokes than the model
    OrderDiffers, // stroke n looks like another stroke of the model: written out of order
    DirectionDiffers, // stroke n runs the wrong way (from the model's end to its start)
    StrokeDiffers, // stroke n starts elsewhere or goes another way than the model's
};

struct Comparison {
    Finding finding = Finding::NotChecked;
    int stroke = 0; // 1-based: the first stroke that differs, for the three per-stroke findings
    friend bool operator==(const Comparison&, const Comparison&) = default;
};

// Compares a drawing with the model's strokes: first the number of strokes, then, stroke by
// stroke in order, where each starts and which way it goes (from its first point to its last).
// The drawing's start and end points are first fitted into the box of the model's (one scale
// for both directions, centres on each other), so size and place on the pad do not matter.
Comparison compareStrokes(const Drawing& drawing, const Model& model);

// A number in full-width digits, as the lines for a child write it (１２).
QString fullWidthNumber(int n);

// The gentle hint for a child, in hiragana with full-width digits; empty when not checked.
QString hintText(const Comparison& comparison);

} // namespace strokes
