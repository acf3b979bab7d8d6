/*
 * Builds a page inside one of the program's kept windows and works out where that window stands
 * while the page shows. Both sizing calls record a Place, give the inner area the height the menu
 * bar leaves, then notify the kept window. The menu bar's height and the border flag are read at
 * that moment, so menus and setFixedBorder come before fillScreen.
 */
#include "ui/mainscreen.h"

#include "services/display.h"
#include "services/platform.h"
#include "ui/mainwindow.h"
#include "ui/screens.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

namespace ui
{

MainScreen::MainScreen(Platform& platform, const QString& name, Window window)
    : QWidget(platform.screens.mainWindow(window).pageArea())
    , platform_(platform)
    , name_(name)
    , kept_(platform.screens.mainWindow(window))
    , inner_(new QWidget(this))
{
    setObjectName(name);
    // The menu bar across the top, the inner area below it, as in a main window of its own.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(inner_);
    kept_.adopt(this);
}

QMenuBar* MainScreen::menuBar()
{
    if (!menu_bar_) {
        menu_bar_ = new QMenuBar(this);
        layout()->setMenuBar(menu_bar_);
    }
    return menu_bar_;
}

int MainScreen::menuHeight()
{
    return menu_bar_ ? menu_bar_->sizeHint().height() : 0;
}

QSize MainScreen::fillScreen()
{
    return placeFrame(platform_.display.availableGeometry());
}

QSize MainScreen::placeFrame(const QRect& frame)
{
    place_ = Place { frame, platform_.display.frameMargins(), true, fixed_border_,
        &platform_.display };
    // A 1920 x 1080 frame with margins 4, 30, 4, 4 leaves 1912 x 1046; a 20-pixel menu bar then
    // leaves 1026 for the controls.
    const QSize client = frame.marginsRemoved(place_.margins).size();
    const QSize innerSize(client.width(), client.height() - menuHeight());
    inner_->resize(innerSize);
    kept_.placeChanged(this);
    return innerSize;
}

QSize MainScreen::centreWithClientSize(int width, int height)
{
    const QRect area = platform_.display.availableGeometry();
    // A width of 800 in an area 1920 wide starts 560 from its left edge.
    const QRect frame(area.x() + (area.width() - width) / 2,
        area.y() + (area.height() - height) / 2, width, height);
    place_ = Place { frame, QMargins(), false, true, &platform_.display };
    const QSize innerSize(width, height - menuHeight());
    inner_->resize(innerSize);
    kept_.placeChanged(this);
    return innerSize;
}

bool MainScreen::switchTo(const QString& next)
{
    return platform_.screens.switchTo(next, name_);
}

void MainScreen::closeEvent(QCloseEvent* event)
{
    // An accepted close event would make Qt hide this page.
    event->ignore();
    platform_.screens.endProgram();
}

} // namespace ui
