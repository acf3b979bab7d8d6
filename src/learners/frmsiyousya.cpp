/*
 * Titles the modal screen for choosing a learner and, on Form_Load, centres it at 400 by 300.
 */
#include "learners/frmsiyousya.h"

namespace learners {

frmsiyousya::frmsiyousya(app::Environment& env)
    : ui::ModalScreen(env.ui, QStringLiteral("frmsiyousya"))
    , env_(env)
{
    setWindowTitle(QStringLiteral("学習者を決めよう"));
}

void frmsiyousya::Form_Load()
{
    centreWithSize(400, 300);
}

} // namespace learners
