/*
 * Connects the stored states, the set files and the picker to the shared state. reviewStatesOf
 * supplies the states, offersReview asks whether to offer a run, and prepareReviewRun pools the
 * problems of the sets, has pickReview choose and writes the run into the slots. Both of the
 * latter build their request through requestOf, so the offer and the run follow the same mode,
 * options and taught kanji.
 */
#include "logic/history/reviewrun.h"

#include "logic/app/sharedstate.h"
#include "logic/history/recording.h"
#include "logic/problems/problemset.h"

#include <QDir>

namespace history
{

namespace
{

ReviewRequest requestOf(const app::SharedState& state, const States& states, const QDate& today)
{
    ReviewRequest request;
    request.mode = state.write_mode ? Mode::Writing : Mode::Reading;
    request.today = today;
    request.calendar = calendarOf(state.options);
    request.taught = taughtOf(state.options, states);
    request.count = reviewQuestionsOf(state.options);
    return request;
}

} // namespace

std::optional<States> reviewStatesOf(const QString& programFolder, const app::SharedState& state)
{
    if (!keepsAnswers(state))
        return std::nullopt;
    StatesRead read = readStates(historyPathOf(programFolder, state));
    if (read.state != HistoryState::Read)
        return std::nullopt;
    return std::move(read.states);
}

bool offersReview(const States& states, const app::SharedState& state, const QDate& today)
{
    return reviewDue(states, requestOf(state, states, today));
}

bool prepareReviewRun(app::SharedState& state, const States& states, const QString& folder,
    const QStringList& setNames, const QDate& today)
{
    QList<ReviewProblem> pool;
    const QDir dir(folder);
    for (const QString& name : setNames) {
        const auto set = problems::ProblemSetFile::read(dir.filePath(name));
        // A set that cannot be read is left out, and the review draws on the others.
        if (!set)
            continue;
        const QString setName = name.chopped(4); // without ".ka1"
        // last_index is inclusive, so 9 means ten slots; the second test keeps the index inside
        // the array whatever the file says.
        for (int slot = 0; slot <= set->last_index && slot < problems::ProblemSet::kSlots; ++slot) {
            const problems::Problem& p = set->problem[size_t(slot)];
            if (!p.sentence.isEmpty() && !p.answer.isEmpty())
                pool.append({ setName, p.sentence, p.answer, p.position, p.reading_length });
        }
    }
    const QList<ReviewQuestion> questions
        = pickReview(pool, states, requestOf(state, states, today));
    // The shared state is first changed below this point, which is what leaves it untouched on
    // failure.
    if (questions.isEmpty())
        return false;
    // Must come before the slots are filled, since it empties run_slots and slot_set and switches
    // `reviewing` off.
    clearRunSlots(state);
    // Goes over every slot, not just the used ones, so that nothing of the previous run stays
    // behind. Three questions fill slots 0 to 2, blank the rest and give a last_index of 2.
    for (size_t i = 0; i < state.slot_set.size(); ++i) {
        const bool used = i < size_t(questions.size());
        const ReviewProblem p = used ? questions[qsizetype(i)].problem : ReviewProblem();
        state.problem_text[i] = p.sentence;
        // Filled for writing only; answerOf takes the kanji from answer_kanji in reading.
        state.answer[i] = state.write_mode ? p.answer : QString();
        state.answer_kanji[i] = p.answer;
        state.position[i] = p.position;
        state.reading_length[i] = p.length;
        state.slot_set[i] = p.set;
        if (used)
            state.run_slots.push_back(qint16(i));
    }
    state.last_index = qint16(questions.size() - 1);
    state.reviewing = true;
    state.study_content = kReviewRunName;
    return true;
}

void clearRunSlots(app::SharedState& state)
{
    state.run_slots.clear();
    state.retry_slots.clear();
    state.missed_slots.clear();
    state.slot_set = {};
    state.reviewing = false;
}

} // namespace history
