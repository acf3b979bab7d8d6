#pragma once

#include "logic/records/recordstats.h"

#include <QTableView>

namespace records
{

class OverviewTable;

// The colour of a cell whose last score falls in `band`: green from 80 points, yellow from 50,
// pink below, white for nothing done yet.
QColor bandColour(ScoreBand band);

// A table of scores at a glance (OverviewTable) drawn as a grid: each cell coloured by its
// band, every column as wide as its heading or its widest cell text, whichever is wider,
// measured from the headings alone (not from every cell), so that a class of 40 with a
// thousand sets opens at once. Read only; the user can scroll and select.
class OverviewView : public QTableView
{
    Q_OBJECT
public:
    explicit OverviewView(QWidget* parent = nullptr);

    // Shows `table` (not owned), and again after each reset of it.
    void showTable(OverviewTable* table);

private:
    void fitColumns();

    OverviewTable* table_ = nullptr;
};

} // namespace records
