// The yardstick of bench/startup: a Qt 6 Widgets window with nothing of the program in it,
// as large as the cover screen, showing one line of Japanese in the font the cover screen's
// title uses. It links Qt Widgets only, and ends after its first paint the same way as the
// program (MOJIPIYO_BENCH_EXIT_AFTER_PAINT=1).

#include "ui/firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStyleFactory>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    window.setObjectName(QStringLiteral("minimal"));
    window.setWindowTitle(QStringLiteral("もじぴよ。"));
    auto* label = new QLabel(QStringLiteral("もんだいをえらんでね"), &window);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSizeF(30);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    ui::exitAfterFirstPaintIfAsked(QStringLiteral("minimal"));
    window.show();
    return application.exec();
}
