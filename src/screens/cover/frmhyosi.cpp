/*
 * Drives the start screen: the list of problem sets, the switch between reading and writing, and
 * the menus that lead elsewhere. The constructor builds the controls; Form_Load then scales them
 * to the screen, lists the save location and resets the shared state. Choosing a set only unlocks
 * the start. cmdok_Click loads the set into app::SharedState and open_quiz hands over to a quiz, a
 * last step that the review of missed kanji shares. Other screens pass their results back through
 * env_.state, and the show_ methods bring the controls into line with it.
 */
#include "screens/cover/frmhyosi.h"

#include "logic/app/folderaccess.h"
#include "logic/app/folders.h"
#include "logic/app/listingahead.h"
#include "logic/app/lockwait.h"
#include "logic/app/options.h"
#include "logic/app/settingsfile.h"
#include "logic/app/sharedstate.h"
#include "logic/app/storedoptions.h"
#include "logic/app/version.h"
#include "logic/cover/coverlayout.h"
#include "logic/history/reviewrun.h"
#include "logic/problems/problemset.h"
#include "logic/problems/setfolder.h"
#include "logic/speech/speechtext.h"
#include "logic/speech/voice.h"
#include "logic/worksheet/setsheet.h"
#include "logic/writing/coachoptions.h"
#include "services/clock.h"
#include "services/dialogs.h"
#include "services/messageboxes.h"
#include "services/platform.h"
#include "services/screennames.h"
#include "services/speech.h"
#include "services/waiting.h"
#include "ui/fonts.h"
#include "ui/screens.h"
#include "ui/speechbutton.h"
#include "ui/svgpicture.h"
#include "ui/widgets.h"
#include "ui/worksheet/worksheet.h"
#include "ui/worksheet/worksheetprint.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <array>
#include <optional>

namespace cover
{

// Only the controls are made here. The scale, the names in File1 and the reset of the shared state
// wait for Form_Load.
frmhyosi::frmhyosi(app::Environment& env)
    : ui::MainScreen(env.ui, ui::screenNames::frmhyosi)
    , env_(env)
{
    build();
}

// MOJIPIYO_VERSION must be a string literal macro, because it is joined to the text at compile
// time. Form_KeyDown adds the voice's credit to these lines when speech is available.
QString frmhyosi::creditText()
{
    return ui::joinLines({ QStringLiteral("もじぴよ。　１ねん Ver " MOJIPIYO_VERSION),
        QStringLiteral("つくったひと：もじぴよ せいさくチーム") });
}

// Creates the controls without place or size, which layOut gives them. The event filter goes in
// last, when the members it may reach are set.
void frmhyosi::build()
{
    setWindowTitle(QStringLiteral("もじぴよ。　１ねん Ver " MOJIPIYO_VERSION));
    setFixedBorder(true);
    ui::setBackground(this, QColor(0xFF, 0xFF, 0x80));
    QWidget* area = inner();

    opyomi = ui::makeOptionButton(QStringLiteral("かんじをよむ"), area);
    opyomi->setObjectName(QStringLiteral("opyomi"));
    ui::setFace(opyomi, QColor(0x00, 0x00, 0xFF));
    ui::setTextColour(opyomi, QColor(0xFF, 0xFF, 0xFF));
    opkaki = ui::makeOptionButton(QStringLiteral("かんじをかく"), area);
    opkaki->setObjectName(QStringLiteral("opkaki"));
    ui::setFace(opkaki, QColor(0x00, 0x00, 0xFF));
    ui::setTextColour(opkaki, QColor(0xFF, 0x00, 0x00));
    // The group keeps one practice pressed at a time. Reading starts checked, in step with the
    // write_mode = false of Form_Load; change one and the other must follow.
    mode_group_ = new QButtonGroup(this);
    mode_group_->setExclusive(true);
    mode_group_->addButton(opyomi);
    mode_group_->addButton(opkaki);
    opyomi->setChecked(true);
    connect(opyomi, &QPushButton::clicked, this, &frmhyosi::opyomi_Click);
    connect(opkaki, &QPushButton::clicked, this, &frmhyosi::opkaki_Click);

    lbl1 = new ui::Label(QStringLiteral("もんだいをえらんでね"), area);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl1->setAlignment(Qt::AlignCenter);
    ui::setTextColour(lbl1, QColor(0x00, 0x00, 0xFF));

    File1 = new QListView(area);
    File1->setObjectName(QStringLiteral("File1"));
    set_names_ = new problems::SetFileList(File1);
    // Set before selectionModel() is connected below: setModel gives the view a new selection
    // model, and a connection made to an earlier one would no longer be heard.
    File1->setModel(set_names_);
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    File1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row is one line of the same font: the list need not measure each of its sets. The
    // list holds the names only, no item per set, and lays them all out before its first
    // paint.
    File1->setUniformItemSizes(true);
    // Selection changes cover the arrow keys as well as the mouse. An emptied selection is passed
    // over, so that it cannot unlock the start.
    connect(File1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (File1->selectionModel()->hasSelection())
            File1_Click();
    });
    // A click on the row already selected changes no selection, so clicks are connected too.
    // File1_Click may then run twice for one click, which only enables the same two controls
    // again.
    connect(File1, &QListView::clicked, this, [this] { File1_Click(); });
    connect(File1, &QListView::doubleClicked, this, [this] { File1_DblClick(); });

