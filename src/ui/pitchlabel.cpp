/*
 * Draws text on a grid of equal cells, or at the font's own advances when the pitch is 0. The size
 * hint and the painting both count UTF-16 code units, so the width asked for matches the cells
 * drawn.
 */
#include "ui/pitchlabel.h"

#include "ui/largetext.h"

#include "logic/textfile/codepage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace ui
{

PitchLabel::PitchLabel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PitchLabel::setPitch(double pixels)
{
    pitch_ = pixels > 0 ? pixels : 0;
    updateGeometry();
    update();
}

QSize PitchLabel::sizeHint() const
{
    const QFontMetricsF metrics(font(), this);
    // Five code units at pitch 9.5 take 47.5 pixels, rounded up to 48 below.
    const double width
        = pitch_ > 0 ? pitch_ * double(text().size()) : metrics.horizontalAdvance(text());
    const QMargins m = contentsMargins();
    return QSize(int(std::ceil(width)) + m.left() + m.right(),
        int(std::ceil(metrics.height())) + m.top() + m.bottom());
}

void PitchLabel::paintEvent(QPaintEvent*)
{
    if (pitch_ <= 0) {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        ui::drawText(painter, QRectF(contentsRect()), Qt::AlignLeft | Qt::AlignTop, text());
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    const double baseline = area.top() + QFontMetricsF(font(), this).ascent();
    const QString caption = text();
    qsizetype cell = 0;
    for (const QString& one : textfile::characters(caption)) {
        // Worked out from the cell number, not summed up, so no error builds along the line: cell
        // 3 at pitch 9.5 starts 28.5 from the left. Once one starts past the right edge, so do the
        // rest.
        const double x = area.left() + pitch_ * double(cell);
        if (x > area.right())
            break;
        // A character outside the basic plane takes two code units, so two cells, as it
        // does in the positions that count characters of a text.
        ui::drawText(painter, QPointF(x, baseline), one);
        cell += one.size();
    }
}

} // namespace ui
