/*
 * Settles whose records the practice goes to, everyone's, a listed learner's or a new one's, and
 * deletes learners. The option pressed sets learner_choice, which Command2_Click follows. The
 * outcome is left in learner_mode and learner_name of the shared state, where the caller finds it
 * after the screen closes. Form_Load clears the name, so closing without a decision means
 * everyone. Changes to the list go through addLearner and removeLearners, and the names they
 * return replace those shown.
 */
#include "screens/learners/frmsiyousya.h"

#include "logic/app/folders.h"
#include "logic/app/lockwait.h"
#include "logic/app/sharedstate.h"
#include "logic/learners/learnerlist.h"
#include "logic/learners/learnerupdates.h"
#include "services/layout.h"
#include "services/messageboxes.h"
#include "services/platform.h"
#include "services/screennames.h"
#include "services/waiting.h"
#include "ui/fonts.h"
#include "ui/screens.h"
#include "ui/widgets.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>

#include <QSignalBlocker>
#include <algorithm>

namespace learners
{

namespace
{

// The same name serves to create the screen and to unload it.
const QString& kScreenName = ui::screenNames::frmsiyousya;
const QString kRenameTitle = QStringLiteral("名前を変える。");

} // namespace

// The text field and the list start hidden, and the option handlers show them. The names are read
// only in Form_Load.
frmsiyousya::frmsiyousya(app::Environment& env)
    : ui::ModalScreen(env.ui, kScreenName)
    , env_(env)
    , names_(new LearnerNames(this))
{
    setWindowTitle(QStringLiteral("学習者を決めよう"));
    setFont(ui::makeFont(ui::kMincho, 9));

    menu_bar = new QMenuBar(this);
    menu_bar->setObjectName(QStringLiteral("menu_bar"));
    menu_bar->setFont(ui::makeFont(ui::kPGothic, 9));
    mnufile = ui::addMenu(menu_bar, "mnufile", QStringLiteral("えらぶ"));
    mnuallclear = ui::addMenuEntry(mnufile, "mnuallclear", QStringLiteral("学習者をすべて消す"),
        this, &frmsiyousya::mnuallclear_Click);
    ui::addMenuSeparator(mnufile, "mnubar0");
    mnugakusyu = ui::addMenuEntry(
        mnufile, "mnugakusyu", QStringLiteral("学習をする"), this, &frmsiyousya::Command2_Click);
    ui::addMenuSeparator(mnufile, "mnubar1");
    mnuend = ui::addMenuEntry(
        mnufile, "mnuend", QStringLiteral("おわり"), this, &frmsiyousya::mnuend_Click);

    area_ = new QWidget(this);
    QPalette pal = area_->palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xFF));
    area_->setPalette(pal);
    area_->setAutoFillBackground(true);

    const QColor cyan(0x00, 0xFF, 0xFF);
    auto makeOption = [this, cyan](const char* name, const QString& text, const QString& tip) {
        QPushButton* option = ui::makeOptionButton(text, area_);
        option->setObjectName(QString::fromLatin1(name));
        option->setFont(ui::makeFont(ui::kMincho, 12));
        option->setToolTip(tip);
        ui::setFace(option, cyan);
        return option;
    };
    Option1 = makeOption("Option1", QStringLiteral("みんなで学習する"),
        QStringLiteral("いろいろな人が自由にするとき"));
    Option2 = makeOption("Option2", QStringLiteral("学習者をえらぶ"),
        QStringLiteral("自分だけの学習の記録をつけるとき"));
    Option3 = makeOption(
        "Option3", QStringLiteral("新しい学習者"), QStringLiteral("学習者が新しくなるとき"));
    options_ = new QButtonGroup(this);
    options_->setExclusive(true);
    options_->addButton(Option1);
    options_->addButton(Option2);
    options_->addButton(Option3);
    connect(Option1, &QPushButton::clicked, this, &frmsiyousya::Option1_Click);
    connect(Option2, &QPushButton::clicked, this, &frmsiyousya::Option2_Click);
    connect(Option3, &QPushButton::clicked, this, &frmsiyousya::Option3_Click);

    Text1 = new QLineEdit(area_);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(ui::makeFont(ui::kMincho, 15.75));
    Text1->setVisible(false);
    connect(Text1, &QLineEdit::textChanged, this, &frmsiyousya::Text1_Change);

    cmddel = ui::makeButton(
        area_, QStringLiteral("cmddel"), QStringLiteral("学習者を消す"), QColor(0xFF, 0x00, 0xFF));
    cmddel->setFont(ui::makeFont(ui::kMincho, 12));
    cmddel->setToolTip(QStringLiteral("学習者を消します。"));
    connect(cmddel, &QPushButton::clicked, this, &frmsiyousya::cmddel_Click);

    List1 = new QListView(area_);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(ui::makeFont(ui::kMincho, 15.75));
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setModel(names_);
    // One line of one font a row: the list need not measure every learner.
    List1->setUniformItemSizes(true);
    List1->setVisible(false);
    // Clicks are connected besides row changes: a click on the current row changes no row, yet
    // must enable the buttons.
    connect(List1, &QListView::clicked, this, [this] { List1_Click(); });
    connect(List1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) {
            if (current.isValid())
                List1_Click();
        });

    Command2 = ui::makeButton(
        area_, QStringLiteral("Command2"), QStringLiteral("決定"), QColor(0x00, 0xFF, 0x00));
    Command2->setFont(ui::makeFont(ui::kMincho, 20.25, true));
    Command2->setToolTip(QStringLiteral("学習を始めます。"));
    connect(Command2, &QPushButton::clicked, this, &frmsiyousya::Command2_Click);
}

