#pragma once

#include "app/environment.h"
#include "ui/mainscreen.h"

namespace problems {

// Not built yet: a screen with its title only.
class frmmondai : public ui::MainScreen {
    Q_OBJECT
public:
    explicit frmmondai(app::Environment& env);
    void Form_Load() override;

private:
    app::Environment& env_;
};

} // namespace problems
