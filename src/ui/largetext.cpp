#include "ui/largetext.h"

#include <QApplication>
#include <QCache>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QRawFont>
#include <QScopeGuard>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>

namespace ui
{

namespace
{

// The largest glyph, in device pixels, that Qt's raster engine keeps in its own glyph cache
// (Qt 6.4).
constexpr double kLargestCachedByQt = 64.0;

// A glyph in one colour, ready to be put on the screen, and where its top-left corner lies
// from the pen position on the baseline, in device pixels.
struct GlyphPicture {
    QImage image;
    QPoint offset;
};

// Which glyph of which face at which size, in which colour.
struct GlyphKey {
    QString family;
    QString style;
    int weight = 0;
    int slant = 0;
    double pixelSize = 0;
    quint32 glyph = 0;
    QRgb colour = 0;

    bool operator==(const GlyphKey&) const = default;
};

size_t qHash(const GlyphKey& key, size_t seed = 0)
{
    return qHashMulti(
        seed, key.family, key.style, key.weight, key.slant, key.pixelSize, key.glyph, key.colour);
}

// The kept glyph pictures of this run, the cost of each being its size in bytes. Like Qt's own
// glyph cache it lives as long as the process; its limit holds every large glyph that the
// program's screens show at a time (ninety kana keys at 4K take about 4 MB) and drops the
// least recently used beyond it.
QCache<GlyphKey, GlyphPicture>& glyphPictures()
{
    static QCache<GlyphKey, GlyphPicture> pictures(48 * 1024 * 1024);
    return pictures;
}

// The glyphs' coverage as FreeType renders it (one byte a pixel, in no colour; the key's
// colour is 0), from which a picture in any colour is made in one pass: what rendering ahead
// of a screen (prepareText) keeps, as it cannot know every colour a screen will ask for.
QCache<GlyphKey, GlyphPicture>& glyphCoverages()
{
    static QCache<GlyphKey, GlyphPicture> coverages(32 * 1024 * 1024);
    return coverages;
}

int picturesMade = 0;
int glyphsRenderedByFreeType = 0;

double devicePixelSize(const QFont& font, const QPaintDevice& device)
{
    const double pixels
        = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * device.logicalDpiY() / 72.0;
    return pixels * device.devicePixelRatio();
}

bool drawable(const QPainter& painter, const QString& text)
{
    const QPaintDevice* device = painter.device();
    if (!device || text.isEmpty() || painter.transform().type() > QTransform::TxTranslate)
        return false;
    const QFont& font = painter.font();
    if (font.styleStrategy() & QFont::NoAntialias
        || !(painter.renderHints() & QPainter::TextAntialiasing)
        || painter.pen().style() == Qt::NoPen || painter.pen().brush().style() != Qt::SolidPattern)
        return false;
    if (devicePixelSize(font, *device) <= kLargestCachedByQt)
        return false;
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == u'&' || c == u'\t' || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

// The glyph's coverage as the colour's premultiplied pixels. The coverage bytes are read as
// the indexes of a table of the colour at every opacity, which Qt converts in one pass.
QImage tinted(const QImage& coverage, const QColor& colour)
{
    QImage alpha = coverage;
    if (alpha.format() != QImage::Format_Alpha8 && alpha.format() != QImage::Format_Grayscale8
        && alpha.format() != QImage::Format_Indexed8)
        alpha = alpha.convertToFormat(QImage::Format_Alpha8);
    if (alpha.isNull())
        return QImage();
    QList<QRgb> table(256);
    const int red = colour.red();
    const int green = colour.green();
    const int blue = colour.blue();
    const int opacity = colour.alpha();
    for (int a = 0; a < 256; ++a)
        table[a] = qRgba(red, green, blue, (a * opacity + 127) / 255);
    QImage indexes(alpha.constBits(), alpha.width(), alpha.height(), alpha.bytesPerLine(),
        QImage::Format_Indexed8);
    indexes.setColorTable(table);
    return indexes.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The coverage of the glyph `key` (its colour ignored) of `deviceFont`, rendered once.
const GlyphPicture* coverageOf(GlyphKey key, const QRawFont& deviceFont)
{
    key.colour = 0;
    auto& coverages = glyphCoverages();
    if (const GlyphPicture* known = coverages.object(key))
        return known;
    auto made = std::make_unique<GlyphPicture>();
    made->image = deviceFont.alphaMapForGlyph(key.glyph, QRawFont::PixelAntialiasing);
    ++glyphsRenderedByFreeType;
    const QRectF box = deviceFont.boundingRect(key.glyph);
    made->offset = QPoint(int(std::floor(box.left() + 0.5)), int(std::floor(box.top() + 0.5)));
    const qsizetype cost = std::max<qsizetype>(1, made->image.sizeInBytes());
    const GlyphPicture* picture = made.get();
    if (!coverages.insert(key, made.release(), cost))
        return nullptr; // larger than the whole cache: never the case for text on a screen
    return picture;
}

enum class Drawing { onScreen, pictures, coverages };

// Draws the line's glyphs from their pictures in the pen's colour; `pictures`: draws nothing
// and only makes sure that their pictures in that colour are kept; `coverages`: only their
// coverage.
void drawLaidOut(QPainter& painter, const QPointF& origin, const QTextLine& line, Drawing drawing)
{
    const bool prepareOnly = drawing == Drawing::coverages;
    const double ratio = painter.device()->devicePixelRatio();
    const QColor colour = painter.pen().color();
    auto& pictures = glyphPictures();
    // The pictures land on whole device pixels at their own pixel ratio, so smoothing changes
    // none of their pixels; with it on, Qt (6.4) would blend each picture scanline by scanline
    // through its thread pool instead of copying it in one go.
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    if (smooth)
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const auto restoreSmoothing = qScopeGuard([&painter, smooth] {
        if (smooth)
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    });
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const double pixelSize = font.pixelSize() * ratio;
        GlyphKey key { font.familyName(), font.styleName(), font.weight(), int(font.style()),
            pixelSize, 0, prepareOnly ? 0 : colour.rgba() };
        QRawFont deviceFont;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            key.glyph = glyphs[i];
            const GlyphPicture* picture = prepareOnly ? nullptr : pictures.object(key);
            // A picture to make, or text prepared ahead of a screen, which keeps its coverage
            // too, whatever a paint kept before it.
            if (!picture || drawing == Drawing::pictures) {
                GlyphKey coverageKey = key;
                coverageKey.colour = 0;
                const bool covered = glyphCoverages().contains(coverageKey);
                if (picture && covered)
                    continue;
                if (!deviceFont.isValid()) {
                    deviceFont = font;
                    if (ratio != 1.0)
                        deviceFont.setPixelSize(pixelSize);
                }
                const GlyphPicture* coverage = coverageOf(key, deviceFont);
                if (!coverage)
                    return;
                if (picture || prepareOnly)
                    continue;
                auto made = std::make_unique<GlyphPicture>();
                made->image = tinted(coverage->image, colour);
                made->offset = coverage->offset;
                // A paint keeps only the picture in its colour; the coverage stays for what
                // is prepared ahead of a screen, which may ask for other colours.
                if (!covered && drawing == Drawing::onScreen)
                    glyphCoverages().remove(coverageKey);
                made->image.setDevicePixelRatio(ratio);
                ++picturesMade;
                const qsizetype cost = std::max<qsizetype>(1, made->image.sizeInBytes());
                picture = made.get();
                if (!pictures.insert(key, made.release(), cost))
                    return; // larger than the whole cache: never the case for text on a screen
            }
            if (picture->image.isNull() || drawing != Drawing::onScreen)
                continue; // a space, or nothing to draw
            const QPointF pen = (origin + positions[i]) * ratio;
            const QPointF corner(std::floor(pen.x() + 0.5) + picture->offset.x(),
                std::floor(pen.y() + 0.5) + picture->offset.y());
            painter.drawImage(corner / ratio, picture->image);
        }
    }
}

// Lays `layout` out as one line, however long.
QTextLine oneLine(QTextLayout& layout)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e7);
    layout.endLayout();
    return line;
}

} // namespace

