#pragma once

#include <QSize>

namespace ui
{
class WarmUp;
}

namespace records
{

// What the score screen's first paint needs, prepared in idle time as steps of `warmUp`: the
// fonts and glyphs of its captions, the score's digits and its buttons, for a window whose
// inner area is `innerSize` at device pixel ratio `ratio`. Nothing on the screen changes by it.
void prepareScoreScreen(ui::WarmUp& warmUp, QSize innerSize, double ratio);

// The same for the records screen: its two small faces with the kana, digits and letters its
// table and controls are written in.
void prepareRecordsScreen(ui::WarmUp& warmUp, double ratio);

} // namespace records
