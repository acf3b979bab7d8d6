#include "records/progresschart.h"

#include "ui/fonts.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

namespace records
{

ProgressChart::ProgressChart(PracticeKind kind, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
    , chart_(new QChart)
    , view_(new QChartView(chart_, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setRenderHint(QPainter::Antialiasing);
    chart_->setTitle(kind == PracticeKind::Reading ? QStringLiteral("かんじをよむ")
                                                   : QStringLiteral("かんじをかく"));
    chart_->setTitleFont(ui::makeFont(ui::kPGothic, 11, true));
    chart_->legend()->setFont(ui::makeFont(ui::kPGothic, 9));
    chart_->legend()->setAlignment(Qt::AlignRight);
    chart_->setMargins(QMargins(4, 4, 4, 4));
}

void ProgressChart::setLines(const QList<ProgressLine>& lines, int runs)
{
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes())
        chart_->removeAxis(axis);
    auto* x = new QValueAxis;
    x->setRange(0.5, std::max(1, runs) + 0.5);
    x->setLabelFormat(QStringLiteral("%d"));
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(1);
    x->setTickInterval(std::max(1, (runs + 9) / 10));
    x->setTitleText(QStringLiteral("回目"));
    auto* y = new QValueAxis;
    y->setRange(0, 100);
    y->setTickCount(11);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTitleText(QStringLiteral("点"));
    for (QValueAxis* axis : { x, y }) {
        axis->setLabelsFont(ui::makeFont(ui::kPGothic, 8));
        axis->setTitleFont(ui::makeFont(ui::kPGothic, 8));
    }
    chart_->addAxis(x, Qt::AlignBottom);
    chart_->addAxis(y, Qt::AlignLeft);
    for (const ProgressLine& line : lines) {
        if (line.kind != kind_)
            continue;
        auto* series = new QLineSeries;
        series->setName(line.set);
        series->setPointsVisible(true);
        series->setMarkerSize(8);
        QPen pen = series->pen();
        pen.setWidthF(2);
        series->setPen(pen);
        for (const auto& [run, points] : line.points)
            series->append(run, points);
        chart_->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
}

QStringList ProgressChart::setNames() const
{
    QStringList names;
    for (QAbstractSeries* series : chart_->series())
        names << series->name();
    return names;
}

QList<QPointF> ProgressChart::points(const QString& set) const
{
    for (QAbstractSeries* series : chart_->series()) {
        if (series->name() == set)
            return static_cast<QLineSeries*>(series)->points();
    }
    return {};
}

} // namespace records
