#pragma once

#include "logic/app/environment.h"
#include "logic/records/resultsfile.h"
#include "logic/records/resultstable.h"
#include "logic/textfile/sharedfile.h"
#include "ui/modalscreen.h"

#include <QString>
#include <array>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace ui
{
class Grid;
}

namespace records
{

// The records table: up to 100 practice runs with name, date, school year, what was studied
// and score, kept in the shared results file or in the current learner's own file. Loaded
// hidden by the score screen with `from_score` true, it adds the run just finished and saves
// at once; shown from the cover screen it only shows the table. The child can write a name
// and pick a school year, which OK stores into the latest record.
class frmkekka : public ui::ModalScreen
{
    Q_OBJECT
public:
    explicit frmkekka(app::Environment& env);

    void Form_Load() override;

protected:
    void showEvent(QShowEvent* event) override;

public:
    // How long after the table is shown the chart's plug-in is opened.
    static constexpr int kChartsAheadMs = 300;

private:
    // The grid's columns: alignment character and header text of each.
    static const QString kFormatString;

    void set_layout();
    void place_control(QWidget* control, int width, int height, int left, int top);
    void set_grid();
    void load_results();
    void add_record();
    void save_results();
    // Tells why the file could not be changed; true when it could.
    bool report(const textfile::UpdateResult& result);

    // Handlers, named after the controls they belong to.
    void op1_Click(int index);
    void cmdok_Click();
    void cmdkesu_Click();
    void mnuhelp_Click();
    void Form_Activate();
    // For the teacher: the chart of the runs, the class overview, and CSV files of this table
    // or of the whole class.
    void cmdgurafu_Click();
    void cmditiran_Click();
    void cmdcsv_Click();
    void mnucsvall_Click();

    // The number of records in the table.
    int record_count() const { return table_->count(); }
    // The table cannot take more records: more than 100 in it, or the file held more.
    bool table_full() const;

    // The records, drawn by the grid: the only copy of them while the screen is loaded.
    ResultsTable* table_;
    QString grade_text;
    QString study_date;

    QLabel* lblnamae;
    QLineEdit* txtnamae;
    std::array<QPushButton*, 6> op1 {};
    ui::Grid* Grid1;
    QPushButton* cmdkesu;
    QPushButton* cmdok;
    QPushButton* cmdgurafu;
    QPushButton* cmditiran;
    QPushButton* cmdcsv;
    QMenuBar* menu_bar;
    QMenu* mnufile;
    QAction* mnukesu;
    QAction* mnuend;
    QAction* mnuhelp;
    QAction* mnugurafu;
    QAction* mnuitiran;
    QAction* mnucsv;
    QAction* mnucsvall;

    void select_grade(int index);
    std::optional<QString> results_path() const;

    app::Environment& env_;
    QWidget* area_;
    // How the results file was found at load: a file that could not be read is never
    // written over except by an erase the user asked for.
    ResultsState file_state_ = ResultsState::Missing;
    bool file_overfull_ = false;
    // The latest record of the table as the file holds it, and its place there (0 for the
    // oldest): the record that OK names. -1 while the file holds none of the table.
    int file_index_ = -1;
    ResultRecord file_record_;
    // The latest record of the table is a run that the file does not hold yet.
    bool run_pending_ = false;
};

} // namespace records
