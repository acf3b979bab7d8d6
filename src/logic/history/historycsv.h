#pragma once

#include "logic/history/historyfile.h"

#include <QByteArray>
#include <QList>
#include <utility>

namespace history
{

// Every answered question of the learners' histories as a CSV file for a spreadsheet
// (textfile/csv.h: UTF-8 with a byte-order mark, RFC 4180, formula-like fields neutralised):
// a heading row, then one row per answer, learner by learner, oldest first. The time is ISO
// 8601 (2027-01-12T09:05:07); the drawing is not written.
QByteArray historyCsv(const QList<std::pair<QString, History>>& learners);

} // namespace history
