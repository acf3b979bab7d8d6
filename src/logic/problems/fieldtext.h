#pragma once

#include <QString>
#include <QtGlobal>

namespace problems
{

// A field's text after the user changed it, kept within the field's rules: no line breaks
// (CR, LF and paragraph or line separators are dropped from what was typed or pasted) and at
// most `limit` characters. What the edit brought in is cut to the room left; the text that
// was already there is never cut, so a longer text that the program put into the field stays
// whole. `cursor` is where the caret is after the edit.
struct FittedText {
    QString text;
    int cursor = 0;
};
FittedText fitEdit(const QString& before, const QString& after, int afterCursor, int limit);

// Whether a character is a line break of any kind.
bool isLineBreak(QChar c);

// The number at the start of a field: spaces skipped, then the decimal digits that follow
// (ASCII or full-width), held to the 16-bit range. Empty or not starting with a digit: 0.
qint16 field_number(const QString& text);

} // namespace problems