    // The notice lies on the viewport, inside the list's frame, and lets the mouse through to the
    // list. The layout keeps it as large as the viewport.
    empty_notice_ = new QLabel(File1->viewport());
    empty_notice_->setObjectName(QStringLiteral("empty_notice"));
    empty_notice_->setWordWrap(true);
    empty_notice_->setAlignment(Qt::AlignCenter);
    empty_notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    empty_notice_->hide();
    auto* noticeLayout = new QVBoxLayout(File1->viewport());
    noticeLayout->addWidget(empty_notice_);

    imghyosi = new ui::SvgPicture(QStringLiteral(":/mojipiyo/hyosi.svg"), area);
    imghyosi->setObjectName(QStringLiteral("imghyosi"));

    cmdok = ui::makeButton(area, QStringLiteral("cmdok"), QStringLiteral("がくしゅうをはじめる"),
        QColor(0x00, 0xFF, 0x00));
    // Locked until File1_Click, since there is no set to load before one is chosen. Its menu twin
    // mnugakusyu is locked in Form_Load.
    cmdok->setEnabled(false);
    cmdmondai = ui::makeButton(area, QStringLiteral("cmdmondai"), QStringLiteral("問題をつくる"),
        QColor(0xFF, 0x00, 0xFF));
    cmdsiyosya = ui::makeButton(
        area, QStringLiteral("cmdsiyosya"), QStringLiteral("する人"), QColor(0xFF, 0xFF, 0xFF));
    cmdseiseki = ui::makeButton(
        area, QStringLiteral("cmdseiseki"), QStringLiteral("せいせき"), QColor(0xFF, 0xFF, 0x00));
    // Hidden until show_records_use learns from the state whether records are kept.
    cmdsiyosya->setVisible(false);
    cmdseiseki->setVisible(false);
    cmdmatigai = ui::makeButton(area, QStringLiteral("cmdmatigai"),
        QStringLiteral("まちがえた\nもんだい"), QColor(0xFF, 0xC0, 0xC0));
    cmdmatigai->setVisible(false);
    lblsiyousya = new QLabel(area);
    lblsiyousya->setObjectName(QStringLiteral("lblsiyousya"));
    lblsiyousya->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setTextColour(lblsiyousya, QColor(0x80, 0x00, 0x80));
    lblsiyousya->setVisible(false);
    // Null without a voice, so uses of cmdkiku, here and in layOut, are guarded.
    cmdkiku = ui::makeSpeechButton(
        env_.ui.speech, area, QStringLiteral("cmdkiku"), QColor(0x00, 0xFF, 0xFF));
    if (cmdkiku)
        cmdkiku->setUtterance(speech::coverInstruction());
    ui::setDefaultButton(this, cmdok);
    connect(cmdok, &QPushButton::clicked, this, &frmhyosi::cmdok_Click);
    connect(cmdmondai, &QPushButton::clicked, this, &frmhyosi::cmdmondai_Click);
    connect(cmdsiyosya, &QPushButton::clicked, this, &frmhyosi::cmdsiyosya_Click);
    connect(cmdmatigai, &QPushButton::clicked, this, &frmhyosi::cmdmatigai_Click);
    connect(cmdseiseki, &QPushButton::clicked, this, &frmhyosi::cmdseiseki_Click);

