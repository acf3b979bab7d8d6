/*
 * Reads a problem's 1-based position and length against its sentence: targetInside guards
 * splitting and replacing, while targetKana only needs numbers that name a place.
 */
#include "logic/problems/target.h"

namespace problems
{

bool targetNamed(int position, int length)
{
    return position >= 1 && length >= 0;
}

bool targetInside(const QString& sentence, int position, int length)
{
    // In a sentence of five kana, position 4 with length 2 ends at 5 and fits; length 3 ends at 6
    // and does not.
    return targetNamed(position, length) && qsizetype(position) - 1 + length <= sentence.size();
}

QString targetKana(const QString& sentence, int position, int length)
{
    return targetNamed(position, length) ? sentence.mid(position - 1, length) : QString();
}

std::optional<SplitSentence> splitAtTarget(const QString& sentence, int position, int length)
{
    // targetInside accepts a length of 0, so an empty target is turned away here.
    if (length < 1 || !targetInside(sentence, position, length))
        return std::nullopt;
    return SplitSentence { sentence.left(position - 1), sentence.mid(position - 1, length),
        sentence.mid(qsizetype(position) - 1 + length) };
}

std::optional<QString> withTargetReplaced(
    const QString& sentence, int position, int length, const QString& by)
{
    if (!targetInside(sentence, position, length))
        return std::nullopt;
    return sentence.left(position - 1) + by + sentence.mid(qsizetype(position) - 1 + length);
}

} // namespace problems
