/*
 * Runs the kanji writing practice: the child draws each answer on a pad, compares it with the
 * model and marks it right or wrong. Form_Load sets up the run; for each question
 * cmdtasikame_Click shows the answer and opens the grading, cmdmaru_Click or cmdbatu_Click closes
 * it again, and cmdtugi_Click moves on or ends the run. With stroke data and the option on, a
 * coach also judges each stroke as it is finished. Speech, stroke order and hints are optional, so
 * their controls can be null and are tested before use.
 */
#include "screens/writing/frmkanjik.h"

#include "screens/writing/strokehints.h"

#include "logic/app/folders.h"
#include "logic/app/options.h"
#include "logic/app/sharedstate.h"
#include "logic/speech/speechtext.h"
#include "logic/strokes/schoolstrokes.h"
#include "logic/strokes/strokecheck.h"
#include "logic/writing/writinglayout.h"
#include "services/clock.h"
#include "services/dialogs.h"
#include "services/messageboxes.h"
#include "services/platform.h"
#include "services/screennames.h"
#include "services/sound.h"
#include "services/speech.h"
#include "ui/drawingpad.h"
#include "ui/fonts.h"
#include "ui/picturebox.h"
#include "ui/pitchlabel.h"
#include "ui/screens.h"
#include "ui/strokeorderview.h"
#include "ui/widgets.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QSvgRenderer>
#include <cmath>

