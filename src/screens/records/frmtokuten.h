#pragma once

#include "logic/app/environment.h"
#include "ui/mainscreen.h"

class QLabel;
class QPushButton;

namespace ui
{
class SpeechButton;
}

namespace records
{

// The score screen that closes every practice run: ten points for each right answer in
// large figures, and the ways on (the same set again, another set, the end). When the records
// table is in use, the records screen records the run, and a button shows the table. The run
// is recorded right after the screen's first paint, so that the score is on display without
// waiting for the results file; whatever the child does first (a button, the close box, the
// end) records it before it happens, so no run is lost.
class frmtokuten : public ui::MainScreen
{
    Q_OBJECT
public:
    explicit frmtokuten(app::Environment& env);

    void Form_Load() override;
    void Form_Unload() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Loads the records screen hidden with from_score set, which adds this run to the records
    // table and saves it; once only, and only while the run waits to be recorded.
    void record_run();

    void cmdkekka_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // The questions missed in the run, again at once.
    void cmdmatigai_Click();
    void leave_for(const QString& screen);

    QLabel* picture; // the decorative picture in the top left corner, behind the labels
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* cmdkekka;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* cmdmatigai;
    ui::SpeechButton* cmdkiku = nullptr; // only with a voice

    app::Environment& env_;
    // The records table is in use and this run is not in it yet.
    bool run_unrecorded_ = false;
    // Watches for the first paint while the run waits to be recorded.
    QObject* paint_watcher_ = nullptr;
};

} // namespace records
