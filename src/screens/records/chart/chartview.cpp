// The chart plug-in: the program's only part linked with Qt Charts (and through it Qt OpenGL),
// opened by records::ProgressChart when the first chart is made. It draws the lines it is
// given; which lines, their colours and faces are the program's.

#include "screens/records/chartdrawing.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

namespace
{

class ChartView : public QWidget, public records::ChartDrawing
{
public:
    ChartView(const records::ChartLook& look, QWidget* parent)
        : QWidget(parent)
        , look_(look)
        , chart_(new QChart)
        , view_(new QChartView(chart_, this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view_);
        view_->setRenderHint(QPainter::Antialiasing);
        chart_->setTitle(look.title);
        chart_->setTitleFont(look.titleFont);
        chart_->legend()->setFont(look.legendFont);
        chart_->legend()->setAlignment(Qt::AlignRight);
        chart_->setMargins(QMargins(4, 4, 4, 4));
        // The points' unit stands upright above the side axis, where it is read as a word
        // (a rotated axis title is not, by a child).
        unit_ = new QGraphicsSimpleTextItem(QStringLiteral("点"), chart_);
        unit_->setFont(look.unitFont);
        unit_->setBrush(chart_->titleBrush());
        QObject::connect(chart_, &QChart::plotAreaChanged, this, [this] { placeUnit(); });
    }

    QWidget* widget() override { return this; }

    void setLines(const QList<records::ChartLine>& lines, int runs) override
    {
        chart_->removeAllSeries();
        // The chart gives a removed axis back to its caller; the series it deletes itself.
        for (QAbstractAxis* axis : chart_->axes()) {
            chart_->removeAxis(axis);
            delete axis;
        }
        auto* x = new QValueAxis;
        x->setRange(0.5, std::max(1, runs) + 0.5);
        x->setLabelFormat(QStringLiteral("%d"));
        x->setTickType(QValueAxis::TicksDynamic);
        x->setTickAnchor(1);
        x->setTickInterval(std::max(1, (runs + 9) / 10));
        x->setTitleText(QStringLiteral("回目"));
        auto* y = new QValueAxis;
        // A little room above 100 and below 0, so that the marks of those runs show whole.
        y->setRange(-4, 104);
        y->setTickType(QValueAxis::TicksDynamic);
        y->setTickAnchor(0);
        y->setTickInterval(10);
        y->setLabelFormat(QStringLiteral("%d"));
        for (QValueAxis* axis : { x, y })
            axis->setLabelsFont(look_.axisFont);
        x->setTitleFont(look_.unitFont);
        y->setTitleVisible(false);
        chart_->addAxis(x, Qt::AlignBottom);
        chart_->addAxis(y, Qt::AlignLeft);
        for (const records::ChartLine& line : lines) {
            auto* series = new QLineSeries;
            series->setName(line.set);
            series->append(line.points);
            chart_->addSeries(series);
            // After adding: the chart gives each line its colour then.
            series->setPointsVisible(true);
            series->setMarkerSize(9);
            series->setPen(QPen(line.colour, 2.5));
            series->setBrush(line.colour);
            series->attachAxis(x);
            series->attachAxis(y);
        }
    }

    QStringList setNames() const override
    {
        QStringList names;
        for (QAbstractSeries* series : chart_->series())
            names << series->name();
        return names;
    }

    QList<QPointF> points(const QString& set) const override
    {
        const QLineSeries* series = line(set);
        return series ? series->points() : QList<QPointF>();
    }

    QColor colour(const QString& set) const override
    {
        const QLineSeries* series = line(set);
        return series ? series->pen().color() : QColor();
    }

private:
    // Above the side axis's numbers, its right edge at the plot area's left edge.
    void placeUnit()
    {
        const QRectF plot = chart_->plotArea();
        const QRectF text = unit_->boundingRect();
        unit_->setPos(
            plot.left() - text.width() - 2, std::max(0.0, plot.top() - text.height() - 2));
    }

    const QLineSeries* line(const QString& set) const
    {
        for (QAbstractSeries* series : chart_->series()) {
            if (series->name() == set)
                return static_cast<QLineSeries*>(series);
        }
        return nullptr;
    }

    records::ChartLook look_;
    QChart* chart_;
    QChartView* view_;
    QGraphicsSimpleTextItem* unit_;
};

} // namespace

extern "C" Q_DECL_EXPORT records::ChartDrawing* mojipiyo_progress_chart(
    const records::ChartLook& look, QWidget* parent)
{
    return new ChartView(look, parent);
}
