#pragma once

// Problems as the tests write and compare them: the program's own value type, printed as
// the problem line of a set file when a comparison fails.
#include "logic/app/sharedstate.h"
#include "logic/problems/problemset.h"
#include "logic/problems/target.h"

#include <QByteArray>
#include <QList>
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

// Ten problems of the reading quiz's tests, each with a reading of its own (the answer is the
// kanji); with a random source that always gives 0 they come in the order 0, 2, 3, 4, 5, 6, 7,
// 8, 9, 1.
inline const QList<Problem> kTenReadingProblems {
    { QStringLiteral("やまにのぼる"), QStringLiteral("山"), 1, 2 },
    { QStringLiteral("あかいはな"), QStringLiteral("花"), 4, 2 },
    { QStringLiteral("かわであそぶ"), QStringLiteral("川"), 1, 2 },
    { QStringLiteral("そらがあおい"), QStringLiteral("空"), 1, 2 },
    { QStringLiteral("おおきいいぬ"), QStringLiteral("犬"), 5, 2 },
    { QStringLiteral("ひがのぼる"), QStringLiteral("日"), 1, 1 },
    { QStringLiteral("つきがでる"), QStringLiteral("月"), 1, 2 },
    { QStringLiteral("いしをなげる"), QStringLiteral("石"), 1, 2 },
    { QStringLiteral("ちいさいむし"), QStringLiteral("虫"), 5, 2 },
    { QStringLiteral("あめがふる"), QStringLiteral("雨"), 1, 2 },
};

// The kana that the target of a problem spans: the reading a child types for it.
inline QString readingOf(const Problem& p)
{
    return targetKana(p.sentence, p.position, p.reading_length);
}

// The sentence with its target in the problem's kanji, as the quizzes show it (the sentence
// itself when the target lies outside it).
inline QString withKanji(const Problem& p)
{
    return withTargetReplaced(p.sentence, p.position, p.reading_length, p.answer)
        .value_or(p.sentence);
}

// Ten problems of the writing quiz's tests: one with its target at the sentence's end, one of
// two kanji.
inline const QList<Problem> kTenWritingProblems {
    { QStringLiteral("かわであそぶ"), QStringLiteral("川"), 1, 2 },
    { QStringLiteral("やまにのぼる"), QStringLiteral("山"), 1, 2 },
    { QStringLiteral("あめがふる"), QStringLiteral("雨"), 1, 2 },
    { QStringLiteral("おおきなき"), QStringLiteral("木"), 5, 1 },
    { QStringLiteral("はちがつはあつい"), QStringLiteral("八"), 1, 2 },
    { QStringLiteral("いぬとねこ"), QStringLiteral("犬"), 1, 2 },
    { QStringLiteral("そらがあおい"), QStringLiteral("空"), 1, 2 },
    { QStringLiteral("めでみる"), QStringLiteral("目"), 1, 1 },
    { QStringLiteral("ひとりでいく"), QStringLiteral("一人"), 1, 3 },
    { QStringLiteral("みみがいたい"), QStringLiteral("耳"), 1, 2 },
};

// Puts the ten problems of `set` into the shared state, as the cover does before a quiz.
inline void putSet(app::SharedState& s, const QList<Problem>& set)
{
    s.last_index = 9;
    for (qsizetype i = 0; i < 10 && i < set.size(); ++i) {
        s.problem_text[size_t(i)] = set.at(i).sentence;
        s.answer[size_t(i)] = set.at(i).answer;
        s.position[size_t(i)] = set.at(i).position;
        s.reading_length[size_t(i)] = set.at(i).reading_length;
    }
}

// The ten problems of `set` in the shared state as the cover screen's practice load leaves them
// for reading: the kanji in `answer_kanji`, the readings still to be found. `set` holds ten.
inline void putReadingSet(app::SharedState& s, const QList<Problem>& set)
{
    s.write_mode = false;
    for (qsizetype i = 0; i < 10; ++i) {
        s.problem_text[size_t(i)] = set.at(i).sentence;
        s.answer_kanji[size_t(i)] = set.at(i).answer;
        s.position[size_t(i)] = set.at(i).position;
        s.reading_length[size_t(i)] = set.at(i).reading_length;
        s.answer[size_t(i)].clear();
    }
}

} // namespace problems
