#pragma once

#include "logic/history/reviewpicker.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace app
{
struct SharedState;
}

namespace history
{

// The name a review run goes by in the records table, after "よむ," or "かく,".
inline const QString kReviewRunName = QStringLiteral("まちがえたもんだい");

// The states of the current learner's history, read from its head alone, while answers are
// kept; nothing otherwise, or when the history is missing or damaged.
std::optional<States> reviewStatesOf(const QString& programFolder, const app::SharedState& state);

// Whether a review run is to be offered in the practice the shared state has chosen
// (write_mode) on `today`.
bool offersReview(const States& states, const app::SharedState& state, const QDate& today);

// Reads the sets `setNames` (file names) of `folder`, picks the review run's questions among
// their problems and puts the run into the shared state: the problems in slots 0 on, their sets
// in slot_set, run_slots, `reviewing`, and `study_content` kReviewRunName. False, with the state
// untouched, when no problem holds a kanji that is due.
bool prepareReviewRun(app::SharedState& state, const States& states, const QString& folder,
    const QStringList& setNames, const QDate& today);

// Back to a set's run: no review, no retry, no misses.
void clearRunSlots(app::SharedState& state);

} // namespace history
