#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QColor;
class QPainter;

namespace ui
{

// Text drawn with the painter's font and pen, as QPainter::drawText draws it.
//
// Qt's raster engine (Qt 6.4) keeps glyphs of up to 64 device pixels in its glyph cache; larger
// ones it fills as outlines at every paint, which costs a frame for a screen of kana keys. Text
// this large is drawn here from pictures of its glyphs that FreeType renders once and that are then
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

// Prepares `text` in `font` (resolved against the application's font, as a control's font
// is) as a window of device pixel ratio `ratio` paints it through drawText, so that a screen's
// first paint of that text finds the font's engine and its glyphs ready: text drawn from glyph
// pictures gets their coverage rendered and kept (from which a picture in any colour is then
// made in one quick pass), and their pictures in `colour` unless it is invalid (QColor());
// smaller text is painted once into a picture that is thrown away, which fills Qt's own glyph
// cache. Nothing is drawn on any screen. Returns the
// resolved font: holding it keeps Qt's font engine for it (and its glyph cache) alive, which
// Qt's font cache (Qt 6.4) may otherwise drop after a while unused.
QFont prepareText(const QFont& font, const QColor& colour, const QString& text, double ratio);

// Counts for tests, of this run: the glyph pictures made in a colour, and the glyphs that
// FreeType rendered for them (a paint that finds every glyph ready adds to neither; one that
// finds only the glyphs' coverage makes pictures but renders nothing).
int glyphPicturesMade();
int glyphsRendered();
// Drops every kept glyph picture and coverage (for tests that need a first paint again).
void forgetGlyphPictures();

} // namespace ui
