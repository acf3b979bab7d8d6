/*
 * Runs the editor in which a teacher makes a set of ten problems, one slot at a time, and loads,
 * saves or prints it. The set is held in env_.state, with last_index as the index of its last
 * problem, while current_slot says which slot the four fields stand for. Typed text reaches the
 * state through store_fields, which the next and save handlers call after their checks, so going
 * back gives it up. build makes the widgets once, and Form_Load then resets the slot, the count
 * and the fields. The preview is a window of its own that is kept below the editor's.
 */
#include "screens/problems/frmmondai.h"

#include "logic/app/folders.h"
#include "logic/app/sharedstate.h"
#include "logic/problems/fieldtext.h"
#include "logic/problems/keyboardkana.h"
#include "logic/problems/problemset.h"
#include "logic/problems/target.h"
#include "logic/worksheet/setsheet.h"
#include "screens/problems/editorassist.h"
#include "screens/problems/limitedlineedit.h"
#include "screens/problems/problempreview.h"
#include "screens/problems/sentencebox.h"
#include "services/dialogs.h"
#include "services/display.h"
#include "services/layout.h"
#include "services/messageboxes.h"
#include "services/platform.h"
#include "services/screennames.h"
#include "ui/fonts.h"
#include "ui/screens.h"
#include "ui/widgets.h"
#include "ui/worksheet/worksheet.h"
#include "ui/worksheet/worksheetprint.h"

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>