    mnufile = menuBar()->addMenu(QStringLiteral("えらぶ(&F)"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    // The menu entry shares the button's handler, so both ways to start pass the same checks.
    mnugakusyu = ui::addMenuEntry(
        mnufile, "mnugakusyu", QStringLiteral("学習をはじめる"), this, &frmhyosi::cmdok_Click);
    ui::addMenuSeparator(mnufile, "mnubar1");
    mnuotoari = ui::addMenuEntry(
        mnufile, "mnuotoari", QStringLiteral("音をだす"), this, &frmhyosi::mnuotoari_Click);
    mnuotonasi = ui::addMenuEntry(
        mnufile, "mnuotonasi", QStringLiteral("音を出さない"), this, &frmhyosi::mnuotonasi_Click);
    ui::addMenuSeparator(mnufile, "mnubar2");
    mnugakusyusya = ui::addMenuEntry(
        mnufile, "mnugakusyusya", QStringLiteral("学習する人"), this, &frmhyosi::cmdsiyosya_Click);
    mnumondai = ui::addMenuEntry(
        mnufile, "mnumondai", QStringLiteral("問題を作る"), this, &frmhyosi::cmdmondai_Click);
    mnuseiseki = ui::addMenuEntry(
        mnufile, "mnuseiseki", QStringLiteral("成績を見る"), this, &frmhyosi::cmdseiseki_Click);
    ui::addMenuSeparator(mnufile, "mnubar3");
    mnuend = ui::addMenuEntry(
        mnufile, "mnuend", QStringLiteral("おわる(&X)"), this, &frmhyosi::mnuend_Click);
    mnuend->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    mnuseisekisiyou = menuBar()->addMenu(QStringLiteral("成績表の使用について"));
    mnuseisekisiyou->setObjectName(QStringLiteral("mnuseisekisiyou"));
    mnuonsiyou = ui::addMenuEntry(mnuseisekisiyou, "mnuonsiyou", QStringLiteral("使用する"), this,
        &frmhyosi::mnuonsiyou_Click);
    mnunosiyou = ui::addMenuEntry(mnuseisekisiyou, "mnunosiyou", QStringLiteral("使用しない"), this,
        &frmhyosi::mnunosiyou_Click);

    mnuoption = menuBar()->addMenu(QStringLiteral("オプション"));
    mnuoption->setObjectName(QStringLiteral("mnuoption"));
    mnumondaihozon = ui::addMenuEntry(mnuoption, "mnumondaihozon",
        QStringLiteral("問題の保存場所について"), this, &frmhyosi::mnumondaihozon_Click);
    ui::addMenuSeparator(mnuoption, "mnubar4");
    mnufont = ui::addMenuEntry(
        mnuoption, "mnufont", QStringLiteral("フォントの変更"), this, &frmhyosi::mnufont_Click);
    // Needs mnuoption, made just above, and appends its entries to it.
    add_coaching_entries();

    mnupurinto = menuBar()->addMenu(QStringLiteral("プリント"));
    mnupurinto->setObjectName(QStringLiteral("mnupurinto"));
    mnuinsatu = ui::addMenuEntry(mnupurinto, "mnuinsatu",
        QStringLiteral("えらんだ問題をいんさつする"), this, &frmhyosi::mnuinsatu_Click);
    mnupdf = ui::addMenuEntry(mnupurinto, "mnupdf", QStringLiteral("えらんだ問題をPDFにする"), this,
        &frmhyosi::mnupdf_Click);
    // A tick rather than a command: chosen_worksheet reads it at the moment a sheet is printed or
    // saved.
    mnukotae = worksheet::addAnswerPageEntry(mnupurinto, "mnukotae");

    // Installed on the whole application, because a key goes to the control with the focus and not
    // to this screen. eventFilter has to sort out other windows' events itself.
    qApp->installEventFilter(this);
}

// Works from cover_scale, which Form_Load must have set. Font sizes are simply multiplied: at a
// scale of 1.5 the 30 point list font becomes 45.
void frmhyosi::layOut()
{
    // The controls in the order of CoverControl.
    const std::array<QWidget*, kCoverControls> controls { lbl1, File1, cmdok, cmdseiseki, cmdmondai,
        imghyosi, cmdsiyosya, opyomi, opkaki, lblsiyousya };
    // Each place carries the number of its control, used as an index into the array above. If the
    // array and CoverControl fall out of step, controls swap places and the compiler does not
    // notice.
    for (const CoverPlace& place : kCoverPlaces) {
        const QRect r = coverRect(place, cover_scale);
        ui::placeControl(controls[size_t(place.control)], r.width(), r.height(), r.left(), r.top());
    }
    // Font sizes in the order lbl1, File1, cmdok, cmdseiseki, cmdsiyosya, opyomi, opkaki,
    // cmdmondai; the faces are those of each control.
    lbl1->setFont(ui::makeFont(ui::kGothic, 30.0 * cover_scale, true));
    File1->setFont(ui::makeFont(ui::kGothic, 30.0 * cover_scale));
    cmdok->setFont(ui::makeFont(ui::kGothic, 20.0 * cover_scale, true));
    cmdseiseki->setFont(ui::makeFont(ui::kGothic, 20.0 * cover_scale));
    cmdsiyosya->setFont(ui::makeFont(ui::kGothic, 20.0 * cover_scale));
    opyomi->setFont(ui::makeFont(ui::kPGothic, 16.0 * cover_scale, true));
    opkaki->setFont(ui::makeFont(ui::kPGothic, 16.0 * cover_scale, true));
    cmdmondai->setFont(ui::makeFont(ui::kGothic, 16.0 * cover_scale));
    empty_notice_->setFont(ui::makeFont(ui::kGothic, 12.0 * cover_scale));
    show_empty_notice();
    const QRect review = coverRect(kReviewButtonPlace, cover_scale);
    ui::placeControl(cmdmatigai, review.width(), review.height(), review.left(), review.top());
    cmdmatigai->setFont(ui::makeFont(ui::kGothic, coverFontSize(kReviewButtonPlace, cover_scale)));
    if (cmdkiku) {
        const QRect kiku = coverRect(kSpeechButtonPlace, cover_scale);
        ui::placeControl(cmdkiku, kiku.width(), kiku.height(), kiku.left(), kiku.top());
        cmdkiku->setFont(
            ui::makeFont(ui::kGothic, coverFontSize(kSpeechButtonPlace, cover_scale), true));
    }
    const QRect learner = coverRect(kLearnerLabelPlace, cover_scale);
    ui::placeControl(lblsiyousya, learner.width(), learner.height(), learner.left(), learner.top());
    lblsiyousya->setFont(
        ui::makeFont(ui::kGothic, coverFontSize(kLearnerLabelPlace, cover_scale), true));
}

// The order counts: the scale comes from the filled screen, and layOut needs both that scale and
// the folder that fill_problem_list has settled for the notice.
void frmhyosi::Form_Load()
{
    const QSize innerSize = fillScreen();
    cover_scale = coverScale(innerSize.width(), innerSize.height());
    fill_problem_list();
    layOut();

    app::SharedState& s = env_.state;
    // Loading the cover turns the sound on and goes back to reading, whatever was chosen before.
    s.sound_on = true;
    s.write_mode = false;
    mnugakusyu->setEnabled(false);
    // No set counts as loaded now: cmdok_Click accepts only a last_index of 9. The loop empties
    // the ten slots, 0 to 9, that a run uses.
    s.last_index = 0;
    for (int i = 0; i <= 9; ++i) {
        s.problem_text[i].clear();
        s.answer[i].clear();
    }
    history::clearRunSlots(s);
    // Comes after write_mode is reset, because the review is offered for the practice in force.
    show_records_use(s.use_records);
    key_buffer.clear();
}

// Shows the setting but does not store it. show_learner reads state.use_records itself, so callers
// must have set that to the same value first. Of the two menu entries, only the one that would
// change something stays enabled.
void frmhyosi::show_records_use(bool on)
{
    mnuonsiyou->setEnabled(!on);
    mnunosiyou->setEnabled(on);
    cmdseiseki->setVisible(on);
    cmdsiyosya->setVisible(on);
    mnugakusyusya->setEnabled(on);
    mnuseiseki->setEnabled(on);
    show_learner_and_review();
}

// Keeps the schedule in review_states_ before the offer is worked out from it. A change of
// practice then needs show_review_offer alone, without another reading.
void frmhyosi::show_learner_and_review()
{
    show_learner();
    review_states_ = history::reviewStatesOf(env_.folders.program(), env_.state);
    show_review_offer();
}

// Without states there is no offer. The date is asked for on each call, since what is due depends
// on the day.
void frmhyosi::show_review_offer()
{
    const bool offered = review_states_
        && history::offersReview(*review_states_, env_.state, env_.ui.clock.today());
    cmdmatigai->setVisible(offered);
}

// The offer is made without looking at the sets, but the run is put together from those listed
// now. So the button can be on show and still find no problems, for instance when the sets with
// the missed kanji are in another folder; the cover then stays open.
void frmhyosi::cmdmatigai_Click()
{
    if (!review_states_)
        return;
    if (!history::prepareReviewRun(env_.state, *review_states_, file1_folder_, set_names_->names(),
            env_.ui.clock.today())) {
        env_.ui.messages.ok(QStringLiteral("まちがえたかんじの もんだいが みつかりません。"),
            QStringLiteral("まちがえたもんだい"));
        return;
    }
    // The run is already in the shared state, as after loading a set, so the same hand-over
    // serves.
    open_quiz();
}

// Learner mode with an empty name counts as everyone, and the label then reads する人：みんな. The text
// is set even while the label is hidden.
void frmhyosi::show_learner()
{
    const app::SharedState& s = env_.state;
    const bool learner = s.learner_mode && !s.learner_name.isEmpty();
    lblsiyousya->setText(
        QStringLiteral("する人：") + (learner ? s.learner_name : QStringLiteral("みんな")));
    lblsiyousya->setVisible(s.use_records);
}

// Leaves file1_folder_ at the folder really listed, which may be the program's own. Starting,
// printing and reviewing go by that and not by save_path, which is left alone and so tried again
// on the next call.
void frmhyosi::fill_problem_list()
{
    const QString savePath = env_.state.save_path;
    // The program's own folder is listed instead of a save location it cannot list.
    const auto listProgramFolder = [&](const QString& why) {
        env_.ui.messages.ok(ui::joinLines({ why, env_.folders.saveFolder(savePath),
                                QStringLiteral("いまは、もじぴよのフォルダの問題を出します。"),
                                QStringLiteral("保存場所は「オプション」で変えられます。") }),
            QStringLiteral("問題の保存場所"));
        env_.folders.enterProgram();
    };
    // The reading test looks at the working folder, so it makes sense only once the location has
    // been entered.
    if (!env_.folders.enterSaveLocation(savePath))
        listProgramFolder(QStringLiteral("問題の保存場所が見つかりません。"));
    else if (!app::canListFolder(env_.folders.working()))
        // A folder without read permission lists nothing: it must not pass for an empty one.
        listProgramFolder(QStringLiteral("問題の保存場所の中を読めません。"));
    // Taken after the fallback above, which changes the working folder.
    file1_folder_ = env_.folders.working();

    // A set that cannot be read is listed all the same: choosing it says so. Nothing is chosen.
    // The first cover of the run finds its folder read already, while the program started.
    std::optional<QStringList> ahead;
    // first_set_names may be null and take may return nothing; in both cases the folder is read on
    // the spot.
    if (env_.first_set_names)
        ahead = env_.first_set_names->take(file1_folder_);
    set_names_->setNames(ahead ? std::move(*ahead) : problems::setFileNames(file1_folder_));
    // Must follow setNames, because the notice goes by the row count.
    show_empty_notice();
}

void frmhyosi::show_empty_notice()
{
    if (set_names_->rowCount() > 0) {
        empty_notice_->hide();
        return;
    }
    // Built anew each time, as the folder may have changed since the notice was last shown.
    empty_notice_->setText(QStringLiteral("もんだい（.ka1 の ファイル）が ありません。\n"
                                          "さがした ところ：\n%1")
                               .arg(QDir::toNativeSeparators(file1_folder_)));
    empty_notice_->show();
}

// Nothing is read yet: the set's file is opened only at the start, so moving through the list
// stays quick.
void frmhyosi::File1_Click()
{
    cmdok->setEnabled(true);
    mnugakusyu->setEnabled(true);
}

// Unlocks the start itself, so that it does not depend on a single click having arrived first.
void frmhyosi::File1_DblClick()
{
    File1_Click();
    cmdok_Click();
}

// Kanji due for reading and for writing are offered separately, so the review button is worked out
// again from the states in memory.
void frmhyosi::opyomi_Click()
{
    env_.state.write_mode = false;
    show_review_offer();
}

void frmhyosi::opkaki_Click()
{
    env_.state.write_mode = true;
    show_review_offer();
}

// A set must be readable and complete; if it fails either test, a message is shown and the cover
// stays. The second test looks at the shared state, so a refused set has by then been loaded
// there.
void frmhyosi::cmdok_Click()
{
    const QString name = chosen_name();
    // The set is read from the folder the list shows.
    env_.folders.enter(file1_folder_);
    if (!problems::load_set_file(env_.state, env_.folders, name)) {
        env_.ui.messages.ok(problems::kCannotReadSet, problems::kCannotReadSetTitle);
        return;
    }
    // A set of other than ten problems (a first line other than 9) is refused: the quizzes
    // always ask ten questions, and a slot the set does not fill must never score.
    if (env_.state.last_index != 9) {
        env_.ui.messages.ok(ui::joinLines({ problems::kCannotReadSet,
                                QStringLiteral("問題が１０問そろっていません。") }),
            problems::kCannotReadSetTitle);
        return;
    }
    open_quiz();
}

// Callers must have put a complete run into the shared state. write_mode is read once, so that the
// quiz shown and the practice named in study_content agree.
void frmhyosi::open_quiz()
{
    const bool writing = env_.state.write_mode;
    if (!switchTo(writing ? ui::screenNames::frmkanjik : ui::screenNames::frmkanjiy1))
        return;
    // Added only after the switch has worked, so a refused switch leaves study_content as it was.
    // A content of X becomes かく,X or よむ,X.
    env_.state.study_content
        = (writing ? QStringLiteral("かく,") : QStringLiteral("よむ,")) + env_.state.study_content;
}

void frmhyosi::cmdmondai_Click()
{
    switchTo(ui::screenNames::frmmondai);
}

void frmhyosi::cmdsiyosya_Click()
{
    // The learner screen has a menu entry that ends the program. On return the cover is therefore
    // refreshed only if the program goes on and the cover is still loaded.
    env_.ui.screens.showModal(ui::screenNames::frmsiyousya);
    // Another learner, another schedule.
    if (!env_.ui.screens.ended() && env_.ui.screens.isLoaded(screenName()))
        show_learner_and_review();
}

void frmhyosi::cmdseiseki_Click()
{
    // Set before the modal call, which returns only when the records screen is done.
    env_.state.from_score = false;
    env_.ui.screens.showModal(ui::screenNames::frmkekka);
}

void frmhyosi::mnuotoari_Click()
{
    env_.state.sound_on = true;
}

void frmhyosi::mnuotonasi_Click()
{
    env_.state.sound_on = false;
}

void frmhyosi::mnuend_Click()
{
    env_.ui.screens.endProgram();
}

// Asks before turning records on; turning them off asks nothing. The state is set before
// show_records_use, which reads it through show_learner.
void frmhyosi::mnuonsiyou_Click()
{
    // The records table needs no extra file on this platform: only the question is asked.
    if (!env_.ui.messages.yes(
            QStringLiteral("成績表を使用しますか。"), QStringLiteral("成績表について")))
        return;
    env_.state.use_records = true;
    show_records_use(true);
    store_records_use();
}

// No record is deleted here. The controls for records are hidden and come back with
// mnuonsiyou_Click.
void frmhyosi::mnunosiyou_Click()
{
    env_.state.use_records = false;
    show_records_use(false);
    store_records_use();
}

// A failure is only told: neither the state nor the controls are set back.
void frmhyosi::store_records_use()
{
    if (app::save_stored_options(env_.state, env_.ui.settings))
        return;
    // In force until the program ends, but the next start would not know it.
    env_.ui.messages.ok(
        ui::joinLines({ QStringLiteral("成績表を使うかどうかを保存できませんでした。"),
            QStringLiteral("ディスクがいっぱいか、設定のファイルに書きこめません。"),
            QStringLiteral("つぎにもじぴよを始めたときは、もとのままです。") }),
        QStringLiteral("成績表について"));
}

void frmhyosi::mnumondaihozon_Click()
{
    env_.ui.messages.ok(ui::joinLines({ QStringLiteral("ここで保存場所を変更すると、"),
                            QStringLiteral("問題を選ぶ画面では、変更した"),
                            QStringLiteral("フォルダの中の問題が、自動的に"),
                            QStringLiteral("表示されるようになります。") }),
        QStringLiteral("保存場所の変更について"));
    env_.ui.screens.showModal(ui::screenNames::frmfile);
    if (env_.ui.screens.ended())
        return;
    // Listed again even if the location stayed the same, since no result is taken from the dialog.
    fill_problem_list();
}

// Cancelling changes nothing. The face name is checked before the state is touched, so a name that
// the settings cannot hold is not used for this run either.
void frmhyosi::mnufont_Click()
{
    const ui::FontChoice preset { env_.state.font_name, env_.state.font_bold,
        env_.state.font_italic };
    const auto chosen = env_.ui.dialogs.chooseFont(preset);
    if (!chosen)
        return;
    const QString problem = app::settingsValueProblem(chosen->face);
    if (!problem.isEmpty()) {
        env_.ui.messages.ok(
            ui::joinLines({ problem, QStringLiteral("ほかのフォントをえらんでください。") }),
            QStringLiteral("フォントの変更"));
        return;
    }
    env_.state.font_name = chosen->face;
    env_.state.font_bold = chosen->bold;
    env_.state.font_italic = chosen->italic;
    // Only the font changes in the file as it is now (under its lock): a save location that
    // another computer stored meanwhile stays. A failed write ends the command silently; the
    // new font stays in effect for this run. Only when another computer kept the file's lock
    // all the while is the user told.
    const textfile::UpdateResult stored
        = app::store_font(env_.state, env_.folders, app::lockTimesFor(env_.ui.waiting));
    if (stored.status == textfile::UpdateStatus::Busy)
        env_.ui.messages.ok(ui::joinLines({ QStringLiteral("フォントを保存できませんでした。"),
                                textfile::updateProblem(stored) }),
            QStringLiteral("フォントの変更"));
}

// Keeps the last letters typed and compares them with kTriggerWord. Key codes are the same for
// small and capital letters, so case does not matter. The modifier keys return early, because
// otherwise pressing Shift between two letters would clear the buffer.
void frmhyosi::Form_KeyDown(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
        return;
    default:
        break;
    }
    // Key_H lies 7 after Key_A, and 'a' + 7 is 'h', a letter of the word. A letter outside the
    // word, or another key, empties the buffer: h, i, x leaves nothing.
    const bool letterOfWord = key >= Qt::Key_A && key <= Qt::Key_Z
        && kTriggerWord.contains(QChar(char16_t(key - Qt::Key_A + 'a')));
    if (!letterOfWord) {
        key_buffer.clear();
        return;
    }
    key_buffer += QChar(char16_t(key - Qt::Key_A + 'a'));
    // A sliding window as long as the word. After h, h, i, y, o, k the next o makes seven letters,
    // which are cut to the last six, hiyoko, and match. A word of another length needs both sixes
    // changed.
    if (key_buffer.size() > 6)
        key_buffer = key_buffer.right(6);
    if (key_buffer == kTriggerWord)
        env_.ui.messages.ok(env_.ui.speech.available()
                ? ui::joinLines(QStringList { creditText() } + speech::voiceCredit())
                : creditText(),
            QStringLiteral("制作"));
}

// Only watches: the event goes on to the base class in each case, so counting a key does not
// swallow it. Keys typed in another window, such as an open dialog, fail the window() test.
bool frmhyosi::eventFilter(QObject* watched, QEvent* event)
{
    // Every key press reaches the focused control first as a shortcut override, before any
    // shortcut (the default button's Enter) may take it and before the key press itself:
    // keys are counted there, so that no shortcut hides a key from the screen.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()) {
        // The isWidgetType test makes this cast valid; a filter on the application also sees
        // objects that are not widgets.
        auto* widget = static_cast<QWidget*>(watched);
        if (isVisible() && widget->window() == window()) {
            // It goes first to the focused control (or to the window when none has the
            // focus); it is counted there only, not again as it travels up to the parents.
            QWidget* focus = QApplication::focusWidget();
            const bool first
                = (focus && focus->window() == window()) ? widget == focus : widget == window();
            if (first)
                Form_KeyDown(static_cast<QKeyEvent*>(event)->key());
        }
    }
    return ui::MainScreen::eventFilter(watched, event);
}

