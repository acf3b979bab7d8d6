#pragma once

#include "logic/app/environment.h"
#include "ui/modalscreen.h"

#include <QList>

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace records
{

// The teacher's settings of the missed kanji: which of the 80 first-year kanji have been
// taught (only they come back in review runs), how many questions a review run may hold, and
// the school's days off beyond Saturdays and Sundays. Stored in the program's options file
// when "決定" is pressed; "やめる" changes nothing.
class frmsettei : public ui::ModalScreen
{
    Q_OBJECT
public:
    explicit frmsettei(app::Environment& env);

    void Form_Load() override;

private:
    void cmdok_Click();
    void cmdcancel_Click();

    app::Environment& env_;
    QList<QPushButton*> chkkanji; // the 80 kanji, checked when taught
    QStringList taught_order_; // the taught kanji in the order they were marked
    QSpinBox* txtkazu;
    QLineEdit* txtyasumi;
    QPushButton* cmdok;
    QPushButton* cmdcancel;
};

} // namespace records
