#pragma once

#include "logic/records/recordstats.h"

#include <QByteArray>

namespace records
{

// The results tables as a CSV file for spreadsheets, as textfile::csvDocument writes one
// (UTF-8 with a byte-order mark, RFC 4180, a field that a spreadsheet would take as a formula
// behind an apostrophe). A header row, then one row per record, table after table:
// 成績表 (the learner, or みんな for the shared table), 回 (the run's number in its table),
// 名前, 学習した日 (the short date as stored), 日付 (the same date as yyyy-MM-dd, empty when the
// stored text is no date), 学年, 学習した内容, 得点 (as stored), 点数 (the points as a number,
// empty when the score cannot be read).
QByteArray recordsCsv(const QList<LearnerResults>& tables);

// The name the records screen and the overview show for the shared table.
inline const QString kEveryoneName = QStringLiteral("みんな");

// The name shown for the table of `learner`: the learner's own, kEveryoneName for the shared
// table (an empty name).
inline QString ownerName(const QString& learner)
{
    return learner.isEmpty() ? kEveryoneName : learner;
}

} // namespace records
