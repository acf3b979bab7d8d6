#pragma once

#include "logic/app/environment.h"
#include "logic/problems/questionorder.h"
#include "logic/strokes/strokecoach.h"
#include "logic/strokes/strokedata.h"
#include "logic/writing/coachoptions.h"
#include "logic/writing/writinglayout.h"
#include "screens/writing/writingaids.h"
#include "ui/answerrecording.h"
#include "ui/mainscreen.h"
#include "ui/speechbutton.h"
#include "ui/strokeglyph.h"

#include <array>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace ui
{
class DrawingPad;
class PictureBox;
class PitchLabel;
class StrokeOrderView;
} // namespace ui

namespace writing
{

class StrokeHints;

// The writing quiz: the ten problems of the loaded set in a shuffled order. For each one the
// sentence is shown with its target marked in red; the child writes the kanji on the pad,
// checks it against the model answer and grades it right or wrong. Each checked drawing is
// kept in the saved-answers panel. After the tenth question the score screen follows.
//
// Around that, with the writing aids that are installed: the pad shows the squares of a
// writing notebook with dotted guides (a button turns them off), the model answer is in a
// textbook face, the stroke order of the answer can be shown once the model is on screen, and
// after the check a hint compares the child's strokes with the answer's stroke order. With the
// teacher's option ひとふでずつ each stroke is judged as the pen lifts (a wrong one shown
// lighter, the next stroke's help in steps). Neither ever changes the child's own grading.
class frmkanjik : public ui::MainScreen
{
    Q_OBJECT
public:
    explicit frmkanjik(app::Environment& env, WritingAids aids = installedWritingAids());
    void Form_Load() override;

    float layoutUnit() const { return layout_unit; }
    const problems::QuestionOrder& questionOrder() const { return question_order; }
    int currentPlace() const { return current_place; }
    bool practiceUsed() const { return practice_used; }

private:
    void build();
    // The placed controls, indexed by their WritingControl (aids not built yet are null).
    std::array<QWidget*, kWritingControls> placed_controls() const;
    void set_form();
    void set_cont(QWidget* cont, qint16 co_width, qint16 co_height, qint16 co_left, qint16 co_top);
    void ransu();
    void jyunbi();
    void answer_fonts(int k);
    int currentProblem() const { return question_order[current_place]; }
    void setGrading(bool enabled);
    // Shows which of the pen and the eraser is in use, as a pressed button.
    void show_pen_tool();
    // Shows the child's ○ or × in the answer label.
    void show_grade(const QString& mark);
    void play(const char* sound);
    void placeAids();
    const strokes::StrokeData* strokeData();
    QList<strokes::Model> answerStrokes(const QString& answer);
    // Whether the stroke order of the answer on screen can be shown at all.
    bool hasStrokeOrder(const QString& answer);
    void offerStrokeOrder(bool offered);
    void showHint();
    // Hands the checked question, graded `right`, to the learner's history.
    void recordChecked(bool right, bool moves);
    // Shows a line for the child in lblhinto, broken at its spaces; hides it when empty.
    void showLine(const QString& line);
    // Stroke by stroke (when the teacher has switched it on): each stroke judged as the pen
    // lifts, a wrong one taken off the image and shown lighter, the hints in steps.
    void pickotae_StrokeEnded(bool drawn);
    void makeCoach();
    void coachAgain();
    void showCoachHint();
    // In a retry, the model answer beside the pad as the question comes up.
    void show_model_first();

    void cmdtasikame_Click();
    void cmdmaru_Click();
    void cmdbatu_Click();
    void cmdrensyu_Click();
    void cmdtugi_Click();
    void cmdsen_Click();
    void cmdkesu_Click();
    void cmdyarinaosi_Click();
    void cmdclear_Click();
    void cmdfutosa_Click();
    void cmdcolor_Click();
    void mnumodoru_Click();
    void mnuend_Click();
    void mnudasu_Click();
    void mnukakusu_Click();
    void mnuhelp_Click();
    void cmdkakijyun_Click();
    void cmdjyuji_Click();
    // Speech (only with a voice): the question's sentence for 「きく」, and read as it appears
    // while the menu switch is on.
    void buildSpeech();
    void speakQuestion();
    void mnuyomiage_Click();

    app::Environment& env_;
    WritingAids aids_;
    // The stroke data is read (about a tenth of a second) on a thread of its own while the
    // first question is on screen, and taken at its first use, which waits for it only a
    // short while.
    std::unique_ptr<strokes::StrokeDataReading> stroke_data_reading_;

    CoachOptions coach_options_;
    strokes::StrokeCoach coach_;
    QList<ui::StrokeGlyph> glyphs_; // the answer's characters in the textbook face
    int coached_place_ = -1; // the place the coach was made for
    int guide_side_ = 0; // the side of the pad's square for each character, in pixels
    StrokeHints* pichitofude = nullptr; // only stroke by stroke, with stroke data

    float layout_unit = 1.0f;
    problems::QuestionOrder question_order {};
    int question_count = 10; // fewer in a retry or a review run
    int current_place = 0;
    bool practice_used = false;
    bool answers_offered = false;
    // The question as it was checked, for the learner's history: the pad and what the
    // stroke-order hint found.
    ui::AnsweredQuestion checked_question;

    QLabel* lblkai;
    QLabel* lblten;
    ui::PitchLabel* lblmondai;
    ui::PitchLabel* lblkana;
    QLabel* lblkotae;
    ui::DrawingPad* pickotae;
    ui::PictureBox* picback;
    ui::PictureBox* pichozon;
    QWidget* pictool;
    QPushButton* cmdtasikame;
    QPushButton* cmdmaru;
    QPushButton* cmdbatu;
    QPushButton* cmdrensyu;
    QPushButton* cmdtugi;
    QPushButton* cmdsen;
    QPushButton* cmdkesu;
    QPushButton* cmdyarinaosi;
    QPushButton* cmdclear;
    QPushButton* cmdfutosa;
    QPushButton* cmdcolor;
    QPushButton* cmdkakijyun = nullptr; // only with the stroke-order face or stroke data
    QPushButton* cmdjyuji;
    ui::SpeechButton* cmdkiku = nullptr; // only with a voice
    QLabel* lblhinto = nullptr; // only with stroke data
    ui::StrokeOrderView* pickakijyun = nullptr;

    QMenu* mnufile;
    QAction* mnutasikame;
    QAction* mnumaru;
    QAction* mnubatu;
    QAction* mnurensyu;
    QAction* mnutugi;
    QAction* mnumodoru;
    QAction* mnuend;
    QMenu* mnukinou;
    QAction* mnusen;
    QAction* mnukesigomu;
    QAction* mnuyarinaosu;
    QAction* mnuclear;
    QAction* mnufutosa;
    QAction* mnucolor;
    QAction* mnujyuji;
    QAction* mnukakijyun = nullptr;
    QAction* mnuyomiage = nullptr; // only with a voice
    QMenu* mnuh;
    QAction* mnudasu;
    QAction* mnukakusu;
    QAction* mnuhelp;
};

} // namespace writing
