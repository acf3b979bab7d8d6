#pragma once

class QWidget;

namespace worksheet
{

struct Worksheet;

// Shows the worksheet in the print preview (A4), from which the print dialog prints it.
// Returns when the preview is closed.
void printWorksheet(QWidget* parent, const Worksheet& sheet);

} // namespace worksheet
