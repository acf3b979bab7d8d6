/*
 * Titles the main screen and, on Form_Load, makes it fill the screen.
 */
#include "cover/frmhyosi.h"

namespace cover {

frmhyosi::frmhyosi(app::Environment& env)
    : ui::MainScreen(env.ui, QStringLiteral("frmhyosi"))
    , env_(env)
{
    setWindowTitle(QStringLiteral("もじぴよ。　１ねん Ver 1.31"));
}

void frmhyosi::Form_Load()
{
    fillScreen();
}

} // namespace cover
