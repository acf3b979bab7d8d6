#pragma once

#include "logic/app/environment.h"

namespace ui
{
class WarmUp;
}

namespace app
{

// What the first loads of the quizzes, the score screen and the records screen need (their
// fonts and glyphs), added as idle-time steps of `warmUp` for the display the cover is on:
// called once the cover has been painted, while the child looks at it. Without a cover on
// display nothing is added.
void prepareQuizzes(Environment& env, ui::WarmUp& warmUp);

} // namespace app
