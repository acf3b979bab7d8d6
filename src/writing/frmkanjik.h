#pragma once

#include "app/environment.h"
#include "ui/mainscreen.h"

namespace writing {

// Not built yet: a screen with its title only.
class frmkanjik : public ui::MainScreen {
    Q_OBJECT
public:
    explicit frmkanjik(app::Environment& env);
    void Form_Load() override;

private:
    app::Environment& env_;
};

} // namespace writing
