#pragma once

#include "logic/records/resultsfile.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace records
{

// One results table and whose it is: a learner's name, or empty for the shared table of
// everyone practising together.
struct LearnerResults {
    QString learner;
    QList<ResultRecord> records; // oldest first
};

// The two kinds of practice as the content column names them.
enum class PracticeKind { Reading, Writing };

// "よむ,1かず" read back: the kind of practice and the set's name. Nothing for a content
// text that begins with neither "よむ," nor "かく,".
struct StudiedSet {
    PracticeKind kind = PracticeKind::Reading;
    QString set;
    bool operator==(const StudiedSet&) const = default;
};
std::optional<StudiedSet> studiedSet(const QString& content);

// "70点" as the number 70; nothing for any other text (0点 to 100点 only).
std::optional<int> scoreValue(const QString& score);

// The records' short date "yy/MM/dd" as a date of the years 2000 to 2099; an invalid date
// for any other text.
QDate recordDate(const QString& shortDate);

// Last score, best score and number of runs of one learner in one set and kind.
struct OverviewCell {
    int runs = 0;
    int last = -1; // -1: no run yet
    int best = -1;
    bool operator==(const OverviewCell&) const = default;
};

// How a score reads at a glance: none yet, below 50, 50 to 79, 80 and above.
enum class ScoreBand { None, Low, Middle, High };
ScoreBand scoreBand(int score);

// Every learner (rows, in the order of the tables) by every set (columns) for one kind of
// practice. The columns are `sets` in their order, followed by the sets that only the
// records name, in the order they first appear. Records whose content or score cannot be
// read are left out.
struct ClassOverview {
    QStringList learners;
    QStringList sets;
    QList<QList<OverviewCell>> cells; // [learner][set]
};
ClassOverview classOverview(
    const QList<LearnerResults>& tables, const QStringList& sets, PracticeKind kind);

// One line of the progress chart: the runs of one set in one kind, as (run number in the
// table, 1 for the oldest record; points).
struct ProgressLine {
    PracticeKind kind = PracticeKind::Reading;
    QString set;
    QList<std::pair<int, int>> points;
    bool operator==(const ProgressLine&) const = default;
};
// The lines of a table, reading lines first, each kind's sets in the order they first
// appear; only `set` when it is not empty.
QList<ProgressLine> progressLines(const QList<ResultRecord>& records, const QString& set = {});

} // namespace records
