/*
 * Lets the user pick one of five pen thicknesses and writes the choice to the shared state at
 * once. Each option button passes its index to Option_Click, and Command1 only unloads the screen.
 * Loading clicks the middle option, so pen_width is back at 2 before the user has chosen anything.
 */
#include "screens/writing/frmfutosa.h"

#include "logic/app/sharedstate.h"
#include "services/layout.h"
#include "services/platform.h"
#include "services/screennames.h"
#include "ui/fonts.h"
#include "ui/screens.h"
#include "ui/widgets.h"

#include <QButtonGroup>
#include <QPushButton>

namespace writing
{

namespace
{

} // namespace

frmfutosa::frmfutosa(app::Environment& env)
    : ui::ModalScreen(env.ui, ui::screenNames::frmfutosa)
    , env_(env)
    , options_(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("せんのふとささ"));
    options_->setExclusive(true);
    const QString captions[5] = { QStringLiteral("もっとほそい"), QStringLiteral("ほそい"),
        QStringLiteral("ふつう"), QStringLiteral("ふとい"), QStringLiteral("もっとふとい") };
    // Object names count from 1, but button ids and the stored level count from 0: Option3 stands
    // for level 2.
    for (int i = 0; i < 5; ++i) {
        QPushButton* option = ui::makeOptionButton(captions[i], this);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        option->setFont(ui::makeFont(ui::kPGothic, 14.25, true));
        ui::setFace(option, QColor(0xFF, 0xFF, 0x00));
        // The rows are 480 twips apart and 495 high, so neighbours overlap by 15 twips, one pixel
        // at 96 dots an inch. The last row ends at 240 + 4 * 480 + 495 = 2655, above Command1 at
        // 2880.
        ui::placeTwips(option, 1935, 495, 240, 240 + 480 * i);
        options_->addButton(option, i);
        connect(option, &QPushButton::clicked, this, [this, i] { Option_Click(i); });
        Option[size_t(i)] = option;
    }
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(ui::makeFont(ui::kPGothic, 15.75, true));
    Command1->setToolTip(QStringLiteral("太さをえらんだらおしてね"));
    ui::placeTwips(Command1, 1455, 495, 480, 2880);
    connect(Command1, &QPushButton::clicked, this, &frmfutosa::Command1_Click);
}

void frmfutosa::Form_Load()
{
    centreWithSize(ui::twips(2460), ui::twips(3450));
    // Chosen from the program as by a click, so the level is "ふつう" at every opening.
    Option[2]->click();
}

void frmfutosa::Option_Click(int index)
{
    // The writing screen reads this level after the dialog has closed and turns it into a line
    // width.
    env_.state.pen_width = qint16(index);
}

void frmfutosa::Command1_Click()
{
    env_.ui.screens.unload(ui::screenNames::frmfutosa);
}

} // namespace writing
