#include "screens/records/frmtokuten.h"

#include "screens/records/recordswarmup.h"

#include "logic/app/sharedstate.h"
#include "logic/records/tokutenlayout.h"
#include "logic/speech/speechtext.h"
#include "services/platform.h"
#include "services/screennames.h"
#include "ui/firstpaint.h"
#include "ui/fonts.h"
#include "ui/screens.h"
#include "ui/speechbutton.h"
#include "ui/svgpicture.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace records
{

namespace
{

QLabel* makeLabel(const QString& name, const QString& text, QRgb colour, bool bold, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ui::makeFont(ui::kGothic, 0, bold));
    ui::setTextColour(label, QColor(colour));
    return label;
}

QPushButton* makeButton(const QString& name, const QString& text, QRgb face, QWidget* parent)
{
    QPushButton* button = ui::makeButton(parent, name, text, QColor(face));
    button->setFont(ui::makeFont(ui::kGothic, 0));
    return button;
}

void place(QWidget* control, const QRectF& r)
{
    const QRect px = toPixels(r);
    ui::placeControl(control, px.width(), px.height(), px.left(), px.top());
}

} // namespace

frmtokuten::frmtokuten(app::Environment& env)
    : ui::MainScreen(env.ui, ui::screenNames::frmtokuten)
    , env_(env)
{
    setWindowTitle(QStringLiteral("もじぴよ　１ねん　とくてん"));
    setFixedBorder(true);
    QWidget* area = inner();

    // Made first, so that it lies beneath everything else.
    picture = new QLabel(area);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label1 = makeLabel(
        QStringLiteral("Label1"), QStringLiteral("あなたのとくてんは"), 0x0000FF, false, area);
    Label2 = makeLabel(QStringLiteral("Label2"), QString(), 0xFF0000, true, area);
    Label3 = makeLabel(QStringLiteral("Label3"), QStringLiteral("てん"), 0x0000FF, false, area);

    cmdkekka
        = makeButton(QStringLiteral("cmdkekka"), QStringLiteral("せいせきを見る"), 0x00FFFF, area);
    cmdkekka->setFont(ui::makeFont(ui::kGothic, 13.5, true));
    Command1
        = makeButton(QStringLiteral("Command1"), QStringLiteral("もういちどする"), 0xFFFF00, area);
    Command2 = makeButton(
        QStringLiteral("Command2"), QStringLiteral("ちがうもんだいをする"), 0x00FF00, area);
    Command3
        = makeButton(QStringLiteral("Command3"), QStringLiteral("おわりにする"), 0xFF00FF, area);
    cmdmatigai = makeButton(QStringLiteral("cmdmatigai"),
        QStringLiteral("まちがえたもんだいを もういちど"), 0xFFC0C0, area);
    cmdkiku = ui::makeSpeechButton(
        env_.ui.speech, area, QStringLiteral("cmdkiku"), QColor(0x00, 0xFF, 0xFF));
    ui::setDefaultButton(this, cmdkekka);

    connect(cmdkekka, &QPushButton::clicked, this, [this] { cmdkekka_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(cmdmatigai, &QPushButton::clicked, this, [this] { cmdmatigai_Click(); });
}

void frmtokuten::Form_Load()
{
    const QSize area = fillScreen();
    const TokutenLayout l = tokutenLayout(area.width(), area.height());

    // Rendered once for each pixel ratio, sharp on screens with more than one device pixel
    // to the pixel.
    picture->setPixmap(ui::svgPixmap(kScorePicture, kScorePictureSize, devicePixelRatioF()));
    picture->setGeometry(QRect(QPoint(0, 0), kScorePictureSize));

    place(Label1, l.Label1);
    place(Label2, l.Label2);
    place(Label3, l.Label3);
    place(cmdkekka, l.cmdkekka);
    place(Command1, l.Command1);
    place(Command2, l.Command2);
    place(Command3, l.Command3);

    // The retry of the misses, while the run had any.
    place(cmdmatigai, l.cmdmatigai);
    cmdmatigai->setVisible(!env_.state.missed_slots.empty());
    for (QWidget* button : { Command1, Command2, Command3, cmdmatigai })
        ui::setPointSize(button, l.buttonFont);
    ui::setPointSize(Label1, l.headingFont);
    ui::setPointSize(Label2, l.scoreFont);
    ui::setPointSize(Label3, l.unitFont);

    Label1->setText(QStringLiteral("あなたのとくてんは"));
    Label2->setText(QString::number(env_.state.correct_count * 10));
    Label3->setText(QStringLiteral("てん"));
    // 「きく」 reads the score: right of the score, above "てん".
    if (cmdkiku) {
        place(cmdkiku, l.cmdkiku);
        ui::setPointSize(cmdkiku, l.buttonFont);
        cmdkiku->setUtterance(speech::scoreUtterance(env_.state.correct_count * 10));
    }

    // Without the records table the records screen is never touched.
    cmdkekka->hide();
    if (!env_.state.use_records)
        return;
    cmdkekka->show();
    // The retry of a run's misses is no run of its own: the table keeps the run it retried.
    if (!env_.state.retry_slots.empty())
        return;
    run_unrecorded_ = true;
    // Recorded once the window has been painted and put on the screen, after whatever else
    // waited for that paint; the watcher goes with the screen.
    paint_watcher_ = ui::afterFirstPaintOf(
        objectName(),
        [this] {
            QTimer::singleShot(0, this, [this] { record_run(); });
            paint_watcher_->deleteLater();
            paint_watcher_ = nullptr;
        },
        this);
}

void frmtokuten::Form_Unload()
{
    record_run();
}

void frmtokuten::closeEvent(QCloseEvent* event)
{
    // The close box ends the program: the run is recorded first.
    record_run();
    ui::MainScreen::closeEvent(event);
}

void frmtokuten::record_run()
{
    if (!run_unrecorded_)
        return;
    run_unrecorded_ = false;
    delete paint_watcher_;
    paint_watcher_ = nullptr;
    env_.state.from_score = true;
    env_.ui.screens.load(ui::screenNames::frmkekka);
    env_.state.from_score = false;
}

void frmtokuten::cmdkekka_Click()
{
    record_run();
    // Loads a fresh records screen if the hidden one has unloaded itself; from_score is false
    // now, so that one adds nothing.
    env_.ui.screens.showModal(ui::screenNames::frmkekka);
}

void frmtokuten::cmdmatigai_Click()
{
    env_.state.retry_slots = env_.state.missed_slots;
    leave_for(env_.state.write_mode ? ui::screenNames::frmkanjik : ui::screenNames::frmkanjiy1);
}

void frmtokuten::Command1_Click()
{
    // The whole run again, also after a retry of its misses.
    env_.state.retry_slots.clear();
    leave_for(env_.state.write_mode ? ui::screenNames::frmkanjik : ui::screenNames::frmkanjiy1);
}

void frmtokuten::Command2_Click()
{
    leave_for(ui::screenNames::frmhyosi);
}

void frmtokuten::Command3_Click()
{
    record_run();
    env_.ui.screens.endProgram();
}

void frmtokuten::leave_for(const QString& screen)
{
    // Before the next screen's load starts a new run (and its points from zero).
    record_run();
    if (!switchTo(screen))
        return;
    // Only ever loaded while the records table is in use; unloading a screen that is not
    // loaded does nothing.
    env_.ui.screens.unload(ui::screenNames::frmkekka);
}

} // namespace records
