/*
 * Draws the order in which the ten problems of a set are asked; a retry or review run then
 * overwrites its first places with its own slots.
 */
#include "logic/problems/questionorder.h"

#include "logic/app/sharedstate.h"

#include "services/random.h"

#include <cmath>

namespace problems
{

QuestionOrder ransu(ui::RandomSource& random, quint64 seed)
{
    QuestionOrder order {};
    for (int i = 0; i < 10; ++i)
        order[i] = qint16(i);
    random.reseed(seed);
    for (int n = 9; n >= 2; --n) {
        const float r = random.next();
        // With n 9 and r 0.5 this gives floor(4.0) + 1 = 5. Leaving out n itself is what makes the
        // shuffle one single cycle.
        int a = int(std::floor(float(n - 1) * r)) + 1;
        a = qBound(1, a, n - 1); // a draw that rounds up to 1.0 stays in range
        std::swap(order[n], order[a]);
    }
    const float r = random.next();
    const int a = qBound(0, int(std::floor(10.0f * r)), 9);
    // Place 0 still holds 0 here, so these two lines are a full swap, also when a is 0.
    order[0] = order[a];
    order[a] = 0;
    return order;
}

int takeRunSlots(const app::SharedState& state, QuestionOrder& order)
{
    const std::vector<qint16>& asked
        = state.retry_slots.empty() ? state.run_slots : state.retry_slots;
    if (asked.empty())
        return int(order.size());
    int count = 0;
    // Slots out of range are skipped without leaving a gap.
    for (const qint16 slot : asked)
        if (slot >= 0 && slot < qint16(order.size()) && count < int(order.size()))
            order[size_t(count++)] = slot;
    return count > 0 ? count : int(order.size());
}

} // namespace problems
