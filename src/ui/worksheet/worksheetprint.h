#pragma once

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

} // namespace worksheet
