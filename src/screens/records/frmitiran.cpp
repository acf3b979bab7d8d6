/*
 * Shows the class's results in one of two views, switched by opkanji: an overview of learners and
 * sets, or a grid of kanji by learner with the answers behind a pressed cell. Both follow kind_,
 * reading or writing, and are redrawn through draw. In the kanji view the pressed cell sets
 * shown_learner_ and shown_kanji_, and the answer list, the corrections and the printed sheets all
 * work from these. A correction goes to the learner's history file first, and the screen is then
 * rebuilt from what the file holds.
 */
#include "screens/records/frmitiran.h"

#include "logic/app/folders.h"
#include "logic/app/sharedstate.h"
#include "logic/history/historycsv.h"
#include "logic/history/missedsheet.h"
#include "logic/history/recording.h"
#include "logic/records/classtables.h"
#include "logic/records/csvexport.h"
#include "logic/records/overviewtable.h"
#include "logic/worksheet/setsheet.h"
#include "screens/records/csvsave.h"
#include "screens/records/overviewview.h"
#include "services/clock.h"
#include "services/messageboxes.h"
#include "services/platform.h"
#include "services/screennames.h"
#include "ui/fonts.h"
#include "ui/screens.h"
#include "ui/widgets.h"
#include "ui/worksheet/worksheetprint.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QTableWidget>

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
    // Only the reading and writing buttons exclude each other; opkanji stays out of the group
    // because either kind can be seen in either view.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QPushButton* op : { opyomu, opkaku }) {
        op->setFont(ui::makeFont(ui::kPGothic, 11, true));
        ui::setTextColour(op, QColor(0xFF, 0xFF, 0xFF));
        ui::setFace(op, QColor(0x00, 0x00, 0xFF));
        group->addButton(op);
    }
    // Marks the button without running opyomu_Click, since setChecked emits no clicked signal.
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

    opkanji = ui::makeButton(
        this, QStringLiteral("opkanji"), QStringLiteral("かんじごと"), QColor(0xFF, 0xC0, 0xC0));
    opkanji->setCheckable(true);
    opkanji->setToolTip(QStringLiteral("１年の かんじ ８０字を、ひとりずつ 見ます。"));
    connect(opkanji, &QPushButton::clicked, this, &frmitiran::opkanji_Click);
    grdkanji = new QTableWidget(this);
    grdkanji->setObjectName(QStringLiteral("grdkanji"));
    grdkanji->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdkanji->setFont(ui::makeFont(ui::kGothic, 9));
    grdkanji->horizontalHeader()->setDefaultSectionSize(80);
    grdkanji->verticalHeader()->setDefaultSectionSize(40);
    connect(grdkanji, &QTableWidget::cellClicked, this, &frmitiran::grdkanji_Click);
    cmdpurinto = ui::makeButton(this, QStringLiteral("cmdpurinto"),
        QStringLiteral("まちがえた かんじの プリント（PDF）"), QColor(0xFF, 0xFF, 0xFF));
    cmdpurinto->setToolTip(
        QStringLiteral("えらんだ人の まちがえた かんじの もんだいを、プリント（PDF）にします。"));
    connect(cmdpurinto, &QPushButton::clicked, this, &frmitiran::cmdpurinto_Click);
    cmdinsatu = ui::makeButton(this, QStringLiteral("cmdinsatu"),
        QStringLiteral("まちがえた かんじの プリント（印刷）"), QColor(0xFF, 0xFF, 0xFF));
    cmdinsatu->setToolTip(QStringLiteral(
        "えらんだ人の まちがえた かんじの もんだいを、印刷の見本で 見てから 印刷します。"));
    connect(cmdinsatu, &QPushButton::clicked, this, &frmitiran::cmdinsatu_Click);
    cmdsettei = ui::makeButton(this, QStringLiteral("cmdsettei"),
        QStringLiteral("ならった かんじ…"), QColor(0xFF, 0xFF, 0xFF));
    cmdsettei->setToolTip(
        QStringLiteral("ならった かんじ、ふくしゅうの もんだいの かず、学校の休みを きめます。"));
    connect(cmdsettei, &QPushButton::clicked, this,
        [this] { env_.ui.screens.showModal(ui::screenNames::frmsettei); });
    lblrireki = new QLabel(this);
    lblrireki->setObjectName(QStringLiteral("lblrireki"));
    lblrireki->setWordWrap(true);
    lstrireki = new QListWidget(this);
    lstrireki->setObjectName(QStringLiteral("lstrireki"));
    lstrireki->setIconSize(QSize(64, 48));
    lstrireki->setFont(ui::makeFont(ui::kGothic, 9));
    cmdmaru = ui::makeButton(
        this, QStringLiteral("cmdmaru"), QStringLiteral("○に なおす"), QColor(0xFF, 0xFF, 0x00));
    cmdbatu = ui::makeButton(
        this, QStringLiteral("cmdbatu"), QStringLiteral("×に なおす"), QColor(0xFF, 0xFF, 0x00));
    connect(cmdmaru, &QPushButton::clicked, this, [this] { changeResult(true); });
    connect(cmdbatu, &QPushButton::clicked, this, [this] { changeResult(false); });
    // The screen opens on the overview, so the kanji view's controls start hidden. opkanji_Click
    // shows and hides the same list, so a control added to that view belongs in both places.
    for (QWidget* w : std::initializer_list<QWidget*> {
             grdkanji, lblrireki, lstrireki, cmdmaru, cmdbatu, cmdsettei, cmdpurinto, cmdinsatu })
        w->hide();
}

