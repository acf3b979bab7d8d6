/*
 * Declares a modal screen holding a reference to the environment, which must outlive it.
 */
#pragma once

#include "app/environment.h"
#include "ui/modalscreen.h"

namespace cover {

class frmfile : public ui::ModalScreen {
    Q_OBJECT
public:
    explicit frmfile(app::Environment& env);
    void Form_Load() override;

private:
    app::Environment& env_;
};

} // namespace cover