// An empty string stands for no choice. value() gives the same for a row beyond the names, so
// callers have one case to test.
QString frmhyosi::chosen_name() const
{
    const QModelIndexList chosen = File1->selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? QString() : set_names_->names().value(chosen.constFirst().row());
}

// Reads the set's file into a sheet of its own, leaving the run in the shared state alone.
std::optional<worksheet::Worksheet> frmhyosi::chosen_worksheet()
{
    const QString file = chosen_name();
    if (file.isEmpty()) {
        env_.ui.messages.ok(
            QStringLiteral("プリントにする問題をえらんでください。"), QStringLiteral("プリント"));
        return std::nullopt;
    }
    const app::SharedState& s = env_.state;
    // The sheet carries a name only while records are kept and learner mode is on.
    const QString learner = s.use_records && s.learner_mode ? s.learner_name : QString();
    // The path is built from file1_folder_, so the working folder need not be entered first, as
    // cmdok_Click does.
    auto sheet = worksheet::sheetFromSetFile(QDir(file1_folder_).filePath(file),
        problems::setName(file), learner, env_.ui.clock.today());
    if (!sheet)
        env_.ui.messages.ok(problems::kCannotReadSet, problems::kCannotReadSetTitle);
    else
        sheet->answers = mnukotae->isChecked();
    return sheet;
}

