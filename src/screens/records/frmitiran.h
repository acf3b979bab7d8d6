#pragma once

#include "logic/app/environment.h"
#include "logic/history/classkanji.h"
#include "logic/records/recordstats.h"
#include "logic/worksheet/sheet.h"
#include "ui/modalscreen.h"

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace records
{

class OverviewTable;
class OverviewView;

// The class overview: every learner (and everyone together) by every set of the save
// location, with the last and the best score and the number of runs, coloured by the last
// score; reading and writing chosen with two buttons. The whole class can be written to CSV.
// "かんじごと" shows instead the 80 first-year kanji by the learners, from their histories
// of answers: where each kanji stands in the schedule, the latest results and the misses,
// coloured by its box; a click on a cell lists that learner's answers of the kanji with the
// drawings, and the teacher can change a ○ or × from the drawing.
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
    void opkanji_Click();
    // Reads the states of every learner's history, once each time the kanji are shown: both
    // kinds of practice are drawn from them.
    void readKanjiStates();
    void drawKanji();
    // The answers of the kanji of the cell in the learner's history, newest first.
    void grdkanji_Click(int row, int column);
    void showAnswers();
    // The teacher's change of the chosen answer's ○ or ×.
    void changeResult(bool right);
    // The sheet of the missed kanji of the learner whose cell was chosen; nothing (the
    // teacher told why) when no cell was chosen or nothing was missed.
    std::optional<worksheet::Worksheet> missedSheet();
    // The learner whose answers are shown, by name (everyone together by its own).
    QString shownName() const;
    // That sheet as PDF.
    void cmdpurinto_Click();
    // That sheet in the print preview, printed from there.
    void cmdinsatu_Click();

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

    // The kanji by the learners.
    QPushButton* opkanji;
    QTableWidget* grdkanji;
    QListWidget* lstrireki;
    QLabel* lblrireki;
    QPushButton* cmdmaru;
    QPushButton* cmdbatu;
    QPushButton* cmdsettei; // the teacher's settings of the missed kanji
    QPushButton* cmdpurinto;
    QPushButton* cmdinsatu;
    history::ClassStates class_states_;
    history::KanjiClassView kanji_view_;
    QString shown_learner_; // whose answers the list shows
    QString shown_kanji_;
    QList<history::Answer> shown_answers_; // as listed, newest first
};

} // namespace records
