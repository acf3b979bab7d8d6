#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace ui
{

// Text drawn with the painter's font and pen, as QPainter::drawText draws it.
//
// Qt's raster engine keeps glyphs of up to 64 device pixels in its glyph cache; larger ones it
// fills as outlines at every paint, which costs a frame for a screen of kana keys. Text this
// large is drawn here from pictures of its glyphs that FreeType renders once and that are then
// kept for the rest of the run (a few megabytes at most). Smaller text, text with more than
// one line, with an access-key "&" or under a rotating or scaling transform, an unfilled pen or
// a font without antialiasing is left to QPainter.

// Draws `text` with the start of its baseline at `origin`.
void drawText(QPainter& painter, const QPointF& origin, const QString& text);

// Draws `text` in `rect` as QPainter::drawText(rect, flags, text) does (alignment flags;
// clipped to `rect` unless Qt::TextDontClip).
void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text);

// Whether text in the painter's current font is drawn from the kept glyph pictures.
bool drawsFromGlyphPictures(const QPainter& painter);

} // namespace ui
