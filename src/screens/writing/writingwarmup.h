#pragma once

#include <QSize>
#include <QString>

namespace ui
{
class WarmUp;
}

namespace writing
{

// What the writing quiz's first paint needs, prepared in idle time as steps of `warmUp`: the
// fonts of its controls, the glyphs of its buttons, labels and of the sentence's kana, and
// the icon engine of its ○ and × pictures, for a window whose inner area is `innerSize` at
// device pixel ratio `ratio`, with the quiz face `face` (empty: the screen's own mincho),
// bold and italic as the settings choose them. Nothing on the screen changes by it.
void prepareFirstLoad(
    ui::WarmUp& warmUp, QSize innerSize, double ratio, const QString& face, bool bold, bool italic);

} // namespace writing