void frmsiyousya::Form_Load()
{
    centreWithSize(ui::twips(6840), ui::twips(3690));
    ui::placeMenuBarAndArea(this, menu_bar, area_);
    ui::placeTwips(Option1, 2055, 495, 240, 120);
    ui::placeTwips(Option2, 2055, 495, 2400, 120);
    ui::placeTwips(Option3, 2055, 495, 4560, 120);
    ui::placeTwips(Text1, 3255, 495, 240, 720);
    ui::placeTwips(cmddel, 2055, 495, 4560, 720);
    ui::placeTwips(List1, 2535, 1950, 480, 1320);
    ui::placeTwips(Command2, 2295, 1575, 3960, 1560);

    // The cover leaves the working folder at the folder it lists, so the program's own folder is
    // entered again here.
    env_.folders.enterProgram();
    // A list that cannot be read whole is shown as far as it reads, and said so; no change
    // will write over it.
    const LearnersRead read = LearnerList::load(env_.folders.inProgram(kLearnerListFile));
    const QStringList learners = read.names;
    // Filled before an option is selected, because Option2_Click shows the list and selects a row
    // only if there are names.
    names_->setNames(learners);
    if (const QString problem = listProblem(read); !problem.isEmpty())
        env_.ui.messages.ok(problem, QStringLiteral("エラー"));

    app::SharedState& s = env_.state;
    // The learner the records go to now, chosen again unless the teacher picks another, so
    // that "決定" at once keeps the same child.
    const QString current = s.learner_mode ? s.learner_name : QString();
    // Runs Option1_Click, which clears learner_name; that is why current was taken beforehand.
    select_option(Option1);
    s.learner_mode = false;
    s.learner_name.clear();
    learner_choice = 0;
    if (!learners.isEmpty()) {
        s.learner_mode = true;
        select_option(Option2);
        learner_choice = 1;
        // indexOf gives -1 when current is empty or no longer listed, and max turns that into the
        // first row. A learner third in the list gives 2 and is selected again. This must follow
        // select_option, which moves the choice to row 0.
        const int row = int(learners.indexOf(current));
        select_row(std::max(row, 0));
        List1->scrollTo(names_->index(std::max(row, 0)));
    } else {
        // With nobody to choose or delete, only everyone and a new learner are left on offer.
        Option2->setVisible(false);
        s.learner_mode = false;
        mnuallclear->setEnabled(false);
        cmddel->setVisible(false);
    }
}

