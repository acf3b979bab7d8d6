#pragma once

#include "logic/records/recordstats.h"

namespace app
{
struct Environment;
}

namespace records
{

// Asks for a file with the save dialog (filter CSV, extension "csv", asking before replacing
// a file) and writes `tables` there as CSV. A cancelled dialog writes nothing; a file that
// cannot be written is reported with "CSVファイルを書き出せませんでした。" and why (title "CSV"),
// and any earlier file stays as it was. True when the file was written.
bool saveCsvWithDialog(
    app::Environment& env, const QList<LearnerResults>& tables, const QString& suggestedName);
// The same for a CSV file's `bytes` made already.
bool saveCsvWithDialog(
    app::Environment& env, const QByteArray& bytes, const QString& suggestedName);

} // namespace records
