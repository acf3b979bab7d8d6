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
    // the screen; the window manager may not resize it.
    void centreWithSize(int width, int height);

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Made a transient window of the window it is shown over (the kept window, or the dialog
    // it was opened from): it stays above it, comes back with it when it is raised, and a
    // window manager keeps it out of the task bar.
    void showEvent(QShowEvent* event) override;

    Platform& platform_;

private:
    QString name_;
    FrameFit* frame_fit_;
};

} // namespace ui
