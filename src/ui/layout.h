#pragma once

#include <cmath>

namespace ui {

// A length in layout units to whole pixels: the nearest whole number, halves to the even
// neighbour (2.5 gives 2, 3.5 gives 4). Needs the default rounding mode.
inline int roundHalfEven(double x)
{
    return int(std::nearbyint(x));
}

// Twips (1/1440 inch) to pixels at 96 dots an inch.
constexpr int twips(int t)
{
    return t / 15;
}

// Twip-based point sizes are kept as given (14.25 pt stays 14.25 pt).

} // namespace ui
