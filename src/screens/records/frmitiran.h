#pragma once

#include "logic/app/environment.h"
#include "logic/records/recordstats.h"
#include "ui/modalscreen.h"

class QLabel;
class QPushButton;

namespace records
{

class OverviewTable;
class OverviewView;

// The class overview: every learner (and everyone together) by every set of the save
// location, with the last and the best score and the number of runs, coloured by the last
// score; reading and writing chosen with two buttons. The whole class can be written to CSV.
class frmitiran : public ui::ModalScreen
{
    Q_OBJECT
public:
    explicit frmitiran(app::Environment& env);

    void Form_Load() override;

private:
    void opyomu_Click();
    void opkaku_Click();
    void cmdcsv_Click();
    void cmdtojiru_Click();
    void draw();

    app::Environment& env_;
    QList<LearnerResults> tables_;
    QStringList sets_;
    PracticeKind kind_ = PracticeKind::Reading;
    QPushButton* opyomu;
    QPushButton* opkaku;
    OverviewTable* table_;
    OverviewView* grditiran;
    QLabel* lblsetumei;
    QPushButton* cmdcsv;
    QPushButton* cmdtojiru;
};

} // namespace records
