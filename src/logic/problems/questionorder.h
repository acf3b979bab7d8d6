#pragma once

#include <QtGlobal>
#include <array>

namespace ui
{
class RandomSource;
}

namespace app
{
struct SharedState;
}

namespace problems
{

using QuestionOrder = std::array<qint16, 10>;

// The order in which the ten problems of a set are asked (both quizzes). The random source is
// reseeded with `seed` first. Places 1 to 9 are shuffled into one single cycle (Sattolo's
// method), so problem k (1 to 9) never comes at place k; then place 0 swaps with a place drawn
// from 0 to 9. Products are single precision, as the draws are.
QuestionOrder ransu(ui::RandomSource& random, quint64 seed);

// The questions of a retry or a review run (SharedState::retry_slots, else run_slots) put in
// the first places of `order`; returns how many questions the run asks: 10, with `order` as it
// was, for a set's run.
int takeRunSlots(const app::SharedState& state, QuestionOrder& order);

} // namespace problems
