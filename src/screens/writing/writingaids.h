#pragma once

#include <QString>

namespace writing
{

// What the writing quiz can use besides its own texts when it is installed: a textbook-style
// face for the model answer, a face that numbers the strokes of every kanji, and stroke data
// (the strokes of each kanji in order) to compare a child's strokes with. An empty name means
// not installed; the quiz then works without it.
struct WritingAids {
    QString textbookFace;
    QString strokeOrderFace;
    QString strokeDataFile;
};

// Looks for Klee One (Debian's fonts-klee), KanjiStrokeOrders (fonts-kanjistrokeorders) and
// the data file of python3-kanjidraw.
WritingAids installedWritingAids();

// The face of the model answer: the textbook face while the quiz texts use one of the
// program's own faces (the teacher has not picked another one), else the chosen face.
QString modelFace(const QString& chosenFace, const WritingAids& aids);

} // namespace writing
