/*
 * Scales the cover's places to the window, with one factor for both directions so that proportions
 * stay.
 */
#include "cover/coverlayout.h"

#include "ui/layout.h"

namespace cover {

float coverScale(int innerWidth, int innerHeight)
{
    const float byWidth = float(innerWidth) / float(kCoverWidth);
    const float byHeight = float(innerHeight) / float(kCoverHeight);
    // The smaller ratio lets the whole cover fit: 2.0 by width and 1.5 by height give 1.5.
    return byHeight < byWidth ? byHeight : byWidth;
}

QRect coverRect(const CoverPlace& place, float scale)
{
    return QRect(ui::roundHalfEven(float(place.left) * scale), ui::roundHalfEven(float(place.top) * scale),
                 ui::roundHalfEven(float(place.width) * scale), ui::roundHalfEven(float(place.height) * scale));
}

double coverFontSize(const CoverPlace& place, float scale)
{
    return double(float(place.fontSize) * scale);
}

} // namespace cover