void frmitiran::Form_Load()
{
    centreWithSize(800, 560);
    ui::placeControl(opyomu, 140, 36, 20, 10);
    ui::placeControl(opkaku, 140, 36, 170, 10);
    ui::placeControl(opkanji, 120, 36, 330, 10);
    ui::placeControl(cmdcsv, 150, 36, 480, 10);
    // Both grids start at the same place, and the wide overview also covers the panel that begins
    // at 490, so the two views cannot be visible together.
    ui::placeControl(grdkanji, 460, 440, 20, 56);
    ui::placeControl(lblrireki, 290, 40, 490, 56);
    ui::placeControl(cmdpurinto, 290, 34, 490, 98);
    ui::placeControl(cmdinsatu, 290, 34, 490, 136);
    ui::placeControl(lstrireki, 290, 278, 490, 174);
    ui::placeControl(cmdmaru, 140, 36, 490, 456);
    ui::placeControl(cmdbatu, 140, 36, 640, 456);
    ui::placeControl(cmdsettei, 280, 36, 490, 500);
    ui::placeControl(cmdtojiru, 120, 36, 650, 10);
    ui::placeControl(grditiran, 760, 440, 20, 56);
    ui::placeControl(lblsetumei, 760, 30, 20, 500);
    tables_ = readClassTables(env_.folders.program());
    sets_ = setNamesIn(env_.folders.saveFolder(env_.state.save_path));
    // The histories are read only for the kanji view; when it is off, opkanji_Click reads them as
    // it is switched on.
    if (opkanji->isChecked())
        readKanjiStates();
    draw();
}

void frmitiran::draw()
{
    if (opkanji->isChecked()) {
        drawKanji();
        return;
    }
    table_->setOverview(classOverview(tables_, sets_, kind_), kEveryoneName);
    // The view is given its table on the first drawing only, once the table has contents; later
    // drawings just change the overview inside table_.
    if (grditiran->model() == nullptr)
        grditiran->showTable(table_);
}

