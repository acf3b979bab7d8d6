#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>

namespace worksheet
{

// Where the numbers of a kanji's strokes stand in its stroke-order square: each number just
// before the start of its stroke (against the stroke's direction), or, where that place is
// taken by an earlier number or lies outside the square, at the nearest free place around
// the start. `strokes` are the strokes in writing order, from start to end, and `sizes` the
// sizes of their numbers, in the square's units; the boxes returned lie within `square` and,
// where there is room, overlap neither each other nor another stroke's start.
QList<QRectF> strokeNumberBoxes(
    const QRectF& square, const QList<QLineF>& strokes, const QList<QSizeF>& sizes);

} // namespace worksheet
