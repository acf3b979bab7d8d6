#pragma once

#include "records/resultsfile.h"
#include "textfile/sharedfile.h"

namespace records
{

// The changes the program makes to a results file. Each one takes the file's lock, reads the
// file again and applies only its own change to what it finds there, so that runs stored
// meanwhile by another computer that shares the folder are kept.

// Why a change refused (UpdateResult::reason).
enum ResultsRefusal {
    kResultsUnreadable = 1, // the file is there but is not a results file
    kResultsUnaccounted, // the file holds more or fewer records than its count says
    kResultsFull, // the file already holds kMaxRecords records (or more)
    kResultsChanged, // the record to change is no longer what the screen showed
};

// Adds `record` as the newest record; a missing file is created.
textfile::UpdateResult appendRun(const QString& path, const ResultRecord& record);

// Gives the record at `index` (0 for the oldest) the name and school year, provided it is
// still `shown`; nothing is written when it has them already.
textfile::UpdateResult changeRecord(const QString& path, int index, const ResultRecord& shown,
    const QString& name, const QString& grade);

// Empties the table: the file holds only the count 0, whatever it held before (an explicit
// erase, asked for and confirmed).
textfile::UpdateResult eraseResults(const QString& path);

// The message for a change that did not go through, as lines joined by a carriage return; an
// empty text when it went through.
QString resultsUpdateProblem(const textfile::UpdateResult& result);

} // namespace records
