#pragma once

#include "logic/history/historyfile.h"
#include "logic/problems/problemset.h"

namespace history
{

// The problems for a sheet of a learner's missed kanji: of every kanji that is in box 1, 2 or
// 3 (reading or writing), the problem it was last asked in, the kanji missed most first (the
// latest missed first among equals), at most the ten of a set.
problems::ProblemSet missedProblems(const History& history, const SchoolCalendar& calendar);

} // namespace history
