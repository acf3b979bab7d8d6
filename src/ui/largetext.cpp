#include "ui/largetext.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>
#include <cmath>

namespace ui
{

namespace
{

// The flags QPainter::drawText lays a single line out by that this draws the same (tabs, which
// TextExpandTabs is about, are never drawn here; trailing spaces are always included).
constexpr int kSameFlags = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop
    | Qt::AlignBottom | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip
    | Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextForceLeftToRight | Qt::TextExpandTabs
    | Qt::TextIncludeTrailingSpaces;

bool plainLine(const QString& text, int flags)
{
    const bool mnemonics = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
    for (const QChar c : text) {
        // Line breaks, tabs and control characters, the length-variant separator, mnemonics.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.unicode() == 0x9C
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || (mnemonics && c == QLatin1Char('&')))
            return false;
    }
    return true;
}

} // namespace

bool LargeText::draw(QPainter* painter, const QRect& rect, int flags, const QString& text)
{
    if (text.isEmpty() || (flags & ~kSameFlags) != 0 || !plainLine(text, flags))
        return false;
    const Qt::LayoutDirection direction = painter->layoutDirection();
    if (!(flags & Qt::TextForceLeftToRight) && direction != Qt::LeftToRight
        && !(direction == Qt::LayoutDirectionAuto && !text.isRightToLeft()))
        return false;
    const QTransform device = painter->deviceTransform();
    const qreal scale = device.m11();
    if (device.type() > QTransform::TxScale || scale <= 0 || device.m22() != scale)
        return false;
    const QPen pen = painter->pen();
    if (pen.style() == Qt::NoPen || pen.brush().style() != Qt::SolidPattern)
        return false;
    // Qt's own glyph cache takes it: told by the font's size alone, before any layout.
    const QFont font = painter->font();
    const qreal pixels = font.pixelSize() > 0
        ? font.pixelSize()
        : font.pointSizeF() * painter->device()->logicalDpiY() / 72.0;
    if (pixels * scale <= kLargestCached)
        return false;

    // Laid out as QPainter::drawText lays out one line: unbounded, trailing spaces included,
    // the box of the line placed by the alignment in the rectangle.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return false;
    }
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    if (layout.lineCount() != 1 || line.textLength() != text.size())
        return false;
    const QList<QGlyphRun> runs = line.glyphRuns();
    for (const QGlyphRun& run : runs)
        if (run.rawFont().pixelSize() * scale <= kLargestCached)
            return false; // Qt draws it from its glyph cache

    const qreal height = line.ascent() + line.descent();
    const qreal width = line.naturalTextWidth();
    const qreal advance = line.horizontalAdvance();
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        top = (rect.height() - height) / 2;
    qreal boxLeft = 0, left = 0;
    if (flags & Qt::AlignRight) {
        boxLeft = rect.width() - width;
        left = rect.width() - advance;
    } else if (flags & Qt::AlignHCenter) {
        boxLeft = (rect.width() - width) / 2;
        left = (rect.width() - advance) / 2;
    }
    const QRectF box(rect.x() + boxLeft, rect.y() + top, width, height);

    // The pen position of the first glyph in device pixels: the whole pixel it lies in, and
    // where in that pixel to a quarter, which the glyphs are placed by.
    const QPointF origin = device.map(QPointF(rect.x() + left, rect.y() + top));
    const QPoint pixel(qFloor(origin.x()), qFloor(origin.y()));
    const QPointF within(
        qRound((origin.x() - pixel.x()) * 4) / 4.0, qRound((origin.y() - pixel.y()) * 4) / 4.0);

    const QColor colour = pen.color();
    const QString key = text + QChar(0x1F) + font.key() + QChar(0x1F)
        + QString::number(runs.first().rawFont().pixelSize()) + QChar(0x1F) + QString::number(scale)
        + QChar(0x1F) + QString::number(colour.rgba(), 16) + QChar(0x1F)
        + QString::number(within.x()) + QChar(0x1F) + QString::number(within.y());
    Line* finished = lines_.object(key);
    if (!finished) {
        // Each glyph's picture at the device's size, placed at its pen position.
        struct Piece {
            QImage mask;
            QPoint at;
        };
        QList<Piece> pieces;
        QRect bounds;
        for (const QGlyphRun& run : runs) {
            QRawFont raw = run.rawFont();
            if (scale != 1)
                raw.setPixelSize(raw.pixelSize() * scale);
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                QImage mask = raw.alphaMapForGlyph(glyphs[i], QRawFont::PixelAntialiasing);
                if (mask.isNull())
                    continue; // a space
                if (mask.format() != QImage::Format_Alpha8)
                    return false;
                const QPointF pen
                    = within + positions[i] * scale + raw.boundingRect(glyphs[i]).topLeft();
                const QPoint at(qRound(pen.x()), qRound(pen.y()));
                bounds |= QRect(at, mask.size());
                pieces.append({ std::move(mask), at });
            }
        }
        auto* made = new Line;
        made->offset = bounds.topLeft();
        if (!bounds.isEmpty()) {
            // The coverage of every glyph together (where two overlap, the fuller), then the
            // pen's colour through it, premultiplied, one table entry for each coverage.
            QImage coverage(bounds.size(), QImage::Format_Alpha8);
            coverage.fill(0);
            uchar* canvas = coverage.bits();
            const qsizetype canvasLine = coverage.bytesPerLine();
            for (const Piece& piece : pieces) {
                const QPoint at = piece.at - bounds.topLeft();
                const int w = piece.mask.width();
                for (int y = 0; y < piece.mask.height(); ++y) {
                    const uchar* from = piece.mask.constScanLine(y);
                    uchar* to = canvas + (at.y() + y) * canvasLine + at.x();
                    for (int x = 0; x < w; ++x)
                        to[x] = qMax(to[x], from[x]);
                }
            }
            const QRgb pixel = colour.rgba();
            QRgb shade[256];
            for (uint cover = 0; cover < 256; ++cover) {
                const uint a = (cover * uint(qAlpha(pixel)) + 127) / 255;
                shade[cover] = qRgba((uint(qRed(pixel)) * a + 127) / 255,
                    (uint(qGreen(pixel)) * a + 127) / 255, (uint(qBlue(pixel)) * a + 127) / 255, a);
            }
            made->image = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < bounds.height(); ++y) {
                const uchar* from = canvas + y * canvasLine;
                auto* to = reinterpret_cast<QRgb*>(made->image.scanLine(y));
                for (int x = 0; x < bounds.width(); ++x)
                    to[x] = shade[from[x]];
            }
        }
        const int cost = int(qMin<qsizetype>(made->image.sizeInBytes() + 1, lines_.maxCost()));
        if (!lines_.insert(key, made, cost))
            return false; // larger than the whole cache (and deleted)
        finished = lines_.object(key);
        if (!finished)
            return false;
    }
    if (finished->image.isNull())
        return true;

    const QPoint at = pixel + finished->offset;
    const bool clip = !(flags & Qt::TextDontClip) && !QRectF(rect).contains(box);
    painter->save();
    if (clip)
        painter->setClipRect(rect, Qt::IntersectClip);
    // In device pixels, one to one.
    painter->setWorldTransform(QTransform());
    const QTransform toLogical = painter->deviceTransform().inverted();
    painter->drawImage(toLogical.mapRect(QRectF(at, finished->image.size())), finished->image);
    painter->restore();
    return true;
}

} // namespace ui
