/*
 * Serves a grid of score cells to a Qt view as a read-only model. setOverview turns a
 * ClassOverview into headers and cells and passes them to setTable, which replaces everything at
 * once; data then goes through cell, so a gap in the cells reads as nothing done.
 */
#include "logic/records/overviewtable.h"

namespace records
{

OverviewTable::OverviewTable(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void OverviewTable::setTable(
    QStringList rows, QStringList columns, QList<QList<OverviewCell>> cells)
{
    // The number of rows and columns may change, so views must drop their indexes; all three
    // members change inside the reset.
    beginResetModel();
    rows_ = std::move(rows);
    columns_ = std::move(columns);
    cells_ = std::move(cells);
    endResetModel();
}

void OverviewTable::setOverview(const ClassOverview& overview, const QString& everyone)
{
    QStringList rows;
    rows.reserve(overview.learners.size());
    for (const QString& learner : overview.learners)
        rows << (learner.isEmpty() ? everyone : learner);
    setTable(std::move(rows), overview.sets, overview.cells);
}

OverviewCell OverviewTable::cell(int row, int column) const
{
    // The size follows the headers, not the cells, so a row may be short or absent; the default
    // cell has 0 runs and a last score of -1.
    if (row < 0 || row >= cells_.size() || column < 0 || column >= cells_[row].size())
        return {};
    return cells_[row][column];
}

QString OverviewTable::cellText(const OverviewCell& cell)
{
    if (cell.runs == 0)
        return QStringLiteral("－");
    return QStringLiteral("%1点\n最高%2点\n%3回").arg(cell.last).arg(cell.best).arg(cell.runs);
}

QString OverviewTable::widestCellText()
{
    return QStringLiteral("最高100点");
}

int OverviewTable::rowCount(const QModelIndex& parent) const
{
    // A cell has no children: a flat table must answer 0 for a valid parent.
    return parent.isValid() ? 0 : int(rows_.size());
}

int OverviewTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant OverviewTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(cell(index.row(), index.column()));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case BandRole:
        // A cell without runs has last -1, which scoreBand turns into None.
        return int(scoreBand(cell(index.row(), index.column()).last));
    default:
        return {};
    }
}

QVariant OverviewTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Other roles, such as alignment, keep Qt's defaults.
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const QStringList& names = orientation == Qt::Horizontal ? columns_ : rows_;
    if (section < 0 || section >= names.size())
        return {};
    return names[section];
}

} // namespace records
