#pragma once

// The application every benchmark of the screens runs in: Qt's offscreen platform unless a
// platform was chosen, none of the benchmark's own arguments handed to Qt, and the application
// set up as the program sets it up.
#include "ui/application.h"

#include <QApplication>
#include <optional>

class BenchApplication
{
public:
    explicit BenchApplication(char* program)
        : argv_ { program, nullptr }
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app_.emplace(argc_, argv_);
        ui::setUpApplication();
    }
    QApplication& app() { return *app_; }

private:
    int argc_ = 1;
    char* argv_[2];
    std::optional<QApplication> app_;
};
