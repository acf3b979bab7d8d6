#pragma once

#include "app/environment.h"
#include "ui/mainscreen.h"

namespace reading {

// Not built yet: a screen with its title only.
class frmkanjiy1 : public ui::MainScreen {
    Q_OBJECT
public:
    explicit frmkanjiy1(app::Environment& env);
    void Form_Load() override;

private:
    app::Environment& env_;
};

} // namespace reading
