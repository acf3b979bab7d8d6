#pragma once

#include "logic/app/environment.h"
#include "logic/problems/questionorder.h"
#include "logic/reading/readinglayout.h"
#include "ui/mainscreen.h"

#include <QList>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace ui
{
class Label;
class PitchLabel;
} // namespace ui

namespace reading
{

// The reading quiz: ten questions of the loaded set in a shuffled order, each a sentence with
// its target written in kanji; the child enters the reading on the kana keyboard (or types it)
// and the screen judges it, shows ○ or × with the right reading for a second, plays a sound
// and counts the right answers. "もどる" answers the previous question again without scoring.
class frmkanjiy1 : public ui::MainScreen
{
    Q_OBJECT
public:
    explicit frmkanjiy1(app::Environment& env);

    void Form_Load() override;

    // What the screen shows of its state, read only.
    const problems::QuestionOrder& questionOrder() const { return question_order; }
    qint16 currentPlace() const { return current_place; }
    bool isJudging() const { return judging; }
    qint16 redoCount() const { return redoing; }
    float layoutUnit() const { return layout_unit; }

private:
    // Handlers.
    void cmdtasikame_Click();
    void cmdmodoru_Click();
    void cmdkesu_Click();
    void lbl1_Click(int index);
    void lblhinto_Click();
    void mnuback_Click();
    void mnuend_Click();

    // Procedures of the screen.
    void ransu();
    void show_question();
    void jyunbi();
    void judge_answer();
    void judge_again();
    void finish_run();

    // Layout (run once at load).
    void set_layout();
    void set_keys();
    void set_font_sizes();
    static void place_control(QWidget* control, int width, int height, int left, int top);

    // Screen state.
    problems::QuestionOrder question_order {};
    int question_count = 10; // fewer in a retry or a review run
    qint16 current_place = 0;
    bool judging = false;
    qint16 redoing = 0;
    float layout_unit = 0;

    // Controls.
    QLabel* lblkai;
    ui::PitchLabel* lblmondai;
    ui::PitchLabel* Label1;
    QLineEdit* txtkana;
    ui::Label* lblhinto;
    QLabel* lblmaru;
    QPushButton* cmdtasikame;
    QPushButton* cmdmodoru;
    QPushButton* cmdkesu;
    QWidget* picboard;
    QWidget* picten;
    QList<QPushButton*> lbl1;
    QList<QLabel*> lblten;
    QMenu* mnufile;
    QAction* mnuback;
    QAction* mnuend;

    // The steps after the one-second pause that follows a judgment.
    void next_question();
    void apply_quiz_font(QWidget* control);
    // The overlay takes the size of its text.
    void set_overlay_caption(const QString& text);
    void fit_sentence(const QString& sentence);
    QPushButton* make_key(int index);
    QLabel* make_mark();
    // Gives progress mark `index` its background and a text colour that reads on it.
    void colour_mark(QLabel* mark, int index);
    int current_problem() const { return question_order[current_place]; }

    app::Environment& env_;
    ReadingLayout layout_;
};

} // namespace reading
