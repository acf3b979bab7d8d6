/*
 * A modal screen that takes its title when made and its centred size on loading.
 */
#include "writing/frmfutosa.h"

namespace writing {

frmfutosa::frmfutosa(app::Environment& env)
    : ui::ModalScreen(env.ui, QStringLiteral("frmfutosa"))
    , env_(env)
{
    setWindowTitle(QStringLiteral("せんのふとささ"));
}

void frmfutosa::Form_Load()
{
    centreWithSize(400, 300);
}

} // namespace writing
