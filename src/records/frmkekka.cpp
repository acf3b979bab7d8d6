/*
 * Opens an empty modal window, centred at 400 by 300, that has only a title.
 */
#include "records/frmkekka.h"

namespace records {

frmkekka::frmkekka(app::Environment& env)
    : ui::ModalScreen(env.ui, QStringLiteral("frmkekka"))
    , env_(env)
{
    setWindowTitle(QStringLiteral("もじぴよ　１ねん　せいせきだよ"));
}

void frmkekka::Form_Load()
{
    centreWithSize(400, 300);
}

} // namespace records
