#pragma once

#include "logic/worksheet/sheet.h"

#include <QString>

class QPagedPaintDevice;

namespace worksheet
{

// The faces the worksheet uses: the textbook-style face (Klee One) when installed, else the
// program's mincho; the stroke-order face when installed, else none.
struct SheetFaces {
    QString text;
    QString strokeOrder; // empty: the stroke order is not shown
};
SheetFaces installedFaces();

// Paints the two pages, writing first, then reading, onto a device set up for A4; false when
// the device could not be painted on (a file that cannot be written).
bool paintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet, const SheetFaces& faces);

// Writes the worksheet as an A4 PDF file, replacing an earlier file only once the new one is
// complete; false when the file could not be written.
bool writeWorksheetPdf(const QString& path, const Worksheet& sheet);

} // namespace worksheet
