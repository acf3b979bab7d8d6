#pragma once

// What the program and its chart plug-in (mojipiyo_chart, the one part of the program linked
// with Qt Charts) share: the plug-in's entry point makes a chart widget of lines over runs.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class QWidget;

namespace records
{

// One line of a chart: a set's points as (run, points), and its colour.
struct ChartLine {
    QString set;
    QList<QPointF> points;
    QColor colour;
};

// The chart's title and faces: the axes' numbers in `axisFont`; their titles, 回目 under the
// bottom axis and 点 upright above the side one, in `unitFont`.
struct ChartLook {
    QString title;
    QFont titleFont;
    QFont legendFont;
    QFont axisFont;
    QFont unitFont;
};

// A chart drawn by the plug-in: the runs along the bottom (1 for the oldest), 0 to 100 points
// up the side, one line with a mark per run for each line given. It is the widget itself,
// owned by its parent.
class ChartDrawing
{
public:
    virtual ~ChartDrawing() = default;
    virtual QWidget* widget() = 0;
    // Shows `lines`; `runs` is the length of the bottom axis.
    virtual void setLines(const QList<ChartLine>& lines, int runs) = 0;
    // The lines drawn, in order, and the points and colour of each, as the chart holds them.
    virtual QStringList setNames() const = 0;
    virtual QList<QPointF> points(const QString& set) const = 0;
    virtual QColor colour(const QString& set) const = 0;
};

inline constexpr char kChartPlugin[] = "mojipiyo_chart";
// extern "C" ChartDrawing* mojipiyo_progress_chart(const ChartLook&, QWidget* parent)
inline constexpr char kChartEntry[] = "mojipiyo_progress_chart";
using MakeChart = ChartDrawing* (*)(const ChartLook& look, QWidget* parent);

} // namespace records
