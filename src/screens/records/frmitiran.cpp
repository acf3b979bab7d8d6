#include "screens/records/frmitiran.h"

#include "logic/app/folders.h"
#include "logic/app/sharedstate.h"
#include "logic/records/classtables.h"
#include "logic/records/csvexport.h"
#include "logic/records/overviewtable.h"
#include "screens/records/csvsave.h"
#include "screens/records/overviewview.h"
#include "services/platform.h"
#include "services/screennames.h"
#include "ui/fonts.h"
#include "ui/screens.h"
#include "ui/widgets.h"

#include <QButtonGroup>
#include <QLabel>

namespace records
{

frmitiran::frmitiran(app::Environment& env)
    : ui::ModalScreen(env.ui, ui::screenNames::frmitiran)
    , env_(env)
{
    setWindowTitle(QStringLiteral("クラスのせいせき"));
    setFont(ui::makeFont(ui::kPGothic, 10));
    opyomu = ui::makeOptionButton(QStringLiteral("かんじをよむ"), this);
    opyomu->setObjectName(QStringLiteral("opyomu"));
    opkaku = ui::makeOptionButton(QStringLiteral("かんじをかく"), this);
    opkaku->setObjectName(QStringLiteral("opkaku"));
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QPushButton* op : { opyomu, opkaku }) {
        op->setFont(ui::makeFont(ui::kPGothic, 11, true));
        ui::setTextColour(op, QColor(0xFF, 0xFF, 0xFF));
        ui::setFace(op, QColor(0x00, 0x00, 0xFF));
        group->addButton(op);
    }
    opyomu->setChecked(true);
    connect(opyomu, &QPushButton::clicked, this, &frmitiran::opyomu_Click);
    connect(opkaku, &QPushButton::clicked, this, &frmitiran::opkaku_Click);

    table_ = new OverviewTable(this);
    grditiran = new OverviewView(this);
    grditiran->setObjectName(QStringLiteral("grditiran"));
    grditiran->setFont(ui::makeFont(ui::kGothic, 9));

    lblsetumei = new QLabel(this);
    lblsetumei->setObjectName(QStringLiteral("lblsetumei"));
    lblsetumei->setText(QStringLiteral("さいごの点　みどり：８０点から　きいろ：５０点から７０点　"
                                       "ピンク：５０点より下　白：まだしていない"));

    cmdcsv = ui::makeButton(
        this, QStringLiteral("cmdcsv"), QStringLiteral("CSVに書き出す"), QColor(0xFF, 0xFF, 0x00));
    cmdcsv->setToolTip(QStringLiteral("クラス全員の成績をCSVファイルに書き出します。"));
    connect(cmdcsv, &QPushButton::clicked, this, &frmitiran::cmdcsv_Click);
    cmdtojiru = ui::makeButton(
        this, QStringLiteral("cmdtojiru"), QStringLiteral("とじる"), QColor(0x00, 0xFF, 0x00));
    connect(cmdtojiru, &QPushButton::clicked, this, &frmitiran::cmdtojiru_Click);
}

void frmitiran::Form_Load()
{
    centreWithSize(800, 560);
    ui::placeControl(opyomu, 140, 36, 20, 10);
    ui::placeControl(opkaku, 140, 36, 170, 10);
    ui::placeControl(cmdcsv, 150, 36, 480, 10);
    ui::placeControl(cmdtojiru, 120, 36, 650, 10);
    ui::placeControl(grditiran, 760, 440, 20, 56);
    ui::placeControl(lblsetumei, 760, 30, 20, 500);
    tables_ = readClassTables(env_.folders.program());
    sets_ = setNamesIn(env_.folders.saveFolder(env_.state.save_path));
    draw();
}

void frmitiran::draw()
{
    table_->setOverview(classOverview(tables_, sets_, kind_), kEveryoneName);
    if (grditiran->model() == nullptr)
        grditiran->showTable(table_);
}

void frmitiran::opyomu_Click()
{
    kind_ = PracticeKind::Reading;
    draw();
}

void frmitiran::opkaku_Click()
{
    kind_ = PracticeKind::Writing;
    draw();
}

void frmitiran::cmdcsv_Click()
{
    saveCsvWithDialog(env_, tables_, QStringLiteral("クラスのせいせき.csv"));
}

void frmitiran::cmdtojiru_Click()
{
    env_.ui.screens.unload(screenName());
}

} // namespace records
