#pragma once

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>
#include <type_traits>

class QAbstractButton;
class QWidget;

namespace ui
{

// The standard 16-colour palette, by number.
QColor paletteColour(int index);

// Black or white, whichever stands out more from `background` (by the contrast ratio of their
// relative luminances): the text colour for a label of that colour.
QColor textColourOn(const QColor& background);

// Paints a push button's face flat in exactly a colour: the graphical button style, the one
// way every button with a face colour is drawn. Pressed, focused and disabled buttons show it;
// a checkable (option) button shows its selected state pressed in. A button that paints
// itself (a kana key) takes only the colour, with setFaceColour.
void setFace(QAbstractButton* button, const QColor& face);
// The face colour setFace gave `button`; invalid if none.
QColor faceOf(const QAbstractButton* button);
// The face colour as the palette's button colour, for a button that paints itself flat.
void setFaceColour(QAbstractButton* button, const QColor& face);
// Text colour of a label or button.
void setTextColour(QWidget* widget, const QColor& colour);
// Opaque background of a widget in a colour (for a control also the base of its text area).
void setBackground(QWidget* widget, const QColor& colour);

// Width, height, left and top in that order, each a whole number of pixels.
void placeControl(QWidget* widget, int width, int height, int left, int top);
// The same, each given in twips (converted by ui::twips); the one order for every screen.
void placeTwips(QWidget* widget, int width, int height, int left, int top);

// A label with a transparent background that reports clicks.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// Enter presses `button` while it is enabled: the default button of a main screen.
void setDefaultButton(QWidget* screen, QPushButton* button);

// A checkable push button of an exclusive group: an option button drawn graphically.
QPushButton* makeOptionButton(const QString& text, QWidget* parent);

// A command button named `name` (also its object name), drawn in its face colour when one is
// given; it never becomes a dialog's default button by taking the focus.
QPushButton* makeButton(
    QWidget* parent, const QString& name, const QString& text, const QColor& face = QColor());

// A button like makeButton's that is also the dialog's default button: Enter presses it.
// Unlike makeButton's it keeps Qt's auto-default.
QPushButton* makeDefaultButton(
    QWidget* parent, const QString& name, const QString& text, const QColor& face = QColor());

// A menu of the menu bar named `name` (its object name).
QMenu* addMenu(QMenuBar* bar, const char* name, const QString& text);

// A menu entry named `name` (its object name) whose choice runs `handler` of `receiver`: an
// entry of a menu, or an entry of the menu bar itself (chosen at once, without a menu).
template <class Menu, class Receiver, class Handler>
QAction* addMenuEntry(
    Menu* menu, const char* name, const QString& text, Receiver* receiver, Handler handler)
{
    static_assert(std::is_same_v<Menu, QMenu> || std::is_same_v<Menu, QMenuBar>,
        "a menu entry stands in a menu or in the menu bar");
    QAction* entry = menu->addAction(text);
    entry->setObjectName(QString::fromLatin1(name));
    QObject::connect(entry, &QAction::triggered, receiver, handler);
    return entry;
}

// The menu bar across the top of `window` at its own height, `area` filling the rest.
void placeMenuBarAndArea(QWidget* window, QMenuBar* bar, QWidget* area);

// A separator line named `name`.
void addMenuSeparator(QMenu* menu, const char* name);

} // namespace ui
