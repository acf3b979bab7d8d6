#pragma once

#include "logic/records/resultsfile.h"

#include <QAbstractTableModel>
#include <QList>

namespace records
{

// The records table as the records screen holds it: the records, oldest first, drawn as the
// rows below the grid's header row. Column 0 holds the row labels "1回目" to "101回目" (the
// last two rows stay unlabelled), columns 1 to 5 the five fields of each record; rows past
// the records are empty. Read-only for the view: the screen changes it through the functions
// below.
class ResultsTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The rows below the header row, and how many of them carry a label.
    static constexpr int kRows = 103;
    static constexpr int kLabelledRows = 101;
    static constexpr int kColumns = 1 + ResultRecord::kFields;

    explicit ResultsTable(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QList<ResultRecord>& records() const { return records_; }
    int count() const { return int(records_.size()); }

    void setRecords(const QList<ResultRecord>& records);
    void append(const ResultRecord& record);
    // Replaces the latest record; nothing when the table is empty.
    void setLatest(const ResultRecord& record);

private:
    QList<ResultRecord> records_;
};

} // namespace records
