/*
 * Builds a settings dialog, fills it from the options when it loads and writes it back when cmdok
 * is pressed. The keys' toggled signals keep taught_order_ up to date, so the order of pressing is
 * what gets stored, not the order on screen. Form_Load replays the stored list through those same
 * signals. cmdok_Click checks the holiday text first, then stores all three options in one call
 * and unloads the screen only if that succeeded.
 */
#include "screens/records/frmsettei.h"

#include "logic/app/folders.h"
#include "logic/app/options.h"
#include "logic/app/sharedstate.h"
#include "logic/history/recording.h"
#include "logic/history/reviewpicker.h"
#include "logic/strokes/schoolstrokes.h"
#include "services/messageboxes.h"
#include "services/platform.h"
#include "services/screennames.h"
#include "ui/fonts.h"
#include "ui/screens.h"
#include "ui/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace records
{

namespace
{

constexpr int kColumns = 10;
constexpr int kKey = 40; // the side of a kanji's button

} // namespace

frmsettei::frmsettei(app::Environment& env)
    : ui::ModalScreen(env.ui, ui::screenNames::frmsettei)
    , env_(env)
{
    setWindowTitle(QStringLiteral("まちがえたもんだいの せってい"));
    setFont(ui::makeFont(ui::kPGothic, 10));
    auto* lblkanji = new QLabel(
        QStringLiteral("ならった かんじ（おした じゅんに ふくしゅうに 出ます）"), this);
    lblkanji->setObjectName(QStringLiteral("lblkanji"));
    ui::placeControl(lblkanji, 420, 24, 20, 10);
    const QList<uint> kanji = strokes::firstYearKanji().toUcs4();
    for (int i = 0; i < kanji.size(); ++i) {
        const char32_t c = kanji[i];
        auto* key = new QPushButton(QString::fromUcs4(&c, 1), this);
        key->setObjectName(QStringLiteral("chkkanji"));
        key->setCheckable(true);
        // A taught kanji stands out in pink.
        key->setStyleSheet(QStringLiteral("QPushButton:checked { background-color: #FFB8C0; }"));
        key->setFont(ui::makeFont(ui::kGothic, 16));
        ui::placeControl(key, kKey, kKey, 20 + (i % kColumns) * kKey, 40 + (i / kColumns) * kKey);
        // Removing before adding keeps a kanji in the list at most once and moves one that is
        // switched off and on again to the end: with 一二三 marked, pressing 一 twice leaves 二三一.
        connect(key, &QPushButton::toggled, this, [this, key](bool on) {
            taught_order_.removeAll(key->text());
            if (on)
                taught_order_ << key->text();
        });
        chkkanji << key;
    }
    // Top of the controls under the grid: 80 kanji in rows of 10 make 8 rows, so 40 + 8 * 40 + 14
    // = 374. The division counts full rows only and relies on a multiple of kColumns.
    const int below = 40 + (int(kanji.size()) / kColumns) * kKey + 14;
    auto* lblkazu = new QLabel(QStringLiteral("ふくしゅうの もんだいの かず"), this);
    ui::placeControl(lblkazu, 220, 28, 20, below);
    txtkazu = new QSpinBox(this);
    txtkazu->setObjectName(QStringLiteral("txtkazu"));
    txtkazu->setRange(1, history::kMaxReviewQuestions);
    ui::placeControl(txtkazu, 70, 28, 250, below);
    auto* lblyasumi
        = new QLabel(QStringLiteral("学校の休み（れい：2027-03-25..2027-04-05,2027-02-11）"), this);
    ui::placeControl(lblyasumi, 420, 24, 20, below + 40);
    txtyasumi = new QLineEdit(this);
    txtyasumi->setObjectName(QStringLiteral("txtyasumi"));
    ui::placeControl(txtyasumi, 420, 28, 20, below + 66);
    cmdok = ui::makeButton(
        this, QStringLiteral("cmdok"), QStringLiteral("決定"), QColor(0x00, 0xFF, 0x00));
    cmdcancel = ui::makeButton(
        this, QStringLiteral("cmdcancel"), QStringLiteral("やめる"), QColor(0xFF, 0xFF, 0x00));
    ui::placeControl(cmdok, 120, 36, 180, below + 108);
    ui::placeControl(cmdcancel, 120, 36, 320, below + 108);
    connect(cmdok, &QPushButton::clicked, this, &frmsettei::cmdok_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &frmsettei::cmdcancel_Click);
}

void frmsettei::Form_Load()
{
    // The 8 rows are written out here but derived from the kanji in the constructor, so the two
    // must change together. The height is 540, and the lowest buttons end at 374 + 108 + 36 = 518.
    centreWithSize(460, 40 + 8 * kKey + 180);
    const app::Options& options = env_.state.options;
    const QStringList taught = history::kanjiOf(options.text(history::keys::kTaught));
    // toggled is emitted only on a change, so a key that was already checked would not report
    // itself below and its kanji would lose its place in the order.
    for (QPushButton* key : chkkanji)
        key->setChecked(false);
    // Kanji without a key have no signal that could take them out, so the list is emptied here as
    // well.
    taught_order_.clear();
    // The stored list is the outer loop so that the signals fire in stored order; going through
    // the keys first would sort the kanji by their place on screen.
    for (const QString& k : taught)
        for (QPushButton* key : chkkanji)
            if (key->text() == k)
                key->setChecked(true);
    // Taught kanji beyond the first year's stay taught, after those.
    for (const QString& k : taught)
        if (!taught_order_.contains(k))
            taught_order_ << k;
    txtkazu->setValue(history::reviewQuestionsOf(options));
    txtyasumi->setText(options.text(history::keys::kHolidays));
}

void frmsettei::cmdok_Click()
{
    const QString holidays = history::SchoolCalendar::fromText(txtyasumi->text()).toText();
    // Text that comes back empty from the calendar counts as unreadable and stops the storing. A
    // blank field passes and stores an empty value, which is how days off are removed.
    if (!txtyasumi->text().trimmed().isEmpty() && holidays.isEmpty()) {
        env_.ui.messages.ok(
            ui::joinLines({ QStringLiteral("学校の休みの 日づけが 読めません。"),
                QStringLiteral("2027-03-25 や 2027-03-25..2027-04-05 のように書いてください。") }),
            QStringLiteral("まちがえたもんだいの せってい"));
        return;
    }
    const QString program = env_.folders.program();
    const textfile::UpdateResult result = app::store_options(env_.state, program,
        { { history::keys::kTaught, taught_order_.join(QString()) },
            { history::keys::kReviewQuestions, QString::number(txtkazu->value()) },
            { history::keys::kHolidays, holidays } });
    // After a failure the dialog stays open with its input, so the user can press the button again
    // or cancel.
    if (!result.ok()) {
        env_.ui.messages.ok(
            textfile::updateProblem(result), QStringLiteral("まちがえたもんだいの せってい"));
        return;
    }
    env_.ui.screens.unload(screenName());
}

void frmsettei::cmdcancel_Click()
{
    env_.ui.screens.unload(screenName());
}

} // namespace records
