#pragma once

#include "logic/history/historyupdates.h"
#include "logic/strokes/strokecheck.h"

#include <QThreadPool>
#include <functional>

namespace app
{
struct SharedState;
class Options;
} // namespace app

namespace history
{

// The teacher's options of the history, in the program's own options file.
namespace keys
{
// Whether answers are kept while the records table is in use (on unless switched off).
inline const QString kKeep = QStringLiteral("history.keep");
// The days off of the school calendar (SchoolCalendar::toText).
inline const QString kHolidays = QStringLiteral("history.holidays");
// The kanji taught, in the order taught, one after another.
inline const QString kTaught = QStringLiteral("history.taught");
// How many questions a review run may hold, 1 to 10.
inline const QString kReviewQuestions = QStringLiteral("history.review_questions");
} // namespace keys

// Whether the answers of the runs are kept now: the records table is in use and the teacher
// has not switched the history off.
bool keepsAnswers(const app::SharedState& state);
SchoolCalendar calendarOf(const app::Options& options);
// The kanji taught, in the order taught; until the teacher has said, every kanji the states
// hold (the teacher's list narrows the reviews down, it is not needed to start them).
QStringList taughtOf(const app::Options& options, const States& states);
// How many questions a review run may hold (1 to 10; 10 until the teacher says).
int reviewQuestionsOf(const app::Options& options);

// The history file of the learner the shared state names (everyone together when none), in
// the program's folder.
QString historyPathOf(const QString& programFolder, const app::SharedState& state);

// Question `slot` of the practice run in the shared state, answered `right` at `when`: the
// set from `slot_set` or `study_content`, the problem from the problem arrays, the kanji from
// `answer` (writing) or `answer_kanji` (reading), the kind from `retry_slots` and `reviewing`.
// Nothing but `when` for a slot outside 0 to 9.
Answer answerOf(const app::SharedState& state, int slot, bool right, const QDateTime& when);

// The stroke-order hint's verdict as the history file writes it (docs/history-file.md).
QString strokeVerdict(const strokes::Comparison& comparison);

// Stores answers in history files on a thread of its own, one change after another in the
// order they were handed over, so that a screen never waits for a file (a shared folder on a
// slow server, a lock another computer holds). Going, it waits for every answer handed over
// to be stored.
class Recorder
{
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Runs on the recorder's thread once the change is done.
    using Done = std::function<void(const HistoryUpdate&)>;
    void store(const QString& path, const QList<Answer>& answers, const SchoolCalendar& calendar,
        Done done = {});
    // Waits until every answer handed over has been stored.
    void waitForDone();

private:
    QThreadPool pool_;
};

} // namespace history
