#pragma once

#include "logic/history/schedule.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace history
{

// One of the teacher's problems, from a set of the save location.
struct ReviewProblem {
    QString set; // the set's file name without its extension
    QString sentence;
    QString answer; // the kanji
    qint16 position = 0;
    qint16 length = 0;
    bool operator==(const ReviewProblem&) const = default;
};

struct ReviewQuestion {
    ReviewProblem problem;
    QString kanji; // the kanji it brings back
    bool due = false; // the kanji is due (not only near it, or taught lately)
    bool operator==(const ReviewQuestion&) const = default;
};

struct ReviewRequest {
    Mode mode = Mode::Reading;
    QDate today;
    SchoolCalendar calendar;
    // The kanji the teacher has taught, in the order they were taught; only they are asked,
    // and only in problems whose answer holds taught kanji alone.
    QStringList taught;
    // How many questions a review run may hold (at most ten, a quiz's length).
    int count = 10;
};

// The most questions of one run.
inline constexpr int kMaxReviewQuestions = 10;

// The questions of a review run: one problem for each kanji, the kanji due first (the longest
// due first), then those nearest due, then the kanji taught most recently. Of the problems
// that hold a kanji, the one taken turns with every answer the learner gives to the kanji.
// Empty when no problem holds a kanji that is due.
QList<ReviewQuestion> pickReview(
    const QList<ReviewProblem>& pool, const States& states, const ReviewRequest& request);

// Whether a review run is to be offered: a taught kanji is due in `mode`. Costs a look at
// each state of that mode and no more.
bool reviewDue(const States& states, const ReviewRequest& request);

} // namespace history
