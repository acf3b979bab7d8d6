/*
 * Keeps the screens by name and moves them through their life: define stores a factory, load makes
 * the screen and runs Form_Load, show displays it, and unload runs Form_Unload and destroys it.
 * Main screens appear as pages of a kept MainWindow, other screens as widgets of their own.
 * Form_Load and Form_Unload may call back into the registry, so its state is updated before they
 * run and checked again afterwards. Once endProgram has set ended_, load refuses every name.
 */
#include "ui/screens.h"

#include "ui/mainscreen.h"
#include "ui/mainwindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QWidget>

namespace ui
{

Screens::Screens()
    : endHandler_([] { QCoreApplication::exit(0); })
{
}

namespace
{

MainScreen* mainScreen(Screen* screen)
{
    // A null screen gives null, so hide() can pass on the result of find() unchecked.
    return dynamic_cast<MainScreen*>(screen);
}

} // namespace

Screens::~Screens()
{
    for (auto& entry : loaded_)
        delete entry.widget.data();
    delete own_size_window_;
    delete main_window_;
}

MainWindow& Screens::mainWindow(MainScreen::Window window)
{
    // A reference to the member pointer itself, so that the window made below is kept in the right
    // one.
    MainWindow*& kept = window == MainScreen::Window::OwnSize ? own_size_window_ : main_window_;
    if (!kept)
        kept = new MainWindow(*this);
    return *kept;
}

void Screens::define(const QString& name, Factory factory)
{
    factories_.insert(name, std::move(factory));
}

bool Screens::isDefined(const QString& name) const
{
    return factories_.contains(name);
}

bool Screens::known(const QString& name) const
{
    if (factories_.contains(name))
        return true;
    qWarning("unknown screen name: %s", qPrintable(name));
    return false;
}

Screen* Screens::find(const QString& name) const
{
    if (!known(name))
        return nullptr;
    auto it = loaded_.constFind(name);
    // A widget destroyed elsewhere leaves its entry behind with a null QPointer; such a screen
    // counts as not loaded, and load() makes a new one.
    if (it == loaded_.constEnd() || it->widget.isNull())
        return nullptr;
    return it->screen;
}

bool Screens::isLoaded(const QString& name) const
{
    return find(name) != nullptr;
}

bool Screens::isVisible(const QString& name) const
{
    Screen* screen = find(name);
    return screen && screen->widget()->isVisible();
}

QStringList Screens::loadedNames() const
{
    QStringList names;
    for (auto it = loaded_.constBegin(); it != loaded_.constEnd(); ++it)
        if (!it->widget.isNull())
            names << it.key();
    // QHash has no fixed order, so sorting gives the same list each time.
    names.sort();
    return names;
}

Screen* Screens::load(const QString& name)
{
    if (ended_)
        return nullptr;
    if (Screen* screen = find(name))
        return screen;
    auto factory = factories_.constFind(name);
    if (factory == factories_.constEnd())
        return nullptr; // find() has reported the unknown name
    Screen* screen = (*factory)();
    if (!screen)
        return nullptr;
    // Entered before Form_Load, so that a Form_Load asking for its own screen finds this one
    // instead of making a second.
    loaded_.insert(name, Entry { screen, screen->widget() });
    screen->Form_Load();
    // The load may itself have ended the program or unloaded the screen.
    return find(name);
}

void Screens::show(const QString& name)
{
    Screen* screen = load(name);
    if (!screen)
        return;
    if (MainScreen* page = mainScreen(screen)) {
        page->keptWindow().showPage(page);
        return;
    }
    QWidget* w = screen->widget();
    w->show();
    w->raise();
    w->activateWindow();
}

void Screens::showModal(const QString& name)
{
    Screen* screen = load(name);
    if (!screen)
        return;
    if (auto* dialog = qobject_cast<QDialog*>(screen->widget())) {
        QPointer<QDialog> guard(dialog);
        dialog->setModal(true);
        dialog->exec();
        return;
    }
    screen->widget()->show();
}

void Screens::hide(const QString& name)
{
    Screen* screen = find(name);
    if (MainScreen* page = mainScreen(screen))
        page->keptWindow().hidePage(page);
    else if (screen)
        screen->widget()->hide();
}

bool Screens::switchTo(const QString& next, const QString& current)
{
    // Showing `next` first means there is no moment with neither screen on display.
    show(next);
    if (ended_)
        return false;
    unload(current);
    return true;
}

void Screens::unload(const QString& name)
{
    if (!known(name))
        return;
    auto it = loaded_.find(name);
    if (it == loaded_.end())
        return;
    // The entry is copied and erased before Form_Unload, so an unload of the same name from inside
    // it finds nothing and returns.
    Entry entry = *it;
    loaded_.erase(it);
    if (entry.widget.isNull())
        return;
    entry.screen->Form_Unload();
    // Form_Unload may itself have destroyed the widget.
    if (entry.widget.isNull())
        return;
    takeOff(entry);
}

void Screens::takeOff(const Entry& entry)
{
    if (MainScreen* page = mainScreen(entry.screen))
        page->keptWindow().removePage(page);
    else
        entry.widget->hide();
    // Deleted from the event loop, since the call may come from one of the screen's own handlers,
    // which must still return.
    entry.widget->deleteLater();
}

void Screens::endProgram()
{
    if (ended_)
        return;
    // Set before anything closes, so that a call arriving during the closing returns at once and
    // no screen is loaded again.
    ended_ = true;
    // Walks a copy with loaded_ already empty, so code run by the hiding cannot change the list
    // being walked.
    const auto entries = loaded_;
    loaded_.clear();
    for (const Entry& entry : entries)
        if (!entry.widget.isNull())
            takeOff(entry);
    // The kept windows are only hidden here; the destructor deletes them.
    for (MainWindow* kept : { main_window_, own_size_window_ })
        if (kept)
            kept->hide();
    if (endHandler_)
        endHandler_();
}

void Screens::setEndHandler(std::function<void()> handler)
{
    endHandler_ = std::move(handler);
}

} // namespace ui
