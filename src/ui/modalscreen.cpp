#include "ui/modalscreen.h"

#include "services/display.h"
#include "services/platform.h"
#include "ui/framefit.h"
#include "ui/mainwindow.h"
#include "ui/screens.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

namespace ui
{

ModalScreen::ModalScreen(Platform& platform, const QString& name)
    : QDialog(&platform.screens.mainWindow(),
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)
    , platform_(platform)
    , name_(name)
    , frame_fit_(new FrameFit(this, platform.display))
{
    setObjectName(name);
}

void ModalScreen::centreWithSize(int width, int height)
{
    const QRect area = platform_.display.availableGeometry();
    frame_fit_->place(QRect(area.x() + (area.width() - width) / 2,
                          area.y() + (area.height() - height) / 2, width, height),
        platform_.display.frameMargins(), true);
}

void ModalScreen::showEvent(QShowEvent* event)
{
    QWidget* owner = QApplication::activeWindow();
    if (!owner || owner == this) {
        QWidget* kept = parentWidget();
        owner = kept && kept->isVisible() ? kept : nullptr;
    }
    if (owner && owner->windowHandle() && windowHandle())
        windowHandle()->setTransientParent(owner->windowHandle());
    QDialog::showEvent(event);
}

void ModalScreen::reject()
{
    platform_.screens.unload(screenName());
}

void ModalScreen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    platform_.screens.unload(screenName());
}

} // namespace ui
