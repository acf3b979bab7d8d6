/*
 * Each edit is judged against the last accepted text, and the field is put back to the judged
 * result when the two differ.
 */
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
    const auto [fitted, reason] = judgeEdit(accepted_, after, cursorPosition(), limit_, rule_);
    accepted_ = fitted.text;
    if (fitted.text != after) {
        // setText raises textChanged again, so the flag keeps fit from judging its own correction;
        // setText also moves the cursor, hence its placing afterwards.
        fitting_ = true;
        setText(fitted.text);
        setCursorPosition(fitted.cursor);
        fitting_ = false;
    }
    if (!reason.isEmpty())
        emit refused(reason);
}

} // namespace problems
