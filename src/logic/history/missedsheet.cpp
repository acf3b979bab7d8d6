/*
 * Builds a practice sheet from a learner's history in three steps: it walks the answers from
 * newest to oldest, keeps those with a kanji still in box 1 to 3, then sorts them and fills the
 * slots of a set.
 */
#include "logic/history/missedsheet.h"

#include <algorithm>

namespace history
{

problems::ProblemSet missedProblems(const History& history, const SchoolCalendar& calendar)
{
    const States states = history.states(calendar);
    struct Missed {
        int misses;
        QDate last;
        problems::Problem problem;
    };
    QList<Missed> missed;
    QStringList taken; // the answers already on the sheet
    // Newest answers first: each kanji's latest problem.
    for (qsizetype i = history.answers.size() - 1; i >= 0; --i) {
        const Answer& a = history.answers[i];
        // Repeats are told by the whole answer text, so two different answers that share a kanji
        // can both be on the sheet.
        if (a.sentence.isEmpty() || a.answer.isEmpty() || taken.contains(a.answer))
            continue;
        int misses = 0;
        QDate last;
        for (const QString& kanji : kanjiOf(a.answer))
            for (const Mode mode : { Mode::Reading, Mode::Writing }) {
                const KanjiState s = states.of(mode).value(kanji);
                // An answer of several kanji ranks by its highest miss count and its latest day,
                // taken separately over both modes. Misses of 2 and 5 give 5.
                if (s.box >= 1 && s.box <= 3) {
                    misses = std::max(misses, s.misses);
                    last = std::max(last, s.last);
                }
            }
        if (misses == 0)
            continue;
        taken << a.answer;
        missed.append({ misses, last, { a.sentence, a.answer, a.position, a.length } });
    }
    std::stable_sort(missed.begin(), missed.end(), [](const Missed& x, const Missed& y) {
        return x.misses != y.misses ? x.misses > y.misses : x.last > y.last;
    });
    problems::ProblemSet set;
    const int count = std::min(int(missed.size()), problems::ProblemSet::kSlots);
    for (int i = 0; i < count; ++i)
        set.problem[size_t(i)] = missed[i].problem;
    // last_index is the last used slot, so seven problems give 6; an empty sheet gives 0, not -1.
    set.last_index = qint16(std::max(0, count - 1));
    return set;
}

} // namespace history
