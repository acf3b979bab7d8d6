#pragma once

#include "logic/strokes/strokecoach.h"

#include <QString>

namespace app
{
class Options;
}

namespace writing
{

// The teacher's options of the writing quiz's stroke coaching, in the program's options file.
// With ひとふでずつ on, each stroke is judged as the pen lifts (flag, off by default); how
// closely ("gentle", "normal" or "strict", normal by default); and whether the hint about the
// stroke order follows たしかめ (flag, on by default).
inline const QString kStrokeByStrokeKey = QStringLiteral("coach.stroke_by_stroke");
inline const QString kStrictnessKey = QStringLiteral("coach.strictness");
inline const QString kHintAfterCheckKey = QStringLiteral("coach.hint_after_check");
// How long the stroke-order view takes for one stroke, in milliseconds (300 to 5000; 1000).
inline const QString kStrokeOrderMsKey = QStringLiteral("coach.stroke_order_ms");

struct CoachOptions {
    bool strokeByStroke = false;
    strokes::Strictness strictness = strokes::Strictness::Normal;
    bool hintAfterCheck = true;
    int strokeOrderMs = 1000;
};

CoachOptions coachOptions(const app::Options& options);
// The value the options file holds for a strictness.
QString strictnessValue(strokes::Strictness strictness);

} // namespace writing
