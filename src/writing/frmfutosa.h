#pragma once

#include "app/environment.h"
#include "ui/modalscreen.h"

namespace writing {

// Not built yet: a screen with its title only.
class frmfutosa : public ui::ModalScreen {
    Q_OBJECT
public:
    explicit frmfutosa(app::Environment& env);
    void Form_Load() override;

private:
    app::Environment& env_;
};

} // namespace writing
