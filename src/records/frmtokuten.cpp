/*
 * Gives the score window its title and makes it fill the screen when loaded.
 */
#include "records/frmtokuten.h"

namespace records {

frmtokuten::frmtokuten(app::Environment& env)
    : ui::MainScreen(env.ui, QStringLiteral("frmtokuten"))
    , env_(env)
{
    setWindowTitle(QStringLiteral("もじぴよ　１ねん　とくてん"));
}

void frmtokuten::Form_Load()
{
    fillScreen();
}

} // namespace records
