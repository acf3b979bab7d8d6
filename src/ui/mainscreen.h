#pragma once

#include "services/screen.h"

#include <QMargins>
#include <QRect>
#include <QWidget>

class QMenuBar;

namespace ui
{

class Display;
class MainWindow;
struct Platform;

// A main screen: a page of the program's kept window (ui::MainWindow). While it is on display
// the window has this screen's title (setWindowTitle), border hints, menu bar, size and place,
// as a window of its own would; the window's close box ends the program.
class MainScreen : public QWidget, public Screen
{
    Q_OBJECT
public:
    // Which kept window the screen is a page of.
    enum class Window {
        // The one of the screens that fill the screen.
        Shared,
        // One of its own, for the one screen of a much smaller fixed size (the editor): a
        // window made now small and now large again would get a fresh backing store each time
        // it grows back (33 MB and 26-37 ms at 3840 x 2160 under X11, with Qt 6.4's xcb
        // backing store), while a hidden window keeps its own.
        OwnSize,
    };
    MainScreen(Platform& platform, const QString& name, Window window = Window::Shared);

    QWidget* widget() override { return this; }
    bool isModal() const override { return false; }
    QString screenName() const override { return name_; }

    // The screen's menu bar across the top of the window, made on first use.
    QMenuBar* menuBar();

    // Fits the window's frame to the available screen area and returns the size of the inner
    // area below the menu bar, where the screen's controls are placed.
    QSize fillScreen();
    // Gives the window's client area (the menu bar and the inner area) this fixed size,
    // centred by it on the screen; returns the size of the inner area below the menu bar.
    QSize centreWithClientSize(int width, int height);
    // A fixed border: a window manager may not resize the window.
    void setFixedBorder(bool fixed) { fixed_border_ = fixed; }
    // The window's title bar and border hints (a window type with hints) while this screen is
    // on display.
    void setBorderHints(Qt::WindowFlags hints) { border_hints_ = hints; }
    Qt::WindowFlags borderHints() const { return border_hints_; }
    // The inner area below the menu bar that holds the controls.
    QWidget* inner() const { return inner_; }
    // The kept window this screen is a page of.
    MainWindow& keptWindow() const { return kept_; }

    // Shows `next` and unloads this screen, unless showing `next` ended the program; false
    // when it did (the caller then does nothing more).
    bool switchTo(const QString& next);

    // Where the window stands while this screen is on display: its frame fitted to `frame`
    // (the frame's edges estimated as `margins` until the window manager has drawn them), or,
    // without `fitFrame`, its client area of `frame`'s size with the frame's corner at
    // `frame.topLeft()`. None until the screen has said (no display).
    struct Place {
        QRect frame;
        QMargins margins;
        bool fitFrame = true;
        bool fixed = false;
        Display* display = nullptr; // that tells the frame's real edges
    };
    const Place& windowPlace() const { return place_; }

protected:
    // The close box ends the program (the window's close box comes here).
    void closeEvent(QCloseEvent* event) override;

    Platform& platform_;

private:
    QSize placeFrame(const QRect& frame);
    int menuHeight();

    QString name_;
    MainWindow& kept_;
    QWidget* inner_;
    QMenuBar* menu_bar_ = nullptr;
    bool fixed_border_ = false;
    // A fixed border with a close box and no maximise or minimise box.
    Qt::WindowFlags border_hints_ = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    Place place_;
};

} // namespace ui