namespace writing
{

namespace
{

const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kCyan(0x00, 0xFF, 0xFF);
const QColor kPadGreen = QColor::fromRgb(kPadColour);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kModelGrey(0x80, 0x80, 0x80);
// The options file's switch of the menu entry もんだいをよみあげる.
const QString kReadQuestions = QStringLiteral("speech.read_questions");

// A button picture from one of the program's SVG files, drawn afresh at the size and device
// pixel ratio it is shown at, so that it stays sharp at any scale.
QIcon picture(const QString& name)
{
    return QIcon(QStringLiteral(":/mojipiyo/") + name);
}

// How far below the top of a line of text the characters' square (the ideographic em box,
// whose top lies 0.88 em above the baseline) begins in the widget's font: 0 for the program's
// own faces, more for a face with a tall line such as the textbook face.
int emBoxDrop(const QWidget* widget)
{
    // A 40 point font at 96 dots an inch has an em of 40 * 96 / 72 = 53.3 pixels, and 0.88 of it
    // is 46.9. An ascent of 52 then gives a drop of 5, while an ascent of 46 would give a negative
    // number and is held at 0.
    const QFontMetricsF metrics(widget->font(), widget);
    const double em = widget->font().pointSizeF() * widget->logicalDpiY() / 72.0;
    return std::max(0, int(std::lround(metrics.ascent() - 0.88 * em)));
}

} // namespace

frmkanjik::frmkanjik(app::Environment& env, WritingAids aids)
    : ui::MainScreen(env.ui, ui::screenNames::frmkanjik)
    , env_(env)
    , aids_(std::move(aids))
{
    build();
}

// Creates the controls and menus without places or sizes; these follow in set_form, once Form_Load
// knows the size of the screen.
void frmkanjik::build()
{
    setWindowTitle(QStringLiteral("ぴよふで　１ねん"));
    setFixedBorder(true);
    ui::setBackground(this, QColor(0x80, 0xFF, 0xFF));
    QWidget* area = inner();
    // Set before the labels are made: those without a font of their own inherit it.
    area->setFont(ui::makeFont(ui::kMincho, 12));

    auto label = [area](auto* made, const char* name) {
        made->setObjectName(QString::fromLatin1(name));
        made->setParent(area);
        return made;
    };
    lblkai = label(new QLabel, "lblkai");
    lblkai->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::setTextColour(lblkai, QColor(0x00, 0x00, 0xFF));
    lblten = label(new QLabel, "lblten");
    lblten->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::setTextColour(lblten, QColor(0xFF, 0x00, 0xFF));
    for (QLabel* bold : { lblkai, lblten }) {
        // Read after the label has its parent, so the copy carries the inherited face and only the
        // weight changes.
        QFont font = bold->font();
        font.setBold(true);
        bold->setFont(font);
    }
    lblmondai = label(new ui::PitchLabel, "lblmondai");
    lblkana = label(new ui::PitchLabel, "lblkana");
    ui::setTextColour(lblkana, kRed);
    ui::setBackground(lblkana, QColor(0x80, 0xFF, 0x80));
    lblkotae = label(new QLabel, "lblkotae");
    lblkotae->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::setTextColour(lblkotae, kRed);

    // Stays hidden for good: it serves the pad as the copy for undo, and is made first because the
    // pad takes a pointer to it.
    picback = new ui::PictureBox(kWhite, area);
    picback->setObjectName(QStringLiteral("picback"));
    picback->hide();
    pickotae = new ui::DrawingPad(kPadGreen, area);
    pickotae->setObjectName(QStringLiteral("pickotae"));
    pickotae->setUndoCopy(picback);
    pickotae->setPenColour(kWhite);
    pickotae->setAccessibleName(QStringLiteral("かんじを かく ところ"));
    pictool = new QWidget(area);
    pictool->setObjectName(QStringLiteral("pictool"));
    ui::setBackground(pictool, QColor(0x00, 0xFF, 0x00));

    auto button = [this](QWidget* parent, const char* name, const QString& text, const QString& tip,
                      const QColor& face, void (frmkanjik::*handler)()) {
        QPushButton* made = ui::makeButton(parent, QString::fromLatin1(name), text, face);
        made->setToolTip(tip);
        // Tab still reaches the button, but a click on it does not take the keyboard focus.
        made->setFocusPolicy(Qt::TabFocus);
        connect(made, &QPushButton::clicked, this, handler);
        return made;
    };
    cmdtasikame = button(area, "cmdtasikame", QStringLiteral("たしかめ"),
        QStringLiteral("答えをたしかめます。"), kYellow, &frmkanjik::cmdtasikame_Click);
    cmdmaru = button(area, "cmdmaru", QString(), QStringLiteral("答えが合っていたらおす。"),
        kYellow, &frmkanjik::cmdmaru_Click);
    cmdbatu = button(area, "cmdbatu", QString(), QStringLiteral("まちがえたときにおす。"), kYellow,
        &frmkanjik::cmdbatu_Click);
    cmdmaru->setIcon(picture(QStringLiteral("maru.svg")));
    cmdbatu->setIcon(picture(QStringLiteral("batu.svg")));
    cmdmaru->setAccessibleName(QStringLiteral("○"));
    cmdbatu->setAccessibleName(QStringLiteral("×"));
    for (QPushButton* pictured : { cmdmaru, cmdbatu }) {
        pictured->setIconSize(QSize(32, 32));
        // Closed until cmdtasikame_Click has shown the answer; Form_Load closes the matching menu
        // entries.
        pictured->setEnabled(false);
    }
    cmdrensyu = button(area, "cmdrensyu", QStringLiteral("れんしゅう"),
        QStringLiteral("かんじのれんしゅうをするときにおす。"), kYellow,
        &frmkanjik::cmdrensyu_Click);
    cmdtugi = button(area, "cmdtugi", QStringLiteral("つぎ"),
        QStringLiteral("つぎのもんだいを出すときにおす。"), kYellow, &frmkanjik::cmdtugi_Click);
    cmdsen = button(pictool, "cmdsen", QStringLiteral("せん"), QStringLiteral("せんをかく。"),
        kCyan, &frmkanjik::cmdsen_Click);
    cmdkesu = button(pictool, "cmdkesu", QStringLiteral("けしごむ"), QStringLiteral("せんをけす。"),
        kCyan, &frmkanjik::cmdkesu_Click);
    cmdyarinaosi = button(pictool, "cmdyarinaosi", QStringLiteral("やりなおす"),
        QStringLiteral("今かいたものをけす。"), kCyan, &frmkanjik::cmdyarinaosi_Click);
    cmdclear = button(pictool, "cmdclear", QStringLiteral("けす"), QStringLiteral("ぜんぶけす。"),
        kCyan, &frmkanjik::cmdclear_Click);
    cmdfutosa = button(pictool, "cmdfutosa", QStringLiteral("ふとさ"),
        QStringLiteral("せんの太さをかえる。"), kCyan, &frmkanjik::cmdfutosa_Click);
    cmdcolor = button(pictool, "cmdcolor", QStringLiteral("いろ"),
        QStringLiteral("せんの色をかえる。"), kCyan, &frmkanjik::cmdcolor_Click);
    cmdjyuji = button(pictool, "cmdjyuji", QStringLiteral("じゅうじ"),
        QStringLiteral("ますの てんせんを だす・けす。"), kCyan, &frmkanjik::cmdjyuji_Click);
    // The pen and the eraser stay pressed while they are in use.
    for (QPushButton* tool : { cmdsen, cmdkesu })
        tool->setCheckable(true);
    // Comes after both buttons are checkable, because setChecked does nothing on a button that is
    // not.
    show_pen_tool();
    cmdjyuji->setCheckable(true);
    cmdjyuji->setChecked(true);
    // Either source is enough to offer the stroke order. The button and the view are made
    // together, so a test of one pointer covers both.
    if (!aids_.strokeOrderFace.isEmpty() || !aids_.strokeDataFile.isEmpty()) {
        cmdkakijyun = button(area, "cmdkakijyun", QStringLiteral("かきじゅん"),
            QStringLiteral("かきじゅんを みる。"), kYellow, &frmkanjik::cmdkakijyun_Click);
        cmdkakijyun->setEnabled(false);
        pickakijyun = new ui::StrokeOrderView(env_.ui.clock, area);
        pickakijyun->setObjectName(QStringLiteral("pickakijyun"));
        ui::setBackground(pickakijyun, QColor(0x80, 0xFF, 0xFF));
        pickakijyun->hide();
    }
    if (!aids_.strokeDataFile.isEmpty()) {
        lblhinto = new QLabel(area);
        lblhinto->setObjectName(QStringLiteral("lblhinto"));
        lblhinto->setWordWrap(true);
        lblhinto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ui::setTextColour(lblhinto, QColor(0x00, 0x00, 0xA0));
        lblhinto->hide();
    }

    // Made last, so it lies in front of every other control when it is shown.
    pichozon = new ui::PictureBox(kPadGreen, area);
    pichozon->setObjectName(QStringLiteral("pichozon"));
    pichozon->hide();

    mnufile = menuBar()->addMenu(QStringLiteral("えらぶ"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    mnutasikame = ui::addMenuEntry(
        mnufile, "mnutasikame", QStringLiteral("たしかめる"), this, &frmkanjik::cmdtasikame_Click);
    ui::addMenuSeparator(mnufile, "mnubar1");
    mnumaru = ui::addMenuEntry(
        mnufile, "mnumaru", QStringLiteral("○"), this, &frmkanjik::cmdmaru_Click);
    mnubatu = ui::addMenuEntry(
        mnufile, "mnubatu", QStringLiteral("×"), this, &frmkanjik::cmdbatu_Click);
    ui::addMenuSeparator(mnufile, "mnubar2");
    mnurensyu = ui::addMenuEntry(
        mnufile, "mnurensyu", QStringLiteral("れんしゅうする"), this, &frmkanjik::cmdrensyu_Click);
    if (cmdkakijyun) {
        mnukakijyun = ui::addMenuEntry(mnufile, "mnukakijyun", QStringLiteral("かきじゅんをみる"),
            this, &frmkanjik::cmdkakijyun_Click);
        mnukakijyun->setEnabled(false);
    }
    ui::addMenuSeparator(mnufile, "mnubar3");
    mnutugi = ui::addMenuEntry(
        mnufile, "mnutugi", QStringLiteral("つぎのもんだい"), this, &frmkanjik::cmdtugi_Click);
    ui::addMenuSeparator(mnufile, "mnubar4");
    mnumodoru = ui::addMenuEntry(
        mnufile, "mnumodoru", QStringLiteral("もどる"), this, &frmkanjik::mnumodoru_Click);
    mnuend = ui::addMenuEntry(
        mnufile, "mnuend", QStringLiteral("おわり"), this, &frmkanjik::mnuend_Click);

    mnukinou = menuBar()->addMenu(QStringLiteral("きのう"));
    mnukinou->setObjectName(QStringLiteral("mnukinou"));
    mnusen = ui::addMenuEntry(
        mnukinou, "mnusen", QStringLiteral("せんをかく"), this, &frmkanjik::cmdsen_Click);
    mnukesigomu = ui::addMenuEntry(
        mnukinou, "mnukesigomu", QStringLiteral("けしごむ"), this, &frmkanjik::cmdkesu_Click);
    mnuyarinaosu = ui::addMenuEntry(mnukinou, "mnuyarinaosu", QStringLiteral("やりなおす"), this,
        &frmkanjik::cmdyarinaosi_Click);
    mnuclear = ui::addMenuEntry(
        mnukinou, "mnuclear", QStringLiteral("きれいにする"), this, &frmkanjik::cmdclear_Click);
    mnufutosa = ui::addMenuEntry(
        mnukinou, "mnufutosa", QStringLiteral("ふとさをかえる"), this, &frmkanjik::cmdfutosa_Click);
    mnucolor = ui::addMenuEntry(
        mnukinou, "mnucolor", QStringLiteral("いろをかえる"), this, &frmkanjik::cmdcolor_Click);
    ui::addMenuSeparator(mnukinou, "mnubar5");
    mnujyuji = ui::addMenuEntry(
        mnukinou, "mnujyuji", QStringLiteral("ますのてんせん"), this, &frmkanjik::cmdjyuji_Click);
    mnujyuji->setCheckable(true);
    mnujyuji->setChecked(true);

    mnuh = menuBar()->addMenu(QStringLiteral("ほぞんしたこたえ"));
    mnuh->setObjectName(QStringLiteral("mnuh"));
    mnudasu = ui::addMenuEntry(
        mnuh, "mnudasu", QStringLiteral("いままでのこたえをだす"), this, &frmkanjik::mnudasu_Click);
    mnukakusu = ui::addMenuEntry(
        mnuh, "mnukakusu", QStringLiteral("こたえをかくす"), this, &frmkanjik::mnukakusu_Click);

    mnuhelp = menuBar()->addAction(QStringLiteral("つかいかた"));
    mnuhelp->setObjectName(QStringLiteral("mnuhelp"));
    connect(mnuhelp, &QAction::triggered, this, &frmkanjik::mnuhelp_Click);
    buildSpeech();
}

// Starts a run from its first question. The order of the steps matters: layout_unit must be known
// before set_form and answer_fonts use it, and the question order must stand before any text is
// looked up or any speech prepared.
void frmkanjik::Form_Load()
{
    const QSize innerSize = fillScreen();
    layout_unit = writing::layoutUnit(innerSize.width(), innerSize.height());
    set_form();
    current_place = 0;
    env_.state.pen_width = 2;
    mnumaru->setEnabled(false);
    mnubatu->setEnabled(false);
    practice_used = false;
    answers_offered = false;
    ransu();
    // A retry or a review run asks its own questions, in their order.
    question_count = problems::takeRunSlots(env_.state, question_order);
    // The score screen has copied the misses into retry_slots by now, so emptying this list takes
    // no question from a retry.
    env_.state.missed_slots.clear();
    jyunbi();
    answer_fonts(currentProblem());
    lblmondai->setText(env_.state.problem_text[currentProblem()]);
    // The run's sentences are made ahead, in the order they are asked.
    if (cmdkiku)
        env_.ui.speech.prepare(speech::runUtterances(env_.state, question_order, question_count));
    speakQuestion();
    env_.state.correct_count = 0;
    lblten->setText(QString());
    show_model_first();
    for (QWidget* quizText :
        std::initializer_list<QWidget*> { lblkotae, pickotae, lblmondai, lblkana })
        ui::applyFontChoice(
            quizText, env_.state.font_name, env_.state.font_bold, env_.state.font_italic);
    // The model answer, on the label and printed on the pad, in the textbook face.
    const QString model = modelFace(env_.state.font_name, aids_);
    if (model != env_.state.font_name) {
        for (QWidget* modelText :
            std::initializer_list<QWidget*> { lblkotae, pickotae, pichozon }) {
            // Each widget's own font is copied and only the family replaced, so the size and the
            // bold and italic choice made above remain.
            QFont font = modelText->font();
            font.setFamily(model);
            modelText->setFont(font);
        }
        // A face with a taller line than the label holds is centred in it, not cut off.
        lblkotae->setAlignment(Qt::AlignCenter);
    }
    // Follows the changes of face above, because the view is also given the family that the answer
    // label ended up with.
    if (pickakijyun)
        pickakijyun->setFaces(aids_.strokeOrderFace, lblkotae->font().family());
    // jyunbi fitted the marker before the chosen font was applied, so it is measured again.
    lblkana->adjustSize();
    if (!aids_.strokeDataFile.isEmpty())
        stroke_data_reading_ = std::make_unique<strokes::StrokeDataReading>(aids_.strokeDataFile);
    coach_options_ = coachOptions(env_.state.options);
    if (pickakijyun)
        pickakijyun->setStrokeMs(coach_options_.strokeOrderMs);
    // Both conditions are needed: lblhinto exists only when there is a stroke data file. Without
    // them no strokes are judged, and coachAgain returns at once.
    if (coach_options_.strokeByStroke && lblhinto) {
        pichitofude = new StrokeHints(env_.ui.clock, pickotae);
        connect(pickotae, &ui::DrawingPad::strokeEnded, this, &frmkanjik::pickotae_StrokeEnded);
    }
}

// Takes 16-bit numbers, to which the callers cast, so places and sizes must stay within 32767
// pixels.
void frmkanjik::set_cont(
    QWidget* cont, qint16 co_width, qint16 co_height, qint16 co_left, qint16 co_top)
{
    ui::placeControl(cont, co_width, co_height, co_left, co_top);
}

// Lookups use the value of a WritingControl as the index, so a new control must take the same
// position here as in the enumeration. Entries of optional controls may be null: placeAids tests
// for that, but set_form does not, so kWritingPlaces and kWritingFontSizes may name only controls
// that build always makes.
std::array<QWidget*, kWritingControls> frmkanjik::placed_controls() const
{
    // In the order of WritingControl.
    return { lblkai, lblten, lblmondai, lblkotae, picback, pickotae, pichozon, pictool, cmdtasikame,
        cmdmaru, cmdbatu, cmdrensyu, cmdtugi, cmdsen, cmdkesu, cmdyarinaosi, cmdclear, cmdfutosa,
        cmdcolor, lblkana, cmdkakijyun, lblhinto, pickakijyun, cmdjyuji, cmdkiku };
}

void frmkanjik::set_form()
{
    const auto controls = placed_controls();
    const auto widgetFor
        = [&controls](WritingControl control) { return controls[size_t(control)]; };
    const float u = layout_unit;
    for (const WritingPlace& place : kWritingPlaces) {
        const QRect r = placeRect(place, u);
        set_cont(widgetFor(place.control), qint16(r.width()), qint16(r.height()), qint16(r.left()),
            qint16(r.top()));
    }
    lblkai->setText(questionCaption(0));
    lblmondai->setText(QString());
    for (const WritingFontSize& font : kWritingFontSizes)
        ui::setPointSize(widgetFor(font.control), fontSize(u, font.size));
    // The sentence and its marker are drawn at the pitch that places the marker.
    const double pitch = characterPitch(fontSize(u, 64));
    lblmondai->setPitch(pitch);
    lblkana->setPitch(pitch);
    // The optional width is used without a test, so 2 must remain a level that lineWidth knows. It
    // is the same level that Form_Load stores in pen_width.
    pickotae->setLineWidth(*lineWidth(u, 2));
    placeAids();
}

// Works like set_form with the tables of the optional controls, skipping those that were not made.
void frmkanjik::placeAids()
{
    const auto controls = placed_controls();
    const auto widgetFor
        = [&controls](WritingControl control) { return controls[size_t(control)]; };
    for (const WritingPlace& place : kAidPlaces) {
        if (QWidget* aid = widgetFor(place.control)) {
            const QRect r = placeRect(place, layout_unit);
            set_cont(aid, qint16(r.width()), qint16(r.height()), qint16(r.left()), qint16(r.top()));
        }
    }
    for (const WritingFontSize& font : kAidFontSizes)
        if (QWidget* aid = widgetFor(font.control))
            ui::setPointSize(aid, fontSize(layout_unit, font.size));
}

void frmkanjik::ransu()
{
    // This order is provisional: Form_Load passes it on to takeRunSlots, which can put the
    // questions of a retry or review run in its place.
    question_order = problems::ransu(env_.ui.random, env_.ui.clock.seed());
}

// Lays the red marker over the part of the sentence that is to be written in kanji. The marker is
// reckoned from the sentence label's left edge and point size, so that label must be placed and
// sized first.
void frmkanjik::jyunbi()
{
    const int k = currentProblem();
    const TargetMarker marker = targetMarker(env_.state.problem_text[k], env_.state.position[k],
        env_.state.reading_length[k], lblmondai->x(), lblmondai->font().pointSizeF());
    // Hidden when there is nothing to mark, or the marker of the question before would stay on the
    // new sentence.
    if (!marker.shown) {
        lblkana->hide();
        return;
    }
    lblkana->setText(marker.text);
    lblkana->adjustSize();
    lblkana->move(marker.left, lblmondai->y());
    lblkana->show();
    lblkana->raise();
    // The saved-answers panel stays in front of the marker while it is shown.
    if (pichozon->isVisible())
        pichozon->raise();
}

void frmkanjik::answer_fonts(int k)
{
    const AnswerFontSizes sizes = answerFontSizes(layout_unit, env_.state.answer[k]);
    ui::setPointSize(lblkotae, sizes.label);
    ui::setPointSize(pickotae, sizes.pad);
    // One square of the notebook for each character, as large as the printed model's.
    const int characters = std::max<int>(1, int(env_.state.answer[k].toUcs4().size()));
    // Points become pixels: a pad font of 60 points at 96 dots an inch gives 60 * 96 / 72 = 80, so
    // squares of 80 pixels. Characters are counted as code points, and an empty answer still gets
    // one square. makeCoach reads guide_side_ later, at the first stroke, so this must have run
    // for the question by then.
    guide_side_ = qRound(sizes.pad * pickotae->logicalDpiY() / 72.0);
    pickotae->setGuides(characters, guide_side_);
}

// Both marks open and close together, with their menu entries: once one is given, the other can no
// longer be given for the same question.
void frmkanjik::setGrading(bool enabled)
{
    for (QPushButton* grade : { cmdmaru, cmdbatu })
        grade->setEnabled(enabled);
    for (QAction* grade : { mnumaru, mnubatu })
        grade->setEnabled(enabled);
}

void frmkanjik::play(const char* sound)
{
    env_.ui.sound.play(env_.folders.inProgram(QString::fromLatin1(sound)));
}

// Shows the model answer, opens the grading and copies the drawing into the cell of the
// saved-answers panel that belongs to current_place. It closes itself until cmdtugi_Click opens it
// for the next question.
void frmkanjik::cmdtasikame_Click()
{
    // The menu entry calls this handler too, so the state of the button decides for both.
    if (!cmdtasikame->isEnabled())
        return;
    lblkotae->setText(env_.state.answer[currentProblem()]);
    cmdtasikame->setEnabled(false);
    mnutasikame->setEnabled(false);
    setGrading(true);
    pichozon->drawStretched(pickotae->image(), answerCell(layout_unit, current_place));
    // Begun before showHint, which adds its stroke comparison to this record. Whether the answer
    // was right is settled by recordChecked when the child gives the mark.
    checked_question = { currentProblem(), false, true, QString(), {}, pickotae->image() };
    showHint();
    offerStrokeOrder(true);
}

void frmkanjik::cmdmaru_Click()
{
    if (!cmdmaru->isEnabled())
        return;
    setGrading(false);
    show_grade(QStringLiteral("○"));
    // A question with nothing to write (an empty sentence or answer, as a slot that the set
    // did not fill) never scores.
    const int k = currentProblem();
    const bool answerable
        = !env_.state.problem_text[k].isEmpty() && !env_.state.answer[k].isEmpty();
    // One use of the practice model takes the points away for this question, since practice_used
    // stays set until the next one.
    const bool scores = !practice_used && answerable;
    if (env_.state.sound_on && scores)
        play("seikai.wav");
    if (scores)
        env_.state.correct_count = qint16(env_.state.correct_count + 1);
    // Ten points for each right answer: 7 right show as 70.
    lblten->setText(QString::number(env_.state.correct_count * 10) + QStringLiteral("点"));
    // A ○ after tracing the model is kept, but does not move the kanji on.
    if (answerable)
        recordChecked(true, !practice_used);
}

// Completes the record begun at the check and hands it on. It is emptied afterwards, so that no
// picture or comparison is carried over to the next question.
void frmkanjik::recordChecked(bool right, bool moves)
{
    checked_question.right = right;
    checked_question.moves = moves;
    ui::recordAnswer(env_, checked_question);
    checked_question = {};
}

void frmkanjik::cmdbatu_Click()
{
    if (!cmdbatu->isEnabled())
        return;
    setGrading(false);
    show_grade(QStringLiteral("×"));
    if (env_.state.sound_on)
        play("matigai.wav");
    const int k = currentProblem();
    const bool answerable
        = !env_.state.problem_text[k].isEmpty() && !env_.state.answer[k].isEmpty();
    // A miss passes true for `moves` even after practice, unlike ○.
    if (answerable)
        recordChecked(false, true);
    // The slot is kept in the order of asking; the score screen offers its retry from this list.
    env_.state.missed_slots.push_back(qint16(k));
}

void frmkanjik::show_model_first()
{
    // In the retry of a run's misses the child sees the model before writing it.
    if (!env_.state.retry_slots.empty())
        lblkotae->setText(env_.state.answer[currentProblem()]);
}

// Prints the model answer in grey on an emptied pad for tracing. Printing uses the pen colour,
// which is then set to white, so a chosen colour or the eraser ends here and show_pen_tool brings
// the buttons in line.
void frmkanjik::cmdrensyu_Click()
{
    pickotae->clear();
    pickotae->setPenColour(kModelGrey);
    // Lifting the text by the empty space above its characters puts their square at the top edge
    // of the pad, where makeCoach expects it with its rectangles starting at y 0.
    pickotae->printText(env_.state.answer[currentProblem()], QPoint(0, -emBoxDrop(pickotae)));
    pickotae->setPenColour(kWhite);
    show_pen_tool();
    practice_used = true;
    offerStrokeOrder(true);
    coachAgain();
}

// Adds the speech button and its menu switch, or neither when there is no voice. Other methods
// test cmdkiku alone and then use mnuyomiage, so the two must be made together. It runs at the end
// of build because it needs the mnukinou menu.
void frmkanjik::buildSpeech()
{
    if (!env_.ui.speech.available())
        return;
    cmdkiku = ui::makeSpeechButton(env_.ui.speech, inner(), QStringLiteral("cmdkiku"), kYellow);
    ui::addMenuSeparator(mnukinou, "mnubaryomi");
    mnuyomiage = ui::addMenuEntry(mnukinou, "mnuyomiage", QStringLiteral("もんだいをよみあげる"),
        this, &frmkanjik::mnuyomiage_Click);
    mnuyomiage->setCheckable(true);
    mnuyomiage->setChecked(env_.state.options.flag(kReadQuestions, false));
}

void frmkanjik::speakQuestion()
{
    if (!cmdkiku)
        return;
    // Set for each question even while reading aloud is switched off, so that the button speaks
    // the sentence now on screen.
    cmdkiku->setUtterance(speech::problemUtterance(env_.state, currentProblem()));
    if (mnuyomiage->isChecked())
        env_.ui.speech.say(cmdkiku->utterance(), this);
}

void frmkanjik::mnuyomiage_Click()
{
    // Qt has already switched a checkable action when triggered arrives, so this is the new state.
    const bool on = mnuyomiage->isChecked();
    const auto stored = app::store_flag(env_.state, env_.folders.program(), kReadQuestions, on);
    // A failed store only logs a warning; the switch still takes effect below.
    if (!stored.ok())
        qWarning("mojipiyo: the switch to read the questions aloud could not be stored in %s",
            qPrintable(app::kOptionsFileName));
    if (on)
        env_.ui.speech.say(cmdkiku->utterance(), this);
    else
        env_.ui.speech.stop();
}

// Moves to the next question, or ends the run after the last one. Everything that belongs to the
// old question is cleared before the texts of the new one are set.
void frmkanjik::cmdtugi_Click()
{
    // Places count from 0: with 10 questions, a press at place 8 goes on to 9, and a press at 9
    // falls through to the end of the run.
    if (current_place < question_count - 1) {
        lblkotae->setText(QString());
        pickotae->clear();
        offerStrokeOrder(false);
        if (lblhinto)
            lblhinto->hide();
        practice_used = false;
        ++current_place;
        // Runs after the pad is cleared and current_place has moved on. coached_place_ then names
        // the old question, so only the hints are wiped, and makeCoach builds a new coach at the
        // next stroke.
        coachAgain();
        const int k = currentProblem();
        answer_fonts(k);
        lblkai->setText(questionCaption(current_place));
        lblmondai->setText(env_.state.problem_text[k]);
        jyunbi();
        speakQuestion();
        lblten->setText(QString::number(env_.state.correct_count * 10) + QStringLiteral("てん"));
        cmdtasikame->setEnabled(true);
        mnutasikame->setEnabled(true);
        setGrading(false);
        // Must follow the emptying of lblkotae above, or the model shown in a retry would be
        // wiped.
        show_model_first();
        return;
    }
    // After a yes the panel opens and the child stays here; the next press finds answers_offered
    // set and goes to the score without asking. A no goes there at once.
    if (!answers_offered
        && env_.ui.messages.yes(
            QStringLiteral("今までの答えを見ますか"), QStringLiteral("おわりです"))) {
        answers_offered = true;
        mnudasu_Click();
        return;
    }
    switchTo(ui::screenNames::frmtokuten);
}

void frmkanjik::cmdsen_Click()
{
    pickotae->setPenColour(kWhite);
    show_pen_tool();
}

void frmkanjik::cmdkesu_Click()
{
    pickotae->setPenColour(pickotae->backgroundColour());
    show_pen_tool();
}

void frmkanjik::show_pen_tool()
{
    // Drawing in the pad's colour is erasing; any other colour is the pen, white or chosen.
    const bool erasing = pickotae->penColour() == pickotae->backgroundColour();
    cmdkesu->setChecked(erasing);
    cmdsen->setChecked(!erasing);
}

// Puts the mark where the model answer stood.
void frmkanjik::show_grade(const QString& mark)
{
    lblkotae->setText(mark);
    // The stroke order lies over the answer label: it makes way for the mark at once.
    if (pickakijyun)
        pickakijyun->hide();
}

void frmkanjik::cmdyarinaosi_Click()
{
    pickotae->undo();
    // The pad has lost a stroke, so the coach must take up the remaining ones again; otherwise it
    // would expect the wrong stroke next.
    coachAgain();
}

void frmkanjik::cmdclear_Click()
{
    pickotae->clear();
    coachAgain();
}

void frmkanjik::cmdfutosa_Click()
{
    env_.ui.screens.showModal(ui::screenNames::frmfutosa);
    // The program may have been ended while the dialog was open, and then the pad is left alone.
    if (env_.ui.screens.ended())
        return;
    // A level that lineWidth does not know gives no value, and the pad keeps its line.
    if (const auto width = lineWidth(layout_unit, env_.state.pen_width))
        pickotae->setLineWidth(*width);
}

void frmkanjik::cmdcolor_Click()
{
    // The dialog starts from the present pen colour, which is the pad's own while the eraser is in
    // use. Without a choice the pen stays as it was; choosing the pad's colour makes it an eraser,
    // which show_pen_tool then shows.
    if (const auto colour = env_.ui.dialogs.chooseColor(pickotae->penColour().rgba()))
        pickotae->setPenColour(QColor::fromRgba(*colour));
    show_pen_tool();
}

void frmkanjik::mnumodoru_Click()
{
    switchTo(ui::screenNames::frmhyosi);
}

void frmkanjik::mnuend_Click()
{
    env_.ui.screens.endProgram();
}

void frmkanjik::mnudasu_Click()
{
    pichozon->show();
    pichozon->raise();
}

void frmkanjik::mnukakusu_Click()
{
    pichozon->hide();
}

void frmkanjik::mnuhelp_Click()
{
    env_.ui.messages.ok(ui::joinLines({ QStringLiteral("あかいところをかんじになおします。"),
                            QStringLiteral("かんじをかいたら「たしかめる」をおします。"),
                            QStringLiteral("かんじがあっているかどうかは、じぶんでやります。") }),
        QStringLiteral("このソフトのつかいかた"));
}

} // namespace writing

namespace writing
{

void frmkanjik::cmdjyuji_Click()
{
    // The pad holds the true state. A click has already switched either the button or the menu
    // entry, but not the other, so both are set from the pad. setChecked emits neither clicked nor
    // triggered, so this handler is not called again.
    const bool shown = !pickotae->guidesShown();
    pickotae->setGuidesShown(shown);
    cmdjyuji->setChecked(shown);
    mnujyuji->setChecked(shown);
}

const strokes::StrokeData* frmkanjik::strokeData()
{
    // A missing or broken file, or one still not read after the short wait, gives no hint.
    return stroke_data_reading_ ? stroke_data_reading_->data() : nullptr;
}

// Gives one model for each code point of the answer, in order. A character without data gets an
// empty model instead of being left out, because callers match models and characters by index.
QList<strokes::Model> frmkanjik::answerStrokes(const QString& answer)
{
    QList<strokes::Model> models;
    const strokes::StrokeData* data = strokeData();
    for (const char32_t c : answer.toUcs4()) {
        const auto model
            = data ? strokes::schoolStrokesOf(*data, QString::fromUcs4(&c, 1)) : std::nullopt;
        models.append(model.value_or(strokes::Model()));
    }
    return models;
}

bool frmkanjik::hasStrokeOrder(const QString& answer)
{
    if (answer.isEmpty())
        return false;
    // Qt puts another face in place of one that is not installed. Comparing the family name keeps
    // such a substitute, which may well contain the character, from passing as the stroke order
    // face.
    const QRawFont orderFace = QRawFont::fromFont(QFont(aids_.strokeOrderFace));
    const bool faceFound
        = !aids_.strokeOrderFace.isEmpty() && orderFace.familyName() == aids_.strokeOrderFace;
    const QList<strokes::Model> models = answerStrokes(answer);
    const QList<uint> characters = answer.toUcs4();
    // The face and the stroke data may complement each other from one character to the next, but a
    // single character found in neither refuses the whole answer.
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const bool inFace = faceFound && orderFace.supportsCharacter(char32_t(characters[i]));
        if (!inFace && models[i].isEmpty())
            return false;
    }
    return true;
}

// Opens the stroke order only for an answer that can be shown in full. Withdrawing the offer also
// hides the view, which would otherwise keep the old answer on screen during the next question.
void frmkanjik::offerStrokeOrder(bool offered)
{
    if (!cmdkakijyun)
        return;
    const bool enabled = offered && hasStrokeOrder(env_.state.answer[currentProblem()]);
    cmdkakijyun->setEnabled(enabled);
    mnukakijyun->setEnabled(enabled);
    if (!offered)
        pickakijyun->hide();
}

void frmkanjik::cmdkakijyun_Click()
{
    if (!cmdkakijyun || !cmdkakijyun->isEnabled())
        return;
    // A second press closes the view again.
    if (pickakijyun->isVisible()) {
        pickakijyun->hide();
        return;
    }
    const QString answer = env_.state.answer[currentProblem()];
    pickakijyun->play(answer, answerStrokes(answer));
    pickakijyun->show();
    pickakijyun->raise();
    if (pichozon->isVisible())
        pichozon->raise();
}

void frmkanjik::showHint()
{
    if (!lblhinto)
        return;
    const QString answer = env_.state.answer[currentProblem()];
    // The pad's strokes are not divided between characters, so only an answer of one character is
    // compared. For a longer one the list stays empty and the record gets an empty comparison.
    const QList<strokes::Model> models
        = answer.toUcs4().size() == 1 ? answerStrokes(answer) : QList<strokes::Model>();
    checked_question.strokes = models.isEmpty()
        ? strokes::Comparison()
        : strokes::compareStrokes(pickotae->strokes(), models.first());
    const QString hint = strokes::hintText(checked_question.strokes);
    // The teacher may have switched the hint after the check off; the comparison is still kept.
    showLine(coach_options_.hintAfterCheck ? hint : QString());
}

void frmkanjik::showLine(const QString& line)
{
    if (!lblhinto)
        return;
    // Broken into lines at its spaces, never inside a word.
    const QFontMetrics metrics(lblhinto->font());
    QStringList lines;
    // Fills each line as far as the label's width allows. At a width of 100, words of 40, 50 and
    // 30 pixels with spaces of 5 give 40 + 5 + 50 = 95 on the first line; the third would make 130
    // and starts a new one. A word wider than the label gets a line to itself.
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = lines.isEmpty() ? word : lines.last() + QLatin1Char(' ') + word;
        if (!lines.isEmpty() && metrics.horizontalAdvance(longer) <= lblhinto->width())
            lines.last() = longer;
        else
            lines.append(word);
    }
    lblhinto->setText(lines.join(QLatin1Char('\n')));
    lblhinto->setVisible(!line.isEmpty());
    if (pichozon->isVisible())
        pichozon->raise();
}

// Builds the coach and its glyphs once for each question, when the first stroke on it has ended.
void frmkanjik::makeCoach()
{
    if (coached_place_ == current_place)
        return;
    // Noted before the stroke data is looked up, so a question that turns out to have no coach is
    // not tried again at every stroke.
    coached_place_ = current_place;
    const QString answer = env_.state.answer[currentProblem()];
    const QList<strokes::Model> models = answerStrokes(answer);
    const QList<uint> characters = answer.toUcs4();
    QList<strokes::CoachedCharacter> coached;
    glyphs_.clear();
    for (qsizetype i = 0; i < characters.size(); ++i) {
        // An answer with a character the data does not know is not coached.
        if (models[i].isEmpty()) {
            coached.clear();
            glyphs_.clear();
            break;
        }
        const char32_t code = characters[i];
        const QString character = QString::fromUcs4(&code, 1);
        // The squares stand side by side: with a side of 80, the second character covers x from 80
        // to 160 and y from 0 to 80. glyphs_ grows in step, so one index serves both lists.
        coached.append({ models[i], QRectF(i * guide_side_, 0, guide_side_, guide_side_),
            strokes::lengthRules(character) });
        glyphs_.append(ui::StrokeGlyph(character, pickotae->font().family(), models[i]));
    }
    // Assigned even when the list was emptied, or the coach of an earlier question would go on
    // judging this one.
    coach_ = strokes::StrokeCoach(coached, coach_options_.strictness);
}

// Judges the stroke just finished: a right one stays on the pad, a wrong one is taken off and
// shown by pichitofude instead. After erasing there is no new stroke to judge, so the coach starts
// again from what is left.
void frmkanjik::pickotae_StrokeEnded(bool drawn)
{
    makeCoach();
    if (coach_.isEmpty())
        return;
    if (!drawn || pickotae->strokes().isEmpty()) {
        // The eraser: the strokes left on the pad are taken again.
        coach_.restart(pickotae->strokes());
        showCoachHint();
        return;
    }
    // Held as a list of its own, because undo below takes the stroke off the pad while its points
    // are still needed for setMissed.
    const QList<QPointF> stroke = pickotae->strokes().last();
    const strokes::Judgement judgement = coach_.judge(stroke);
    if (judgement.verdict == strokes::Verdict::Right) {
        // A right stroke removes the missed one still shown from an earlier try.
        pichitofude->setMissed({}, 0);
    } else {
        // Not the child's ink any more: shown lighter until the stroke is drawn again.
        pickotae->undo();
        pichitofude->setMissed(stroke, pickotae->lineWidth());
    }
    showLine(strokes::coachLine(judgement));
    showCoachHint();
}

// Brings the hints in line after a button, not a stroke, has changed the pad.
void frmkanjik::coachAgain()
{
    if (!pichitofude)
        return;
    pichitofude->clearAll();
    showLine(QString());
    // Only a coach made for this question may take the strokes; one from an earlier question waits
    // to be replaced by makeCoach.
    if (coached_place_ == current_place)
        coach_.restart(pickotae->strokes());
}

void frmkanjik::showCoachHint()
{
    const int character = coach_.currentCharacter();
    // The index is checked against glyphs_ before it is used below; with nothing left to draw, the
    // hint is taken away.
    if (coach_.complete() || character >= glyphs_.size()) {
        pichitofude->setHint(strokes::HintStep::None, {}, 0, {}, 0);
        return;
    }
    const QPointF offset = coach_.toPad(QPointF(0, 0));
    const double scale = coach_.padScale();
    // The transform scales a glyph point first and then shifts it to where the coach places the
    // origin on the pad: with scale 0.5 and offset (80, 10), the point (100, 100) lands on (130,
    // 60).
    pichitofude->setHint(coach_.hint(), glyphs_[character], coach_.nextStroke(),
        QTransform(scale, 0, 0, scale, offset.x(), offset.y()), pickotae->lineWidth());
}

} // namespace writing
