#pragma once

#include "app/environment.h"
#include "ui/mainscreen.h"

namespace records {

// Not built yet: a screen with its title only.
class frmtokuten : public ui::MainScreen {
    Q_OBJECT
public:
    explicit frmtokuten(app::Environment& env);
    void Form_Load() override;

private:
    app::Environment& env_;
};

} // namespace records
