#pragma once

#include <QString>

namespace ui
{
class WarmUp;
}

namespace reading
{

// What the reading quiz's first paint needs, prepared in idle time as steps of `warmUp`: the
// fonts of its controls and the glyphs of the kana keys, the buttons, the labels and the
// sentence's kana, for a window whose inner area is `innerHeight` pixels high at device pixel
// ratio `ratio`, with the quiz face `face` (empty: the screen's own gothic), bold and italic
// as the settings choose them. Nothing on the screen changes by it.
void prepareFirstLoad(
    ui::WarmUp& warmUp, int innerHeight, double ratio, const QString& face, bool bold, bool italic);

} // namespace reading
