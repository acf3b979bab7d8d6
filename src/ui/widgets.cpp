#include "ui/widgets.h"

#include "ui/layout.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QMouseEvent>
#include <QShortcut>

namespace ui
{

QColor paletteColour(int index)
{
    static const QRgb colours[16]
        = { 0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
              0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF };
    if (index < 0 || index > 15)
        return QColor(Qt::black);
    return QColor(colours[index]);
}

void setFaceColour(QAbstractButton* button, const QColor& face)
{
    QPalette pal = button->palette();
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        pal.setColor(group, QPalette::Button, face);
        pal.setColor(group, QPalette::Window, face);
    }
    button->setPalette(pal);
    button->setAutoFillBackground(true);
}

void setFace(QAbstractButton* button, const QColor& face)
{
    setFaceColour(button, face);
    // Flat in exactly the face colour (the style's own buttons shade it into a gradient),
    // with a raised edge; pressed and selected (an option button stays down) sink in,
    // the focus shows as a solid frame and a disabled caption turns grey.
    const bool dark = face.lightness() < 96;
    const QString focus = dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000");
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 2px outset %2; padding: 2px; }"
                       "QPushButton:focus { border: 2px solid %3; }"
                       "QPushButton:pressed { background-color: %4; border: 2px inset %2; }"
                       "QPushButton:checked { background-color: %5; border: 4px inset #303030; }"
                       "QPushButton:disabled { color: #808080; }")
            .arg(face.name(), face.darker(170).name(), focus, face.darker(125).name(),
                face.darker(160).name()));
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    for (auto group : { QPalette::Active, QPalette::Inactive }) {
        pal.setColor(group, QPalette::WindowText, colour);
        pal.setColor(group, QPalette::ButtonText, colour);
        pal.setColor(group, QPalette::Text, colour);
    }
    widget->setPalette(pal);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        pal.setColor(group, QPalette::Window, colour);
        // A window's colour is its own: its text boxes and lists keep their white base.
        if (!widget->isWindow())
            pal.setColor(group, QPalette::Base, colour);
    }
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void placeControl(QWidget* widget, int width, int height, int left, int top)
{
    widget->resize(width, height);
    widget->move(left, top);
}

void placeTwips(QWidget* widget, int width, int height, int left, int top)
{
    placeControl(widget, twips(width), twips(height), twips(left), twips(top));
}

Label::Label(QWidget* parent)
    : QLabel(parent)
{
}

Label::Label(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

void Label::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void setDefaultButton(QMainWindow* window, QPushButton* button)
{
    for (int key : { int(Qt::Key_Return), int(Qt::Key_Enter) }) {
        auto* shortcut = new QShortcut(QKeySequence(key), window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isEnabled() && button->isVisible())
                button->click();
        });
    }
    button->setDefault(true);
}

QPushButton* makeOptionButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setCheckable(true);
    button->setAutoDefault(false);
    return button;
}

QPushButton* makeButton(
    QWidget* parent, const QString& name, const QString& text, const QColor& face)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    if (face.isValid())
        setFace(button, face);
    return button;
}

QPushButton* makeDefaultButton(
    QWidget* parent, const QString& name, const QString& text, const QColor& face)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    if (face.isValid())
        setFace(button, face);
    button->setDefault(true);
    return button;
}

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& text)
{
    QMenu* menu = bar->addMenu(text);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

void placeMenuBarAndArea(QWidget* window, QMenuBar* bar, QWidget* area)
{
    const int menuHeight = bar->sizeHint().height();
    bar->setGeometry(0, 0, window->width(), menuHeight);
    area->setGeometry(0, menuHeight, window->width(), window->height() - menuHeight);
}

void addMenuSeparator(QMenu* menu, const char* name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

} // namespace ui
