#pragma once

#include "services/screen.h"
#include "ui/mainscreen.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

namespace ui
{

class MainWindow;

// The screen registry: which screen names exist, which are loaded, and the screen
// operations load, show, show modally, hide, unload and end the program. Every operation
// on a name that was never defined warns "unknown screen name" and does nothing.
class Screens
{
public:
    using Factory = std::function<Screen*()>;

    Screens();
    ~Screens();
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    // Teaches the registry how to make the screen called `name`.
    void define(const QString& name, Factory factory);
    bool isDefined(const QString& name) const;

    // Makes the screen if it is not loaded and runs its Form_Load; it is not displayed.
    Screen* load(const QString& name);
    // Loads the screen if needed and displays it; the caller goes on at once.
    void show(const QString& name);
    // Loads and displays a modal screen and returns when it has been hidden or unloaded.
    void showModal(const QString& name);
    void hide(const QString& name);
    // Runs Form_Unload, takes the screen off the display and destroys it.
    void unload(const QString& name);
    // Shows `next` and then unloads `current`, unless showing `next` ended the program: a
    // screen handing over to the next. Returns false when the program ended (the caller then
    // does nothing more).
    bool switchTo(const QString& next, const QString& current);
    // Closes every screen at once, without Form_Unload, and leaves every event loop.
    void endProgram();

    // The kept window whose pages are the main screens (made on first use); the editor, of
    // another size, has one of its own (MainScreen::Window).
    MainWindow& mainWindow(MainScreen::Window window = MainScreen::Window::Shared);

    bool isLoaded(const QString& name) const;
    bool isVisible(const QString& name) const;
    bool ended() const { return ended_; }
    Screen* find(const QString& name) const;
    QStringList loadedNames() const;

    template <class T> T* get(const QString& name) const { return dynamic_cast<T*>(find(name)); }

    // What ending the program does after the screens are closed; by default it leaves the
    // application's event loops. Tests replace it to observe the end.
    void setEndHandler(std::function<void()> handler);

private:
    // Whether `name` was defined; an unknown name is reported as a warning.
    bool known(const QString& name) const;

    struct Entry {
        Screen* screen = nullptr;
        QPointer<QWidget> widget;
    };
    // Takes a screen off the display (out of the kept window) and destroys it later.
    void takeOff(const Entry& entry);

    QHash<QString, Factory> factories_;
    QHash<QString, Entry> loaded_;
    MainWindow* main_window_ = nullptr;
    MainWindow* own_size_window_ = nullptr;
    std::function<void()> endHandler_;
    bool ended_ = false;
};

} // namespace ui
