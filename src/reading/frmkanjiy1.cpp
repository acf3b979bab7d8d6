/*
 * Shows an empty window that has only a title and fills the screen when loaded.
 */
#include "reading/frmkanjiy1.h"

namespace reading {

frmkanjiy1::frmkanjiy1(app::Environment& env)
    : ui::MainScreen(env.ui, QStringLiteral("frmkanjiy1"))
    , env_(env)
{
    setWindowTitle(QStringLiteral("ぴよほん　１ねん"));
}

void frmkanjiy1::Form_Load()
{
    fillScreen();
}

} // namespace reading
