// The printing plug-in: the program's only part linked with Qt Print Support, opened by
// worksheet::printWorksheet on the first print. It shows the print preview of the pages the
// program paints; the preview's print button opens the print dialog.

#include "ui/worksheet/printjob.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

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
    // Qt opens it at two thirds of the screen, which on a small one leaves its tools (the
    // print button among them) behind the tool bar's overflow: it takes the screen's whole
    // free area instead, its frame included (by the frame of the window it is opened from).
    const QWidget* owner = parent ? parent->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QMargins edges = owner && owner->isVisible()
            ? QMargins(owner->geometry().left() - owner->frameGeometry().left(),
                owner->geometry().top() - owner->frameGeometry().top(),
                owner->frameGeometry().right() - owner->geometry().right(),
                owner->frameGeometry().bottom() - owner->geometry().bottom())
            : QMargins();
        preview.setGeometry(area.marginsRemoved(edges));
    }
    preview.exec();
}
