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
    const auto [fitted, reason]
        = judgeEdit(accepted_, after, textCursor().position(), limit_, rule_);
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
