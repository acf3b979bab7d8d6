#include "screens/reading/kanakey.h"

#include "ui/largetext.h"
#include "ui/picturebox.h"

#include <QPainter>
#include <array>

namespace reading
{

KanaKey::KanaKey(QWidget* parent)
    : QPushButton(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace
{

// A key's face and edge as drawn on the screen.
void drawFace(QPainter& painter, const QRect& r, const QColor& face, bool down)
{
    painter.fillRect(r, down ? face.darker(125) : face);
    const QColor light = down ? face.darker(170) : face.lighter(150);
    const QColor dark = down ? face.lighter(150) : face.darker(170);
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

// The face and edge of keys of one size, pixel ratio, colour and state, drawn once: at a
// pixel ratio of two each of the four edges is a stroked outline, which costs more than the
// whole copy of the picture.
struct Face {
    QSize size;
    int ratio = 0;
    QRgb colour = 0;
    bool down = false;
    QImage picture;
};

const QImage& facePicture(QSize size, int ratio, const QColor& face, bool down)
{
    // The keyboard's four colours, up and down.
    static std::array<Face, 8> kept;
    static size_t next = 0;
    for (const Face& f : kept)
        if (f.ratio == ratio && f.size == size && f.colour == face.rgba() && f.down == down)
            return f.picture;
    QImage picture(size * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    {
        QPainter painter(&picture);
        drawFace(painter, QRect(QPoint(), size), face, down);
    }
    Face& made = kept[next];
    next = (next + 1) % kept.size();
    made = { size, ratio, face.rgba(), down, std::move(picture) };
    return made.picture;
}

} // namespace

void KanaKey::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    const bool down = isDown();
    const QRect r = rect();
    // The face is opaque, so its picture is what the drawing leaves on any background.
    const int ratio = ui::wholePixelScale(painter);
    if (ratio > 0 && face.alpha() == 255) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QPoint(), facePicture(r.size(), ratio, face, down));
    } else
        drawFace(painter, r, face, down);
    if (text().isEmpty())
        return;
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(font());
    ui::drawText(painter, QRectF(down ? r.translated(1, 1) : r), Qt::AlignCenter, text());
}

} // namespace reading
