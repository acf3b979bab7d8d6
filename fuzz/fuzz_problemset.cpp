// The problem-set loader over any bytes. A load fills at most the ten slots, never slot 10,
// never the answer slot of the other kind of practice; a set that loads is written again as
// the editor writes it, and reads back the same.

#include "fuzzcheck.h"
#include "logic/app/sharedstate.h"
#include "logic/problems/problemset.h"
#include "logic/textfile/writer.h"

namespace
{

const QString kUntouched = QStringLiteral("untouched");

app::SharedState markedState()
{
    app::SharedState state;
    state.answer.fill(kUntouched);
    state.answer_kanji.fill(kUntouched);
    state.problem_text[10].clear();
    state.answer[10].clear();
    return state;
}

bool sameSlots(const app::SharedState& a, const app::SharedState& b, problems::AnswerSlot slot)
{
    if (a.last_index != b.last_index)
        return false;
    for (int i = 0; i <= a.last_index && i <= 9; ++i) {
        const QString& answerA
            = slot == problems::AnswerSlot::Answer ? a.answer[i] : a.answer_kanji[i];
        const QString& answerB
            = slot == problems::AnswerSlot::Answer ? b.answer[i] : b.answer_kanji[i];
        if (a.problem_text[i] != b.problem_text[i] || answerA != answerB
            || a.position[i] != b.position[i] || a.reading_length[i] != b.reading_length[i])
            return false;
    }
    return true;
}

void check(const QString& text, problems::AnswerSlot slot)
{
    app::SharedState state = markedState();
    const bool ok = problems::readSet(text, state, slot);

    // Slot 10 exists only so that a first line above 9 fails there; it is never filled.
    FUZZ_CHECK(state.problem_text[10].isEmpty());
    FUZZ_CHECK(state.answer[10].isEmpty() || state.answer[10] == kUntouched);
    for (int i = 0; i <= 9; ++i)
        FUZZ_CHECK((slot == problems::AnswerSlot::Answer ? state.answer_kanji[i] : state.answer[i])
            == kUntouched);
    if (!ok)
        return;
    FUZZ_CHECK(state.last_index <= 9);

    // The set as the editor writes it reads back the same, when it can be written at all.
    problems::ProblemSet set = problems::problemSetOf(state);
    if (slot == problems::AnswerSlot::AnswerKanji)
        for (int i = 0; i < problems::ProblemSet::kSlots; ++i)
            set.problem[std::size_t(i)].answer = state.answer_kanji[std::size_t(i)];
    if (problems::first_unsavable(set))
        return; // refused by save(): not read back
    const textfile::Writer writer = problems::ProblemSetFile::writer(set);
    const auto written = fuzz::throughFile(writer.content());
    if (!written)
        return;
    app::SharedState again = markedState();
    FUZZ_CHECK(problems::readSet(*written, again, slot));
    FUZZ_CHECK(sameSlots(state, again, slot));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto text = fuzz::fileText(fuzz::bytesOf(data, size));
    if (!text)
        return 0;
    check(*text, problems::AnswerSlot::Answer);
    check(*text, problems::AnswerSlot::AnswerKanji);
    return 0;
}
