#pragma once

#include "services/screen.h"

#include <QDialog>

namespace ui
{

struct Platform;
class FrameFit;

// A small screen shown modally, a dialog over the kept window of the main screens. Its close
// box (and Esc) unloads it.
class ModalScreen : public QDialog, public Screen
{
    Q_OBJECT
public:
    ModalScreen(Platform& platform, const QString& name);

    QWidget* widget() override { return this; }
    bool isModal() const override { return true; }
    QString screenName() const override { return name_; }

    // Gives the window's frame (title bar and border included) this outer size, centred on
    // the screen; the window manager may not resize it. Where the window manager's title bar
    // and border leave too little room, the frame grows (see holdControls).
    void centreWithSize(int width, int height);

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Made a transient window of the window it is shown over (the kept window, or the dialog
    // it was opened from): it stays above it, comes back with it when it is raised, and a
    // window manager keeps it out of the task bar.
    // Before it comes on display, the window is made large enough to hold every control,
    // with below and right of them the margin they have on the left, up to 8 pixels
    // (holdControls).
    void showEvent(QShowEvent* event) override;
    // A plain container that filled the client area to its right or bottom edge keeps doing so.
    void resizeEvent(QResizeEvent* event) override;

    Platform& platform_;

private:
    // The client area holds every control (the widgets directly in the dialog or in a plain
    // container of it, hidden ones too, as each may be shown later), whatever edges the window
    // manager draws.
    void holdControls();

    QString name_;
    FrameFit* frame_fit_;
};

} // namespace ui
