#include "ui/qtdialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QStringList>

namespace ui {

static void prepare(QFileDialog& dialog, const FileRequest& request)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    dialog.setNameFilter(qtFileFilter(request.filter));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
}

std::optional<QString> QtDialogs::openFile(const FileRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow());
    prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

std::optional<QString> QtDialogs::saveFile(const FileRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow());
    prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultExtension);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

std::optional<Rgba> QtDialogs::chooseColor(Rgba initial)
{
    QColorDialog dialog(QColor::fromRgba(initial), QApplication::activeWindow());
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QColor chosen = dialog.selectedColor();
    if (!chosen.isValid())
        return std::nullopt;
    return chosen.rgba();
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice& preset)
{
    QFont font(preset.face);
    font.setBold(preset.bold);
    font.setItalic(preset.italic);
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, font, QApplication::activeWindow(), QString(),
                                        QFontDialog::DontUseNativeDialog);
    if (!ok)
        return std::nullopt;
    return FontChoice{chosen.family(), chosen.bold(), chosen.italic()};
}

} // namespace ui
