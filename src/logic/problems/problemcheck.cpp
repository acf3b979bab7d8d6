/*
 * Checks a quiz problem, typed or stored, and returns the first fault found with its field and a
 * message for the teacher. fieldFault judges the characters of one field and lets an empty one
 * pass; problemFault adds the checks for missing fields and for a target that leaves the sentence.
 * Stored problems are turned back into field texts so that they go through the same checks, and
 * firstFaultySlot runs them over a whole set.
 */
#include "logic/problems/problemcheck.h"

#include "logic/problems/problemset.h"

namespace problems
{

namespace
{

bool isDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= QChar(0xFF10) && c <= QChar(0xFF19));
}

bool allDigits(const QString& text)
{
    for (QChar c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

ProblemFault fault(ProblemField field, const char16_t* message)
{
    return ProblemFault { field, QString::fromUtf16(message) };
}

const char16_t* const kNotKana = u"問題は、かなだけで書いてください。";
const char16_t* const kNotKanji = u"答えは、漢字１字か２字にしてください。";
const char16_t* const kPositionNotNumber = u"位置は、数字で書いてください。";
const char16_t* const kLengthNotNumber = u"文字数は、数字で書いてください。";

// How a refused character is named to the teacher: itself in brackets, a blank by name.
QString characterName(char32_t c)
{
    // These two blanks come first because isSpace below would match them too and show them as bare
    // code numbers.
    if (c == U' ' || c == U'\u3000')
        return c == U' ' ? QStringLiteral("半角の空白") : QStringLiteral("全角の空白");
    if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control)
        return QStringLiteral("見えない文字（U+%1）")
            .arg(QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    return QStringLiteral("「") + QString::fromUcs4(&c, 1) + QStringLiteral("」");
}

// The fault of a field that holds a character of the wrong kind, naming the first one.
ProblemFault refusedCharacter(
    ProblemField field, char32_t c, const char16_t* kind, const char16_t* rule)
{
    return ProblemFault { field,
        characterName(c) + QStringLiteral("は、") + QString::fromUtf16(kind)
            + QStringLiteral("ではないので入れられません。") + QString::fromUtf16(rule) };
}

} // namespace

// Takes hiragana and katakana with their iteration marks and the long-vowel mark ー, but not the
// middle dot ・ (U+30FB), the separate voicing marks or half-width katakana.
bool isKana(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3041 && u <= 0x3096) || (u >= 0x309D && u <= 0x309F)
        || (u >= 0x30A1 && u <= 0x30FA) || (u >= 0x30FC && u <= 0x30FF);
}

// Besides the unified ideographs and Extension A, this takes the compatibility ideographs and the
// repeat mark 々 (U+3005).
bool isKanji(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF)
        || (u >= 0xF900 && u <= 0xFAFF) || u == 0x3005;
}

int fieldValue(const QString& text)
{
    int value = 0;
    for (QChar c : text) {
        if (!isDigit(c))
            break;
        const int digit = c >= u'0' && c <= u'9' ? c.unicode() - u'0' : c.unicode() - 0xFF10;
        // The cap keeps long digit strings from overflowing: the largest value computed before it
        // applies is 9999 * 10 + 9.
        value = std::min(value * 10 + digit, 9999);
    }
    return value;
}

std::optional<ProblemFault> fieldFault(ProblemField field, const QString& text)
{
    switch (field) {
    case ProblemField::Sentence:
        // Going by code points lets a character beyond 16 bits be named whole; it is refused
        // before a QChar, which cannot hold it, is built.
        for (char32_t c : text.toUcs4()) {
            if (c > 0xFFFF || !isKana(QChar(c)))
                return refusedCharacter(field, c, u"かな", kNotKana);
        }
        break;
    case ProblemField::Answer:
        for (char32_t c : text.toUcs4()) {
            if (c > 0xFFFF || !isKanji(QChar(c)))
                return refusedCharacter(field, c, u"漢字", kNotKanji);
        }
        // A character that passed the loop takes one QChar, so size() counts characters here.
        if (text.size() > 2)
            return fault(field, kNotKanji);
        break;
    case ProblemField::Position:
        if (!allDigits(text))
            return fault(field, kPositionNotNumber);
        break;
    case ProblemField::Length:
        if (!allDigits(text))
            return fault(field, kLengthNotNumber);
        break;
    }
    return std::nullopt;
}

std::optional<ProblemFault> problemFault(const ProblemFields& f)
{
    // Four blank fields mean that no problem was entered, which is not a fault.
    if (f.sentence.isEmpty() && f.answer.isEmpty() && f.position.isEmpty() && f.length.isEmpty())
        return std::nullopt;
    if (f.sentence.isEmpty())
        return fault(ProblemField::Sentence, u"問題の文を書いてください。");
    for (auto [field, text] : { std::pair { ProblemField::Sentence, f.sentence },
             std::pair { ProblemField::Answer, f.answer },
             std::pair { ProblemField::Position, f.position },
             std::pair { ProblemField::Length, f.length } }) {
        if (auto bad = fieldFault(field, text))
            return bad;
    }
    if (f.answer.isEmpty())
        return fault(ProblemField::Answer, kNotKanji);
    if (f.position.isEmpty())
        return fault(ProblemField::Position, kPositionNotNumber);
    if (f.length.isEmpty())
        return fault(ProblemField::Length, kLengthNotNumber);
    const int position = fieldValue(f.position);
    const int length = fieldValue(f.length);
    // Testing a span of one first puts the blame on the position when the start itself is outside;
    // the later test with the real length then concerns the length alone.
    if (!targetInside(f.sentence, position, 1))
        return fault(ProblemField::Position, u"位置が、問題の文の外です。");
    if (length < 1)
        return fault(ProblemField::Length, u"文字数は、１より大きくしてください。");
    if (!targetInside(f.sentence, position, length))
        return fault(ProblemField::Length, u"文字数が、問題の文の外まで出ています。");
    return std::nullopt;
}

std::optional<ProblemFault> storedProblemFault(const Problem& problem)
{
    // This must come first: the numbers become "0" below, so the blank case of problemFault would
    // not match. A negative number gains a minus sign and fails the digit check.
    if (problem == Problem {})
        return std::nullopt;
    return problemFault({ problem.sentence, problem.answer, QString::number(problem.position),
        QString::number(problem.reading_length) });
}

std::optional<SlotFault> firstFaultySlot(const ProblemSet& set)
{
    for (int i = 0; i < ProblemSet::kSlots; ++i) {
        if (auto fault = storedProblemFault(set.problem[i]))
            return SlotFault { i, *fault };
    }
    return std::nullopt;
}

std::optional<TargetSpan> targetFromSelection(const QString& sentence, int start, int length)
{
    if (length <= 0 || start < 0 || start + length > sentence.size())
        return std::nullopt;
    // The start counts from 0 and the target's position from 1: a selection at 2 of length 3 gives
    // position 3, length 3.
    return TargetSpan { start + 1, length };
}

} // namespace problems