// When no sheet comes back, chosen_worksheet has already told the user why, so nothing more is
// said. The same holds for the PDF.
void frmhyosi::mnuinsatu_Click()
{
    if (const auto sheet = chosen_worksheet())
        worksheet::printWorksheet(env_.ui, this, *sheet);
}

void frmhyosi::mnupdf_Click()
{
    if (const auto sheet = chosen_worksheet())
        worksheet::saveWorksheetPdf(env_.ui, *sheet, sheet->setName);
}

} // namespace cover

namespace cover
{

void frmhyosi::add_coaching_entries()
{
    ui::addMenuSeparator(mnuoption, "mnubar5");
    mnuhitofude = ui::addMenuEntry(mnuoption, "mnuhitofude",
        QStringLiteral("かくれんしゅうで ひとふでずつ みる"), this, &frmhyosi::mnuhitofude_Click);
    mnuhitofude->setToolTip(
        QStringLiteral("かんじをかくとき、せんを一本かくたびに、書きじゅんをしらせます。"));
    // An action group is exclusive by default, so ticking one level unticks the other two.
    auto* strictness = new QActionGroup(this);
    // Holds the addresses of the member pointers, because the loop creates the actions and fills
    // the members through them. A further level needs a row here, a place in the checkable list
    // below and a line in show_coaching.
    const std::tuple<QAction**, const char*, const char*, void (frmhyosi::*)()> levels[] = {
        { &mnuyasasii, "mnuyasasii", "ひとふでずつ：やさしい", &frmhyosi::mnuyasasii_Click },
        { &mnufutuu, "mnufutuu", "ひとふでずつ：ふつう", &frmhyosi::mnufutuu_Click },
        { &mnukibisii, "mnukibisii", "ひとふでずつ：きびしい", &frmhyosi::mnukibisii_Click },
    };
    for (const auto& [entry, name, text, handler] : levels) {
        *entry = ui::addMenuEntry(mnuoption, name, QString::fromUtf8(text), this, handler);
        strictness->addAction(*entry);
    }
    mnuhinto = ui::addMenuEntry(mnuoption, "mnuhinto",
        QStringLiteral("たしかめのあとに 書きじゅんの ヒントを出す"), this,
        &frmhyosi::mnuhinto_Click);
    // A click toggles a checkable entry before its handler runs, which mnuhitofude_Click and
    // mnuhinto_Click rely on when they read isChecked.
    for (QAction* entry : { mnuhitofude, mnuyasasii, mnufutuu, mnukibisii, mnuhinto })
        entry->setCheckable(true);
    show_coaching();
}

// The ticks are taken from the options in the shared state, so calling this at any time brings the
// menu back into line with them.
void frmhyosi::show_coaching()
{
    const writing::CoachOptions coach = writing::coachOptions(env_.state.options);
    mnuhitofude->setChecked(coach.strokeByStroke);
    mnuyasasii->setChecked(coach.strictness == strokes::Strictness::Gentle);
    mnufutuu->setChecked(coach.strictness == strokes::Strictness::Normal);
    mnukibisii->setChecked(coach.strictness == strokes::Strictness::Strict);
    mnuhinto->setChecked(coach.hintAfterCheck);
}

// Stores one key at once, waiting for the file's lock as long as lockTimesFor allows.
void frmhyosi::store_coaching(const QString& key, const QString& value)
{
    const textfile::UpdateResult result = app::store_option(
        env_.state, env_.folders.program(), key, value, app::lockTimesFor(env_.ui.waiting));
    if (!result.ok())
        env_.ui.messages.ok(ui::joinLines({ QStringLiteral("オプションを保存できませんでした。"),
                                textfile::updateProblem(result) }),
            QStringLiteral("オプション"));
    // Done after a failure too: the click has already moved the tick, and this sets it to what the
    // options hold.
    show_coaching();
}

// isChecked is the state after the click: an entry that was off reads true here and is stored as
// on.
void frmhyosi::mnuhitofude_Click()
{
    store_coaching(writing::kStrokeByStrokeKey, app::Options::flagText(mnuhitofude->isChecked()));
}

// The level is fixed by the handler and not read from the tick, so choosing the level already
// ticked just stores it again.
void frmhyosi::mnuyasasii_Click()
{
    store_coaching(writing::kStrictnessKey, writing::strictnessValue(strokes::Strictness::Gentle));
}

void frmhyosi::mnufutuu_Click()
{
    store_coaching(writing::kStrictnessKey, writing::strictnessValue(strokes::Strictness::Normal));
}

void frmhyosi::mnukibisii_Click()
{
    store_coaching(writing::kStrictnessKey, writing::strictnessValue(strokes::Strictness::Strict));
}

void frmhyosi::mnuhinto_Click()
{
    store_coaching(writing::kHintAfterCheckKey, app::Options::flagText(mnuhinto->isChecked()));
}

} // namespace cover
