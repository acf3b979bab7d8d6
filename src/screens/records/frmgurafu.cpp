/*
 * Lets the user choose a learner and a set and hands the matching lines to two charts. Form_Load
 * reads the class tables into tables_ and fills the learner list; choosing a learner rebuilds the
 * set list from that learner's records, and either choice ends in draw, which works the lines out
 * afresh. The lists are filled before their signals are connected or while these are blocked, so
 * draw meets only complete lists.
 */
#include "screens/records/frmgurafu.h"

#include "logic/app/folders.h"
#include "logic/app/sharedstate.h"
#include "logic/records/classtables.h"
#include "logic/records/csvexport.h"
#include "screens/records/progresschart.h"
#include "services/platform.h"
#include "services/plugins.h"
#include "services/screennames.h"
#include "ui/fonts.h"
#include "ui/screens.h"
#include "ui/widgets.h"

#include <QComboBox>

namespace records
{

namespace
{
const QString kAllSets = QStringLiteral("ぜんぶのもんだい");
}

frmgurafu::frmgurafu(app::Environment& env)
    : ui::ModalScreen(env.ui, ui::screenNames::frmgurafu)
    , env_(env)
{
    setWindowTitle(QStringLiteral("せいせきのグラフ"));
    setFont(ui::makeFont(ui::kPGothic, 10));
    cbosiyousya = new QComboBox(this);
    cbosiyousya->setObjectName(QStringLiteral("cbosiyousya"));
    cbosiyousya->setToolTip(QStringLiteral("グラフにする人をえらびます。"));
    cbomondai = new QComboBox(this);
    cbomondai->setObjectName(QStringLiteral("cbomondai"));
    cbomondai->setToolTip(QStringLiteral("グラフにする問題をえらびます。"));
    picyomu = new ProgressChart(PracticeKind::Reading, env.ui.plugins, this);
    picyomu->setObjectName(QStringLiteral("picyomu"));
    pickaku = new ProgressChart(PracticeKind::Writing, env.ui.plugins, this);
    pickaku->setObjectName(QStringLiteral("pickaku"));
    cmdtojiru = ui::makeButton(
        this, QStringLiteral("cmdtojiru"), QStringLiteral("とじる"), QColor(0x00, 0xFF, 0x00));
    connect(cmdtojiru, &QPushButton::clicked, this, &frmgurafu::cmdtojiru_Click);
}

void frmgurafu::Form_Load()
{
    centreWithSize(800, 600);
    ui::placeControl(cbosiyousya, 200, 28, 20, 10);
    ui::placeControl(cbomondai, 240, 28, 240, 10);
    ui::placeControl(cmdtojiru, 100, 32, 680, 8);
    // The two charts share the height the window got (less than asked for on a small screen
    // under a window manager, whose frame takes its part), 6 pixels apart and 8 above the
    // bottom edge.
    const int chartHeight = (height() - 48 - 6 - 8) / 2;
    // With the full 600 pixels each chart is (600 - 48 - 6 - 8) / 2 = 269 high; the second starts
    // at 323 and ends at 592.
    ui::placeControl(picyomu, 780, chartHeight, 10, 48);
    ui::placeControl(pickaku, 780, chartHeight, 10, 48 + chartHeight + 6);

    tables_ = readClassTables(env_.folders.program());
    int current = 0;
    // Items are added in table order without skipping any, because the list's index is used
    // directly as an index into tables_.
    for (qsizetype i = 0; i < tables_.size(); ++i) {
        const QString& learner = tables_[i].learner;
        cbosiyousya->addItem(ownerName(learner));
        if (env_.state.learner_mode && learner == env_.state.learner_name)
            current = int(i);
    }
    cbosiyousya->setCurrentIndex(current);
    // Called by hand, since the signal is connected only below; it fills the set list and draws
    // the first charts.
    cbosiyousya_Change();
    connect(cbosiyousya, &QComboBox::currentIndexChanged, this, &frmgurafu::cbosiyousya_Change);
    connect(cbomondai, &QComboBox::currentIndexChanged, this, &frmgurafu::cbomondai_Change);
}

void frmgurafu::cbosiyousya_Change()
{
    // Clearing and refilling change the current index, which would otherwise call draw with a
    // half-built list.
    const QSignalBlocker blocker(cbomondai);
    cbomondai->clear();
    cbomondai->addItem(kAllSets);
    const int who = cbosiyousya->currentIndex();
    if (who >= 0 && who < tables_.size()) {
        QStringList sets;
        for (const ProgressLine& line : progressLines(tables_[who].records)) {
            if (!sets.contains(line.set))
                sets << line.set;
        }
        sets.sort();
        cbomondai->addItems(sets);
    }
    draw();
}

void frmgurafu::cbomondai_Change()
{
    draw();
}

void frmgurafu::draw()
{
    const int who = cbosiyousya->currentIndex();
    const QList<ResultRecord> records
        = who >= 0 && who < tables_.size() ? tables_[who].records : QList<ResultRecord>();
    // Index 0 is the entry for all sets and -1 means no entry; neither names a set to filter by.
    const QString set = cbomondai->currentIndex() > 0 ? cbomondai->currentText() : QString();
    const QList<ProgressLine> lines = progressLines(records, set);
    QStringList sets;
    // The names come from all the learner's records, not from the filtered lines, so the charts
    // get the same sorted list whichever set is chosen.
    for (const ProgressLine& line : progressLines(records)) {
        if (!sets.contains(line.set))
            sets << line.set;
    }
    sets.sort();
    picyomu->setLines(lines, int(records.size()), sets);
    pickaku->setLines(lines, int(records.size()), sets);
}

void frmgurafu::cmdtojiru_Click()
{
    env_.ui.screens.unload(screenName());
}

} // namespace records
