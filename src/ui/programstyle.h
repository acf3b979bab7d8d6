#pragma once

#include <QImage>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <deque>

namespace ui
{

// The program's look: the Fusion style, with three changes that only make it faster.
// Each works round a limit of Qt 6.4 and can go when Qt no longer has it.
// - Text of controls and list rows that is larger than Qt's glyph cache holds is drawn from
//   kept glyph pictures (ui/largetext.h) instead of being filled as outlines at every paint.
// - A scroll bar drawn once is kept as a picture and copied when it is drawn again as it was
//   (same size, pixel ratio, values, state and colours), when Fusion's drawing of it covers
//   every pixel: Qt's raster engine spreads the strokes of a tall scroll bar over its thread
//   pool, which costs milliseconds at a pixel ratio of two.
// - The menu bar's overflow button gets a chevron drawn here: Fusion would read its picture
//   from an image file, which makes Qt open every image-format plug-in at the first menu bar.
class ProgramStyle : public QProxyStyle
{
public:
    ProgramStyle();

    QIcon standardIcon(
        StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
        bool enabled, const QString& text,
        QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget = nullptr) const override;

    // How many scroll bars' pictures are kept now.
    qsizetype keptScrollBars() const { return qsizetype(scroll_bars_.size()); }

private:
    // What a scroll bar's picture depends on.
    struct ScrollBarLook {
        QSize size;
        int ratio = 1;
        int orientation = 0;
        int minimum = 0, maximum = 0, position = 0, value = 0, singleStep = 0, pageStep = 0;
        bool upsideDown = false;
        int state = 0, subControls = 0, activeSubControls = 0, direction = 0;
        QPalette palette; // compared by its colours: every widget has a copy of its own
        bool operator==(const ScrollBarLook&) const = default;
    };
    struct ScrollBarPicture {
        ScrollBarLook look;
        QImage image; // null: Fusion leaves some of it uncovered, so it is drawn each time
    };
    // The last few scroll bars drawn, the latest first.
    mutable std::deque<ScrollBarPicture> scroll_bars_;
};

} // namespace ui
