#pragma once

#include "logic/strokes/strokedata.h"
#include "logic/textfile/writer.h"
#include "logic/worksheet/sheet.h"

#include <QByteArray>

#include <QString>
#include <memory>
#include <optional>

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

// The worksheet as the bytes of an A4 PDF file; nothing when it could not be painted.
std::optional<QByteArray> worksheetPdf(const Worksheet& sheet);

// Writes the worksheet as an A4 PDF file: made whole in memory first, then written through a
// temporary file beside `path` that replaces an earlier file only once every byte of it is
// on disk (textfile::writeAtomically). When that fails (a full disk) the earlier file stays
// as it was and no temporary file is left.
textfile::SaveResult writeWorksheetPdf(const QString& path, const Worksheet& sheet);

} // namespace worksheet