bool drawsFromGlyphPictures(const QPainter& painter)
{
    return drawable(painter, QStringLiteral("x"));
}

void drawText(QPainter& painter, const QPointF& origin, const QString& text)
{
    if (!drawable(painter, text)) {
        painter.drawText(origin, text);
        return;
    }
    QTextLayout layout(text, painter.font(), painter.device());
    const QTextLine line = oneLine(layout);
    if (!line.isValid())
        return;
    drawLaidOut(painter, origin - QPointF(0, line.ascent()), line, Drawing::onScreen);
}

void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text)
{
    if (!drawable(painter, text)) {
        painter.drawText(rect, flags, text);
        return;
    }
    QTextLayout layout(text, painter.font(), painter.device());
    const QTextLine line = oneLine(layout);
    if (!line.isValid())
        return;
    const double width = line.naturalTextWidth();
    if ((flags & Qt::TextWordWrap) && width > rect.width()) {
        painter.drawText(rect, flags, text);
        return;
    }
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double height = metrics.height();
    double x = rect.left();
    if (flags & Qt::AlignRight)
        x = rect.right() - width;
    else if (flags & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - width) / 2;
    double y = rect.top();
    if (flags & Qt::AlignBottom)
        y = rect.bottom() - height;
    else if (flags & Qt::AlignVCenter)
        y = rect.top() + (rect.height() - height) / 2;
    // The line's top may lie above the font's ascent when a fallback face is taller.
    const QPointF origin(x, y + metrics.ascent() - line.ascent());
    const bool clip = !(flags & Qt::TextDontClip)
        && !rect.contains(QRectF(x, y, width, std::max(height, line.height())));
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    drawLaidOut(painter, origin, line, Drawing::onScreen);
    if (clip)
        painter.restore();
}

