#pragma once

#include <QCache>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

namespace ui
{

// Qt keeps the pictures of glyphs up to 64 device pixels and fills larger ones as outlines
// on every paint, which costs milliseconds a line at the score screen's sizes (and four times
// that at a pixel ratio of 2). LargeText draws such a line from the glyph pictures FreeType
// renders instead, each at the device pixel nearest to where QPainter::drawText places it, and
// keeps the finished line.
class LargeText
{
public:
    // The largest glyphs, in device pixels, that Qt draws from its glyph cache.
    static constexpr int kLargestCached = 64;

    // Draws `text` as painter->drawText(rect, flags, text) would, with the painter's font and
    // pen, and returns true; returns false, having drawn nothing, when Qt draws it from its own
    // glyph cache anyway (up to kLargestCached) or the line is one this does not draw the same:
    // more than one line, mnemonics, wrapping, eliding or justification, right to left, a pen
    // that is not one colour, a painter turned or sheared.
    bool draw(QPainter* painter, const QRect& rect, int flags, const QString& text);

private:
    // The finished line in device pixels and where its top left lies from the pen position
    // of its first glyph.
    struct Line {
        QImage image;
        QPoint offset;
    };
    QCache<QString, Line> lines_ { 16 * 1024 * 1024 }; // cost: bytes
};

} // namespace ui
