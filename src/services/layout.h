#pragma once

#include <QRect>
#include <cmath>

namespace ui
{

// A length in layout units to whole pixels: the nearest whole number, halves to the even
// neighbour (2.5 gives 2, 3.5 gives 4). Needs the default rounding mode.
inline int roundHalfEven(double x)
{
    return int(std::nearbyint(x));
}

// The scale of a screen laid out on a virtual canvas of canvasWidth by canvasHeight units:
// pixels per unit for the inner area, the smaller of width and height ratios, so that the
// whole canvas stays on the screen.
inline float fitScale(int innerWidth, int innerHeight, int canvasWidth, int canvasHeight)
{
    const float byWidth = float(innerWidth) / float(canvasWidth);
    const float byHeight = float(innerHeight) / float(canvasHeight);
    return byHeight < byWidth ? byHeight : byWidth;
}

// A length of `units` canvas units in whole pixels at `scale`.
inline int scaledLength(float scale, int units)
{
    return roundHalfEven(double(float(units) * scale));
}

// A place on the canvas (in units) in whole pixels at `scale`, each side rounded on its own.
inline QRect scaledRect(int left, int top, int width, int height, float scale)
{
    return QRect(scaledLength(scale, left), scaledLength(scale, top), scaledLength(scale, width),
        scaledLength(scale, height));
}

// Twips (1/1440 inch) to pixels at 96 dots an inch.
constexpr int twips(int t)
{
    return t / 15;
}

// Twip-based point sizes are kept as given (14.25 pt stays 14.25 pt).

} // namespace ui
