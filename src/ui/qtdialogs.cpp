#include "ui/qtdialogs.h"

#include "ui/fonts.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QStringList>

namespace ui
{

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

// The style of `family` that shows `bold` and `italic` at normal width: a style the font
// dialog lists, so that it opens on exactly that style (it cannot match a style it only
// knows by a translated name such as "Normal"). Empty when the family has no styles.
static QString matchingStyle(const QString& family, bool bold, bool italic)
{
    QString best;
    int bestScore = 0;
    const int wantedWeight = bold ? QFont::Bold : QFont::Normal;
    for (const QString& style : QFontDatabase::styles(family)) {
        int score = 0;
        if (QFontDatabase::bold(family, style) != bold)
            score += 10000;
        if (QFontDatabase::italic(family, style) != italic)
            score += 10000;
        static const QStringList widths { QStringLiteral("Condensed"), QStringLiteral("Expanded"),
            QStringLiteral("Narrow"), QStringLiteral("Wide") };
        for (const QString& width : widths) {
            if (style.contains(width, Qt::CaseInsensitive))
                score += 1000;
        }
        score += qAbs(QFontDatabase::weight(family, style) - wantedWeight);
        if (best.isEmpty() || score < bestScore) {
            best = style;
            bestScore = score;
        }
    }
    return best;
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice& preset)
{
    const QString family = installedFamily(preset.face);
    QFont font
        = makeFont(preset.face, QApplication::font().pointSizeF(), preset.bold, preset.italic);
    const QString style = matchingStyle(family, preset.bold, preset.italic);
    if (!style.isEmpty())
        font.setStyleName(style);
    QFontDialog dialog(font, QApplication::activeWindow());
    dialog.setOption(QFontDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    // The face and style the dialog opened on, taken unchanged: the preset stays exactly as
    // it was, also where the family lacks that style (a bold the face does not have).
    const bool styleKept = style.isEmpty()
        || (chosen.bold() == QFontDatabase::bold(family, style)
            && chosen.italic() == QFontDatabase::italic(family, style));
    if (chosen.family().compare(family, Qt::CaseInsensitive) == 0 && styleKept)
        return preset;
    return FontChoice { storedFace(chosen.family()), chosen.bold(), chosen.italic() };
}

} // namespace ui
