/*
 * Sets up a main screen that has a window title and fills the screen on load.
 */
#include "problems/frmmondai.h"

namespace problems {

frmmondai::frmmondai(app::Environment& env)
    : ui::MainScreen(env.ui, QStringLiteral("frmmondai"))
    , env_(env)
{
    setWindowTitle(QStringLiteral("もんだいを作ります。"));
}

void frmmondai::Form_Load()
{
    fillScreen();
}

} // namespace problems
