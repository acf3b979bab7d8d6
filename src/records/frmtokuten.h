#pragma once

#include "app/environment.h"
#include "ui/mainscreen.h"

class QLabel;
class QPushButton;

namespace records
{

// The score screen that closes every practice run: ten points for each right answer in
// large figures, and the ways on (the same set again, another set, the end). When the records
// table is in use, its load has the records screen record the run, and a button shows the
// table.
class frmtokuten : public ui::MainScreen
{
    Q_OBJECT
public:
    explicit frmtokuten(app::Environment& env);

    void Form_Load() override;

    // The decorative picture's natural size: 3.78 by 3.89 inches at 96 dots an inch.
    static QSize pictureSize() { return QSize(363, 373); }

private:
    void cmdkekka_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void leave_for(const QString& screen);

    QLabel* picture; // the decorative picture in the top left corner, behind the labels
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* cmdkekka;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;

    app::Environment& env_;
};

} // namespace records
