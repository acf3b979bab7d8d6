#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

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

// An edit of a field held to its limit (fitEdit) and to its rule, which gives the reason why a
// text cannot stand in the field or an empty text. Only an edit that brings a fault in is
// refused, so a text the program set that already breaks the rule (a loaded problem) can still
// be mended bit by bit; a refused edit leaves the text that was accepted, the caret where the
// edit left it less what it added. `refusal` is empty for an edit that stands.
struct JudgedEdit {
    FittedText fitted;
    QString refusal;
};
JudgedEdit judgeEdit(const QString& accepted, const QString& after, int afterCursor, int limit,
    const std::function<QString(const QString&)>& rule);

// Whether a character is a line break of any kind.
bool isLineBreak(QChar c);

// The number at the start of a field: spaces skipped, then the decimal digits that follow
// (ASCII or full-width), held to the 16-bit range. Empty or not starting with a digit: 0.
qint16 field_number(const QString& text);

} // namespace problems
