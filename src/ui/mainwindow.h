#pragma once

#include <QMainWindow>
#include <QPointer>

class QStackedWidget;

namespace ui
{

class FrameFit;
class MainScreen;
class Screens;

// The program's one kept top-level window. Every main screen is a page of it: showing a
// screen makes its page the current one and gives the window that screen's title, border
// hints, size and place, so that from outside each screen looks as a window of its own
// would. Changing screens never makes a new window (nor its backing store, 33 MB at 3840 ×
// 2160). Its close box does what the current screen's does: it ends the program.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(Screens& screens);

    // Where the pages live (the parent of every main screen).
    QWidget* pageArea() const;
    // Takes `page` in, not on display.
    void adopt(MainScreen* page);
    // Makes `page` the current page, takes on its title, border hints, size and place, and
    // shows, raises and activates the window.
    void showPage(MainScreen* page);
    // Takes `page` off the display; the window goes with it when it was the current page.
    void hidePage(MainScreen* page);
    // As hidePage, and the page leaves the window (it is about to be destroyed).
    void removePage(MainScreen* page);
    // The page on display, or none.
    MainScreen* currentPage() const;
    // Takes on again the place `page` asks for, when it is the current page.
    void placeChanged(MainScreen* page);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeOn(MainScreen* page);
    void focusPage(MainScreen* page);

    Screens& screens_;
    QStackedWidget* pages_;
    FrameFit* frame_fit_ = nullptr;
};

} // namespace ui
