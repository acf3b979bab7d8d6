/*
 * Turns one problem into the kana answer and the sentence to show, leaving both empty when
 * position and length name no target.
 */
#include "logic/reading/readingquestion.h"

#include "logic/problems/target.h"

namespace reading
{

PreparedQuestion prepareQuestion(
    const QString& sentence, int position, int length, const QString& kanji)
{
    PreparedQuestion q;
    if (!problems::targetNamed(position, length))
        return q;
    q.answer = problems::targetKana(sentence, position, length);
    q.display = problems::withTargetReplaced(sentence, position, length, kanji);
    return q;
}

} // namespace reading
