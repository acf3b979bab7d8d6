/*
 * Shows practice points in a chart whose drawing comes from a plug-in resolved at run time. The
 * constructor asks the plug-in for a drawing and lays out its widget; setLines picks the lines of
 * this chart's kind, colours them and hands them on. When the plug-in cannot be resolved, drawing_
 * stays null, and the methods that use it do nothing or return empty values.
 */
#include "screens/records/progresschart.h"

#include "screens/records/chartdrawing.h"
#include "services/plugins.h"
#include "ui/fonts.h"

#include <QVBoxLayout>

namespace records
{

namespace
{

// The cast is unchecked: MakeChart must match the function that the plug-in exports under
// kChartEntry. The result may be null, so callers test it before the call.
MakeChart chartMaker(ui::Plugins& plugins)
{
    return reinterpret_cast<MakeChart>(
        plugins.resolve(QString::fromLatin1(kChartPlugin), kChartEntry));
}

} // namespace

bool chartsAvailable(ui::Plugins& plugins)
{
    return chartMaker(plugins) != nullptr;
}

ChartLook chartLook(PracticeKind kind)
{
    ChartLook look;
    look.title = kind == PracticeKind::Reading ? QStringLiteral("かんじをよむ")
                                               : QStringLiteral("かんじをかく");
    look.titleFont = ui::makeFont(ui::kPGothic, 11, true);
    look.legendFont = ui::makeFont(ui::kPGothic, 9);
    look.axisFont = ui::makeFont(ui::kPGothic, 9);
    look.unitFont = ui::makeFont(ui::kPGothic, 12, true);
    return look;
}

ProgressChart::ProgressChart(PracticeKind kind, ui::Plugins& plugins, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const MakeChart make = chartMaker(plugins);
    if (!make)
        return;
    drawing_ = make(chartLook(kind), this);
    layout->addWidget(drawing_->widget());
}

QColor ProgressChart::lineColour(qsizetype index)
{
    static const QColor colours[] = { QColor(0x20, 0x9F, 0xDF), QColor(0xE0, 0x60, 0x20),
        QColor(0x40, 0xA0, 0x40), QColor(0x90, 0x50, 0xD0), QColor(0xD0, 0x30, 0x70),
        QColor(0x90, 0x70, 0x30), QColor(0x30, 0x50, 0xA0), QColor(0x70, 0x70, 0x70) };
    // A negative index, as indexOf gives for an unknown set, takes the first colour. Past the
    // eighth the colours repeat: index 9 gives 9 % 8 = 1, the orange.
    return colours[std::max<qsizetype>(0, index) % std::size(colours)];
}

void ProgressChart::setLines(const QList<ProgressLine>& lines, int runs, const QStringList& sets)
{
    if (!drawing_)
        return;
    QList<ChartLine> drawn;
    for (const ProgressLine& line : lines) {
        if (line.kind != kind_)
            continue;
        // The colour comes from the set's place in `sets`; counting the lines drawn would shift
        // the colours, since lines of the other kind are skipped.
        ChartLine chartLine { line.set, {}, lineColour(sets.indexOf(line.set)) };
        for (const auto& [run, points] : line.points)
            chartLine.points << QPointF(run, points);
        drawn << chartLine;
    }
    drawing_->setLines(drawn, runs);
}

QStringList ProgressChart::setNames() const
{
    return drawing_ ? drawing_->setNames() : QStringList();
}

QList<QPointF> ProgressChart::points(const QString& set) const
{
    return drawing_ ? drawing_->points(set) : QList<QPointF>();
}

QColor ProgressChart::colour(const QString& set) const
{
    return drawing_ ? drawing_->colour(set) : QColor();
}

} // namespace records
