#include "screens/reading/frmkanjiy1.h"

#include "logic/app/folders.h"
#include "logic/app/sharedstate.h"
#include "logic/reading/readingquestion.h"
#include "logic/speech/speechtext.h"
#include "screens/reading/kanakey.h"
#include "services/clock.h"
#include "services/layout.h"
#include "services/messageboxes.h"
#include "services/platform.h"
#include "services/screennames.h"
#include "services/sound.h"
#include "services/speech.h"
#include "ui/answerrecording.h"
#include "ui/fonts.h"
#include "ui/pitchlabel.h"
#include "ui/screens.h"
#include "ui/widgets.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

namespace reading
{

namespace
{

// The three buttons: bold gothic captions on their face colours.
QPushButton* makeButton(const QString& name, const QString& caption, QRgb face, QWidget* parent)
{
    QPushButton* button = ui::makeButton(parent, name, caption, QColor(face));
    button->setFont(ui::makeFont(ui::kGothic, 0, true));
    return button;
}

// A progress mark: its caption in a colour that reads on the mark's own (white on the dark
// ones), within a black single-line border (a label's frame takes the text's colour).
class MarkLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

} // namespace

frmkanjiy1::frmkanjiy1(app::Environment& env)
    : ui::MainScreen(env.ui, ui::screenNames::frmkanjiy1)
    , env_(env)
{
    setWindowTitle(QStringLiteral("ぴよほん　１ねん"));
    QWidget* area = inner();

    mnufile = menuBar()->addMenu(QStringLiteral("えらぶ"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    mnuback = ui::addMenuEntry(
        mnufile, "mnuback", QStringLiteral("もどる"), this, &frmkanjiy1::mnuback_Click);
    mnuend = ui::addMenuEntry(
        mnufile, "mnuend", QStringLiteral("おわり"), this, &frmkanjiy1::mnuend_Click);

    // Labels first: they lie beneath the text box, the buttons and the picture boxes.
    lblkai = new QLabel(QStringLiteral("だい１もん"), area);
    lblkai->setObjectName(QStringLiteral("lblkai"));
    lblkai->setFont(ui::makeFont(ui::kGothic, 0));
    ui::setTextColour(lblkai, QColor(0x0000FF));

    // The sentence and its overlay set their characters at the same fixed pitch, so that the
    // overlay placed a whole number of characters along covers exactly the kanji.
    lblmondai = new ui::PitchLabel(area);
    lblmondai->setObjectName(QStringLiteral("lblmondai"));
    lblmondai->setFont(ui::makeFont(ui::kGothic, 0));
    ui::setBackground(lblmondai, QColor(0xFFFFFF));

    lblhinto = new ui::Label(QStringLiteral("？"), area);
    lblhinto->setObjectName(QStringLiteral("lblhinto"));
    lblhinto->setFont(ui::makeFont(ui::kGothic, 0, true));
    lblhinto->setAlignment(Qt::AlignCenter);
    ui::setTextColour(lblhinto, QColor(0xFF00FF));
    lblhinto->setAccessibleName(QStringLiteral("ヒント"));
    connect(lblhinto, &ui::Label::clicked, this, [this] { lblhinto_Click(); });

    lblmaru = new QLabel(QStringLiteral("○"), area);
    lblmaru->setObjectName(QStringLiteral("lblmaru"));
    lblmaru->setFont(ui::makeFont(ui::kGothic, 0));
    lblmaru->setAlignment(Qt::AlignCenter);
    ui::setTextColour(lblmaru, QColor(0xFF0000));
    lblmaru->hide();

    Label1 = new ui::PitchLabel(area);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ui::makeFont(ui::kGothic, 0));
    ui::setTextColour(Label1, QColor(0xFF0000));
    ui::setBackground(Label1, QColor(0x80FFFF));
    // Shown by the first question that has a kanji to mark.
    Label1->hide();

    txtkana = new QLineEdit(area);
    txtkana->setObjectName(QStringLiteral("txtkana"));
    txtkana->setFrame(false);
    txtkana->setFont(ui::makeFont(ui::kGothic, 0));
    txtkana->setAccessibleName(QStringLiteral("こたえ"));

    cmdmodoru = makeButton(QStringLiteral("cmdmodoru"), QStringLiteral("もどる"), 0x8080FF, area);
    cmdmodoru->setEnabled(false);
    cmdtasikame
        = makeButton(QStringLiteral("cmdtasikame"), QStringLiteral("たしかめる"), 0x00C0C0, area);
    cmdkesu = makeButton(QStringLiteral("cmdkesu"), QStringLiteral("けす"), 0xFF8080, area);
    connect(cmdtasikame, &QPushButton::clicked, this, [this] { cmdtasikame_Click(); });
    connect(cmdmodoru, &QPushButton::clicked, this, [this] { cmdmodoru_Click(); });
    connect(cmdkesu, &QPushButton::clicked, this, [this] { cmdkesu_Click(); });
    ui::setDefaultButton(this, cmdtasikame);

    picboard = new QWidget(area);
    picboard->setObjectName(QStringLiteral("picboard"));
    ui::setBackground(picboard, QColor(0xFFFFFF));
    lbl1.append(make_key(0));

    picten = new QWidget(area);
    picten->setObjectName(QStringLiteral("picten"));
    lblten.append(make_mark());
}

void frmkanjiy1::colour_mark(QLabel* mark, int index)
{
    const QColor background = ui::paletteColour(markPalette(index));
    ui::setBackground(mark, background);
    // White on the dark purple and blue, black on the others.
    QPalette pal = mark->palette();
    for (auto group : { QPalette::Active, QPalette::Inactive })
        pal.setColor(group, QPalette::BrightText, ui::textColourOn(background));
    mark->setPalette(pal);
    mark->setForegroundRole(QPalette::BrightText);
}

QPushButton* frmkanjiy1::make_key(int index)
{
    auto* key = new KanaKey(picboard);
    key->setObjectName(QStringLiteral("lbl1"));
    key->setProperty("index", index);
    key->setFocusPolicy(Qt::NoFocus);
    key->setAutoDefault(false);
    // The keys keep the screen's own face, not the quiz font.
    key->setFont(ui::makeFont(ui::kPGothic, 0));
    if (!lbl1.isEmpty()) {
        key->resize(lbl1.first()->size());
        key->setFont(lbl1.first()->font());
    }
    connect(key, &QPushButton::clicked, this, [this, index] { lbl1_Click(index); });
    return key;
}

QLabel* frmkanjiy1::make_mark()
{
    auto* mark = new MarkLabel(picten);
    mark->setObjectName(QStringLiteral("lblten"));
    mark->setFrameShape(QFrame::Box);
    mark->setLineWidth(1);
    mark->setAlignment(Qt::AlignCenter);
    mark->setFont(ui::makeFont(ui::kGothic, 0, true));
    if (!lblten.isEmpty()) {
        mark->resize(lblten.first()->size());
        mark->setFont(lblten.first()->font());
    }
    mark->hide();
    return mark;
}

void frmkanjiy1::place_control(QWidget* control, int width, int height, int left, int top)
{
    ui::placeControl(control, width, height, left, top);
}

void frmkanjiy1::Form_Load()
{
    env_.folders.enterProgram();
    const QSize area = fillScreen();
    layout_unit = reading::layoutUnit(area.height());
    layout_ = readingLayout(area.height());
    set_layout();
    set_font_sizes();

    judging = false;
    current_place = 0;
    env_.state.correct_count = 0;
    redoing = 0;
    ransu();
    // A retry or a review run asks its own questions, in their order.
    question_count = problems::takeRunSlots(env_.state, question_order);
    env_.state.missed_slots.clear();
    show_question();
    // The run's sentences are made ahead (nothing happens without a voice).
    env_.ui.speech.prepare(speech::runUtterances(env_.state, question_order, question_count));

    for (QWidget* control : { static_cast<QWidget*>(Label1), static_cast<QWidget*>(lblmondai),
             static_cast<QWidget*>(txtkana) })
        apply_quiz_font(control);
    set_overlay_caption(Label1->text());
    txtkana->setFocus();
}

void frmkanjiy1::set_overlay_caption(const QString& text)
{
    Label1->setText(text);
    Label1->resize(Label1->sizeHint());
}

void frmkanjiy1::apply_quiz_font(QWidget* control)
{
    // Without a face in the settings the quiz texts keep the screen's gothic face.
    ui::applyFontChoice(
        control, env_.state.font_name, env_.state.font_bold, env_.state.font_italic);
}

void frmkanjiy1::set_layout()
{
    const auto place = [](QWidget* control, const Placement& p) {
        place_control(control, p.width, p.height, p.left, p.top);
    };
    place(picboard, layout_.picboard);
    place(lbl1[0], layout_.key);
    for (int i = 1; i < kKeyCount; ++i) {
        QPushButton* key = make_key(i);
        key->move(layout_.keys[i].left, layout_.keys[i].top);
        key->show();
        lbl1.append(key);
    }
    for (int i = 0; i < kKeyCount; ++i)
        lbl1[i]->setEnabled(keyEnabled(i));
    set_keys();

    place(lblmondai, layout_.lblmondai);
    place(Label1, layout_.Label1);
    place(lblhinto, layout_.lblhinto);
    place(txtkana, layout_.txtkana);
    place(lblkai, layout_.lblkai);
    place(cmdmodoru, layout_.cmdmodoru);
    place(cmdtasikame, layout_.cmdtasikame);
    place(cmdkesu, layout_.cmdkesu);
    place(lblmaru, layout_.lblmaru);
    place(picten, layout_.picten);
    place(lblten[0], layout_.marks[0]);

    colour_mark(lblten[0], 0);
    for (int i = 1; i < kMarkCount; ++i) {
        QLabel* mark = make_mark();
        colour_mark(mark, i);
        mark->move(layout_.marks[i].left, layout_.marks[i].top);
        lblten.append(mark);
    }
}

void frmkanjiy1::set_keys()
{
    for (int i = 0; i < kKeyCount; ++i) {
        QPushButton* key = lbl1[i];
        key->setText(keyCaption(i));
        key->setAccessibleName(keyCaption(i));
        ui::setFaceColour(key, ui::paletteColour(keyPalette(i)));
    }
}

void frmkanjiy1::set_font_sizes()
{
    for (int i = 0; i < kKeyCount; ++i)
        ui::setPointSize(lbl1[i], layout_.keyFont);
    for (int i = 0; i < kKeyCount; ++i)
        if (isSmallKana(i))
            ui::setPointSize(lbl1[i], layout_.smallKanaFont);
    ui::setPointSize(lblmondai, layout_.sentenceFont);
    ui::setPointSize(Label1, layout_.sentenceFont);
    lblmondai->setPitch(characterPitch(layout_.sentenceFont));
    Label1->setPitch(characterPitch(layout_.sentenceFont));
    ui::setPointSize(txtkana, layout_.answerFont);
    ui::setPointSize(lblkai, layout_.numberFont);
    ui::setPointSize(lblmaru, layout_.judgementFont);
    for (QWidget* button : { cmdtasikame, cmdkesu, cmdmodoru })
        ui::setPointSize(button, layout_.buttonFont);
    for (int i = 0; i < kMarkCount; ++i) {
        ui::setPointSize(lblten[i], layout_.markFont);
        lblten[i]->setText(markCaption(i));
    }
    ui::setPointSize(lblhinto, layout_.hintFont);
}

void frmkanjiy1::ransu()
{
    question_order = problems::ransu(env_.ui.random, env_.ui.clock.seed());
}

void frmkanjiy1::show_question()
{
    app::SharedState& s = env_.state;
    const int k = current_problem();
    const PreparedQuestion q
        = prepareQuestion(s.problem_text[k], s.position[k], s.reading_length[k], s.answer_kanji[k]);
    if (q.answer)
        s.answer[k] = *q.answer;
    if (!q.usable()) {
        env_.ui.messages.ok(QStringLiteral("この問題は使えません。"), QStringLiteral("問題の変更"));
        return;
    }
    s.display_text[k] = *q.display;
    fit_sentence(*q.display);
    lblmondai->setText(*q.display);
    jyunbi();
}

void frmkanjiy1::fit_sentence(const QString& sentence)
{
    // The sentence keeps its size while it fits in the part of its label that the marks do
    // not cover; a longer one (a set may hold up to ten characters) is drawn smaller so that
    // its last characters are not lost. The overlay always takes the sentence's size.
    const int visible = qMin(lblmondai->width(), picten->x() - lblmondai->x());
    const float pitch = characterPitch(layout_.sentenceFont);
    float size = layout_.sentenceFont;
    const qsizetype length = sentence.size();
    if (length > 0 && pitch * float(length) > float(visible))
        size = layout_.sentenceFont * float(visible) / (pitch * float(length));
    if (qAbs(lblmondai->font().pointSizeF() - double(size)) < 1e-6)
        return;
    ui::setPointSize(lblmondai, size);
    ui::setPointSize(Label1, size);
    lblmondai->setPitch(characterPitch(size));
    Label1->setPitch(characterPitch(size));
}

void frmkanjiy1::jyunbi()
{
    const app::SharedState& s = env_.state;
    const int k = current_problem();
    const int p = s.position[k];
    if (p == 0 || s.reading_length[k] == 0) {
        Label1->hide();
        return;
    }
    const float size = float(lblmondai->font().pointSizeF());
    Label1->move(ui::roundHalfEven(float(lblmondai->x()) + overlayOffset(size, p)), Label1->y());
    set_overlay_caption(s.answer_kanji[k]);
    Label1->move(Label1->x(), lblmondai->y());
    Label1->show();
    // In front of the other labels, still beneath the text box, buttons and picture boxes.
    Label1->stackUnder(txtkana);
}

void frmkanjiy1::cmdtasikame_Click()
{
    if (judging)
        return;
    cmdtasikame->setEnabled(false);
    judging = true;
    if (redoing == 1)
        judge_again();
    else
        judge_answer();
    env_.ui.clock.after(1000, this, [this] { next_question(); });
}

void frmkanjiy1::next_question()
{
    // A screen unloaded during the pause neither advances nor comes back.
    if (env_.ui.screens.find(ui::screenNames::frmkanjiy1) != static_cast<ui::Screen*>(this))
        return;
    current_place = qint16(current_place + 1);
    if (current_place >= question_count) {
        finish_run();
        return;
    }
    lblkai->setText(
        QStringLiteral("だい") + QString::number(current_place + 1) + QStringLiteral("もん"));
    lblmaru->hide();
    txtkana->show();
    lblmondai->show();
    txtkana->clear();
    txtkana->setFocus();
    show_question();
    lblhinto->setText(QStringLiteral("？"));
    judging = false;
    redoing = 0;
    cmdmodoru->setEnabled(true);
    cmdtasikame->setEnabled(true);
}

void frmkanjiy1::judge_answer()
{
    app::SharedState& s = env_.state;
    const int k = current_problem();
    lblmaru->setText(QString());
    lblmaru->show();
    txtkana->hide();
    lblmondai->hide();
    set_overlay_caption(s.answer[k]);
    QString sound;
    // Only a question with a reading is judged: one with nothing to read (a slot the set did
    // not fill, a target of no kana or before the sentence) never scores, whatever was typed,
    // or an empty box would be right. A target that runs past the end of its sentence reads
    // as the sentence's tail and is judged like any other.
    const bool answerable = !s.answer[k].isEmpty();
    const bool right = answerable && txtkana->text() == s.answer[k];
    if (answerable)
        ui::recordAnswer(env_, { k, right, true, txtkana->text(), {}, {} });
    if (!right)
        s.missed_slots.push_back(qint16(k));
    if (right) {
        lblmaru->setText(QStringLiteral("○"));
        if (s.correct_count >= 0 && s.correct_count < kMarkCount)
            lblten[s.correct_count]->show();
        s.correct_count = qint16(s.correct_count + 1);
        sound = QStringLiteral("seikai.wav");
    } else {
        lblmaru->setText(QStringLiteral("×"));
        sound = QStringLiteral("matigai.wav");
    }
    env_.ui.sound.play(env_.folders.inProgram(sound));
    // The sentence with its right reading, heard once the sound has ended: only now, after
    // the answer, since hearing it before would give the reading away.
    if (answerable)
        env_.ui.speech.say(speech::problemUtterance(s, k), this);
}

void frmkanjiy1::judge_again()
{
    const app::SharedState& s = env_.state;
    const int k = current_problem();
    lblmaru->show();
    txtkana->hide();
    lblmondai->hide();
    const bool right = !s.answer[k].isEmpty() && txtkana->text() == s.answer[k];
    lblmaru->setText(right ? QStringLiteral("○") : QStringLiteral("×"));
    set_overlay_caption(s.answer[k]);
}

void frmkanjiy1::cmdmodoru_Click()
{
    if (judging)
        return;
    cmdmodoru->setEnabled(false);
    redoing = 1;
    current_place = qint16(current_place - 1);
    show_question();
    txtkana->clear();
    lblhinto->setText(QStringLiteral("？"));
    lblkai->setText(QStringLiteral("なおし"));
    txtkana->setFocus();
}

void frmkanjiy1::cmdkesu_Click()
{
    if (judging)
        return;
    txtkana->clear();
    txtkana->setFocus();
}

void frmkanjiy1::lbl1_Click(int index)
{
    if (judging || index < 0 || index >= lbl1.size())
        return;
    txtkana->setText(txtkana->text() + lbl1[index]->text());
    txtkana->setFocus();
}

void frmkanjiy1::lblhinto_Click()
{
    const QString& reading = env_.state.answer[current_problem()];
    lblhinto->setText(reading.left(1));
}

void frmkanjiy1::finish_run()
{
    switchTo(ui::screenNames::frmtokuten);
}

void frmkanjiy1::mnuback_Click()
{
    switchTo(ui::screenNames::frmhyosi);
}

void frmkanjiy1::mnuend_Click()
{
    env_.ui.screens.endProgram();
}

} // namespace reading
