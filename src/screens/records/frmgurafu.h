#pragma once

#include "logic/app/environment.h"
#include "logic/records/recordstats.h"
#include "ui/modalscreen.h"

class QComboBox;
class QPushButton;

namespace records
{

class ProgressChart;

// The chart of a learner's runs: the points of every run over the runs of the table, reading
// and writing in two charts, one line per set or only the chosen set. Opened from the records
// screen on the table in use (the current learner's, or everyone's); another learner of the
// class can be chosen.
class frmgurafu : public ui::ModalScreen
{
    Q_OBJECT
public:
    explicit frmgurafu(app::Environment& env);

    void Form_Load() override;

private:
    void cbosiyousya_Change();
    void cbomondai_Change();
    void cmdtojiru_Click();
    void draw();

    app::Environment& env_;
    QList<LearnerResults> tables_;
    QComboBox* cbosiyousya;
    QComboBox* cbomondai;
    ProgressChart* picyomu;
    ProgressChart* pickaku;
    QPushButton* cmdtojiru;
};

} // namespace records
