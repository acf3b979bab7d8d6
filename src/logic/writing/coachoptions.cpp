/*
 * Builds the coaching settings from the options store and gives the text form of a strictness.
 * Reading a strictness compares against that same text form, so one mapping serves both
 * directions.
 */
#include "logic/writing/coachoptions.h"

#include "logic/app/options.h"

namespace writing
{

namespace
{

// coachOptions recognises only the values listed here, so a new strictness needs an entry as well
// as a case below.
constexpr strokes::Strictness kStrictnesses[]
    = { strokes::Strictness::Gentle, strokes::Strictness::Normal, strokes::Strictness::Strict };

} // namespace

QString strictnessValue(strokes::Strictness strictness)
{
    switch (strictness) {
    case strokes::Strictness::Gentle:
        return QStringLiteral("gentle");
    case strokes::Strictness::Normal:
        break;
    case strokes::Strictness::Strict:
        return QStringLiteral("strict");
    }
    return QStringLiteral("normal");
}

CoachOptions coachOptions(const app::Options& options)
{
    // The struct's own initialisers serve as the fallbacks for the lookups below.
    CoachOptions coach;
    coach.strokeByStroke = options.flag(kStrokeByStrokeKey, coach.strokeByStroke);
    coach.hintAfterCheck = options.flag(kHintAfterCheckKey, coach.hintAfterCheck);
    coach.strokeOrderMs = options.number(kStrokeOrderMsKey, coach.strokeOrderMs, 300, 5000);
    // An unknown value keeps the default.
    const QString strictness = options.text(kStrictnessKey);
    for (const strokes::Strictness known : kStrictnesses)
        if (strictness == strictnessValue(known))
            coach.strictness = known;
    return coach;
}

} // namespace writing
