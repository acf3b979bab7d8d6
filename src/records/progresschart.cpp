/*
 * Draws the points of one practice kind, run by run, as one line per problem set. setLines throws
 * away the earlier series and axes and builds new ones from the lines it is given. The chart is
 * also the only store of that data: setNames, points and colour read it back from the series, so
 * they tell what the last setLines drew.
 */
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

// The eight colours repeat: index 8 gets the first again. A negative index, such as the -1 of a
// failed look-up, also gets the first.
QColor ProgressChart::lineColour(qsizetype index)
{
    static const QColor colours[] = { QColor(0x20, 0x9F, 0xDF), QColor(0xE0, 0x60, 0x20),
        QColor(0x40, 0xA0, 0x40), QColor(0x90, 0x50, 0xD0), QColor(0xD0, 0x30, 0x70),
        QColor(0x90, 0x70, 0x30), QColor(0x30, 0x50, 0xA0), QColor(0x70, 0x70, 0x70) };
    return colours[std::max<qsizetype>(0, index) % std::size(colours)];
}

void ProgressChart::setLines(const QList<ProgressLine>& lines, int runs, const QStringList& sets)
{
    chart_->removeAllSeries();
    // The chart gives a removed axis back to its caller; the series it deletes itself.
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }
    auto* x = new QValueAxis;
    // Half a run of room on both sides: 12 runs span 0.5 to 12.5, and no runs still give a valid
    // range, 0.5 to 1.5.
    x->setRange(0.5, std::max(1, runs) + 0.5);
    x->setLabelFormat(QStringLiteral("%d"));
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(1);
    // Rounded up, so that there are at most ten ticks: 10 runs step by 1, 11 by 2, and 25 by 3 (1,
    // 4, 7 up to 25).
    x->setTickInterval(std::max(1, (runs + 9) / 10));
    x->setTitleText(QStringLiteral("回目"));
    auto* y = new QValueAxis;
    // A little room above 100 and below 0, so that the marks of those runs show whole.
    y->setRange(-4, 104);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(10);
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
        for (const auto& [run, points] : line.points)
            series->append(run, points);
        chart_->addSeries(series);
        // After adding: the chart gives each line its colour then.
        series->setPointsVisible(true);
        series->setMarkerSize(9);
        // The colour follows the set's place in `sets`, not in `lines`, so a set keeps it when
        // lines of the other kind are skipped.
        const QColor colour = lineColour(sets.indexOf(line.set));
        series->setPen(QPen(colour, 2.5));
        series->setBrush(colour);
        // An axis can be attached only once both it and the series belong to the chart.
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

// The cast holds because setLines adds nothing but QLineSeries. A set without a line gives an
// empty list.
QList<QPointF> ProgressChart::points(const QString& set) const
{
    for (QAbstractSeries* series : chart_->series()) {
        if (series->name() == set)
            return static_cast<QLineSeries*>(series)->points();
    }
    return {};
}

// An invalid QColor when the set has no line here.
QColor ProgressChart::colour(const QString& set) const
{
    for (QAbstractSeries* series : chart_->series()) {
        if (series->name() == set)
            return static_cast<QLineSeries*>(series)->pen().color();
    }
    return {};
}

} // namespace records
