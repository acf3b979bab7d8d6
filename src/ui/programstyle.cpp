#include "ui/programstyle.h"

#include "ui/largetext.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOptionViewItem>

namespace ui
{

namespace
{

QIcon chevron(bool downwards)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    if (downwards) {
        painter.translate(16, 0);
        painter.rotate(90);
    }
    for (const int x : { 4, 9 })
        painter.drawPolyline(QPolygonF({ QPointF(x, 4), QPointF(x + 4, 8), QPointF(x, 12) }));
    painter.end();
    return QIcon(picture);
}

} // namespace

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QIcon ProgramStyle::standardIcon(
    StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return chevron(icon == SP_ToolBarVerticalExtensionButton);
    return QProxyStyle::standardIcon(icon, option, widget);
}

void ProgramStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
    const QPalette& palette, bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    if (text.isEmpty())
        return;
    // As Fusion draws it: in the role's colour of the palette's current group.
    const QPen saved = painter->pen();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), saved.widthF()));
    Q_UNUSED(enabled)
    ui::drawText(*painter, QRectF(rect), flags, text);
    painter->setPen(saved);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (element != CE_ItemViewItem || !item || item->text.isEmpty()
        || !(item->features & QStyleOptionViewItem::HasDisplay)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setFont(item->font);
    const bool large = ui::drawsFromGlyphPictures(*painter);
    painter->restore();
    const int margin = pixelMetric(PM_FocusFrameHMargin, option, widget) + 1;
    QRect textRect = subElementRect(SE_ItemViewItemText, item, widget);
    textRect.adjust(margin, 0, -margin, 0);
    // A row too long for its place is left to Qt, which shortens it with an ellipsis.
    if (!large || QFontMetrics(item->font).horizontalAdvance(item->text) > textRect.width()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionViewItem rest(*item);
    rest.text.clear();
    QProxyStyle::drawControl(element, &rest, painter, widget);
    QPalette::ColorGroup group
        = (item->state & State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item->state & State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setFont(item->font);
    painter->setPen(item->palette.color(
        group, (item->state & State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    // The glyph pictures land on whole device pixels at their own pixel ratio, so smoothing
    // changes none of their pixels; with it on, Qt would blend each picture scanline by
    // scanline through its thread pool instead of copying it in one go.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    ui::drawText(*painter, QRectF(textRect), int(item->displayAlignment), item->text);
    painter->restore();
}

} // namespace ui
