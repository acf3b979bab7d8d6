/*
 * Chooses the questions of a review run. The taught kanji are ranked by tier (due, not yet due, in
 * no box), then each in turn takes one unused problem that holds it until the run is full.
 * reviewDue is the cheap test made first; it looks at the states alone, so a run it allows can
 * still come out empty when no problem fits.
 */
#include "logic/history/reviewpicker.h"

#include <QSet>
#include <algorithm>

namespace history
{

namespace
{

bool allTaught(const QStringList& kanji, const QSet<QString>& taught)
{
    // all_of is true for an empty list, so an answer without kanji has to be turned down here.
    if (kanji.isEmpty())
        return false;
    return std::all_of(
        kanji.cbegin(), kanji.cend(), [&](const QString& k) { return taught.contains(k); });
}

} // namespace

bool reviewDue(const States& states, const ReviewRequest& request)
{
    const auto& of = states.of(request.mode);
    for (const QString& kanji : request.taught) {
        const auto it = of.constFind(kanji);
        if (it != of.cend() && it->isDue(request.today, request.calendar))
            return true;
    }
    return false;
}

QList<ReviewQuestion> pickReview(
    const QList<ReviewProblem>& pool, const States& states, const ReviewRequest& request)
{
    if (!reviewDue(states, request))
        return {};
    const QSet<QString> taught(request.taught.cbegin(), request.taught.cend());
    const auto& of = states.of(request.mode);

    // The order of the kanji: (tier, day, place), smallest first.
    struct Ranked {
        int tier;
        QDate day;
        int place;
        QString kanji;
    };
    QList<Ranked> ranked;
    for (int i = 0; i < request.taught.size(); ++i) {
        const QString& kanji = request.taught[i];
        // A kanji listed twice keeps its first place, so it cannot bring two questions into the
        // run.
        if (std::any_of(
                ranked.cbegin(), ranked.cend(), [&](const Ranked& r) { return r.kanji == kanji; }))
            continue;
        const auto it = of.constFind(kanji);
        const QDate due = it == of.cend() ? QDate() : it->due(request.calendar);
        // The negated index turns the teaching order round: of five such kanji the last has place
        // -4 and sorts before the first with 0. Their days are all invalid and equal, so place
        // decides.
        if (!due.isValid())
            ranked.append({ 2, QDate(), -i, kanji }); // the latest taught first
        else if (request.today >= due)
            ranked.append({ 0, due, i, kanji });
        else
            ranked.append({ 1, due, i, kanji });
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.tier != b.tier)
            return a.tier < b.tier;
        if (a.day != b.day)
            return a.day < b.day;
        return a.place < b.place;
    });

    // The kanji of each problem, once: empty for a problem that holds a kanji not taught,
    // which is never asked.
    QList<QStringList> kanjiOfProblem;
    kanjiOfProblem.reserve(pool.size());
    for (const ReviewProblem& problem : pool) {
        QStringList kanji = kanjiOf(problem.answer);
        kanjiOfProblem << (allTaught(kanji, taught) ? kanji : QStringList());
    }

    // A count of zero or less gives no questions, and a larger one is cut to the limit.
    const int count = std::clamp(request.count, 0, kMaxReviewQuestions);
    QList<ReviewQuestion> questions;
    QSet<qsizetype> used;
    for (const Ranked& r : ranked) {
        if (questions.size() >= count)
            break;
        QList<qsizetype> holding;
        for (qsizetype p = 0; p < pool.size(); ++p)
            if (!used.contains(p) && kanjiOfProblem[p].contains(r.kanji))
                holding << p;
        // The kanji's problems may all have been used by kanji ranked before it; its place in the
        // run goes to the next kanji.
        if (holding.isEmpty())
            continue;
        const auto it = of.constFind(r.kanji);
        const int turn = it == of.cend() ? 0 : it->answers;
        // With three problems left and four answers so far, 4 % 3 takes index 1, and the next
        // answer moves on to index 2. The turn counts unused problems only.
        const qsizetype chosen = holding[turn % holding.size()];
        used.insert(chosen);
        questions.append({ pool[chosen], r.kanji, r.tier == 0 });
    }
    // Due kanji are ranked first, so if the first question is not due, none is.
    if (questions.isEmpty() || !questions.first().due)
        return {};
    return questions;
}

} // namespace history