namespace problems
{

namespace
{

const QString kSetFilter = QStringLiteral("漢字問題１年|*.ka1");
// Name and pattern alternate between the bars. Loading also accepts *.kam files, while the save
// dialog offers *.ka1 alone.
const QString kLoadFilter = QStringLiteral("漢字問題１年|*.ka1|漢字問題ファイル|*.kam");
const QString kSaveRefusedTitle = QStringLiteral("保存できません");
const QString kFaultTitle = QStringLiteral("問題を直してください");

// The cast holds only for key events, so the caller must test the event type first. Key_Enter is
// the key of the number pad, Key_Return the one of the main block.
bool isEnter(QEvent* event)
{
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

frmmondai::frmmondai(app::Environment& env)
    : ui::MainScreen(env.ui, ui::screenNames::frmmondai, Window::OwnSize)
    , env_(env)
{
    build();
}

// Called once, from the constructor. The numbers given to placeTwips run width, height, left, top:
// cmdmodoru starts at 120 and is 975 wide, so it ends at 1095, just before cmdtugi at 1200.
void frmmondai::build()
{
    setWindowTitle(QStringLiteral("もんだいを作ります。"));
    // The hints name no minimise or maximise button, in keeping with the fixed size that Form_Load
    // gives the area.
    setBorderHints(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QWidget* area = inner();
    const QFont gothic12 = ui::makeFont(ui::kPGothic, 12);
    const QFont gothic14 = ui::makeFont(ui::kPGothic, 14.25);
    const QFont mincho20 = ui::makeFont(ui::kMincho, 20.25);

    auto label = [area](const char* name, const QString& text, const QFont& font,
                     Qt::Alignment alignment) {
        auto* l = new QLabel(text, area);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(font);
        l->setAlignment(alignment | Qt::AlignTop);
        return l;
    };
    // `gothic12` is captured by reference, which holds only while this function runs; the helper
    // must not be kept for later.
    auto button = [area, &gothic12](const char* name, const QString& text, const QString& tip) {
        QPushButton* b = ui::makeButton(area, QString::fromLatin1(name), text);
        b->setFont(gothic12);
        b->setToolTip(tip);
        return b;
    };
    auto field = [area](const char* name, int limit, const QFont& font) {
        auto* f = new LimitedLineEdit(limit, area);
        f->setObjectName(QString::fromLatin1(name));
        f->setFont(font);
        return f;
    };

    Label1 = label("Label1", QStringLiteral("第１問"), gothic14, Qt::AlignHCenter);
    ui::placeTwips(Label1, 1815, 375, 240, 120);
    Label2 = label("Label2", QString(), gothic12, Qt::AlignLeft);
    ui::setTextColour(Label2, QColor(0xFF, 0x00, 0x00));
    ui::placeTwips(Label2, 2295, 495, 2160, 0);
    cmdyomikomu = button("cmdyomikomu", QStringLiteral("よみこむ"),
        QStringLiteral("今まで作った問題をよみこみます。"));
    ui::placeTwips(cmdyomikomu, 1335, 495, 5520, 0);
    Label3 = label("Label3", QStringLiteral("問題（１０文字まで、漢字にするところはかなにする）"),
        gothic12, Qt::AlignHCenter);
    ui::placeTwips(Label3, 6255, 375, 120, 840);

    // The limit of 10 is the one Label3 promises the teacher, as the 2 of Text2 is the one in
    // Label4. Change the caption together with the number.
    Text1 = new SentenceBox(10, area);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(mincho20);
    Text1->setAccessibleName(QStringLiteral("問題"));
    ui::placeTwips(Text1, 6855, 735, 120, 1200);

    Label4 = label("Label4", QStringLiteral("答え（２文字まで）"), gothic14, Qt::AlignHCenter);
    ui::placeTwips(Label4, 2295, 375, 0, 2280);
    Text2 = field("Text2", 2, mincho20);
    Text2->setAccessibleName(QStringLiteral("答え"));
    ui::placeTwips(Text2, 1335, 735, 2280, 2040);
    Label5 = label("Label5", QStringLiteral("位置"), gothic12, Qt::AlignHCenter);
    ui::placeTwips(Label5, 855, 495, 3840, 2280);
    Text3 = field("Text3", 1, gothic12);
    Text3->setAccessibleName(QStringLiteral("位置"));
    Text3->setToolTip(QStringLiteral("答えが前から何文字めかを書く"));
    ui::placeTwips(Text3, 495, 495, 4560, 2160);
    Label6 = label("Label6", QStringLiteral("文字数"), gothic12, Qt::AlignLeft);
    ui::placeTwips(Label6, 855, 495, 5520, 2280);
    Text4 = field("Text4", 1, gothic12);
    Text4->setAccessibleName(QStringLiteral("文字数"));
    Text4->setToolTip(QStringLiteral("答えの文字数を書く"));
    ui::placeTwips(Text4, 495, 495, 6360, 2160);

    const QColor yellow(0xFF, 0xFF, 0x00);
    cmdmodoru
        = button("cmdmodoru", QStringLiteral("もどる"), QStringLiteral("前の問題にもどります。"));
    ui::setFace(cmdmodoru, yellow);
    ui::placeTwips(cmdmodoru, 975, 495, 120, 2880);
    cmdtugi = button("cmdtugi", QStringLiteral("次の問題"), QStringLiteral("次の問題を作ります。"));
    ui::setFace(cmdtugi, yellow);
    ui::placeTwips(cmdtugi, 1575, 495, 1200, 2880);
    cmdkesu = button("cmdkesu", QStringLiteral("けす"), QStringLiteral("問題をけします。"));
    ui::setFace(cmdkesu, yellow);
    ui::placeTwips(cmdkesu, 1095, 495, 2880, 2880);
    cmdhozon = button(
        "cmdhozon", QStringLiteral("保存する"), QStringLiteral("作った問題を保存します。"));
    ui::setFace(cmdhozon, QColor(0x00, 0xFF, 0x00));
    ui::placeTwips(cmdhozon, 1095, 495, 4200, 2880);
    cmdcancel
        = button("cmdcancel", QStringLiteral("表紙へ"), QStringLiteral("前の画面にもどります。"));
    ui::setFace(cmdcancel, QColor(0x00, 0xFF, 0xFF));
    ui::placeTwips(cmdcancel, 975, 495, 5520, 2880);

    connect(cmdtugi, &QPushButton::clicked, this, &frmmondai::cmdtugi_Click);
    connect(cmdmodoru, &QPushButton::clicked, this, &frmmondai::cmdmodoru_Click);
    connect(cmdkesu, &QPushButton::clicked, this, &frmmondai::cmdkesu_Click);
    connect(cmdyomikomu, &QPushButton::clicked, this, &frmmondai::cmdyomikomu_Click);
    connect(cmdhozon, &QPushButton::clicked, this, &frmmondai::cmdhozon_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &frmmondai::cmdcancel_Click);

    // The four fields first, then the buttons in the order they stand.
    QWidget* order[] = { Text1, Text2, Text3, Text4, cmdmodoru, cmdtugi, cmdkesu, cmdhozon,
        cmdcancel, cmdyomikomu };
    // Links each widget to its neighbour: ten widgets make nine pairs, and testing i + 1 keeps the
    // last pair inside the array.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    // The filter sees the keys of these widgets before they do, which is how eventFilter can give
    // Enter its own meaning. A widget added to the screen needs to be in `order` to get both this
    // and its place in the tab order.
    for (QWidget* w : order)
        w->installEventFilter(this);
    ui::setDefaultButton(this, cmdtugi);

    // The preview and the four fields must exist before the assistant, because its constructor
    // connects to them and already draws the preview.
    picmihon = new ProblemPreview(this);
    assist_ = new EditorAssist(Text1, Text2, Text3, Text4, picmihon, this);

    mnufile = ui::addMenu(menuBar(), "mnufile", QStringLiteral("えらぶ"));
    // The menu entries that double a button call the button's own handler, so the same checks hold
    // whichever way the teacher takes.
    mnuyomikomu = ui::addMenuEntry(
        mnufile, "mnuyomikomu", QStringLiteral("よみこむ"), this, &frmmondai::cmdyomikomu_Click);
    ui::addMenuSeparator(mnufile, "mnbar11");
    mnuhajimekara = ui::addMenuEntry(mnufile, "mnuhajimekara", QStringLiteral("はじめから"), this,
        &frmmondai::mnuhajimekara_Click);
    ui::addMenuSeparator(mnufile, "mnubar6");
    mnuhozon = ui::addMenuEntry(
        mnufile, "mnuhozon", QStringLiteral("保存する"), this, &frmmondai::cmdhozon_Click);
    ui::addMenuSeparator(mnufile, "mnubar4");
    mnucancel = ui::addMenuEntry(
        mnufile, "mnucancel", QStringLiteral("表紙へ"), this, &frmmondai::cmdcancel_Click);
    ui::addMenuSeparator(mnufile, "mnubar5");
    mnuend = ui::addMenuEntry(
        mnufile, "mnuend", QStringLiteral("おわりにする"), this, &frmmondai::mnuend_Click);

    mnumondai = ui::addMenu(menuBar(), "mnumondai", QStringLiteral("問題"));
    mnutugi = ui::addMenuEntry(
        mnumondai, "mnutugi", QStringLiteral("次の問題"), this, &frmmondai::cmdtugi_Click);
    mnumodoru = ui::addMenuEntry(
        mnumondai, "mnumodoru", QStringLiteral("もどる"), this, &frmmondai::cmdmodoru_Click);
    ui::addMenuSeparator(mnumondai, "mnubar10");
    mnukesu = ui::addMenuEntry(
        mnumondai, "mnukesu", QStringLiteral("けす"), this, &frmmondai::cmdkesu_Click);

    // Two entries of the menu bar itself: each shows its help at once.
    mnusetumei2 = ui::addMenuEntry(menuBar(), "mnusetumei2", QStringLiteral("位置と文字数について"),
        this, &frmmondai::mnusetumei2_Click);
    mnusetumei = ui::addMenuEntry(
        menuBar(), "mnusetumei", QStringLiteral("せつめい"), this, &frmmondai::mnusetumei_Click);

    // The worksheet of the problems in the editor, as they stand.
    mnupurinto = ui::addMenu(menuBar(), "mnupurinto", QStringLiteral("プリント"));
    mnuinsatu = ui::addMenuEntry(mnupurinto, "mnuinsatu",
        QStringLiteral("作った問題をいんさつする"), this, &frmmondai::mnuinsatu_Click);
    mnupdf = ui::addMenuEntry(mnupurinto, "mnupdf", QStringLiteral("作った問題をPDFにする"), this,
        &frmmondai::mnupdf_Click);
    // This entry gets no handler here. editor_worksheet reads its check mark at the moment a sheet
    // is made.
    mnukotae = worksheet::addAnswerPageEntry(mnupurinto, "mnukotae");
}

// Serves two sorts of watched object: the top-level window, whose moves and size changes take the
// preview along, and the fields and buttons, whose Enter is handled here.
bool frmmondai::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && watched != this
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        if (picmihon->isVisible())
            place_preview(false);
        // The move is only observed; false lets the window go on and handle it itself.
        return false;
    }
    // Enter in a field presses "次の問題" and never reaches the field, so the sentence box
    // gets no line break; on a button Enter presses that button.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        && isEnter(event)) {
        // Qt asks with ShortcutOverride before it looks for a shortcut. Accepting claims the key,
        // so it comes back as a KeyPress, and the click is made only then; clicking here as well
        // would press the button twice for one Enter.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        auto* pressed = qobject_cast<QPushButton*>(watched);
        (pressed ? pressed : cmdtugi)->click();
        return true;
    }
    return ui::MainScreen::eventFilter(watched, event);
}

void frmmondai::Form_Load()
{
    // The controls' area has the window's size in twips; the menu bar sits above it.
    const int width = ui::twips(kWidthTwips);
    const int height = ui::twips(kHeightTwips) + menuBar()->sizeHint().height();
    inner()->setFixedSize(width, ui::twips(kHeightTwips));
    centreWithClientSize(width, height);
    const app::SharedState& st = env_.state;
    // An empty font_name falls back to the Mincho face. Bold and italic are applied in either
    // case.
    picmihon->setSentenceFont(ui::makeFont(
        st.font_name.isEmpty() ? ui::kMincho : st.font_name, 20.25, st.font_bold, st.font_italic));
    // The editor has just been centred and stays there for now; showEvent is what lets it move up
    // for the preview.
    place_preview(false);

    loaded_from_file = false;
    // This is an index and not a count: 0 stands for a set of one problem, 9 for the full ten.
    env_.state.last_index = 0;
    current_slot = 0;
    for (int i = 0; i <= 9; ++i) {
        env_.state.position[i] = 0;
        env_.state.reading_length[i] = 0;
    }
    clear_fields();
    Label1->setText(QStringLiteral("第１問"));
    Label2->clear();
    Text1->setFocus();
}

// Puts the preview right below the editor's window, measured by the outer frames so that title
// bars count. With `editorMayMove` the editor goes up to make room. Without it, as when the
// teacher drags the window, only the preview gives way, and near the bottom of the screen it then
// covers the lower part of the editor.
void frmmondai::place_preview(bool editorMayMove)
{
    // Placing the windows moves them, which comes back here.
    if (placing_preview_)
        return;
    // Every way out below this line has to pass the reset at the end. A return added in between
    // would leave the flag set, and the preview would never be placed again.
    placing_preview_ = true;
    ui::Display& display = env_.ui.display;
    // A window's edges as the window manager draws them, or as the windows on the screen have
    // them while this one is not framed yet.
    const auto edges = [&display](const QWidget* window) {
        const QMargins real = display.frameMarginsOf(window);
        return real.isNull() ? display.frameMargins() : real;
    };
    QWidget* editor = window();
    // The width is fixed before adjustSize, so that the height is worked out for that width. The
    // height is needed for the room reckoned below.
    picmihon->setFixedWidth(editor->width());
    picmihon->adjustSize();
    const QRect area = display.availableGeometry();
    const QMargins editorEdges = edges(editor);
    const QMargins previewEdges = edges(picmihon);
    // geometry() leaves out the frame, so the edges are added to get the outer rectangle.
    // QRect::bottom() is the last row inside, hence the + 1 wherever the row after it is meant.
    QRect editorFrame = editor->geometry().marginsAdded(editorEdges);
    const int previewHeight = picmihon->height() + previewEdges.top() + previewEdges.bottom();
    const int gap = 8;
    // Below the editor's window, as wide as it, and both whole on the screen: when it first
    // comes up the editor moves up as far as the preview needs room below it.
    const int shortfall = editorFrame.bottom() + 1 + gap + previewHeight - (area.bottom() + 1);
    // Say the editor's frame covers rows 60 to 699, the preview is 200 high and the screen area
    // covers rows 0 to 799. The shortfall is 700 + 8 + 200 - 800 = 108, but the editor can go up
    // only 60 before it meets the top of the area.
    if (editorMayMove && shortfall > 0) {
        const int up = std::min(shortfall, editorFrame.top() - area.top());
        if (up > 0) {
            // The local rectangle is moved along with the real window, because the preview's place
            // is worked out from it below.
            editorFrame.translate(0, -up);
            editor->setGeometry(editor->geometry().translated(0, -up));
        }
    }
    // In the same example the editor's frame now ends at row 639, so the preview would like to
    // start at 648. It has to start by 800 - 200 = 600 to stay on the screen, and 600 is taken.
    // The outer max puts the top edge first when the preview is higher than the area.
    const int top = std::max(
        area.top(), std::min(editorFrame.bottom() + 1 + gap, area.bottom() + 1 - previewHeight));
    // setGeometry places the contents without the frame, so the left and top edges are added back
    // to bring the frame itself to the wanted spot.
    const QPoint wanted(editorFrame.left() + previewEdges.left(), top + previewEdges.top());
    picmihon->setGeometry(QRect(wanted, picmihon->size()));
    placing_preview_ = false;
}

// Show events can come more than once. Installing the same filter object again does not make it
// run twice, so no test for an earlier one is needed.
void frmmondai::showEvent(QShowEvent* event)
{
    ui::MainScreen::showEvent(event);
    // It follows the editor's window when the window manager frames or the teacher moves it.
    window()->installEventFilter(this);
    picmihon->show();
    place_preview(true);
    // Again once the editor's window is on display, and when a window manager has framed both
    // (a little after they are shown): their title bars and edges are known only then.
    for (int after : { 0, 200, 600 })
        QTimer::singleShot(after, this, [this] {
            // The screen may have been left before the timer fires, and a hidden preview is not to
            // be placed. With `this` as context the timers are dropped if the screen is destroyed.
            if (picmihon->isVisible())
                place_preview(true);
        });
}

void frmmondai::hideEvent(QHideEvent* event)
{
    window()->removeEventFilter(this);
    // The preview is a window of its own, so it is put away here together with the editor.
    picmihon->hide();
    ui::MainScreen::hideEvent(event);
}

// Returns true when the caller must stop. It judges the fields as typed, so it belongs before
// store_fields: a faulty problem is then never written to its slot by the next or save button.
bool frmmondai::refuse_faulty_fields()
{
    const auto fault = assist_->fault();
    if (!fault)
        return false;
    env_.ui.messages.ok(fault->message, kFaultTitle);
    assist_->focusField(fault->field);
    return true;
}

// Judges the stored slots and not the fields, so it has to run after store_fields. On a fault the
// editor jumps to that slot, because the focus is of use only when the fields show the problem
// named in the message; slot 3 is announced as problem 4.
bool frmmondai::refuse_faulty_slot()
{
    const auto bad = firstFaultySlot(problemSetOf(env_.state));
    if (!bad)
        return false;
    current_slot = qint16(bad->slot);
    show_slot(bad->slot);
    Label1->setText(problem_caption());
    env_.ui.messages.ok(
        QStringLiteral("第 %1 問：").arg(bad->slot + 1) + bad->fault.message, kFaultTitle);
    assist_->focusField(bad->fault.field);
    return true;
}

// Works on a copy of the set, so printing or making a PDF neither stores nor refuses what is in
// the fields, and a half-finished problem can be put on paper.
worksheet::Worksheet frmmondai::editor_worksheet() const
{
    // The problems as the editor holds them, the one in the fields as it is typed.
    ProblemSet set = problemSetOf(env_.state);
    set.problem[current_slot] = Problem { Text1->text(), Text2->text(), field_number(Text3->text()),
        field_number(Text4->text()) };
    worksheet::Worksheet sheet = worksheet::sheetFromSet(set, QString(), QString(), QDate());
    sheet.answers = mnukotae->isChecked();
    return sheet;
}

void frmmondai::mnuinsatu_Click()
{
    worksheet::printWorksheet(env_.ui, this, editor_worksheet());
}

void frmmondai::mnupdf_Click()
{
    worksheet::saveWorksheetPdf(env_.ui, editor_worksheet(), QStringLiteral("プリント"));
}

// Slots count from 0 and captions from 1, so slot 0 reads as problem 1. current_slot must be up to
// date before this is called.
QString frmmondai::problem_caption() const
{
    return QStringLiteral("第 %1 問").arg(current_slot + 1);
}

QString frmmondai::count_caption() const
{
    return QStringLiteral("全部で %1 問です。").arg(env_.state.last_index + 1);
}

// Writes to current_slot without any check of its own. Both callers run refuse_faulty_fields and
// keep_untypable first, and a new caller should do the same.
void frmmondai::store_fields()
{
    app::SharedState& s = env_.state;
    s.problem_text[current_slot] = Text1->text();
    s.answer[current_slot] = Text2->text();
    s.position[current_slot] = field_number(Text3->text());
    s.reading_length[current_slot] = field_number(Text4->text());
}

// Changes the fields only; current_slot and the caption are left to the caller. A stored number 0
// is written as the digit 0, whereas clear_fields leaves the number fields blank.
void frmmondai::show_slot(int slot)
{
    const app::SharedState& s = env_.state;
    Text1->setFieldText(s.problem_text[slot]);
    Text2->setFieldText(s.answer[slot]);
    Text3->setFieldText(QString::number(s.position[slot]));
    Text4->setFieldText(QString::number(s.reading_length[slot]));
}

// Empties the widgets alone. The stored slots keep their contents until empty_slots or a store
// overwrites them.
void frmmondai::clear_fields()
{
    Text1->setFieldText(QString());
    Text2->setFieldText(QString());
    Text3->setFieldText(QString());
    Text4->setFieldText(QString());
}

void frmmondai::empty_slots()
{
    // An empty set: no problems in slots 0 to 9, and the count back at one problem.
    storeProblemSet(env_.state, ProblemSet {});
}

// Checks, stores and only then steps on. store_fields writes to current_slot, so raising it any
// earlier would put this problem into the next slot. When a check refuses, slot and fields stay as
// they are.
void frmmondai::cmdtugi_Click()
{
    app::SharedState& s = env_.state;
    if (current_slot >= 9) {
        // The tenth problem is stored by "保存する".
        Label1->setText(QStringLiteral("第10問"));
        return;
    }
    if (refuse_faulty_fields() || !keep_untypable())
        return;
    store_fields();
    ++current_slot;
    Text1->setFieldText(s.problem_text[current_slot]);
    Text2->setFieldText(s.answer[current_slot]);
    if (loaded_from_file) {
        Text3->setFieldText(QString::number(s.position[current_slot]));
        Text4->setFieldText(QString::number(s.reading_length[current_slot]));
    } else {
        Text3->setFieldText(QString());
        Text4->setFieldText(QString());
    }
    Label1->setText(problem_caption());
    // The count grows only at the end of the set: stepping from slot 2 to 3 with last_index 2
    // makes it 3, while stepping from 0 to 1 with last_index 5 leaves 5.
    if (current_slot >= s.last_index)
        s.last_index = current_slot;
    Label2->setText(count_caption());
    Text1->setFocus();
}

// No check runs here, so the teacher can also get away from a problem that the next button
// refuses. On the first problem the button does nothing.
void frmmondai::cmdmodoru_Click()
{
    if (current_slot < 1)
        return;
    // What was typed for the problem being left is given up.
    --current_slot;
    show_slot(current_slot);
    Label1->setText(problem_caption());
}

// Takes the current problem out of the stored set and shows its neighbour. Text typed since the
// last store plays no part, since the removal works on the state.
void frmmondai::cmdkesu_Click()
{
    app::SharedState& s = env_.state;
    const QString title = QStringLiteral("問題の削除");
    // This is only a notice; the question below is still asked, and the last problem can be
    // deleted too.
    if (current_slot == s.last_index)
        env_.ui.messages.ok(QStringLiteral("この問題が最後です。"), title);
    if (!env_.ui.messages.yes(
            QStringLiteral("この問題を消していいですか。もどすことはできません。"), title))
        return;

    // Has to be read before the set is stored again, because storing the shortened set may change
    // last_index.
    const bool onlyProblem = s.last_index <= 0;
    storeProblemSet(s, problemSetOf(s).removeProblem(current_slot));
    if (onlyProblem) {
        // The only problem: the fields still show it, and a later store puts it back.
        Label2->setText(QStringLiteral("問題がありません。"));
        return;
    }
    // The editor steps back one: after deleting slot 4 it shows slot 3. After deleting slot 0 it
    // stays there and shows what the set now holds in that slot.
    if (current_slot > 0)
        --current_slot;
    show_slot(current_slot);
    Label1->setText(problem_caption());
    Label2->setText(count_caption());
}

void frmmondai::cmdyomikomu_Click()
{
    env_.folders.enterProgram();
    ui::FileRequest request;
    request.folder = env_.folders.program();
    request.filter = kLoadFilter;
    const auto chosen = env_.ui.dialogs.openFile(request);
    // A file that cannot be read changes nothing: the problems in hand stay as they are.
    const auto set = chosen && !chosen->isEmpty() ? editor_load_set(*chosen) : std::nullopt;
    if (!set) {
        env_.ui.messages.ok(kCannotReadSet, kCannotReadSetTitle);
        return;
    }
    // From here on the loaded set takes the place of the one in hand, and show_slot below
    // overwrites whatever was typed in the fields.
    storeProblemSet(env_.state, *set);
    // Makes cmdtugi_Click show the stored position and length of each following slot instead of
    // blank number fields.
    loaded_from_file = true;
    show_slot(0);
    current_slot = 0;
    Label1->setText(QStringLiteral("第1問"));
    Label2->setText(count_caption());
}

void frmmondai::mnuhajimekara_Click()
{
    // Slot and count are reset first because both captions below are built from them; they then
    // read problem 1 and one problem in all.
    current_slot = 0;
    env_.state.last_index = 0;
    clear_fields();
    Label1->setText(problem_caption());
    Label2->setText(count_caption());
    empty_slots();
    Text1->setFocus();
}

// Returns true when the caller may go on: either every character of the reading is on the screen
// keyboard, or the teacher agrees to keep the others. The reading is cut from the fields as typed,
// so this must run before they are refilled. After a no, the focus goes to the sentence, where the
// reading is changed.
bool frmmondai::keep_untypable()
{
    const QString reading
        = targetKana(Text1->text(), field_number(Text3->text()), field_number(Text4->text()));
    const QString missing = untypableOnKeyboard(reading);
    if (missing.isEmpty())
        return true;
    QString named;
    for (qsizetype i = 0; i < missing.size(); ++i) {
        // A character outside the 16-bit range takes two QChar units and has to be quoted whole.
        // The test of i + 1 keeps a lone first half at the end of the text from reaching past it.
        const qsizetype length = missing[i].isHighSurrogate() && i + 1 < missing.size() ? 2 : 1;
        named += QStringLiteral("「%1」").arg(missing.mid(i, length));
        // Together with the loop's own step this passes the whole character: a pair at 0 moves i
        // to 1 here and to 2 in the loop, while a single unit adds nothing here.
        i += length - 1;
    }
    // A child with a real keyboard can still type them, so the set may keep them.
    if (env_.ui.messages.yes(
            ui::joinLines(
                { QStringLiteral("よみの%1は、がめんのキーボードにない文字です。").arg(named),
                    QStringLiteral("キーボードでは入力できませんが、このまま使いますか。") }),
            QStringLiteral("問題の確認")))
        return true;
    Text1->setFocus();
    return false;
}

// Looks through the whole stored set, so it too has to follow store_fields. Unlike
// refuse_faulty_slot it leaves the editor where it is and gives the problem's number in the
// message.
bool frmmondai::refuse_unsavable()
{
    const auto bad = first_unsavable(problemSetOf(env_.state));
    if (!bad)
        return false;
    const QString what = bad->inAnswer ? QStringLiteral("答え") : QStringLiteral("問題");
    // A line break would show as nothing between the quotation marks, so it is named in words.
    const QString character = bad->character.size() == 1 && isLineBreak(bad->character[0])
        ? QStringLiteral("改行")
        : bad->character;
    // The number fills %1 first. The two-part arg then fills %2 and %3 in one pass, so a percent
    // sign in the quoted character is not taken for a marker.
    env_.ui.messages.ok(
        ui::joinLines({ QStringLiteral("第 %1 問の%2に、保存できない文字「%3」があります。")
                            .arg(bad->slot + 1)
                            .arg(what, character),
            QStringLiteral("この文字を直してから、もう一度保存してください。") }),
        kSaveRefusedTitle);
    return true;
}

// Goes from the problem in the fields to the whole set: the count, the fields, the store, then all
// stored slots, and only after that the dialog. Each step that refuses ends the save with the
// problems still in the editor.
void frmmondai::cmdhozon_Click()
{
    app::SharedState& s = env_.state;
    // Only a full set gets through: last_index 9 means that all ten slots have been reached.
    if (s.last_index != 9) {
        env_.ui.messages.ok(QStringLiteral("問題は１０問必ず作成してください。"),
            QStringLiteral("問題数がたりません。"));
        return;
    }
    if (refuse_faulty_fields() || !keep_untypable())
        return;
    store_fields();
    // The second check runs only when the first finds nothing, so the teacher gets one message at
    // a time.
    if (refuse_faulty_slot() || refuse_unsavable())
        return;

    // The dialog starts in the save location; when that folder is gone, in the program's
    // own folder, where the cover screen then lists the sets.
    if (!env_.folders.enterSaveLocation(s.save_path))
        env_.folders.enterProgram();
    ui::FileRequest request;
    request.folder = env_.folders.working();
    request.filter = kSetFilter;
    request.defaultExtension = QStringLiteral("ka1");
    request.confirmOverwrite = true;
    const auto chosen = env_.ui.dialogs.saveFile(request);
    if (!chosen || chosen->isEmpty())
        return; // no name given: every problem stays in the editor

    // The state is emptied only below the test of this result. That order is what keeps the
    // promise in the message that the problems are still there after a failed save.
    const textfile::SaveResult saved = save_set_file(problemSetOf(s), *chosen);
    if (!saved.ok()) {
        env_.ui.messages.ok(
            ui::joinLines({ QStringLiteral("ファイルに保存できませんでした。"),
                QStringLiteral("フォルダに書きこめないか、ディスクがいっぱいです。"),
                QStringLiteral("作った問題は、そのままのこっています。"),
                QStringLiteral("保存する場所をかえて、もう一度保存してください。") }),
            kSaveRefusedTitle);
        return;
    }

    // Ready for the next set.
    s.last_index = 0;
    current_slot = 0;
    empty_slots();
    clear_fields();
    Label1->setText(problem_caption());
    Label2->clear();
    Text1->setFocus();
}

// Leaves the shared state as it is; text in the fields that has not been stored is not written to
// it.
void frmmondai::cmdcancel_Click()
{
    switchTo(ui::screenNames::frmhyosi);
}

void frmmondai::mnuend_Click()
{
    env_.ui.screens.endProgram();
}

void frmmondai::mnusetumei_Click()
{
    env_.ui.messages.ok(ui::joinLines({ QStringLiteral("漢字の書きの問題を作ります。"),
                            QStringLiteral("漢字の読みの問題にもなります。"), QString(),
                            QStringLiteral("問題は、漢字を書かせたい部分を仮名にします。"),
                            QStringLiteral("答えは、漢字にします。"), QString(), QString() }),
        QStringLiteral("読んでね"));
}

// States the counting that the fields use: the position starts at 1, and the length counts the
// kana in the sentence and not the kanji of the answer. かわ is 2 even where the answer is the
// single character 川.
void frmmondai::mnusetumei2_Click()
{
    env_.ui.messages.ok(ui::joinLines({ QStringLiteral("位置と文字数を入れると、その部分が"),
                            QStringLiteral("赤く色が変わります。"), QString(),
                            QStringLiteral("位置--漢字に変えたい部分が、前から何文字目か。"),
                            QStringLiteral("　　　先頭なら１です。"), QString(),
                            QStringLiteral("文字数--読み仮名の文字数です。"),
                            QStringLiteral("　　　　「かわ」は、２です。") }),
        QStringLiteral("読んでね"));
}

} // namespace problems
