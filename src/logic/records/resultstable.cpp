/*
 * Shows the records to a Qt view as a table of at least kRows rows, with blank rows below the last
 * record. Column 0 holds the run label and the others map straight to the record fields 1 onwards.
 * setRecords replaces all, append adds one and setLatest rewrites the newest, each telling the
 * views what changed.
 */
#include "logic/records/resultstable.h"

namespace records
{

ResultsTable::ResultsTable(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int ResultsTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : qMax(kRows, count());
}

int ResultsTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant ResultsTable::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    const int row = index.row();
    // The label depends on the row alone, so blank rows carry it too.
    if (index.column() == 0)
        return row < kLabelledRows ? QVariant(QString::number(row + 1) + QStringLiteral("回目"))
                                   : QVariant(QString());
    return row < count() ? QVariant(records_[row].field(index.column())) : QVariant(QString());
}

void ResultsTable::setRecords(const QList<ResultRecord>& records)
{
    beginResetModel();
    records_ = records;
    endResetModel();
}

void ResultsTable::append(const ResultRecord& record)
{
    const int row = count();
    // Below kRows the blank row already exists and only its content changes; from there on a row
    // must really be inserted.
    if (row >= kRows) {
        beginInsertRows({}, row, row);
        records_ << record;
        endInsertRows();
        return;
    }
    records_ << record;
    // Column 0 is left out because its label does not change.
    emit dataChanged(index(row, 1), index(row, kColumns - 1), { Qt::DisplayRole });
}

void ResultsTable::setLatest(const ResultRecord& record)
{
    if (records_.isEmpty())
        return;
    const int row = count() - 1;
    records_[row] = record;
    emit dataChanged(index(row, 1), index(row, kColumns - 1), { Qt::DisplayRole });
}

} // namespace records
