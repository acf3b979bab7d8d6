#include "ui/widgets.h"

#include "services/layout.h"
#include "ui/mainscreen.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace ui
{

QColor paletteColour(int index)
{
    static const QRgb colours[16]
        = { 0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
              0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF };
    // An index outside 0 to 15 gives black, the same as index 0.
    if (index < 0 || index > 15)
        return QColor(Qt::black);
    // This QColor constructor ignores the alpha byte, so the entries above are opaque although
    // theirs is 0.
    return QColor(colours[index]);
}

void setFaceColour(QAbstractButton* button, const QColor& face)
{
    QPalette pal = button->palette();
    // The disabled group is set too, so that the face keeps its colour when the button is
    // disabled.
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        pal.setColor(group, QPalette::Button, face);
        pal.setColor(group, QPalette::Window, face);
    }
    button->setPalette(pal);
    button->setAutoFillBackground(true);
}

namespace
{

// Paints a button of one face colour instead of the style: the face, a two-tone or solid edge,
// the button's picture and the centred caption. (A style sheet gave the same pixels, at a price on
// every screen: its rules parsed for each button and consulted on every paint.)
class ButtonFace : public QObject
{
public:
    // The button is the parent, so the filter is deleted along with it.
    ButtonFace(QAbstractButton* button, const QColor& face)
        : QObject(button)
        , face_(face)
    {
    }

    QColor face() const { return face_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // The cast holds because setFace installs this filter on buttons only.
        paint(static_cast<QAbstractButton*>(watched));
        // Returning true keeps the event from the button, whose own painting would otherwise cover
        // this one.
        return true;
    }

private:
    void paint(QAbstractButton* button) const;

