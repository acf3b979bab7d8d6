/*
 * Wires the four problem fields to each other and to the preview. Each field gets a rule built
 * from fieldFault, and a refusal goes both to the preview and to a tooltip at that field. A text
 * change runs refresh, which reads the four fields afresh, has them checked as one problem and
 * hands the texts and the fault message to the preview. A selection in the sentence is turned into
 * a position and a length and written into their fields. No copy of the texts is kept here, so the
 * widgets must live as long as this object uses them.
 */
#include "screens/problems/editorassist.h"

#include "screens/problems/limitedlineedit.h"
#include "screens/problems/problempreview.h"
#include "screens/problems/sentencebox.h"

#include <QTextCursor>
#include <QToolTip>

namespace problems
{

namespace
{

// The rule answers with an empty string when the text has no fault. The lambda holds its own copy
// of `field`, so it stays valid after this function returns.
LimitedLineEdit::Rule ruleOf(ProblemField field)
{
    return [field](const QString& text) {
        const auto fault = fieldFault(field, text);
        return fault ? fault->message : QString();
    };
}

} // namespace

EditorAssist::EditorAssist(SentenceBox* sentence, LimitedLineEdit* answer,
    LimitedLineEdit* position, LimitedLineEdit* length, ProblemPreview* preview, QObject* parent)
    : QObject(parent)
    , sentence_(sentence)
    , answer_(answer)
    , position_(position)
    , length_(length)
    , preview_(preview)
{
    sentence_->setRule(ruleOf(ProblemField::Sentence));
    answer_->setRule(ruleOf(ProblemField::Answer));
    position_->setRule(ruleOf(ProblemField::Position));
    length_->setRule(ruleOf(ProblemField::Length));

    connect(sentence_, &QPlainTextEdit::selectionChanged, this, &EditorAssist::selectionToTarget);
    connect(sentence_, &QPlainTextEdit::textChanged, this, &EditorAssist::refresh);
    // A refused character is told where it was typed, at once, and in the preview until the
    // problem next changes.
    const auto tell = [this](QWidget* field) {
        // `field` is copied into the inner lambda, since `tell` and the loop variable are gone by
        // the time a refusal arrives.
        return [this, field](const QString& reason) {
            preview_->showRefusal(reason);
            QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), reason, field);
        };
    };
    connect(sentence_, &SentenceBox::refused, this, tell(sentence_));
    for (LimitedLineEdit* field : { answer_, position_, length_ }) {
        connect(field, &QLineEdit::textChanged, this, &EditorAssist::refresh);
        connect(field, &LimitedLineEdit::refused, this, tell(field));
    }
    // Fills the preview once from the fields as they stand, before any change has been signalled.
    refresh();
}

ProblemFields EditorAssist::fields() const
{
    return { sentence_->text(), answer_->text(), position_->text(), length_->text() };
}

void EditorAssist::focusField(ProblemField field) const
{
    switch (field) {
    case ProblemField::Sentence:
        sentence_->setFocus();
        break;
    case ProblemField::Answer:
        answer_->setFocus();
        break;
    case ProblemField::Position:
        position_->setFocus();
        break;
    case ProblemField::Length:
        length_->setFocus();
        break;
    }
}

void EditorAssist::selectionToTarget()
{
    const QTextCursor cursor = sentence_->textCursor();
    // Dropping a selection is signalled too; the numbers already filled in then stay.
    if (!cursor.hasSelection())
        return;
    const int start = cursor.selectionStart();
    // A selection from 2 to 4 goes in as start 2 and length 2, with the start counted from 0.
    const auto target
        = targetFromSelection(sentence_->text(), start, cursor.selectionEnd() - start);
    // The whole sentence selected is most often a select-all to type it anew, not a target.
    if (!target || target->length == sentence_->text().size())
        return;
    position_->setFieldText(QString::number(target->position));
    length_->setFieldText(QString::number(target->length));
}

void EditorAssist::refresh()
{
    const auto problem = fault();
    preview_->showProblem(fields(), problem ? problem->message : QString());
}

} // namespace problems