void frmitiran::opkanji_Click()
{
    const bool kanji = opkanji->isChecked();
    grditiran->setVisible(!kanji);
    lblsetumei->setWordWrap(kanji);
    // In the kanji view the legend narrows to 460 and ends at 480, leaving room for cmdsettei,
    // which starts at 490 in the same row; it wraps and grows to 48 pixels high to make up for
    // that.
    ui::placeControl(lblsetumei, kanji ? 460 : 760, kanji ? 48 : 30, 20, 500);
    for (QWidget* w : std::initializer_list<QWidget*> {
             grdkanji, lblrireki, lstrireki, cmdmaru, cmdbatu, cmdsettei, cmdpurinto, cmdinsatu })
        w->setVisible(kanji);
    lblsetumei->setText(kanji
            ? QStringLiteral("ピンク：１ばこ（つぎの日）　きいろ：２・３ばこ　みどり：おわり　"
                             "うすみどり：まちがえていない　白：まだ")
            : QStringLiteral("さいごの点　みどり：８０点から　きいろ：５０点から７０点　"
                             "ピンク：５０点より下　白：まだしていない"));
    // The chosen cell is forgotten on each switch, so the showAnswers call at the end empties the
    // list and shows the prompt again.
    shown_learner_.clear();
    shown_kanji_.clear();
    if (kanji)
        readKanjiStates();
    draw();
    showAnswers();
}

namespace
{

// The colours follow the legend set in opkanji_Click and must change together with it. A kanji not
// yet met is white whatever its box holds; boxes without a case of their own get the pale green
// that the legend gives to kanji never missed.
QColor boxColour(const history::KanjiCell& cell)
{
    if (!cell.met)
        return QColor(0xFF, 0xFF, 0xFF);
    switch (cell.state.box) {
    case 1:
        return QColor(0xFF, 0xB8, 0xC0);
    case 2:
    case 3:
        return QColor(0xFF, 0xEE, 0x99);
    case history::KanjiState::kDoneBox:
        return QColor(0xA8, 0xE6, 0xA0);
    default:
        return QColor(0xD8, 0xF5, 0xD0);
    }
}

// Keeps the last four results and turns them into marks: "ooxoo" is cut to "oxoo" and becomes
// "○×○○". A shorter string is used whole, so "x" gives "×".
QString resultMarks(const QString& recent)
{
    QString marks = recent.right(4);
    marks.replace(QLatin1Char('o'), QStringLiteral("○"));
    marks.replace(QLatin1Char('x'), QStringLiteral("×"));
    return marks;
}

history::Mode modeOf(PracticeKind kind)
{
    return kind == PracticeKind::Reading ? history::Mode::Reading : history::Mode::Writing;
}

} // namespace

// Reads every learner's states for both kinds of practice into class_states_, so that changing
// between reading and writing only needs drawKanji and no further reading of files.
void frmitiran::readKanjiStates()
{
    QStringList learners;
    for (const LearnerResults& table : tables_)
        learners << table.learner;
    class_states_ = history::ClassStates::read(env_.folders.program(), learners);
}

