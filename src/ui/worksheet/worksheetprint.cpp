#include "ui/worksheet/worksheetprint.h"

#include "services/messageboxes.h"
#include "services/platform.h"
#include "services/plugins.h"
#include "ui/worksheet/printjob.h"
#include "ui/worksheet/worksheet.h"

namespace worksheet
{

namespace
{

struct SheetPages {
    const Worksheet& sheet;
    SheetFaces faces;
};

void paintSheet(QPagedPaintDevice& device, const void* context)
{
    const auto& pages = *static_cast<const SheetPages*>(context);
    paintWorksheet(device, pages.sheet, pages.faces);
}

} // namespace

void printWorksheet(ui::Platform& ui, QWidget* parent, const Worksheet& sheet)
{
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
    const SheetPages pages { sheet, installedFaces() };
    preview(parent,
        PrintJob {
            sheet.setName, QStringLiteral("プリント　") + sheet.setName, paintSheet, &pages });
}

} // namespace worksheet
