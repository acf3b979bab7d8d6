#pragma once

#include "logic/records/recordstats.h"

#include <QStringList>

namespace records
{

// The results tables of the whole class, read from the program's folder: the shared table of
// everyone together first (learner empty), then each learner of the learner list in list
// order. A missing or unreadable file gives an empty table.
QList<LearnerResults> readClassTables(const QString& programFolder);

// The names of the sets in `folder` (the ka1 files, without their extension), sorted.
QStringList setNamesIn(const QString& folder);

} // namespace records
