#pragma once

#include <QString>

class QWidget;

namespace ui
{

// A screen of the program: a main window or a modal dialog. Screens are made, shown,
// hidden and destroyed only through ui::Screens, which calls Form_Load before a screen is
// first displayed and Form_Unload when it is unloaded (never when the program ends).
class Screen
{
public:
    virtual ~Screen() = default;

    virtual QWidget* widget() = 0;
    virtual bool isModal() const = 0;
    virtual QString screenName() const = 0;

    virtual void Form_Load() { }
    virtual void Form_Unload() { }
};

} // namespace ui
