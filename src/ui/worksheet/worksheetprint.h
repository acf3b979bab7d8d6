#pragma once

#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace ui
{
struct Platform;
}

namespace worksheet
{

struct Worksheet;

// Shows the worksheet in the print preview (A4), from which the print dialog prints it.
// Returns when the preview is closed. The preview comes from the printing plug-in, opened
// here on first use; without it the user is told that nothing can be printed.
void printWorksheet(ui::Platform& ui, QWidget* parent, const Worksheet& sheet);

// Asks where to write the worksheet as an A4 PDF file (in the documents folder, named
// `baseName`.pdf, or `baseName`（こたえつき）.pdf with the answer page) and writes it there;
// tells the user when it could not be written. Nothing is written when the dialog is
// cancelled.
void saveWorksheetPdf(ui::Platform& ui, const Worksheet& sheet, const QString& baseName);

// Adds to a screen's print menu, below a separator, the entry "こたえのページもつける"
// (`name`) that adds the page of the answers (the readings and the kanji) for the teacher. It
// is a switch that starts off each time the screen is made, so that a sheet printed for the
// children never shows the answers unless the teacher has just asked for them.
QAction* addAnswerPageEntry(QMenu* menu, const char* name);

} // namespace worksheet
