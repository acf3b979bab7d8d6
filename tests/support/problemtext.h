#pragma once

// Problems as the tests write and compare them: the program's own value type, printed as
// the problem line of a set file when a comparison fails.
#include "logic/app/sharedstate.h"
#include "logic/problems/problemset.h"

#include <QByteArray>
#include <QtGlobal>

namespace problems
{

// "<sentence>","<answer>",<position>,<length>, for QCOMPARE's failure messages.
inline char* toString(const Problem& p)
{
    return qstrdup(QStringLiteral("\"%1\",\"%2\",%3,%4")
                       .arg(p.sentence, p.answer)
                       .arg(p.position)
                       .arg(p.reading_length)
                       .toUtf8()
                       .constData());
}

// Puts a full set of ten copies of one problem into the shared state, as the cover does
// before a quiz: the target at the start of the sentence, `kanji` as the answer of both
// kinds of practice.
inline void putTenCopies(
    app::SharedState& s, const QString& sentence, const QString& kanji, qint16 readingLength)
{
    s.last_index = 9;
    for (size_t i = 0; i < 10; ++i) {
        s.problem_text[i] = sentence;
        s.answer[i] = kanji;
        s.answer_kanji[i] = kanji;
        s.position[i] = 1;
        s.reading_length[i] = readingLength;
    }
}

} // namespace problems
