#include "screens/problems/limitedlineedit.h"

#include "logic/problems/fieldtext.h"

#include <algorithm>

namespace problems
{

LimitedLineEdit::LimitedLineEdit(int limit, QWidget* parent)
    : QLineEdit(parent)
    , limit_(limit)
{
    connect(this, &QLineEdit::textChanged, this, &LimitedLineEdit::fit);
}

void LimitedLineEdit::setFieldText(const QString& text)
{
    fitting_ = true;
    setText(text);
    fitting_ = false;
    accepted_ = text;
}

void LimitedLineEdit::fit(const QString& after)
{
    if (fitting_ || after == accepted_)
        return;
    FittedText fitted = fitEdit(accepted_, after, cursorPosition(), limit_);
    // Only an edit that brings a fault in is refused: a text the program set that already
    // breaks the rule (a loaded problem) can still be mended bit by bit.
    const QString reason = rule_ && fitted.text != accepted_ && rule_(accepted_).isEmpty()
        ? rule_(fitted.text)
        : QString();
    if (!reason.isEmpty()) {
        const int cursor = int(cursorPosition() - (after.size() - accepted_.size()));
        fitted = FittedText { accepted_, std::clamp(cursor, 0, int(accepted_.size())) };
    }
    accepted_ = fitted.text;
    if (fitted.text != after) {
        fitting_ = true;
        setText(fitted.text);
        setCursorPosition(fitted.cursor);
        fitting_ = false;
    }
    if (!reason.isEmpty())
        emit refused(reason);
}

} // namespace problems
