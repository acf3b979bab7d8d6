/*
 * Declares a main screen holding a reference to the environment, which must outlive it.
 */
#pragma once

#include "app/environment.h"
#include "ui/mainscreen.h"

namespace cover {

class frmhyosi : public ui::MainScreen {
    Q_OBJECT
public:
    explicit frmhyosi(app::Environment& env);
    void Form_Load() override;

private:
    app::Environment& env_;
};

} // namespace cover
