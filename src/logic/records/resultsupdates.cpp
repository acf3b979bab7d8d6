/*
 * Each change runs as a callback inside textfile::updateSharedFile, which hands it the file as
 * found and receives one decision: write, keep or refuse. Appending and changing first parse what
 * was found and let a damaged or overfull file refuse the change, so neither overwrites records it
 * could not read. Erasing skips that check. Refusals travel as ResultsRefusal numbers in the
 * result's reason, and the last two functions turn a result into the text for the screen.
 */
#include "logic/records/resultsupdates.h"

namespace records
{

namespace
{

using textfile::Decision;
using textfile::Found;

// The table as found, or the refusal that keeps the file as it is.
std::optional<int> refusalFor(const ResultsRead& read)
{
    // A missing file passes every check here, because readFound gives it no records and no flags;
    // that is how a first append creates the file.
    if (read.state == ResultsState::Unreadable)
        return kResultsUnreadable;
    if (read.truncated || read.unaccounted)
        return kResultsUnaccounted;
    if (read.overfull)
        return kResultsFull;
    return std::nullopt;
}

// Keeps two cases apart that both come without text: no file counts as an empty table, while a
// file that is there but gave no text must block the change.
ResultsRead readFound(const Found& found)
{
    if (!found.exists)
        return ResultsRead { ResultsState::Missing, {}, false, false, false };
    if (!found.text)
        return ResultsRead { ResultsState::Unreadable, {}, false, false, false };
    return ResultsFile::parse(*found.text);
}

} // namespace

textfile::UpdateResult appendRun(const QString& path, const ResultRecord& record,
    QList<ResultRecord>* stored, const textfile::LockTimes& times)
{
    // Filled inside the callback but handed out only after the update reports Written, so a failed
    // write leaves the caller's list as it was.
    QList<ResultRecord> after;
    const textfile::UpdateResult result = textfile::updateSharedFile(
        path,
        [&record, &after](const Found& found) {
            ResultsRead read = readFound(found);
            if (const auto refusal = refusalFor(read))
                return Decision::refuse(*refusal);
            // The overfull flag alone does not stop an append to a table that is exactly full:
            // with kMaxRecords - 1 records one more still fits, with kMaxRecords none does.
            if (read.records.size() >= kMaxRecords)
                return Decision::refuse(kResultsFull);
            read.records << record;
            textfile::Writer writer = ResultsFile::writer(read.records);
            // Parsing the text about to be written gives the records as a later read will see
            // them. changeRecord compares against such records, so handing out the raw `record`
            // could make an unchanged file look changed.
            after = ResultsFile::parse(writer.content()).records;
            return Decision::write(writer);
        },
        times);
    if (stored && result.status == textfile::UpdateStatus::Written)
        *stored = after;
    return result;
}

textfile::UpdateResult changeRecord(const QString& path, int index, const ResultRecord& shown,
    const QString& name, const QString& grade, const textfile::LockTimes& times)
{
    return textfile::updateSharedFile(
        path,
        [&](const Found& found) {
            ResultsRead read = readFound(found);
            if (const auto refusal = refusalFor(read))
                return Decision::refuse(*refusal);
            // Has to come before the lookup below, which would otherwise use a negative index.
            // Every negative index is treated like -1.
            if (index < 0)
                return read.records.isEmpty() ? Decision::write(ResultsFile::writer({}))
                                              : Decision::keep();
            // The size is tested first, so the comparison never reads past the end when another
            // computer has shortened the table. A differing record at the same index means the
            // table moved on, and the name must not land on someone else's run.
            if (index >= read.records.size() || read.records[index] != shown)
                return Decision::refuse(kResultsChanged);
            ResultRecord& record = read.records[index];
            if (record.name == name && record.grade == grade)
                return Decision::keep();
            record.name = name;
            record.grade = grade;
            return Decision::write(ResultsFile::writer(read.records));
        },
        times);
}

textfile::UpdateResult eraseResults(const QString& path, const textfile::LockTimes& times)
{
    // What was found is ignored, so this also replaces a file that the other two changes refuse as
    // unreadable, unaccounted or full.
    return textfile::updateSharedFile(
        path, [](const Found&) { return Decision::write(ResultsFile::writer({})); }, times);
}

QString resultsUpdateProblem(const textfile::UpdateResult& result)
{
    if (result.ok())
        return QString();
    // The reason is one of this module's numbers only when the status is Refused; for other
    // failures the shared file layer supplies the second line.
    if (result.status != textfile::UpdateStatus::Refused)
        return QStringLiteral("成績を保存できませんでした。") + QChar(13)
            + textfile::updateProblem(result);
    return resultsRefusalMessage(ResultsRefusal(result.reason));
}

QString resultsRefusalMessage(ResultsRefusal reason)
{
    switch (reason) {
    case kResultsUnreadable:
        return QStringLiteral("成績のファイルが読めないので、") + QChar(13)
            + QStringLiteral("成績を保存できません。");
    case kResultsUnaccounted:
        return QStringLiteral("成績のファイルの成績の数が合わないので、") + QChar(13)
            + QStringLiteral("成績を保存できません。") + QChar(13)
            + QStringLiteral("ファイルをなおすか、成績を消してください。");
    case kResultsFull:
        return QStringLiteral("これ以上成績を保存できません。") + QChar(13)
            + QStringLiteral("今までの成績を消してね。");
    case kResultsChanged:
        return QStringLiteral("ほかのコンピューターで成績が変わったので、") + QChar(13)
            + QStringLiteral("名前と学年は保存しませんでした。");
    }
    // Reached only by a number outside the enum, which the cast in resultsUpdateProblem lets
    // through.
    return QStringLiteral("成績を保存できませんでした。");
}

} // namespace records
