/*
 * Reads the screen's usable area from Qt and takes window frame sizes from ui/framefit.h.
 */
#include "ui/qtdisplay.h"

#include "ui/framefit.h"

#include <QGuiApplication>
#include <QScreen>

namespace ui
{

QRect QtDisplay::availableGeometry()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 800, 600);
}

QMargins QtDisplay::frameMargins()
{
    return frameMarginsOfShownWindows();
}

QMargins QtDisplay::frameMarginsOf(const QWidget* window)
{
    // The ui:: prefix picks the free function; the bare name would find this member and recurse.
    return ui::frameMarginsOf(window);
}

} // namespace ui
