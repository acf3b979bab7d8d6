#pragma once

#include "logic/history/historyfile.h"
#include "logic/textfile/sharedfile.h"

namespace history
{

// The changes the program makes to a history file. Each one takes the file's lock, reads the
// file again and applies only its own change to what it finds, so that answers stored
// meanwhile by another computer that shares the folder are kept.

// Why a change refused (UpdateResult::reason).
enum HistoryRefusal {
    kHistoryDamaged = 1, // the file is damaged and could not be moved aside
    kHistoryAnswerGone, // the answer to change is no longer in the file
};

struct HistoryUpdate {
    textfile::UpdateResult result;
    // A damaged file that was found was moved here and kept; the new file started afresh.
    QString setAside;
    bool ok() const { return result.ok(); }
};

// Where a damaged `path` is moved: "<path>.broken-<yyyyMMdd-HHmmss>" (asideNameFor), numbered
// when taken.
QString asidePathFor(const QString& path, const QDateTime& now);
// "<path>.broken-<yyyyMMdd-HHmmss>" for `now`, taken or not: as long for every time of the
// years 1000 to 9999.
QString asideNameFor(const QString& path, const QDateTime& now);

// Adds `answers` (each bounded) after the answers of the file, keeps the file's bounds and
// writes its states again; a missing file is made. A damaged file is moved aside (never
// written over) and a new one holds these answers.
HistoryUpdate appendAnswers(
    const QString& path, const QList<Answer>& answers, const SchoolCalendar& calendar);

// The teacher's change of a child's ○ or ×: the newest answer equal to `shown` takes `right`
// and is marked as changed; the states are worked out again. Nothing is written when it has
// that result already; a damaged file is left as it is.
HistoryUpdate changeResult(
    const QString& path, const Answer& shown, bool right, const SchoolCalendar& calendar);

// The message for a change that did not go through, or for a damaged file that was moved
// aside, as lines joined by a carriage return; an empty text when there is nothing to say.
QString historyUpdateProblem(const HistoryUpdate& update);

} // namespace history
