#pragma once

#include "logic/learners/learnerlist.h"
#include "logic/textfile/sharedfile.h"

#include <QStringList>

namespace learners
{

// The changes the program makes to the learner list and the learners' results files. Each
// one takes the list's lock, reads the list again and applies only its own change (add this
// learner, remove these learners) to the names it finds there, so that learners added or
// removed meanwhile by another computer that shares the folder are kept. `times` says how long
// a lock held elsewhere is waited for, and how the time passes meanwhile.

// Why a change refused (UpdateResult::reason).
enum LearnerRefusal {
    kListUnreadable = 1, // the list is there but is not a learner list
    kListUnaccounted, // the list holds more or fewer names than its count says
    kNameTaken, // the name is in the list already
};

struct LearnerChange {
    // The list's update, or the results file's when that failed first (resultsFailed); when
    // it failed, nothing was changed.
    textfile::UpdateResult list;
    bool resultsFailed = false;
    // The names of the list as it was written (or found, when nothing was written).
    QStringList names;
    bool ok() const { return list.ok(); }
};

// Adds `name` at the end of the list in `folder` and gives the learner an empty results file
// (the count 0), or keeps the results file already there under that name. When the list
// cannot be written, a results file made for it is removed again.
LearnerChange addLearner(
    const QString& folder, const QString& name, const textfile::LockTimes& times = {});

// Removes `names` from the list in `folder`, then their results files and histories of
// answers, in that order: when the list cannot be written, every file stays as it was.
LearnerChange removeLearners(
    const QString& folder, const QStringList& names, const textfile::LockTimes& times = {});

// Why a list as it was read cannot be changed, as the message for the user; an empty text
// when it can.
QString listProblem(const LearnersRead& read);

// The message for a change that did not go through, as lines joined by a carriage return; an
// empty text when it went through.
QString learnerUpdateProblem(const textfile::UpdateResult& result);
// The message of a refusal: the one text for it, also where the learner dialog sees the case
// before trying a change.
QString learnerRefusalMessage(LearnerRefusal reason);

} // namespace learners
