// The printing plug-in: the program's only part linked with Qt Print Support, opened by
// worksheet::printWorksheet on the first print. It shows the print preview of the pages the
// program paints; the preview's print button opens the print dialog.

#include "ui/worksheet/printjob.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT void mojipiyo_print_preview(
    QWidget* parent, const worksheet::PrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(job.documentName);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("dlgpurinto"));
    preview.setWindowTitle(job.title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&job](QPrinter* target) { job.paint(*target, job.context); });
    preview.exec();
}
