/*
 * Shows a worksheet in Qt's print preview, painting its pages whenever the dialog asks for them.
 */
#include "worksheet/worksheetprint.h"

#include "worksheet/worksheet.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace worksheet
{

void printWorksheet(QWidget* parent, const Worksheet& sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(sheet.setName);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("dlgpurinto"));
    preview.setWindowTitle(QStringLiteral("プリント　") + sheet.setName);
    const SheetFaces faces = installedFaces();
    // Capturing by reference works because exec() blocks until the dialog closes, so the sheet and
    // faces outlive each repaint.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&sheet, &faces](QPrinter* target) { paintWorksheet(*target, sheet, faces); });
    preview.exec();
}

} // namespace worksheet