// Keeps the rule that learner mode goes with a name. Option2 and Option3 turn the mode on as soon
// as they are pressed, before a name is decided.
void frmsiyousya::Form_Unload()
{
    if (env_.state.learner_name.isEmpty())
        env_.state.learner_mode = false;
}

// Checking a button from code does not emit clicked, so the handler is called by hand. An option
// other than the first two is taken to be Option3.
void frmsiyousya::select_option(QPushButton* option)
{
    option->setChecked(true);
    if (option == Option1)
        Option1_Click();
    else if (option == Option2)
        Option2_Click();
    else
        Option3_Click();
}

// The blocker holds back currentRowChanged, so List1_Click runs once, by the direct call. That
// call is also needed when the row was current already and no signal would come.
void frmsiyousya::select_row(int row)
{
    {
        const QSignalBlocker blocker(List1->selectionModel());
        List1->selectionModel()->setCurrentIndex(
            names_->index(row), QItemSelectionModel::ClearAndSelect);
    }
    List1_Click();
}

// Empty when no row is selected, which the callers take as nothing to do.
QString frmsiyousya::selected_name() const
{
    const QModelIndexList selected = List1->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : names_->nameAt(selected.first().row());
}

void frmsiyousya::Option1_Click()
{
    env_.state.learner_mode = false;
    Command2->setEnabled(true);
    cmddel->setEnabled(false);
    learner_choice = 0;
    env_.state.learner_name.clear();
    Text1->setVisible(false);
    List1->setVisible(false);
}

// Each press goes back to the first row. The name itself reaches the state only through
// Command2_Click.
void frmsiyousya::Option2_Click()
{
    env_.state.learner_mode = true;
    if (names_->count() >= 1) {
        List1->setVisible(true);
        select_row(0);
        Command2->setEnabled(true);
    }
    learner_choice = 1;
    Text1->setVisible(false);
}

void frmsiyousya::Option3_Click()
{
    env_.state.learner_mode = true;
    // Locked until something is typed; Text1_Change unlocks it.
    Command2->setEnabled(false);
    cmddel->setEnabled(false);
    Text1->setVisible(true);
    Text1->setFocus();
    learner_choice = 2;
}

// Runs on each change of the text, also when it becomes empty or is cleared from code. An empty
// name is therefore turned down later, in decide_new_learner.
void frmsiyousya::Text1_Change()
{
    Command2->setEnabled(true);
    mnugakusyu->setEnabled(true);
}

void frmsiyousya::List1_Click()
{
    Command2->setEnabled(true);
    mnugakusyu->setEnabled(true);
    cmddel->setEnabled(true);
}

// The name is put into the state before unload, because Form_Unload looks at it to decide on
// learner mode. Without a selected row, case 1 leaves the screen open.
void frmsiyousya::Command2_Click()
{
    app::SharedState& s = env_.state;
    switch (learner_choice) {
    case 0:
        s.learner_name.clear();
        env_.ui.screens.unload(kScreenName);
        return;
    case 1:
        s.learner_name = selected_name();
        if (s.learner_name.isEmpty())
            return;
        env_.ui.screens.unload(kScreenName);
        return;
    case 2:
        decide_new_learner();
        return;
    }
}

void frmsiyousya::refuse_taken_name()
{
    env_.ui.messages.ok(learnerRefusalMessage(kNameTaken), kRenameTitle);
    Text1->clear();
    Text1->setFocus();
    // Must come after clear(), whose textChanged has just enabled the button through Text1_Change.
    Command2->setEnabled(false);
}

