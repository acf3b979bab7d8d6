#include "ui/qtdisplay.h"

#include <QGuiApplication>
#include <QScreen>

namespace ui {

QRect QtDisplay::availableGeometry()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 800, 600);
}

} // namespace ui
