#include "ui/mainscreen.h"

#include "ui/display.h"
#include "ui/platform.h"
#include "ui/screens.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>

namespace ui {

MainScreen::MainScreen(Platform& platform, const QString& name)
    : platform_(platform)
    , name_(name)
    , inner_(new QWidget(this))
{
    setObjectName(name);
    // A fixed border with a close box and no maximise or minimise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(QIcon(QStringLiteral(":/mojipiyo/icon.svg")));
    setCentralWidget(inner_);
}

QSize MainScreen::fillScreen()
{
    const QRect area = platform_.display.availableGeometry();
    setGeometry(area);
    const int menuHeight = menuWidget() ? menuBar()->sizeHint().height() : 0;
    const QSize innerSize(area.width(), area.height() - menuHeight);
    inner_->resize(innerSize);
    return innerSize;
}

void MainScreen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    platform_.screens.endProgram();
}

} // namespace ui
