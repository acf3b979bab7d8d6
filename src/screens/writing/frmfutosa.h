#pragma once

#include "logic/app/environment.h"
#include "ui/modalscreen.h"

#include <array>

class QButtonGroup;
class QPushButton;

namespace writing
{

// The pen-thickness dialog: five option buttons from "もっとほそい" to "もっとふとい" set the
// thickness level `pen_width` (0 to 4) as they are chosen. It opens with "ふつう" chosen; "OK"
// and the close box both leave the level chosen last.
class frmfutosa : public ui::ModalScreen
{
    Q_OBJECT
public:
    explicit frmfutosa(app::Environment& env);
    void Form_Load() override;

private:
    void Option_Click(int index);
    void Command1_Click();

    app::Environment& env_;
    std::array<QPushButton*, 5> Option {};
    QButtonGroup* options_;
    QPushButton* Command1;
};

} // namespace writing
