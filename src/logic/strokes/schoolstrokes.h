#pragma once

#include "logic/strokes/strokedata.h"

#include <QString>
#include <optional>

namespace strokes
{

// The 80 kanji of the first school year, in the order of the curriculum's list.
const QString& firstYearKanji();

// The official stroke count of a first-year kanji; 0 for any other character.
int schoolStrokeCount(const QString& character);

// The strokes of a character as the program teaches them: the stroke data's, except for a
// first-year kanji whose strokes there are not as many as its official count (then nothing).
std::optional<Model> schoolStrokesOf(const StrokeData& data, const QString& character);

} // namespace strokes
