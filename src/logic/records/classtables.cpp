/*
 * Gathers every results table of the class from one folder, and separately lists the set names
 * found in a folder. Each table comes from ResultsFile::read, of which only the records are kept,
 * so its state and flags are lost here.
 */
#include "logic/records/classtables.h"

#include "logic/learners/learnerlist.h"

#include <QDir>

namespace records
{

QList<LearnerResults> readClassTables(const QString& programFolder)
{
    const QDir dir(programFolder);
    QList<LearnerResults> tables;
    tables << LearnerResults { QString(),
        ResultsFile::read(dir.filePath(kSharedResultsFile)).records };
    for (const QString& name :
        learners::LearnerList::read(dir.filePath(learners::kLearnerListFile))) {
        tables << LearnerResults { name,
            ResultsFile::read(dir.filePath(learners::learnerResultsFileName(name))).records };
    }
    return tables;
}

QStringList setNamesIn(const QString& folder)
{
    QStringList names;
    const QStringList files = QDir(folder).entryList(
        { QStringLiteral("*.ka1") }, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // The four characters cut are ".ka1", so "1かず.ka1" becomes "1かず".
    for (const QString& file : files)
        names << file.chopped(4);
    return names;
}

} // namespace records
