#pragma once

#include "logic/records/recordstats.h"

#include <QWidget>

namespace ui
{
class Plugins;
}

namespace records
{

class ChartDrawing;
struct ChartLook;

// The title and faces of the chart of `kind`.
ChartLook chartLook(PracticeKind kind);

// Whether the chart plug-in (mojipiyo_chart, which draws with Qt Charts) can be opened; it is
// opened by this, once, on first use.
bool chartsAvailable(ui::Plugins& plugins);

// A chart of the points of one kind of practice: the runs of the table along the bottom
// (1 for the oldest), 0 to 100 points up the side, one line with a mark per run for each set.
// Drawn by the chart plug-in; without it the chart stays empty.
class ProgressChart : public QWidget
{
    Q_OBJECT
public:
    ProgressChart(PracticeKind kind, ui::Plugins& plugins, QWidget* parent = nullptr);

    // Shows the lines of this chart's kind among `lines`; `runs` is the number of runs in
    // the table (the length of the bottom axis). A set's colour is given by its place in
    // `sets`, so that it is the same in every chart.
    void setLines(const QList<ProgressLine>& lines, int runs, const QStringList& sets);

    // The colour of the line of the set at `index` of the sets.
    static QColor lineColour(qsizetype index);

    // The sets drawn, in order, and the points of each, as the chart holds them.
    QStringList setNames() const;
    QList<QPointF> points(const QString& set) const;
    QColor colour(const QString& set) const;

private:
    PracticeKind kind_;
    ChartDrawing* drawing_ = nullptr;
};

} // namespace records
