#include "logic/reading/readingquestion.h"

namespace reading
{

PreparedQuestion prepareQuestion(
    const QString& sentence, int position, int length, const QString& kanji)
{
    PreparedQuestion q;
    if (position < 1 || length < 0)
        return q;
    const qsizetype n = sentence.size();
    q.answer = sentence.mid(position - 1, length);
    const qsizetype end = qsizetype(position) + length - 1; // last character of the target
    if (end > n)
        return q;
    q.display = sentence.left(position - 1) + kanji + sentence.right(n - end);
    return q;
}

} // namespace reading
