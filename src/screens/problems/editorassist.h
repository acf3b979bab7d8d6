#pragma once

#include "logic/problems/problemcheck.h"

#include <QObject>
#include <optional>

namespace problems
{

class LimitedLineEdit;
class ProblemPreview;
class SentenceBox;

// What the editor adds to its four fields to help the teacher: selecting the target in the
// sentence (mouse or Shift and the arrow keys) fills the position and the length (a selection
// of the whole sentence, as select-all makes before retyping it, is left alone); each field
// refuses what cannot stand in it (a sentence that is not kana, an answer that is not kanji,
// numbers that are not digits), telling why in the preview; and the preview follows every
// change of the fields.
class EditorAssist : public QObject
{
    Q_OBJECT
public:
    EditorAssist(SentenceBox* sentence, LimitedLineEdit* answer, LimitedLineEdit* position,
        LimitedLineEdit* length, ProblemPreview* preview, QObject* parent);

    ProblemFields fields() const;
    // The fault of the problem in the fields, or nothing when it can be used (or is blank).
    std::optional<ProblemFault> fault() const { return problemFault(fields()); }
    // Puts the keyboard focus into the field of `fault`.
    void focusField(ProblemField field) const;

private:
    void selectionToTarget();
    void refresh();

    SentenceBox* sentence_;
    LimitedLineEdit* answer_;
    LimitedLineEdit* position_;
    LimitedLineEdit* length_;
    ProblemPreview* preview_;
};

} // namespace problems
