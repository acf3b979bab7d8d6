#pragma once

#include <QDate>
#include <QList>
#include <QString>

class QPagedPaintDevice;

namespace worksheet
{

// One problem as the worksheet shows it.
struct SheetProblem {
    QString sentence; // the kana sentence
    QString answer; // the kanji (one or two)
    int position = 0; // 1-based place of the target in the sentence
    int length = 0; // number of kana of the target
};

// What a worksheet is made from: the set's name and problems, and, when a learner is chosen,
// the child's name and the date printed at the top.
struct Worksheet {
    QString setName;
    QList<SheetProblem> problems;
    QString learner; // empty: a line to write the name on
    QDate date; // invalid: the date left to be written
};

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
