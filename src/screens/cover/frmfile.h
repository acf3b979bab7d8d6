#pragma once

#include "logic/app/environment.h"
#include "ui/modalscreen.h"

#include <QHash>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui
{
class FolderList;
}

namespace cover
{

// The save-location dialog: a drive list, a folder list and the chosen path, which "決定"
// makes the save location and "元に戻す" sets back to the program's own folder.
class frmfile : public ui::ModalScreen
{
    Q_OBJECT
public:
    explicit frmfile(app::Environment& env);

    void Form_Load() override;
    void Form_Unload() override;

private:
    void Drive1_Change();
    void Dir1_Change();
    void cmdhenko_Click();
    void CMDCANCEL_Click();
    void cmdmodoru_Click();

    QLineEdit* txthenko;
    QComboBox* Drive1;
    ui::FolderList* Dir1;
    QPushButton* cmdhenko;
    QPushButton* CMDCANCEL;
    QPushButton* cmdmodoru;

    int driveIndexOf(const QString& path) const;
    void reportUnwritable(const QString& detail);

    app::Environment& env_;
    // The folder last shown on each drive, by its mount point.
    QHash<QString, QString> drive_folders_;
    bool changing_drive_ = false;
};

} // namespace cover
