#pragma once

#include "logic/strokes/strokedata.h"

#include <QList>
#include <QPointF>

namespace strokes
{

// Where the number of each stroke of a character is written in a stroke-order chart, on the
// stroke data's grid (0 to 256): the middle of a round badge of `radius`, just before the
// stroke's start (against the way it goes), or else as near to the start as it can be
// without touching the badge of an earlier stroke or leaving the square.
QList<QPointF> numberPlaces(const Model& model, double radius);

} // namespace strokes
