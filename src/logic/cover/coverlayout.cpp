/*
 * Turns the cover's places and font sizes from canvas units into pixels and points, using one
 * scale for both directions.
 */
#include "logic/cover/coverlayout.h"

#include "services/layout.h"

namespace cover
{

float coverScale(int innerWidth, int innerHeight)
{
    return ui::fitScale(innerWidth, innerHeight, kCoverWidth, kCoverHeight);
}

QRect coverRect(const CoverPlace& place, float scale)
{
    return ui::scaledRect(place.left, place.top, place.width, place.height, scale);
}

double coverFontSize(const CoverPlace& place, float scale)
{
    // At scale 1.5 a size of 30 gives 45; a size of 0 stays 0.
    return double(float(place.fontSize) * scale);
}

} // namespace cover
