/*
 * Titles a modal screen and, on Form_Load, centres it at 270 by 220.
 */
#include "cover/frmfile.h"

namespace cover {

frmfile::frmfile(app::Environment& env)
    : ui::ModalScreen(env.ui, QStringLiteral("frmfile"))
    , env_(env)
{
    setWindowTitle(QStringLiteral("もじぴよ"));
}

void frmfile::Form_Load()
{
    centreWithSize(270, 220);
}

} // namespace cover
