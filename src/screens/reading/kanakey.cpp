/*
 * Paints a key from its palette, font and pressed state alone: paintEvent has drawFace lay down
 * the face and edges, then puts the caption on top.
 */
#include "screens/reading/kanakey.h"

#include "ui/largetext.h"

#include <QPainter>

namespace reading
{

KanaKey::KanaKey(QWidget* parent)
    : QPushButton(parent)
{
    // Qt no longer clears the background before a paint, so paintEvent must cover every pixel
    // itself; the fill in drawFace does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace
{

// A key's face and edge as drawn on the screen.
void drawFace(QPainter& painter, const QRect& r, const QColor& face, bool down)
{
    painter.fillRect(r, down ? face.darker(125) : face);
    // Pressing swaps the two edge shades, so that the key looks sunken.
    const QColor light = down ? face.darker(170) : face.lighter(150);
    const QColor dark = down ? face.lighter(150) : face.darker(170);
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

void KanaKey::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    const bool down = isDown();
    const QRect r = rect();
    drawFace(painter, r, face, down);
    if (text().isEmpty())
        return;
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(font());
    // The pressed caption moves one pixel right and down with the face.
    ui::drawText(painter, QRectF(down ? r.translated(1, 1) : r), Qt::AlignCenter, text());
}

} // namespace reading
