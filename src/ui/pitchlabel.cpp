#include "ui/pitchlabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace ui {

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
    const double width =
        pitch_ > 0 ? pitch_ * double(text().size()) : metrics.horizontalAdvance(text());
    const QMargins m = contentsMargins();
    return QSize(int(std::ceil(width)) + m.left() + m.right(),
                 int(std::ceil(metrics.height())) + m.top() + m.bottom());
}

void PitchLabel::paintEvent(QPaintEvent*)
{
    if (pitch_ <= 0) {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignTop, text());
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    const double baseline = area.top() + QFontMetricsF(font(), this).ascent();
    const QString caption = text();
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const double x = area.left() + pitch_ * double(i);
        if (x > area.right())
            break;
        // A character outside the basic plane takes two code units, so two cells, as it
        // does in the positions that count characters of a text.
        const qsizetype units =
            caption.at(i).isHighSurrogate() && i + 1 < caption.size() ? 2 : 1;
        painter.drawText(QPointF(x, baseline), caption.mid(i, units));
        i += units - 1;
    }
}

} // namespace ui
