#pragma once

#include "logic/app/environment.h"
#include "logic/learners/learnernames.h"
#include "logic/textfile/sharedfile.h"
#include "ui/modalscreen.h"

#include <QString>
#include <QStringList>

class QAction;
class QButtonGroup;
class QLineEdit;
class QListView;
class QMenu;
class QMenuBar;
class QPushButton;

namespace learners
{

// The learner dialog: decides whose records table the next practice runs go to, everyone
// together (the shared results file) or one learner (the learner's own file). It keeps the
// learner list, creates a new learner's empty results file and deletes a learner's file.
// Its only outputs are `learner_mode` and `learner_name`.
class frmsiyousya : public ui::ModalScreen
{
    Q_OBJECT
public:
    explicit frmsiyousya(app::Environment& env);

    void Form_Load() override;
    void Form_Unload() override;

private:
    // Handlers, named after the controls they belong to.
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Text1_Change();
    void List1_Click();
    void Command2_Click();
    void cmddel_Click();
    void mnuallclear_Click();
    void mnuend_Click();

    // 0 everyone together, 1 a listed learner, 2 a new learner.
    qint16 learner_choice = 0;

    QPushButton* Option1;
    QPushButton* Option2;
    QPushButton* Option3;
    QLineEdit* Text1;
    QPushButton* cmddel;
    QListView* List1;
    QPushButton* Command2;
    QMenuBar* menu_bar;
    QMenu* mnufile;
    QAction* mnuallclear;
    QAction* mnugakusyu;
    QAction* mnuend;

    void select_option(QPushButton* option);
    void select_row(int row);
    QString selected_name() const;
    // Says that the name is taken and empties the name box for another.
    void refuse_taken_name();
    void decide_new_learner();
    // Tells why the learner list could not be changed.
    void report(const textfile::UpdateResult& result);

    app::Environment& env_;
    // The learner names, drawn by the list box.
    LearnerNames* names_;
    QWidget* area_;
    QButtonGroup* options_;
};

} // namespace learners
