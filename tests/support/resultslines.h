#pragma once

// The lines of a results file, for the tests of the screens that read and write it.
#include "logic/records/resultsfile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace testing
{

// The lines of a results file holding `records` (each field quoted), after the count line:
// the number of records, or `count` when it is given (a file whose count is wrong).
inline QStringList fileLines(
    const QList<records::ResultRecord>& records, const QString& count = QString())
{
    QStringList lines { count.isEmpty() ? QString::number(records.size()) : count };
    for (const records::ResultRecord& r : records)
        for (int c = 1; c <= records::ResultRecord::kFields; ++c)
            lines << QLatin1Char('"') + r.field(c) + QLatin1Char('"');
    return lines;
}

} // namespace testing