void frmitiran::drawKanji()
{
    // The view is kept as a member because grdkanji_Click uses it to turn a row and column back
    // into a kanji and a learner; the grid must match it cell for cell.
    kanji_view_ = history::kanjiClassView(class_states_, modeOf(kind_));
    grdkanji->clear();
    // The row and column counts come before the headings, as the labels only reach rows and
    // columns that exist.
    grdkanji->setRowCount(int(kanji_view_.kanji.size()));
    grdkanji->setColumnCount(int(kanji_view_.learners.size()));
    QStringList columns;
    for (const QString& learner : kanji_view_.learners)
        columns << ownerName(learner);
    grdkanji->setHorizontalHeaderLabels(columns);
    grdkanji->setVerticalHeaderLabels(kanji_view_.kanji);
    for (int r = 0; r < kanji_view_.cells.size(); ++r) {
        for (int c = 0; c < kanji_view_.cells[r].size(); ++c) {
            const history::KanjiCell& cell = kanji_view_.cells[r][c];
            QString text = QStringLiteral("－");
            if (cell.met) {
                const int box = cell.state.box;
                // The first line holds the marks, the second the box and the number of misses:
                // recent results "ooxoo" in box 2 with one miss read "○×○○" above "2ばこ ×1".
                text = resultMarks(cell.state.recent) + QLatin1Char('\n')
                    + (box == history::KanjiState::kDoneBox ? QStringLiteral("おわり")
                            : box == history::KanjiState::kNoBox
                            ? QStringLiteral("はこなし")
                            : QStringLiteral("%1ばこ").arg(box))
                    + QStringLiteral(" ×%1").arg(cell.state.misses);
            }
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(boxColour(cell));
            item->setForeground(QColor(0x00, 0x00, 0x00));
            // The table takes ownership of the item, and the clear at the next drawing deletes it.
            grdkanji->setItem(r, c, item);
        }
    }
    // A column widened by hand goes back to 80 pixels with each drawing.
    for (int c = 0; c < grdkanji->columnCount(); ++c)
        grdkanji->setColumnWidth(c, 80);
    grdkanji->verticalHeader()->setDefaultSectionSize(40);
}

void frmitiran::grdkanji_Click(int row, int column)
{
    if (!opkanji->isChecked() || row < 0 || row >= kanji_view_.kanji.size() || column < 0
        || column >= kanji_view_.learners.size())
        return;
    shown_learner_ = kanji_view_.learners[column];
    shown_kanji_ = kanji_view_.kanji[row];
    showAnswers();
}

// Lists the answers to the chosen kanji in the current kind of practice. The history file is read
// anew on every call, so after a correction the list shows what was really stored.
void frmitiran::showAnswers()
{
    lstrireki->clear();
    shown_answers_.clear();
    // An empty shown_kanji_ is the sign that no cell is chosen; shown_learner_ is not tested for
    // this.
    if (shown_kanji_.isEmpty()) {
        lblrireki->setText(QStringLiteral("かんじの ますを おすと、こたえが 出ます。"));
        return;
    }
    const QString path = history::HistoryFile::pathOf(env_.folders.program(), shown_learner_);
    const history::HistoryRead read = history::readHistory(path);
    // A damaged history adds a remark to the heading, but the answers that the read did return are
    // still listed.
    lblrireki->setText(shownName() + QStringLiteral("　「") + shown_kanji_ + QStringLiteral("」")
        + (read.state == history::HistoryState::Damaged
                ? QStringLiteral("　（きろくが こわれています）")
                : QString()));
    const QList<history::Answer> answers
        = history::answersOf(read.history, shown_kanji_, modeOf(kind_));
    // Runs from the last answer to the first. shown_answers_ and the list grow together in this
    // loop, so a row of the list is also the index of its answer, which changeResult relies on.
    for (qsizetype i = answers.size() - 1; i >= 0; --i) {
        const history::Answer& a = answers[i];
        shown_answers_ << a;
        // The first line gives the time and the mark, then a note if the result was changed and
        // another for a retry: a wrong, unchanged retry ends in "× もういちど". The second line is the
        // sentence, followed by the given answer after an arrow if there is one.
        QString text = a.when.toString(QStringLiteral("M/d H:mm")) + QLatin1Char(' ')
            + (a.right ? QStringLiteral("○") : QStringLiteral("×"))
            + (a.changed ? QStringLiteral("（先生）") : QString())
            + (a.kind == history::AnswerKind::Retry ? QStringLiteral(" もういちど") : QString())
            + QLatin1Char('\n') + a.sentence
            + (a.given.isEmpty() ? QString() : QStringLiteral("　→ ") + a.given);
        auto* item = new QListWidgetItem(text, lstrireki);
        // An answer without a readable drawing gives a null image, and its item simply has no
        // icon.
        const QImage drawing = QImage::fromData(a.drawing, "PNG");
        if (!drawing.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(drawing)));
    }
}