// The name goes into the state early, so each refusal must clear it again. Otherwise closing the
// screen would leave learner mode on for somebody who was not added.
void frmsiyousya::decide_new_learner()
{
    app::SharedState& s = env_.state;
    const QString name = Text1->text();
    if (name.isEmpty())
        return;
    s.learner_name = name;
    // An early test against the names shown. The list may have changed on disk, so addLearner can
    // still refuse the name.
    if (names_->contains(name)) {
        refuse_taken_name();
        s.learner_name.clear();
        return;
    }
    const QString problem = learnerNameProblem(name);
    if (!problem.isEmpty()) {
        env_.ui.messages.ok(problem, kRenameTitle);
        Text1->setFocus();
        s.learner_name.clear();
        return;
    }

    env_.folders.enterProgram();
    // Added to the list as it is now, under its lock: learners that other computers added
    // meanwhile stay. A results file already there under this name (left by an earlier
    // learner list) keeps its records; otherwise the learner starts with an empty table.
    const LearnerChange added
        = addLearner(env_.folders.program(), name, app::lockTimesFor(env_.ui.waiting));
    if (!added.ok()) {
        s.learner_name.clear();
        Text1->setFocus();
        // Tested before the list's own refusals, because here the results file is the trouble. A
        // failed save asks for a different name; other causes are told as they are.
        if (added.resultsFailed) {
            env_.ui.messages.ok(added.list.status == textfile::UpdateStatus::SaveFailed
                    ? ui::joinLines({ QStringLiteral("この名前では学習者のファイルを作れません。"),
                        QStringLiteral("ちがう名前にしてください。") })
                    : QStringLiteral("学習者のファイルを作れませんでした。") + QChar(13)
                        + textfile::updateProblem(added.list),
                kRenameTitle);
            return;
        }
        if (added.list.status == textfile::UpdateStatus::Refused
            && added.list.reason == kNameTaken) {
            // Another computer added the same name a moment ago.
            names_->setNames(added.names);
            // The list now holds that name, so typing it again is refused by the contains test
            // without another update.
            refuse_taken_name();
            return;
        }
        report(added.list);
        return;
    }
    // Done before unload, after which nothing of the screen is used. learner_name is still set, so
    // Form_Unload keeps learner mode on.
    names_->setNames(added.names);
    env_.ui.screens.unload(kScreenName);
}

void frmsiyousya::report(const textfile::UpdateResult& result)
{
    env_.ui.messages.ok(learnerUpdateProblem(result), QStringLiteral("エラー"));
}

void frmsiyousya::cmddel_Click()
{
    env_.folders.enterProgram();
    const QString name = selected_name();
    if (name.isEmpty())
        return;
    if (!env_.ui.messages.yes(QStringLiteral("消していいですか。"), QStringLiteral("学習者の削除")))
        return;
    // The list first, then exactly that one results file: when the list cannot be written,
    // both stay as they were.
    const LearnerChange removed
        = removeLearners(env_.folders.program(), { name }, app::lockTimesFor(env_.ui.waiting));
    if (!removed.ok()) {
        report(removed.list);
        return;
    }
    names_->setNames(removed.names);
    // With nobody left, Option1 takes over before Option2 is hidden, so that no hidden option
    // stays pressed. Otherwise the last row is selected: with three learners left, row 2.
    if (names_->count() == 0) {
        List1->setVisible(false);
        select_option(Option1);
        Option2->setVisible(false);
    } else {
        select_row(names_->count() - 1);
    }
}

void frmsiyousya::mnuallclear_Click()
{
    env_.folders.enterProgram();
    if (!env_.ui.messages.yes(
            QStringLiteral("消していいですか。"), QStringLiteral("学習者をすべて削除")))
        return;
    // Every learner shown; one that another computer added meanwhile stays.
    const LearnerChange removed = removeLearners(
        env_.folders.program(), names_->names(), app::lockTimesFor(env_.ui.waiting));
    if (!removed.ok()) {
        report(removed.list);
        return;
    }
    names_->setNames(removed.names);
    // Names can remain even after a successful removal, and then the screen goes on with the last
    // of them.
    if (names_->count() > 0) {
        select_row(names_->count() - 1);
        return;
    }
    List1->setVisible(false);
    select_option(Option1);
    Option2->setVisible(false);
    mnuallclear->setEnabled(false);
}

void frmsiyousya::mnuend_Click()
{
    // The cover tests ended() when showModal returns and then leaves its controls alone.
    env_.ui.screens.endProgram();
}

} // namespace learners
