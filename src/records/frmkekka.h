#pragma once

#include "app/environment.h"
#include "ui/modalscreen.h"

namespace records {

// Not built yet: a screen with its title only.
class frmkekka : public ui::ModalScreen {
    Q_OBJECT
public:
    explicit frmkekka(app::Environment& env);
    void Form_Load() override;

private:
    app::Environment& env_;
};

} // namespace records
