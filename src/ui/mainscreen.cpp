#include "ui/mainscreen.h"

#include "services/display.h"
#include "services/platform.h"
#include "ui/framefit.h"
#include "ui/screens.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace ui
{

MainScreen::MainScreen(Platform& platform, const QString& name)
    : platform_(platform)
    , name_(name)
    , inner_(new QWidget(this))
    , frame_fit_(new FrameFit(this, platform.display))
{
    setObjectName(name);
    // A fixed border with a close box and no maximise or minimise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setCentralWidget(inner_);
}

QSize MainScreen::fillScreen()
{
    return placeFrame(platform_.display.availableGeometry());
}

QSize MainScreen::centreWithOuterSize(int width, int height)
{
    const QRect area = platform_.display.availableGeometry();
    return placeFrame(QRect(area.x() + (area.width() - width) / 2,
        area.y() + (area.height() - height) / 2, width, height));
}

QSize MainScreen::placeFrame(const QRect& frame)
{
    const QSize client = frame_fit_->place(frame, platform_.display.frameMargins(), fixed_border_);
    const int menuHeight = menuWidget() ? menuBar()->sizeHint().height() : 0;
    const QSize innerSize(client.width(), client.height() - menuHeight);
    inner_->resize(innerSize);
    return innerSize;
}

void MainScreen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    platform_.screens.endProgram();
}

} // namespace ui