    QColor face_;
};

// One edge band of `width` pixels all round `rect`: the top and left in `topLeft`, the bottom
// and right in `bottomRight`, meeting on the diagonals of the corners. Drawn bottom, right,
// left, top, each over the one before.
void drawEdge(QPainter& painter, const QRectF& rect, qreal width, const QColor& topLeft,
    const QColor& bottomRight)
{
    const qreal x1 = rect.left(), y1 = rect.top(), x2 = rect.right(), y2 = rect.bottom();
    painter.save();
    // The diagonals of the corners are smoothed.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // With one colour the corners need no diagonals, so four overlapping rectangles do, without
    // smoothed seams.
    if (topLeft == bottomRight) {
        painter.setBrush(topLeft);
        painter.drawRect(QRectF(x1, y2 - width, x2 - x1, width));
        painter.drawRect(QRectF(x2 - width, y1, width, y2 - y1));
        painter.drawRect(QRectF(x1, y1, width, y2 - y1));
        painter.drawRect(QRectF(x1, y1, x2 - x1, width));
        painter.restore();
        return;
    }
    const auto quad = [&painter](const QColor& colour, std::initializer_list<QPointF> points) {
        painter.setBrush(colour);
        const QPolygonF polygon(points);
        painter.drawConvexPolygon(polygon);
    };
    // For a rectangle of 100 by 30 and a width of 2 this band has its outer side from (0, 30) to
    // (100, 30) and its inner one from (2, 28) to (98, 28).
    quad(bottomRight,
        { { x1 + width, y2 - width }, { x1, y2 }, { x2, y2 }, { x2 - width, y2 - width } });
    quad(bottomRight,
        { { x2 - width, y1 + width }, { x2 - width, y2 - width }, { x2, y2 }, { x2, y1 } });
    quad(topLeft,
        { { x1, y1 }, { x1, y2 }, { x1 + width, y2 - width }, { x1 + width, y1 + width } });
    quad(topLeft,
        { { x1, y1 }, { x1 + width, y1 + width }, { x2 - width, y1 + width }, { x2, y1 } });
    painter.restore();
}

void ButtonFace::paint(QAbstractButton* button) const
{
    QStyleOptionButton option;
    option.initFrom(button);
    if (button->isDown())
        option.state |= QStyle::State_Sunken;
    if (button->isChecked())
        option.state |= QStyle::State_On;
    const bool sunken = option.state & QStyle::State_Sunken;
    const bool on = option.state & QStyle::State_On;
    const bool focus = option.state & QStyle::State_HasFocus;

    // The face, and its edge: raised, pressed in, a selected option button pressed in deeper,
    // a solid frame for the focus (white on a dark face, black on a light one).
    const QColor edge = face_.darker(170);
    QColor fill = face_;
    int width = 2;
    QColor topLeft = edge.lighter(), bottomRight = edge;
    if (on) {
        fill = face_.darker(160);
        width = 4;
        topLeft = QColor(0x30, 0x30, 0x30);
        bottomRight = topLeft.lighter();
    } else if (sunken) {
        fill = face_.darker(125);
        topLeft = edge;
        bottomRight = edge.lighter();
    } else if (focus) {
        topLeft = bottomRight = face_.lightness() < 96 ? QColor(Qt::white) : QColor(Qt::black);
    }

    QPainter painter(button);
    const QRect rect = button->rect();
    painter.fillRect(rect, fill);
    drawEdge(painter, rect, width, topLeft, bottomRight);

    // The caption, centred inside the edge and two pixels of padding; grey when disabled.
    QPalette palette = option.palette;
    if (!(option.state & QStyle::State_Enabled))
        palette.setColor(
            palette.currentColorGroup(), QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    const int inset = width + 2;
    QRect textRect = rect.adjusted(inset, inset, -inset, -inset);
    QStyle* style = button->style();
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!style->styleHint(QStyle::SH_UnderlineShortcut, &option, button))
        flags |= Qt::TextHideMnemonic;

    // The picture, centred (left of the caption when there is one), rendered for the pixels it
    // lands on: at the device's pixel ratio and on whole device pixels, so it stays sharp at
    // any scale. Dimmed while the button is disabled.
    const QIcon icon = button->icon();
    if (!icon.isNull()) {
        // (A widget rendered into an image of another pixel ratio keeps its own ratio; the
        // painter's scale to the device tells the one painted at.)
        const qreal ratio
            = std::max(painter.device()->devicePixelRatioF(), painter.deviceTransform().m11());
        const QPixmap picture = icon.pixmap(button->iconSize().boundedTo(textRect.size()), ratio,
            (option.state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled,
            on ? QIcon::On : QIcon::Off);
        const QSizeF size = picture.deviceIndependentSize();
        const int gap = button->text().isEmpty() ? 0 : 4;
        const qreal textWidth = button->text().isEmpty()
            ? 0
            : button->fontMetrics().horizontalAdvance(button->text());
        const qreal left = textRect.center().x() + 1 - (size.width() + gap + textWidth) / 2;
        const qreal top = textRect.center().y() + 1 - size.height() / 2;
        const QTransform toDevice = painter.deviceTransform();
        const QPointF onDevice = toDevice.map(QPointF(left, top));
        const QPointF at
            = toDevice.inverted().map(QPointF(std::round(onDevice.x()), std::round(onDevice.y())));
        painter.drawPixmap(at, picture);
        if (!button->text().isEmpty()) {
            textRect.setLeft(int(std::ceil(at.x() + size.width())) + gap);
            flags = (flags & ~Qt::AlignHCenter) | Qt::AlignLeft;
        }
    }
    style->drawItemText(&painter, textRect, flags, palette, option.state & QStyle::State_Enabled,
        button->text(), QPalette::ButtonText);
}

} // namespace

void setFace(QAbstractButton* button, const QColor& face)
{
    setFaceColour(button, face);
    if (auto* old = button->findChild<ButtonFace*>(QString(), Qt::FindDirectChildrenOnly)) {
        button->removeEventFilter(old);
        delete old;
    }
    // Painting goes through the filter from here on; the palette set above does not draw the edge
    // or the caption.
    button->installEventFilter(new ButtonFace(button, face));
    button->update();
}

QColor faceOf(const QAbstractButton* button)
{
    const auto* painter = button->findChild<ButtonFace*>(QString(), Qt::FindDirectChildrenOnly);
    return painter ? painter->face() : QColor();
}

QColor textColourOn(const QColor& background)
{
    // Relative luminance of an sRGB colour, and the contrast ratio with black and with white.
    const auto linear
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double luminance = 0.2126 * linear(background.redF())
        + 0.7152 * linear(background.greenF()) + 0.0722 * linear(background.blueF());
    const double onBlack = (luminance + 0.05) / 0.05;
    const double onWhite = 1.05 / (luminance + 0.05);
    return onWhite > onBlack ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x00, 0x00, 0x00);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    // The disabled group is left alone, so disabled text keeps its usual colour. Three roles are
    // set because labels, buttons and text boxes each read a different one.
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
        // A window's colour (or a main screen's, a page of the kept window) is its own: its
        // text boxes and lists keep their white base.
        if (!widget->isWindow() && !qobject_cast<const MainScreen*>(widget))
            pal.setColor(group, QPalette::Base, colour);
    }
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void placeControl(QWidget* widget, int width, int height, int left, int top)
{
    // Size comes before position in the arguments, the other way round from QWidget::setGeometry.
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
    // Sent on the press, not on the release, and for the left button only.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    // Qt's default handling of a double click calls mousePressEvent, so the signals of one double
    // click are clicked, doubleClicked, clicked.
    QLabel::mouseDoubleClickEvent(event);
}

void setDefaultButton(QWidget* screen, QPushButton* button)
{
    for (int key : { int(Qt::Key_Return), int(Qt::Key_Enter) }) {
        auto* shortcut = new QShortcut(QKeySequence(key), screen);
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
    // This makes a button that stays down; keeping just one of a group checked is up to the
    // caller.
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
    // An invalid colour leaves the button to the style.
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
    // This adds no shortcuts; in a QMainWindow the Return key also needs setDefaultButton.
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
    // The area takes what the bar leaves: in a window of 800 by 600 with a bar 25 high it starts
    // at y = 25 and is 575 high. Nothing here follows a later resize.
    area->setGeometry(0, menuHeight, window->width(), window->height() - menuHeight);
}

void addMenuSeparator(QMenu* menu, const char* name)
{
    // A separator is a QAction without a caption, so the object name is what tells it from others.
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

} // namespace ui
