#pragma once

#include "app/environment.h"
#include "ui/modalscreen.h"

namespace learners {

// Not built yet: a screen with its title only.
class frmsiyousya : public ui::ModalScreen {
    Q_OBJECT
public:
    explicit frmsiyousya(app::Environment& env);
    void Form_Load() override;

private:
    app::Environment& env_;
};

} // namespace learners
