/*
 * Shows a table of practice runs, stores a finished run into the results file and lets the child
 * put a name and school year on the latest one. Loading builds the layout, reads the file into the
 * table and, when the score screen asked for it, appends the run and saves at once. OK writes the
 * name and year into the table's last record and saves again, so one save routine serves both and
 * picks its work by whether a run is still pending. The place and content of the file's latest
 * record are remembered from load to save, because the file may be shared with other computers.
 * Erasing, charts, the class overview and CSV output branch off from the same table.
 */
#include "screens/records/frmkekka.h"

#include "logic/app/folders.h"
#include "logic/app/lockwait.h"
#include "logic/app/sharedstate.h"
#include "logic/records/classtables.h"
#include "logic/records/csvexport.h"
#include "logic/records/resultsupdates.h"
#include "screens/records/csvsave.h"
#include "screens/records/progresschart.h"
#include "services/clock.h"
#include "services/messageboxes.h"
#include "services/platform.h"
#include "services/screennames.h"
#include "services/waiting.h"
#include "ui/fonts.h"
#include "ui/grid.h"
#include "ui/screens.h"
#include "ui/widgets.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QShowEvent>
#include <QTimer>

namespace records
{

namespace
{

const QString& kScreenName = ui::screenNames::frmkekka;
// These texts are both the captions of the buttons and the values stored in the records:
// load_results finds the button of a stored year by comparing with them, so a changed text no
// longer matches records already written.
const QString kGrades[6] = { QStringLiteral("１年"), QStringLiteral("２年"), QStringLiteral("３年"),
    QStringLiteral("４年"), QStringLiteral("５年"), QStringLiteral("６年") };
const QColor kMagenta(0xFF, 0x00, 0xFF);
// The title of the message that the table is full.
const QString kFullTitle = QStringLiteral("いっぱいだよ");

// Lets the window's Ctrl shortcuts through while the name box has the focus (the box would
// otherwise take Ctrl+X as "cut").
class MenuKeysFirst : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends ShortcutOverride to the focused widget before it looks for a shortcut, and a
        // widget that accepts it gets the key as ordinary input. Returning true here without
        // accepting keeps the event from the box, so the menu's shortcut fires.
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The modifiers must be exactly Ctrl, so combinations such as Ctrl+Shift+K go to the
            // box as usual.
            if (key->modifiers() == Qt::ControlModifier
                && (key->key() == Qt::Key_X || key->key() == Qt::Key_K))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Columns are parted by "|", each starting with its alignment: "^" for centred, ">" for right.
// After the run number they follow the order in which add_record fills a record: name, date,
// school year, content, score.
const QString frmkekka::kFormatString
    = QStringLiteral("^回　数　|^　　名　　　　前　　　|^学習した日 |^学  年  |^    学 習 し た 内 "
                     "容 　　   |>得　点   ");

// Creates the controls and connects them, but gives them no places and reads no file; Form_Load
// does both. Until set_layout has run, only the first of the six school-year buttons exists and
// the other entries of op1 are null.
frmkekka::frmkekka(app::Environment& env)
    : ui::ModalScreen(env.ui, kScreenName)
    , table_(new ResultsTable(this))
    , env_(env)
{
    setWindowTitle(QStringLiteral("もじぴよ　１ねん　せいせきだよ"));
    setFont(ui::makeFont(ui::kPGothic, 9));

    menu_bar = new QMenuBar(this);
    menu_bar->setObjectName(QStringLiteral("menu_bar"));
    mnufile = ui::addMenu(menu_bar, "mnufile", QStringLiteral("えらぶ(&F)"));
    mnukesu = ui::addMenuEntry(
        mnufile, "mnukesu", QStringLiteral("せいせきをけす(&K)"), this, &frmkekka::cmdkesu_Click);
    // Ctrl+K here and Ctrl+X below are the two keys that MenuKeysFirst lets through; a changed
    // shortcut needs the same change there, or the name box may take it.
    mnukesu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    mnuend = ui::addMenuEntry(
        mnufile, "mnuend", QStringLiteral("おわる(&X)"), this, &frmkekka::cmdok_Click);
    mnuend->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuhelp = ui::addMenuEntry(
        menu_bar, "mnuhelp", QStringLiteral("つかいかた(&H)"), this, &frmkekka::mnuhelp_Click);
    ui::addMenuSeparator(mnufile, "mnubar1");
    mnugurafu = ui::addMenuEntry(
        mnufile, "mnugurafu", QStringLiteral("グラフを見る"), this, &frmkekka::cmdgurafu_Click);
    mnuitiran = ui::addMenuEntry(mnufile, "mnuitiran", QStringLiteral("クラスの成績を見る"), this,
        &frmkekka::cmditiran_Click);
    mnucsv = ui::addMenuEntry(mnufile, "mnucsv", QStringLiteral("この成績表をCSVに書き出す"), this,
        &frmkekka::cmdcsv_Click);
    mnucsvall = ui::addMenuEntry(mnufile, "mnucsvall",
        QStringLiteral("クラス全員の成績をCSVに書き出す"), this, &frmkekka::mnucsvall_Click);

    area_ = new QWidget(this);

    lblnamae = new QLabel(area_);
    lblnamae->setObjectName(QStringLiteral("lblnamae"));
    lblnamae->setFont(ui::makeFont(ui::kPGothic, 9));

    txtnamae = new QLineEdit(area_);
    txtnamae->setObjectName(QStringLiteral("txtnamae"));
    txtnamae->setFont(ui::makeFont(ui::kPGothic, 9));
    // The box is the filter's parent as well as its target, so the filter is deleted together with
    // it.
    txtnamae->installEventFilter(new MenuKeysFirst(txtnamae));

    // Member 0 of the school-year buttons; the load makes the other five as copies of it.
    op1[0] = ui::makeOptionButton(QString(), area_);
    op1[0]->setObjectName(QStringLiteral("op1(0)"));
    op1[0]->setFont(ui::makeFont(ui::kPGothic, 9));
    ui::setFace(op1[0], kMagenta);
    auto* group = new QButtonGroup(this);
    // set_layout finds the group by this object name to add the other five buttons.
    group->setObjectName(QStringLiteral("op1"));
    group->setExclusive(true);
    group->addButton(op1[0], 0);
    connect(group, &QButtonGroup::idClicked, this, &frmkekka::op1_Click);

    Grid1 = new ui::Grid(area_);
    Grid1->setObjectName(QStringLiteral("Grid1"));

    cmdkesu = ui::makeButton(
        area_, QStringLiteral("cmdkesu"), QStringLiteral("けす"), QColor(0xFF, 0xFF, 0x00));
    connect(cmdkesu, &QPushButton::clicked, this, &frmkekka::cmdkesu_Click);

    cmdok = ui::makeDefaultButton(
        area_, QStringLiteral("cmdok"), QStringLiteral("OK"), QColor(0x00, 0xFF, 0x00));
    connect(cmdok, &QPushButton::clicked, this, &frmkekka::cmdok_Click);

    const QColor teacher(0xC0, 0xC0, 0xFF);
    cmdgurafu
        = ui::makeButton(area_, QStringLiteral("cmdgurafu"), QStringLiteral("グラフ"), teacher);
    cmdgurafu->setToolTip(QStringLiteral("点数のうつりかわりをグラフで見ます。"));
    cmditiran
        = ui::makeButton(area_, QStringLiteral("cmditiran"), QStringLiteral("クラス"), teacher);
    cmditiran->setToolTip(QStringLiteral("クラスみんなの成績を一覧で見ます。"));
    cmdcsv = ui::makeButton(area_, QStringLiteral("cmdcsv"), QStringLiteral("CSV"), teacher);
    cmdcsv->setToolTip(QStringLiteral("この成績表をCSVファイルに書き出します。"));
    connect(cmdgurafu, &QPushButton::clicked, this, &frmkekka::cmdgurafu_Click);
    connect(cmditiran, &QPushButton::clicked, this, &frmkekka::cmditiran_Click);
    connect(cmdcsv, &QPushButton::clicked, this, &frmkekka::cmdcsv_Click);
}

// The order matters: the buttons must exist before load_results selects one of them, and the file
// must be loaded before add_record, which takes the school year left by the latest record and
// appends after the stored runs.
void frmkekka::Form_Load()
{
    const bool fromScore = env_.state.from_score;
    env_.folders.enterProgram();
    centreWithSize(640, 480);
    ui::placeMenuBarAndArea(this, menu_bar, area_);
    set_layout();
    set_grid();
    load_results();
    if (fromScore) {
        add_record();
        save_results();
    }
    lblnamae->setText(QStringLiteral("あなたの名前をかいてね。"));
    // Comes after load_results so that the current learner's name replaces the one taken from the
    // latest record.
    if (env_.state.learner_mode)
        txtnamae->setText(env_.state.learner_name);
}

void frmkekka::place_control(QWidget* control, int width, int height, int left, int top)
{
    ui::placeControl(control, width, height, left, top);
}

// Meant to run once for each load of the screen, since it creates five of the school-year buttons
// as well as placing the controls.
void frmkekka::set_layout()
{
    place_control(Grid1, 580, 260, 30, 80);
    place_control(lblnamae, 200, 20, 50, 20);
    place_control(txtnamae, 150, 20, 300, 20);
    place_control(cmdkesu, 100, 40, 250, 350);
    place_control(cmdok, 100, 40, 400, 350);
    place_control(cmdgurafu, 95, 40, 30, 350);
    place_control(cmditiran, 95, 40, 135, 350);
    place_control(cmdcsv, 90, 40, 520, 350);
    place_control(op1[0], 50, 20, 50, 50);
    auto* group = findChild<QButtonGroup*>(QStringLiteral("op1"));
    for (int i = 1; i <= 5; ++i) {
        op1[i] = ui::makeOptionButton(QString(), area_);
        op1[i]->setObjectName(QStringLiteral("op1(%1)").arg(i));
        op1[i]->setFont(op1[0]->font());
        op1[i]->setPalette(op1[0]->palette());
        ui::setFace(op1[i], ui::faceOf(op1[0]));
        group->addButton(op1[i], i);
        // The buttons stand side by side, 50 apart: button 3 has its left edge at 50 + 50 * 3 =
        // 200.
        place_control(op1[i], 50, 20, 50 + 50 * i, 50);
        op1[i]->setVisible(true);
    }
    for (int i = 0; i <= 5; ++i)
        op1[i]->setText(kGrades[i]);
    // Gives grade_text a value even when the file has no record to take a school year from.
    select_grade(0);
}

void frmkekka::set_grid()
{
    // The rows 1 to 103 below the header, labelled 1回目 to 101回目, come from the table.
    Grid1->setFont(ui::makeFont(ui::kGothic, 9));
    Grid1->setModel(table_);
    Grid1->setFixedColour(QColor(0x00, 0xFF, 0xFF));
    Grid1->setFormatString(kFormatString);
}

// Empty when no file name can be made for the learner. Loading then counts the file as unreadable,
// saving refuses with a message, and erasing reports failure.
std::optional<QString> frmkekka::results_path() const
{
    const auto name = ResultsFile::fileName(env_.state.learner_mode, env_.state.learner_name);
    if (!name)
        return std::nullopt;
    return env_.folders.inProgram(*name);
}

void frmkekka::load_results()
{
    const auto path = results_path();
    const ResultsRead read = path
        ? ResultsFile::read(*path)
        : ResultsRead { ResultsState::Unreadable, {}, false, false, false };
    file_state_ = read.state;
    file_overfull_ = read.overfull;
    table_->setRecords(read.records);
    // Three records give index 2, and an empty file gives -1, which save_results takes as no
    // record to update.
    file_index_ = int(read.records.size()) - 1;
    file_record_ = read.records.isEmpty() ? ResultRecord {} : read.records.last();
    if (!read.records.isEmpty()) {
        txtnamae->setText(read.records.last().name);
        grade_text = read.records.last().grade;
        int index = 0;
        for (int i = 0; i <= 5; ++i)
            if (op1[i]->text() == grade_text)
                index = i;
        // A school year that is none of the six selects the first button, and the next
        // record takes the year that button shows.
        select_grade(index);
    }
}

// Puts the run only into the table and marks it as pending; save_results carries it to the file.
void frmkekka::add_record()
{
    study_date = ui::shortDate(env_.ui.clock.today()).left(8);
    const app::SharedState& s = env_.state;
    // Each correct answer counts ten points: 7 correct answers are stored as "70点".
    table_->append({ s.learner_name, study_date, grade_text, s.study_content,
        QString::number(s.correct_count * 10) + QStringLiteral("点") });
    run_pending_ = true;
}

// The comparison is "greater than" because the new run is already in the table when this is asked.
// With 99 stored runs the new one makes 100 and is saved; with 100 it makes 101 and the file is
// left alone.
bool frmkekka::table_full() const
{
    return record_count() > kMaxRecords || file_overfull_;
}

bool frmkekka::report(const textfile::UpdateResult& result)
{
    if (result.ok())
        return true;
    // Only a refusal for a full file gets the friendlier title; other failures are shown as
    // errors.
    const bool full
        = result.status == textfile::UpdateStatus::Refused && result.reason == kResultsFull;
    env_.ui.messages.ok(resultsUpdateProblem(result), full ? kFullTitle : QStringLiteral("エラー"));
    return false;
}

void frmkekka::save_results()
{
    // A full table keeps the file as it is: its first 100 records.
    if (table_full())
        return;
    const auto path = results_path();
    if (!path || file_state_ == ResultsState::Unreadable) {
        env_.ui.messages.ok(resultsRefusalMessage(kResultsUnreadable), QStringLiteral("エラー"));
        return;
    }
    // Only this screen's own change goes into the file as it is now, under its lock: the
    // run just finished, or the name and school year of the latest record it shows. Runs
    // that other computers stored meanwhile stay.
    if (run_pending_) {
        QList<ResultRecord> stored;
        // On failure the run stays pending, so OK tries to append it again, by then with the name
        // and school year chosen on the screen.
        if (!report(appendRun(
                *path, table_->records().last(), &stored, app::lockTimesFor(env_.ui.waiting))))
            return;
        run_pending_ = false;
        // The table takes over the list that the append handed back, so runs stored by other
        // computers since the load show up too, and the remembered index and record are set from
        // that same list.
        table_->setRecords(stored);
        file_index_ = int(stored.size()) - 1;
        file_record_ = stored.last();
        return;
    }
    // With an empty table a blank record goes along with index -1.
    const ResultRecord latest = record_count() == 0 ? ResultRecord {} : table_->records().last();
    if (!report(changeRecord(*path, file_index_, file_record_, latest.name, latest.grade,
            app::lockTimesFor(env_.ui.waiting))))
        return;
    // Keeps the remembered record equal to what was just written, so a further save would start
    // from the file's present content.
    if (file_index_ >= 0) {
        file_record_.name = latest.name;
        file_record_.grade = latest.grade;
    }
    file_state_ = ResultsState::Read;
}

void frmkekka::select_grade(int index)
{
    // setChecked does not raise the group's idClicked signal, which comes only from a user's
    // click, so op1_Click is called directly to keep grade_text in step.
    op1[index]->setChecked(true);
    op1_Click(index);
}

void frmkekka::op1_Click(int index)
{
    grade_text = op1[index]->text();
}

// The name is checked while the screen is still open, so that a refused name can be corrected.
// After that the screen closes even if saving fails; the failure is told by a message. An empty
// table has no record to name, so the check is skipped.
void frmkekka::cmdok_Click()
{
    if (record_count() != 0) {
        const QString problem = recordNameProblem(txtnamae->text());
        if (!problem.isEmpty()) {
            env_.ui.messages.ok(problem, QStringLiteral("名前を変える。"));
            txtnamae->setFocus();
            return;
        }
    }
    env_.ui.screens.hide(kScreenName);
    if (record_count() != 0) {
        ResultRecord latest = table_->records().last();
        latest.name = txtnamae->text();
        latest.grade = grade_text;
        // Must come before save_results, which reads the name and school year from the table's
        // last record and not from the controls.
        table_->setLatest(latest);
    }
    save_results();
    env_.ui.screens.unload(kScreenName);
}

// Works without looking at file_state_, so a file that could not be read at load can still be
// erased here after the user's yes.
void frmkekka::cmdkesu_Click()
{
    if (!env_.ui.messages.yes(
            QStringLiteral("成績を消していいですか。"), QStringLiteral("ぴよふで")))
        return;
    table_->setRecords({});
    const auto path = results_path();
    const textfile::UpdateResult erased = path
        ? eraseResults(*path, app::lockTimesFor(env_.ui.waiting))
        : textfile::UpdateResult { textfile::UpdateStatus::Refused, 0, {} };
    if (!erased.ok())
        env_.ui.messages.ok(QStringLiteral("成績を消せませんでした。")
                + (path ? QChar(13) + textfile::updateProblem(erased) : QString()),
            QStringLiteral("エラー"));
    // Form_Load adds a run whenever this flag is set, so clearing it keeps the erased run from
    // being added again at the next load.
    env_.state.from_score = false;
    env_.ui.screens.unload(kScreenName);
}

void frmkekka::mnuhelp_Click()
{
    env_.ui.messages.ok(ui::joinLines({ QStringLiteral("成績は１００回まで記録できます"),
                            QStringLiteral("成績を部分的に消すことはできません。") }),
        QStringLiteral("成績について"));
}

void frmkekka::Form_Activate()
{
    if (table_full())
        env_.ui.messages.ok(resultsRefusalMessage(kResultsFull), kFullTitle);
}

void frmkekka::showEvent(QShowEvent* event)
{
    ui::ModalScreen::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; without this return the message of a full table would appear again each time.
    if (event->spontaneous())
        return;
    // Posted, so that the message comes over the table once it is on display.
    QTimer::singleShot(0, this, [this] {
        // The screen may have been hidden before the timer fires. If it has been destroyed, the
        // timer does not call at all, since the screen is its context object.
        if (isVisible())
            Form_Activate();
    });
    // The chart's plug-in (and Qt Charts with it) is opened while the table is read, so that
    // グラフ opens the chart at once.
    QTimer::singleShot(kChartsAheadMs, this, [this] {
        // The result is ignored here; cmdgurafu_Click asks again and tells the user if the chart
        // cannot be opened.
        if (isVisible())
            chartsAvailable(env_.ui.plugins);
    });
}

void frmkekka::cmdgurafu_Click()
{
    // The chart is drawn by a plug-in, opened here on first use.
    if (!chartsAvailable(env_.ui.plugins)) {
        env_.ui.messages.ok(
            ui::joinLines({ QStringLiteral("グラフを表示できません。"),
                QStringLiteral("グラフをかく部品（mojipiyo_chart.so）が見つからないか、"
                               "開けませんでした。"),
                QStringLiteral("もじぴよを入れ直してください。") }),
            QStringLiteral("せいせきのグラフ"));
        return;
    }
    env_.ui.screens.showModal(ui::screenNames::frmgurafu);
}

void frmkekka::cmditiran_Click()
{
    env_.ui.screens.showModal(ui::screenNames::frmitiran);
}

// Writes the table as it stands: a run that could not be stored is included, while a name typed
// but not yet confirmed with OK is not.
void frmkekka::cmdcsv_Click()
{
    const app::SharedState& s = env_.state;
    const QString learner = s.learner_mode ? s.learner_name : QString();
    saveCsvWithDialog(env_, { LearnerResults { learner, table_->records() } },
        ownerName(learner) + QStringLiteral("のせいせき.csv"));
}

// Takes the tables from the program folder and not from this screen, so changes that are not yet
// saved do not appear in the class's file.
void frmkekka::mnucsvall_Click()
{
    saveCsvWithDialog(
        env_, readClassTables(env_.folders.program()), QStringLiteral("クラスのせいせき.csv"));
}

} // namespace records
