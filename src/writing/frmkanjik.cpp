/*
 * A main screen that takes its title when made and fills the screen on loading.
 */
#include "writing/frmkanjik.h"

namespace writing {

frmkanjik::frmkanjik(app::Environment& env)
    : ui::MainScreen(env.ui, QStringLiteral("frmkanjik"))
    , env_(env)
{
    setWindowTitle(QStringLiteral("ぴよふで　１ねん"));
}

void frmkanjik::Form_Load()
{
    fillScreen();
}

} // namespace writing
