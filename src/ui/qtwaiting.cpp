/*
 * Lets time pass while the windows go on painting, and shows that the program is busy. The first
 * pause puts up the cursor and the line of text through showWaiting; later pauses leave them as
 * they are until finished() takes both down. shown_ keeps the two in step, and the destructor
 * calls finished() in case a wait is still open.
 */
#include "ui/qtwaiting.h"

#include "ui/fonts.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QThread>
#include <QTimer>

namespace ui
{

namespace
{

// The window the user looks at: the open dialog, else the active window, else the first
// top-level window on display.
QWidget* windowInView()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && !top->isMinimized())
            return top;
    return nullptr;
}

} // namespace

QtWaiting::~QtWaiting()
{
    finished();
}

void QtWaiting::pause(int ms)
{
    // The cast comes first: it fails when there is no application object, so instance()->thread()
    // is not reached through a null pointer.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())
        || QThread::currentThread() != QCoreApplication::instance()->thread() || inPause_) {
        QThread::msleep(ulong(std::max(0, ms)));
        return;
    }
    if (!shown_)
        showWaiting();
    // A timer or other event handled by the loop may call pause again; the flag makes that call
    // sleep instead of nesting a second loop.
    inPause_ = true;
    QEventLoop loop;
    QTimer::singleShot(std::max(0, ms), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    inPause_ = false;
}

void QtWaiting::showWaiting()
{
    // Set even if no window is found below, because the cursor has been changed and finished()
    // must restore it.
    shown_ = true;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QWidget* window = windowInView();
    if (!window)
        return;
    auto* line = new QLabel(kWaitingLine, window);
    line->setObjectName(QStringLiteral("waitingLine"));
    line->setFont(makeFont(kGothic, 10));
    line->setAlignment(Qt::AlignCenter);
    // A small dialog gets the text on two lines rather than cut off.
    line->setWordWrap(true);
    line->setMargin(4);
    line->setAutoFillBackground(true);
    QPalette colours = line->palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    colours.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x00));
    line->setPalette(colours);
    // The wrapped text's height depends on the width, the font and the margin, so it is measured
    // after they are set.
    const int height = line->heightForWidth(window->width());
    line->setGeometry(0, window->height() - height, window->width(), height);
    line->raise();
    line->show();
    line_ = line;
}

void QtWaiting::finished()
{
    if (!shown_)
        return;
    shown_ = false;
    QApplication::restoreOverrideCursor();
    // If the window was destroyed during the wait it took its label along; line_ is then null and
    // the delete does nothing.
    delete line_.data();
}

} // namespace ui
