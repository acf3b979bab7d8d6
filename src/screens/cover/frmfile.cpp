/*
 * Lets the user choose the folder where problem sets are kept. Drive1 picks a volume and points
 * Dir1 at a folder on it; a change in Dir1 makes that folder the working one, remembers it for its
 * drive and writes it into txthenko. What gets stored is the text of txthenko, and only when
 * cmdhenko is pressed; cmdmodoru stores kAppPath instead, and CMDCANCEL stores nothing. Unloading
 * takes the working folder back to the program's own.
 */
#include "screens/cover/frmfile.h"

#include "logic/app/folders.h"
#include "logic/app/lockwait.h"
#include "logic/app/settingsfile.h"
#include "logic/app/sharedstate.h"
#include "services/layout.h"
#include "services/messageboxes.h"
#include "services/platform.h"
#include "services/screennames.h"
#include "services/volumes.h"
#include "services/waiting.h"
#include "ui/folderlist.h"
#include "ui/fonts.h"
#include "ui/screens.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace cover
{

using ui::twips;

frmfile::frmfile(app::Environment& env)
    : ui::ModalScreen(env.ui, ui::screenNames::frmfile)
    , env_(env)
{
    setWindowTitle(QStringLiteral("もじぴよ"));
    txthenko = new QLineEdit(this);
    txthenko->setObjectName(QStringLiteral("txthenko"));
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new ui::FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setIconSize(QSize(16, 16));

    auto makeButton = [this](const char* name, const QString& text, const QString& tip) {
        QPushButton* button = ui::makeButton(this, QString::fromLatin1(name), text);
        button->setToolTip(tip);
        return button;
    };
    cmdhenko = makeButton(
        "cmdhenko", QStringLiteral("決定"), QStringLiteral("問題の保存場所を決定します。"));
    CMDCANCEL = makeButton(
        "CMDCANCEL", QStringLiteral("やめる"), QStringLiteral("やめて元にもどります。"));
    cmdmodoru = makeButton(
        "cmdmodoru", QStringLiteral("元に戻す"), QStringLiteral("元の保存場所に戻します。"));

    // The numbers are width, height, left and top: Dir1 reaches from 2280 to 3975 across and from
    // 600 to 3210 down, inside the window of 4050 by 3300.
    ui::placeTwips(txthenko, 3855, 375, 0, 120);
    ui::placeTwips(Drive1, 2055, 300, 60, 600);
    ui::placeTwips(Dir1, 1695, 2610, 2280, 600);
    ui::placeTwips(cmdhenko, 1335, 375, 360, 1200);
    ui::placeTwips(CMDCANCEL, 1275, 375, 360, 1800);
    ui::placeTwips(cmdmodoru, 1335, 375, 360, 2400);

    connect(cmdhenko, &QPushButton::clicked, this, &frmfile::cmdhenko_Click);
    connect(CMDCANCEL, &QPushButton::clicked, this, &frmfile::CMDCANCEL_Click);
    connect(cmdmodoru, &QPushButton::clicked, this, &frmfile::cmdmodoru_Click);
    connect(Dir1, &ui::FolderList::pathChanged, this, &frmfile::Dir1_Change);
}

// The longest root that contains the path wins: with "/" and "/media/usb" listed, "/media/usb/a"
// belongs to the second. The slash added to the root keeps "/media/usb2" from matching
// "/media/usb". Gives -1 when no root contains the path.
int frmfile::driveIndexOf(const QString& path) const
{
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < Drive1->count(); ++i) {
        const QString root = Drive1->itemData(i).toString();
        const bool contains = root == QLatin1String("/") || path == root
            || path.startsWith(root + QLatin1Char('/'));
        if (contains && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

void frmfile::Form_Load()
{
    centreWithSize(twips(4050), twips(3300));
    Drive1->clear();
    const auto volumes = env_.ui.volumes.list();
    for (const ui::Volume& volume : volumes)
        Drive1->addItem(volume.label, volume.root);
    const QString working = env_.folders.working();
    const int index = driveIndexOf(working);
    if (index >= 0) {
        // Remembered before Drive1_Change runs below, so that the list opens at the working folder
        // and not at the root of its drive.
        drive_folders_.insert(Drive1->itemData(index).toString(), working);
        Drive1->setCurrentIndex(index);
    }
    // Connected only after the box is filled and set, since both would fire the signal; the first
    // change is then run once by hand.
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
    Drive1_Change();
    txthenko->setText(Dir1->path());
}

void frmfile::Drive1_Change()
{
    // setCurrentIndex in the loop below fires the signal again; the flag makes that inner call
    // return, and the loop itself handles the new drive.
    if (changing_drive_)
        return;
    changing_drive_ = true;
    for (;;) {
        const QString root = Drive1->currentData().toString();
        const QString folder = drive_folders_.value(root, root);
        // The drive's last folder may be gone, so its root is tried next. A drive that is not
        // ready is not touched at all.
        if (env_.ui.volumes.isReady(root) && (Dir1->setPath(folder) || Dir1->setPath(root)))
            break;
        // Yes tries the same drive again, as often as the user likes; any other answer gives it
        // up.
        if (env_.ui.messages.yes(QStringLiteral("フロッピーディスクを入れてね。"),
                QStringLiteral("フロッピーがないよ")))
            continue;
        // Back to the drive of the program's own folder.
        const int programDrive = driveIndexOf(env_.folders.program());
        // On another drive, the program's folder is noted as that drive's folder and the loop
        // opens it. When the program's drive is already chosen, or is not in the box, another
        // round would only ask the same again, so the list is set directly and the loop ends.
        if (programDrive >= 0 && programDrive != Drive1->currentIndex()) {
            Drive1->setCurrentIndex(programDrive);
            drive_folders_.insert(
                Drive1->itemData(programDrive).toString(), env_.folders.program());
            continue;
        }
        Dir1->setPath(env_.folders.program());
        break;
    }
    changing_drive_ = false;
}

void frmfile::Dir1_Change()
{
    const QString path = Dir1->path();
    env_.folders.enter(path);
    // The path may lie on another volume than the one Drive1 shows, for instance after walking
    // down from "/" into a mounted one, so the drive is looked up from the path.
    const int drive = driveIndexOf(path);
    if (drive >= 0)
        drive_folders_.insert(Drive1->itemData(drive).toString(), path);
    txthenko->setText(path);
}

void frmfile::reportUnwritable(const QString& detail)
{
    env_.ui.messages.ok(
        ui::joinLines({ QStringLiteral("設定ファイル（yomisettei.dat）に書き込めませんでした。"),
            QStringLiteral("次に起動したときは、前の保存場所にもどります。"), detail }),
        QStringLiteral("保存場所の変更"));
}

void frmfile::cmdhenko_Click()
{
    const QString location = txthenko->text();
    const QString problem = app::settingsValueProblem(location);
    if (!problem.isEmpty()) {
        env_.ui.messages.ok(
            ui::joinLines({ problem, QStringLiteral("ほかのフォルダをえらんでください。") }),
            QStringLiteral("保存場所の変更"));
        // The screen stays open with nothing changed, so that another folder can be chosen.
        return;
    }
    env_.state.save_path = location;
    // Only the save location changes in the file as it is now (under its lock): a font that
    // another computer stored meanwhile stays.
    const auto result = app::store_save_location(
        env_.state, env_.folders, location, app::lockTimesFor(env_.ui.waiting));
    if (!result.ok())
        reportUnwritable(app::settingsProblem(result));
    env_.ui.screens.unload(screenName());
}

void frmfile::CMDCANCEL_Click()
{
    env_.ui.screens.unload(screenName());
}

void frmfile::cmdmodoru_Click()
{
    const auto result = app::store_save_location(
        env_.state, env_.folders, app::kAppPath, app::lockTimesFor(env_.ui.waiting));
    // Set whether or not the file could be written: the choice then holds for this run, and
    // reportUnwritable says that the next start goes back to the earlier place.
    env_.state.save_path = app::kAppPath;
    if (!result.ok())
        reportUnwritable(app::settingsProblem(result));
    env_.ui.screens.unload(screenName());
}

void frmfile::Form_Unload()
{
    // Dir1_Change moved the working folder while the user browsed, also when the choice was then
    // cancelled.
    env_.folders.enterProgram();
}

} // namespace cover
