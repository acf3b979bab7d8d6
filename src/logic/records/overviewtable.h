#pragma once

#include "logic/records/recordstats.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace records
{

// A table of scores at a glance, for a view to draw: rows by columns of cells that each hold
// a last score, a best score and a number of runs (OverviewCell), with the rows' and the
// columns' names as its headers. The class overview shows learners by sets in it; any other
// table of the same kind (children by kanji, say) can be shown the same way.
//
// Each cell reads as three lines, "70点", "最高90点", "3回", or "－" when nothing was done
// yet; BandRole gives its ScoreBand (by the last score) as an int, for the view's colours.
class OverviewTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int BandRole = Qt::UserRole + 1;

    explicit OverviewTable(QObject* parent = nullptr);

    // Shows `cells` ([row][column]) under the headers `rows` and `columns`; a missing cell
    // reads as nothing done.
    void setTable(QStringList rows, QStringList columns, QList<QList<OverviewCell>> cells);
    // The class overview: its learners as rows (everyone together named `everyone`) by its
    // sets.
    void setOverview(const ClassOverview& overview, const QString& everyone);

    OverviewCell cell(int row, int column) const;
    // The text of a cell, and the widest text a cell can hold (its width is the least width
    // of a column).
    static QString cellText(const OverviewCell& cell);
    static QString widestCellText();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList rows_;
    QStringList columns_;
    QList<QList<OverviewCell>> cells_;
};

} // namespace records