QFont prepareText(const QFont& font, const QColor& colour, const QString& text, double ratio)
{
    QFont resolved = font.resolve(QApplication::font());
    if (text.isEmpty() || ratio <= 0)
        return resolved;
    const QFontMetricsF metrics(resolved);
    // A pixmap has the pixel format of the windows' backing store, so the painter takes the
    // same paths (and Qt the same glyph cache) as on a window; it is as large as the line, so
    // that nothing of it is clipped away before it is drawn.
    const QSizeF size(metrics.horizontalAdvance(text) + metrics.height(), metrics.height() * 1.5);
    QPixmap scratch((size * ratio).toSize().expandedTo(QSize(1, 1)));
    scratch.setDevicePixelRatio(ratio);
    scratch.fill(Qt::white);
    QPainter painter(&scratch);
    painter.setFont(resolved);
    painter.setPen(colour.isValid() ? colour : QColor(Qt::black));
    if (!drawable(painter, text)) {
        painter.drawText(QPointF(metrics.height() / 2, metrics.ascent()), text);
        return resolved;
    }
    // Large text: its coverage, which any colour is made from, and its pictures in `colour`.
    QTextLayout layout(text, resolved, &scratch);
    const QTextLine line = oneLine(layout);
    if (line.isValid())
        drawLaidOut(
            painter, QPointF(), line, colour.isValid() ? Drawing::pictures : Drawing::coverages);
    return resolved;
}

int glyphPicturesMade()
{
    return picturesMade;
}

int glyphsRendered()
{
    return glyphsRenderedByFreeType;
}

void forgetGlyphPictures()
{
    glyphPictures().clear();
    glyphCoverages().clear();
}

} // namespace ui
