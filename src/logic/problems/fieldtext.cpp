/*
 * Keeps the text of an input field within its limits after an edit and reads a number from such a
 * text. judgeEdit first has fitEdit strip line breaks and cut what was inserted, then puts the
 * result to the field's rule and falls back to the accepted text when the edit brought a fault in.
 */
#include "logic/problems/fieldtext.h"

#include <algorithm>
#include <limits>

namespace problems
{

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\r':
    case u'\n':
    case u'\v':
    case u'\f':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator (a text box's own line break)
        return true;
    default:
        return false;
    }
}

static QString withoutLineBreaks(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text)
        if (!isLineBreak(c))
            kept += c;
    return kept;
}

FittedText fitEdit(const QString& before, const QString& after, int afterCursor, int limit)
{
    // The part of `after` that the edit brought in lies between what is common to both texts
    // at their start and at their end.
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    // Stopping short of the head keeps a repeated character from counting twice: from "aa" to
    // "aaa" the head is 2 and the tail 0, so one "a" is inserted.
    while (tail < before.size() - head && tail < after.size() - head
        && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;

    QString inserted = withoutLineBreaks(after.mid(head, after.size() - head - tail));
    const qsizetype kept = head + tail;
    // With limit 4, "abc" edited to "abXYc" keeps 3 and has room for 1, giving "abXc"; a caret at
    // 4 then moves to 3.
    const qsizetype room = std::max<qsizetype>(0, limit - kept);
    if (inserted.size() > room) {
        qsizetype cut = room;
        if (cut > 0 && inserted[cut - 1].isHighSurrogate())
            --cut; // never split a character in two
        inserted.truncate(cut);
    }

    FittedText fitted;
    fitted.text = after.left(head) + inserted + after.right(tail);
    const qsizetype dropped = after.size() - fitted.text.size();
    fitted.cursor = int(std::clamp<qsizetype>(afterCursor - dropped, 0, fitted.text.size()));
    return fitted;
}

qint16 field_number(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == QChar(0x3000)))
        ++i;
    int value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'\uFF10' && c <= u'\uFF19') // full-width digits
            digit = c - u'\uFF10';
        else
            break;
        // Capping at each digit keeps the product inside int: "40000" ends at 32767.
        value = std::min(value * 10 + digit, int(std::numeric_limits<qint16>::max()));
    }
    return qint16(value);
}

JudgedEdit judgeEdit(const QString& accepted, const QString& after, int afterCursor, int limit,
    const std::function<QString(const QString&)>& rule)
{
    JudgedEdit judged { fitEdit(accepted, after, afterCursor, limit), QString() };
    if (rule && judged.fitted.text != accepted && rule(accepted).isEmpty())
        judged.refusal = rule(judged.fitted.text);
    if (!judged.refusal.isEmpty()) {
        // Taking off the change in length puts the caret back: "ab" edited to "aXb" with the caret
        // at 2 returns to 1.
        const int cursor = int(afterCursor - (after.size() - accepted.size()));
        judged.fitted = FittedText { accepted, std::clamp(cursor, 0, int(accepted.size())) };
    }
    return judged;
}

} // namespace problems
