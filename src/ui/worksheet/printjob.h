#pragma once

// What the program and its printing plug-in (mojipiyo_print, the one part of the program
// linked with Qt Print Support) share: the plug-in's entry point shows the print preview of
// pages the program paints, from which the print dialog prints them.

#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace worksheet
{

// Paints the pages onto `device` (the printer), `context` being the job's.
using PaintPages = void (*)(QPagedPaintDevice& device, const void* context);

struct PrintJob {
    QString documentName;
    QString title; // of the preview window
    PaintPages paint = nullptr;
    const void* context = nullptr;
};

inline constexpr char kPrintPlugin[] = "mojipiyo_print";
// extern "C" void mojipiyo_print_preview(QWidget* parent, const PrintJob& job): shows the
// preview (A4) and returns when it is closed.
inline constexpr char kPrintEntry[] = "mojipiyo_print_preview";
using PrintPreview = void (*)(QWidget* parent, const PrintJob& job);

} // namespace worksheet
