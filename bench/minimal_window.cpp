// The yardstick of bench/startup: a Qt 6 Widgets main window with nothing of the program in
// it, filling the screen's available area, with one plain label (the default font, a few Latin
// letters) filling the window. It links Qt Widgets only, and ends after its first paint the
// same way as the program (MOJIPIYO_BENCH_EXIT_AFTER_PAINT=1).

#include "ui/firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QMainWindow window;
    window.setObjectName(QStringLiteral("minimal"));
    window.setWindowTitle(QStringLiteral("minimal"));
    auto* label = new QLabel(QStringLiteral("minimal window"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    ui::exitAfterFirstPaintIfAsked(QStringLiteral("minimal"));
    window.show();
    return application.exec();
}
