/*
 * Keeps a line edit within a character limit by comparing each text change with the last accepted
 * text and putting back what fitEdit allows.
 */
#include "problems/limitedlineedit.h"

#include "problems/fieldtext.h"

namespace problems {

LimitedLineEdit::LimitedLineEdit(int limit, QWidget* parent)
    : QLineEdit(parent)
    , limit_(limit)
{
    connect(this, &QLineEdit::textChanged, this, &LimitedLineEdit::fit);
}

void LimitedLineEdit::setFieldText(const QString& text)
{
    // setText emits textChanged at once, which calls fit; the flag makes fit leave this text
    // alone.
    fitting_ = true;
    setText(text);
    fitting_ = false;
    accepted_ = text;
}

void LimitedLineEdit::fit(const QString& after)
{
    if (fitting_ || after == accepted_)
        return;
    const FittedText fitted = fitEdit(accepted_, after, cursorPosition(), limit_);
    accepted_ = fitted.text;
    if (fitted.text != after) {
        fitting_ = true;
        setText(fitted.text);
        // setText moves the cursor to the end, so its place is set afterwards.
        setCursorPosition(fitted.cursor);
        fitting_ = false;
    }
}

} // namespace problems
