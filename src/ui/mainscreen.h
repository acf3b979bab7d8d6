#pragma once

#include "services/screen.h"

#include <QMainWindow>
#include <QSize>

namespace ui
{

struct Platform;
class FrameFit;

// A full-screen main window. Its close box ends the program.
class MainScreen : public QMainWindow, public Screen
{
    Q_OBJECT
public:
    MainScreen(Platform& platform, const QString& name);

    QWidget* widget() override { return this; }
    bool isModal() const override { return false; }
    QString screenName() const override { return name_; }

    // Fits the window's frame to the available screen area and returns the size of the inner
    // area below the menu bar, where the screen's controls are placed.
    QSize fillScreen();
    // Gives the window's frame an outer size, centred on the screen, and returns the size of
    // the inner area below the menu bar.
    QSize centreWithOuterSize(int width, int height);
    // A fixed border: a window manager may not resize the window.
    void setFixedBorder(bool fixed) { fixed_border_ = fixed; }
    // The inner area (the central widget) that holds the controls.
    QWidget* inner() const { return inner_; }

protected:
    void closeEvent(QCloseEvent* event) override;

    Platform& platform_;

private:
    QSize placeFrame(const QRect& frame);

    QString name_;
    QWidget* inner_;
    FrameFit* frame_fit_;
    bool fixed_border_ = false;
};

} // namespace ui
