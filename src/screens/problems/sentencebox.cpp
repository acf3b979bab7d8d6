#include "screens/problems/sentencebox.h"

#include "logic/problems/fieldtext.h"

#include <QTextCursor>
#include <algorithm>

namespace problems
{

SentenceBox::SentenceBox(int limit, QWidget* parent)
    : QPlainTextEdit(parent)
    , limit_(limit)
{
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(this, &QPlainTextEdit::textChanged, this, &SentenceBox::fit);
}

QString SentenceBox::text() const
{
    // The raw text keeps every character as typed (the plain text would turn a no-break
    // space into a space); the box holds no line breaks, so it is the sentence itself.
    return document()->toRawText();
}

void SentenceBox::setFieldText(const QString& text)
{
    fitting_ = true;
    setPlainText(text);
    moveCursor(QTextCursor::End);
    fitting_ = false;
    accepted_ = this->text();
}

void SentenceBox::fit()
{
    if (fitting_)
        return;
    const QString after = text();
    if (after == accepted_)
        return;
    FittedText fitted = fitEdit(accepted_, after, textCursor().position(), limit_);
    // Only an edit that brings a fault in is refused: a text the program set that already
    // breaks the rule (a loaded problem) can still be mended bit by bit.
    const QString reason = rule_ && fitted.text != accepted_ && rule_(accepted_).isEmpty()
        ? rule_(fitted.text)
        : QString();
    if (!reason.isEmpty()) {
        const int cursor = int(textCursor().position() - (after.size() - accepted_.size()));
        fitted = FittedText { accepted_, std::clamp(cursor, 0, int(accepted_.size())) };
    }
    accepted_ = fitted.text;
    if (fitted.text != after) {
        fitting_ = true;
        setPlainText(fitted.text);
        QTextCursor cursor = textCursor();
        cursor.setPosition(fitted.cursor);
        setTextCursor(cursor);
        fitting_ = false;
    }
    if (!reason.isEmpty())
        emit refused(reason);
}

} // namespace problems
