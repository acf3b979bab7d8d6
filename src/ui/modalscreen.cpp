/*
 * Shows a dialog whose geometry goes through one FrameFit: a caller may ask for a centred outer
 * size, and each showing measures the controls and hands over the smallest client area that holds
 * them. Esc and the close box end alike, in a request to the screens to unload this one by name.
 */
#include "ui/modalscreen.h"

#include "services/display.h"
#include "services/platform.h"
#include "ui/framefit.h"
#include "ui/mainwindow.h"
#include "ui/screens.h"

#include <QApplication>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QWindow>

#include <algorithm>
#include <climits>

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
    // The available area need not start at 0, so its origin is added: with an area at x 100, 1000
    // wide, a frame 400 wide goes to 100 + 600 / 2 = 400.
    const QRect area = platform_.display.availableGeometry();
    frame_fit_->place(QRect(area.x() + (area.width() - width) / 2,
                          area.y() + (area.height() - height) / 2, width, height),
        platform_.display.frameMargins(), true);
}

namespace
{

// A widget that only holds others (as the area below a dialog's menu bar).
bool isPlainContainer(const QWidget* widget)
{
    // The exact class is compared, so a subclass with its own Q_OBJECT counts as a control, while
    // one declared without the macro still passes as plain.
    return widget->metaObject() == &QWidget::staticMetaObject;
}

// The controls under `parent`: its child widgets, and those inside its plain containers.
void collectControls(QWidget* parent, QList<QWidget*>& controls)
{
    for (QWidget* child : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        if (isPlainContainer(child))
            collectControls(child, controls);
        else
            controls << child;
    }
}

} // namespace

void ModalScreen::holdControls()
{
    QList<QWidget*> controls;
    collectControls(this, controls);
    // The controls keep, right of and below them, the margin of the leftmost one, up to 8
    // pixels; a control across the whole width (a menu bar) keeps none at the sides.
    int margin = INT_MAX;
    for (QWidget* control : controls) {
        const int left = control->mapTo(this, QPoint(0, 0)).x();
        if (left > 0)
            margin = std::min(margin, left);
    }
    if (controls.isEmpty())
        return;
    // Leftmost controls at 5 give a margin of 5, at 20 one of 8; with none right of 0 it is 0.
    margin = margin == INT_MAX ? 0 : std::min(margin, 8);
    QSize needed(0, 0);
    for (QWidget* control : controls) {
        const QRect place(control->mapTo(this, QPoint(0, 0)), control->size());
        const bool across = place.left() == 0 && place.width() >= width();
        // QRect::right() is the last column inside, hence the + 1: a control at x 10, 80 wide,
        // with margin 8 needs 10 + 80 + 8 = 98.
        needed = needed.expandedTo(
            QSize(place.right() + 1 + (across ? 0 : margin), place.bottom() + 1 + margin));
    }
    frame_fit_->setMinimumClient(needed);
}

void ModalScreen::resizeEvent(QResizeEvent* event)
{
    const QSize before = event->oldSize();
    if (before.isValid()) {
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() || !isPlainContainer(child))
                continue;
            QRect place = child->geometry();
            // A container 300 wide at x 0 in a client area of 300 has right() 299 and so touched
            // the edge; at a new width of 320 its right edge moves to 319. Its left edge stays, so
            // it grows instead of moving.
            if (place.right() + 1 == before.width())
                place.setRight(width() - 1);
            if (place.bottom() + 1 == before.height())
                place.setBottom(height() - 1);
            child->setGeometry(place);
        }
    }
    QDialog::resizeEvent(event);
}

void ModalScreen::showEvent(QShowEvent* event)
{
    holdControls();
    QWidget* owner = QApplication::activeWindow();
    // The dialog cannot be its own owner; then, or with no active window, the main window serves
    // if it is visible.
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
    // An accepted close event would let Qt hide the dialog by itself; ignored, it leaves the
    // closing to the unload.
    event->ignore();
    platform_.screens.unload(screenName());
}

} // namespace ui
