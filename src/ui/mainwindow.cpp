#include "ui/mainwindow.h"

#include "ui/framefit.h"
#include "ui/mainscreen.h"
#include "ui/screens.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QStackedWidget>
#include <QWindow>

namespace ui
{

MainWindow::MainWindow(Screens& screens)
    : screens_(screens)
    , pages_(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("mainwindow"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setCentralWidget(pages_);
}

QWidget* MainWindow::pageArea() const
{
    return pages_;
}

void MainWindow::adopt(MainScreen* page)
{
    pages_->addWidget(page);
    page->installEventFilter(this);
}

MainScreen* MainWindow::currentPage() const
{
    return qobject_cast<MainScreen*>(pages_->currentWidget());
}

void MainWindow::placeChanged(MainScreen* page)
{
    if (page == currentPage() && isVisible())
        takeOn(page);
}

void MainWindow::takeOn(MainScreen* page)
{
    setWindowTitle(page->windowTitle());
    const Qt::WindowFlags hints = page->borderHints();
    if (windowFlags() != hints) {
        if (windowHandle()) {
            // Changed in place: setWindowFlags would make the window anew.
            overrideWindowFlags(hints);
            windowHandle()->setFlags(hints);
        } else {
            setWindowFlags(hints);
        }
    }
    const MainScreen::Place& place = page->windowPlace();
    if (place.display) {
        if (!frame_fit_)
            frame_fit_ = new FrameFit(this, *place.display);
        if (place.fitFrame)
            frame_fit_->place(place.frame, place.margins, place.fixed);
        else
            frame_fit_->placeClient(place.frame.topLeft(), place.frame.size(), place.fixed);
    }
    // The pages' own layouts would do the same on the next turn of the event loop; done at
    // once, the page's first paint has its final size.
    pages_->setGeometry(rect());
    page->setGeometry(pages_->contentsRect());
}

void MainWindow::showPage(MainScreen* page)
{
    takeOn(page);
    pages_->setCurrentWidget(page);
    page->show();
    show();
    raise();
    activateWindow();
    focusPage(page);
}

void MainWindow::focusPage(MainScreen* page)
{
    // As a window of its own when it comes up: the control its load gave the focus, or else
    // the first one that takes the focus.
    QWidget* focus = page->focusWidget();
    if (!focus || !focus->isVisible()) {
        focus = nullptr;
        for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
            if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
                && !w->focusProxy() && w->isVisible() && w->isEnabled()) {
                focus = w;
                break;
            }
        }
    }
    if (focus)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

void MainWindow::hidePage(MainScreen* page)
{
    if (page == currentPage())
        hide();
    page->hide();
}

void MainWindow::removePage(MainScreen* page)
{
    hidePage(page);
    page->removeEventFilter(this);
    pages_->removeWidget(page);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close box is the current screen's: it ends the program.
    event->ignore();
    if (MainScreen* page = currentPage(); page && isVisible()) {
        QCloseEvent pageClose;
        QCoreApplication::sendEvent(page, &pageClose);
        return;
    }
    screens_.endProgram();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange && watched == currentPage())
        setWindowTitle(currentPage()->windowTitle());
    return QMainWindow::eventFilter(watched, event);
}

} // namespace ui
