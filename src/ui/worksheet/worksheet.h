#pragma once

#include "logic/strokes/strokedata.h"
#include "logic/worksheet/sheet.h"

#include <QString>
#include <memory>

class QPagedPaintDevice;

namespace worksheet
{

// What the worksheet is drawn with: the textbook-style face (Klee One) when installed, else the
// program's mincho; the stroke data of the kanji (python3-kanjidraw's) when installed, from
// which each kanji's stroke order is drawn with its strokes numbered.
struct SheetFaces {
    QString text;
    std::shared_ptr<const strokes::StrokeData> strokes; // none: the stroke order is left out
};
SheetFaces installedFaces();

// Paints the pages, writing first, then reading, then, when the sheet asks for it, the answers
// for the teacher, onto a device set up for A4; false when the device could not be painted on
// (a file that cannot be written).
bool paintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet, const SheetFaces& faces);

// Writes the worksheet as an A4 PDF file, replacing an earlier file only once the new one is
// complete; false when the file could not be written.
bool writeWorksheetPdf(const QString& path, const Worksheet& sheet);

} // namespace worksheet
