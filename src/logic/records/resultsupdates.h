#pragma once

#include "logic/records/resultsfile.h"
#include "logic/textfile/sharedfile.h"

namespace records
{

// The changes the program makes to a results file. Each one takes the file's lock, reads the
// file again and applies only its own change to what it finds there, so that runs stored
// meanwhile by another computer that shares the folder are kept. `times` says how long a lock
// held elsewhere is waited for, and how the time passes meanwhile.

// Why a change refused (UpdateResult::reason).
enum ResultsRefusal {
    kResultsUnreadable = 1, // the file is there but is not a results file
    kResultsUnaccounted, // the file holds more or fewer records than its count says
    kResultsFull, // the file already holds kMaxRecords records (or more)
    kResultsChanged, // the record to change is no longer what the screen showed
};

// Adds `record` as the newest record; a missing file is created. When it was written,
// `stored` (if given) receives every record of the file as it now reads back.
textfile::UpdateResult appendRun(const QString& path, const ResultRecord& record,
    QList<ResultRecord>* stored = nullptr, const textfile::LockTimes& times = {});

// Gives the record at `index` (0 for the oldest) the name and school year, provided the file
// still holds `shown` there (as it read back); nothing is written when it has them already.
// An `index` of -1 stands for an empty table: the file is written as an empty table when it
// holds no record (so a missing file is made), and left alone when it holds some.
textfile::UpdateResult changeRecord(const QString& path, int index, const ResultRecord& shown,
    const QString& name, const QString& grade, const textfile::LockTimes& times = {});

// Empties the table: the file holds only the count 0, whatever it held before (an explicit
// erase, asked for and confirmed).
textfile::UpdateResult eraseResults(const QString& path, const textfile::LockTimes& times = {});

// The message for a change that did not go through, as lines joined by a carriage return; an
// empty text when it went through.
QString resultsUpdateProblem(const textfile::UpdateResult& result);
// The message of a refusal (CR-joined lines): the one text for it, also where the records
// screen sees the case before trying a change.
QString resultsRefusalMessage(ResultsRefusal reason);

} // namespace records