// Sets the selected answer to right or wrong in the learner's history file, then refreshes the
// grid and the list.
void frmitiran::changeResult(bool right)
{
    // The current row is -1 while nothing is selected, and then the buttons do nothing.
    const int row = lstrireki->currentRow();
    if (row < 0 || row >= shown_answers_.size())
        return;
    const QString path = history::HistoryFile::pathOf(env_.folders.program(), shown_learner_);
    const history::HistoryUpdate update = history::changeResult(
        path, shown_answers_[row], right, history::calendarOf(env_.state.options));
    // A problem is reported without returning, so the refresh below also runs after a failed
    // update and shows the state on disk.
    if (const QString problem = history::historyUpdateProblem(update); !problem.isEmpty())
        env_.ui.messages.ok(problem, QStringLiteral("まちがえたもんだいのきろく"));
    // Only this learner's history can have changed, so the rest of the class is not read again.
    class_states_.readAgain(env_.folders.program(), shown_learner_);
    drawKanji();
    showAnswers();
    // showAnswers rebuilt the list and lost the selection; choosing the row again lets the same
    // answer be changed back at once.
    lstrireki->setCurrentRow(row);
}

// Builds the sheet for both cmdpurinto and cmdinsatu. When it returns nothing it has already told
// the user why, so the callers just stop.
std::optional<worksheet::Worksheet> frmitiran::missedSheet()
{
    const QString title = QStringLiteral("まちがえた かんじの プリント");
    if (shown_kanji_.isEmpty()) {
        env_.ui.messages.ok(
            QStringLiteral("かんじの ますを おして、人を えらんでください。"), title);
        return std::nullopt;
    }
    const history::HistoryRead read = history::readHistory(
        history::HistoryFile::pathOf(env_.folders.program(), shown_learner_));
    // The pressed cell only decides the learner here: the whole history goes in, so the sheet is
    // not limited to the chosen kanji or to the current kind.
    const problems::ProblemSet set
        = history::missedProblems(read.history, history::calendarOf(env_.state.options));
    // An empty first sentence means that the set has no problems at all.
    if (set.problem[0].sentence.isEmpty()) {
        env_.ui.messages.ok(QStringLiteral("まちがえた かんじは ありません。"), title);
        return std::nullopt;
    }
    return worksheet::sheetFromSet(
        set, QStringLiteral("まちがえたかんじ"), shownName(), env_.ui.clock.today());
}

QString frmitiran::shownName() const
{
    return ownerName(shown_learner_);
}

void frmitiran::cmdpurinto_Click()
{
    if (const auto sheet = missedSheet())
        worksheet::saveWorksheetPdf(
            env_.ui, *sheet, shownName() + QStringLiteral("のまちがえたかんじ"));
}

void frmitiran::cmdinsatu_Click()
{
    if (const auto sheet = missedSheet())
        worksheet::printWorksheet(env_.ui, this, *sheet);
}

void frmitiran::opyomu_Click()
{
    // The kind is set before drawing because both views read it from kind_.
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
    // The file follows the view on screen. The overview writes the tables read when the screen was
    // loaded, and neither file depends on the choice of reading or writing.
    if (!opkanji->isChecked()) {
        saveCsvWithDialog(env_, tables_, QStringLiteral("クラスのせいせき.csv"));
        return;
    }
    // By kanji: every answer of every learner's history.
    QList<std::pair<QString, history::History>> histories;
    // The histories are read from disk now, not taken from class_states_, which holds the states
    // of the kanji and not the answers to be written out.
    for (const LearnerResults& table : tables_)
        histories.append({ ownerName(table.learner),
            history::readHistory(
                history::HistoryFile::pathOf(env_.folders.program(), table.learner))
                .history });
    saveCsvWithDialog(env_, history::historyCsv(histories), QStringLiteral("こたえのきろく.csv"));
}

void frmitiran::cmdtojiru_Click()
{
    env_.ui.screens.unload(screenName());
}

} // namespace records
