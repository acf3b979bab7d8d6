#pragma once

#include <QProxyStyle>

namespace ui
{

// The program's look: the Fusion style, with three changes that only make it faster.
// - Text of controls and list rows that is larger than Qt's glyph cache holds is drawn from
//   kept glyph pictures (ui/largetext.h) instead of being filled as outlines at every paint.
// - The glyph pictures of list rows are copied whole, not blended scanline by scanline through
//   Qt's thread pool (the same pixels).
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
};

} // namespace ui
