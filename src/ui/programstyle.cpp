#include "ui/programstyle.h"

#include "ui/largetext.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QSemaphore>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QStyleOptionViewItem>
#include <QThreadPool>
#include <cmath>

namespace ui
{

namespace
{

// The whole number by which `painter`'s way to its device scales, when that way is such a scale
// and a move by whole pixels, so that a picture made at that pixel ratio lands on the very
// pixels of the drawing it holds; 0 for any other way (a scale of 1.5, a turn, a move by part
// of a pixel).
int wholePixelScale(const QPainter& painter)
{
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = toDevice.m11();
    const bool whole = toDevice.type() <= QTransform::TxScale && scale >= 1.0
        && scale == std::floor(scale) && toDevice.m22() == scale
        && toDevice.dx() == std::floor(toDevice.dx()) && toDevice.dy() == std::floor(toDevice.dy());
    return whole ? int(scale) : 0;
}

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

// How many scroll bar pictures are kept: the cover's, the editor's and the records screen's
// lists, each plain and with the mouse over one of its buttons.
constexpr size_t kKeptScrollBars = 16;

// Every pixel of the picture is opaque.
bool covered(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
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
    ui::drawText(*painter, QRectF(textRect), int(item->displayAlignment), item->text);
    painter->restore();
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
    QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const int ratio = wholePixelScale(*painter);
    if (control != CC_ScrollBar || !bar || ratio == 0 || option->rect.isEmpty()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const ScrollBarLook look { bar->rect.size(), ratio, int(bar->orientation), bar->minimum,
        bar->maximum, bar->sliderPosition, bar->sliderValue, bar->singleStep, bar->pageStep,
        bar->upsideDown, int(bar->state), int(bar->subControls), int(bar->activeSubControls),
        int(bar->direction), bar->palette };
    auto kept = std::find_if(scroll_bars_.begin(), scroll_bars_.end(),
        [&look](const ScrollBarPicture& picture) { return picture.look == look; });
    if (kept == scroll_bars_.end()) {
        // Drawn once on a clear picture: if that covers every pixel, it is what the scroll bar
        // looks like on any background.
        QImage image(bar->rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        const auto draw = [&] {
            QPainter onPicture(&image);
            onPicture.setRenderHints(painter->renderHints());
            onPicture.setFont(painter->font());
            onPicture.translate(-bar->rect.topLeft());
            // Everything Fusion needs is in the option; the widget is not touched away from
            // its own thread.
            QProxyStyle::drawComplexControl(control, option, &onPicture, nullptr);
        };
        // Qt's raster engine (Qt 6.4) hands every fill of 96 rows or more to its global pool,
        // unless it runs on one of the pool's threads, and the pool's threads take
        // milliseconds to wake after a while asleep: 1-5 ms for the first drawing of the
        // cover's scroll bar this way, and 0.5-0.8 ms drawn whole on one thread of the pool
        // while this one waits (the drawing reaches nothing that another thread could be
        // using then). With no thread of the pool free it is drawn here.
        QSemaphore drawn;
        if (QThreadPool::globalInstance()->tryStart([&] {
                draw();
                drawn.release();
            }))
            drawn.acquire();
        else
            draw();
        ScrollBarPicture picture { look, QImage() };
        if (covered(image)) {
            picture.image = image.convertToFormat(QImage::Format_RGB32);
            picture.image.setDevicePixelRatio(ratio);
        }
        scroll_bars_.push_front(std::move(picture));
        if (scroll_bars_.size() > kKeptScrollBars)
            scroll_bars_.pop_back();
        kept = scroll_bars_.begin();
    } else if (kept != scroll_bars_.begin()) {
        std::rotate(scroll_bars_.begin(), kept, kept + 1);
        kept = scroll_bars_.begin();
    }
    if (kept->image.isNull()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(bar->rect.topLeft(), kept->image);
    painter->restore();
}

} // namespace ui
