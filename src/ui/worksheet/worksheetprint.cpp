/*
 * Sends a worksheet to the plug-in's print preview or to a PDF file, and makes the menu switch for
 * the answer page. Printing resolves the plug-in's entry first, then hands it a job that calls
 * back into paintWorksheet for the pages. The PDF path needs no plug-in, so it still works when
 * printing can't.
 */
#include "ui/worksheet/worksheetprint.h"

#include "logic/textfile/writer.h"
#include "services/messageboxes.h"
#include "services/platform.h"
#include "services/plugins.h"
#include "services/savefile.h"
#include "ui/widgets.h"
#include "ui/worksheet/printjob.h"
#include "ui/worksheet/worksheet.h"

#include <QAction>
#include <QMenu>

namespace worksheet
{

namespace
{

// Holds the sheet by reference, so it must not outlive the caller's sheet; the faces are looked up
// once per job.
struct SheetPages {
    const Worksheet& sheet;
    SheetFaces faces;
};

// What the names of a sheet with the answer page add.
QString answersMark(const Worksheet& sheet)
{
    return sheet.answers ? QStringLiteral("（こたえつき）") : QString();
}

// The job carries its context untyped, so the pointer must be to a live SheetPages; any other type
// breaks the cast unnoticed.
void paintSheet(QPagedPaintDevice& device, const void* context)
{
    const auto& pages = *static_cast<const SheetPages*>(context);
    paintWorksheet(device, pages.sheet, pages.faces);
}

} // namespace

void printWorksheet(ui::Platform& ui, QWidget* parent, const Worksheet& sheet)
{
    // The cast is unchecked: the plug-in's entry must have exactly the PrintPreview signature.
    const auto preview = reinterpret_cast<PrintPreview>(
        ui.plugins.resolve(QString::fromLatin1(kPrintPlugin), kPrintEntry));
    if (!preview) {
        ui.messages.ok(ui::joinLines({ QStringLiteral("印刷できません。"),
                           QStringLiteral("印刷に使う部品（mojipiyo_print.so）が見つからないか、"
                                          "開けませんでした。"),
                           QStringLiteral("もじぴよを入れ直してください。PDFファイルに書き出す"
                                          "ことはできます。") }),
            QStringLiteral("プリント"));
        return;
    }
    // The job gets only the address of this local, which stays valid because the preview returns
    // after it is closed.
    const SheetPages pages { sheet, installedFaces() };
    preview(parent,
        PrintJob { sheet.setName + answersMark(sheet),
            QStringLiteral("プリント　") + sheet.setName + answersMark(sheet), paintSheet,
            &pages });
}

void saveWorksheetPdf(ui::Platform& ui, const Worksheet& sheet, const QString& baseName)
{
    const ui::SaveRequest request { QStringLiteral("PDFファイル|*.pdf"),
        baseName + answersMark(sheet) + QStringLiteral(".pdf"), QStringLiteral("pdf"),
        QStringLiteral("PDFファイルを書き出せませんでした。"), QStringLiteral("プリント") };
    // Runs with the path to write to; saveProblem turns the write's result into the text handed
    // back to the dialog helper.
    ui::saveWithDialog(ui.dialogs, ui.messages, request, [&sheet](const QString& path) {
        return textfile::saveProblem(writeWorksheetPdf(path, sheet));
    });
}

QAction* addAnswerPageEntry(QMenu* menu, const char* name)
{
    menu->addSeparator();
    QAction* entry = menu->addAction(QStringLiteral("こたえのページもつける"));
    entry->setObjectName(QString::fromLatin1(name));
    entry->setCheckable(true);
    entry->setChecked(false);
    entry->setToolTip(QStringLiteral("よみと漢字のこたえのページを、先生用に最後につけます。"));
    return entry;
}

} // namespace worksheet
