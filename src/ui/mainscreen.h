#pragma once

#include "ui/screen.h"

#include <QMainWindow>
#include <QSize>

namespace ui {

struct Platform;

// A full-screen main window. Its close box ends the program.
class MainScreen : public QMainWindow, public Screen {
    Q_OBJECT
public:
    MainScreen(Platform& platform, const QString& name);

    QWidget* widget() override { return this; }
    bool isModal() const override { return false; }
    QString screenName() const override { return name_; }

    // Sizes the window to the available screen area at its top left corner and returns the
    // size of the inner area below the menu bar, where the screen's controls are placed.
    QSize fillScreen();
    // The inner area (the central widget) that holds the controls.
    QWidget* inner() const { return inner_; }

protected:
    void closeEvent(QCloseEvent* event) override;

    Platform& platform_;

private:
    QString name_;
    QWidget* inner_;
};

} // namespace ui
