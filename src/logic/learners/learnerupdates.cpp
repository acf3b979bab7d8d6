/*
 * Adds and removes learners by updating the shared list file and the results files. Both changes
 * go through changeList, which takes the list as the locked update finds it, refuses one that
 * cannot be rewritten without loss, and lets a callback edit the names. The order of the files
 * differs: adding makes the results file before the list entry, while removing rewrites the list
 * before it deletes files. Refusals travel as integer reasons and are turned into user messages at
 * the end.
 */
#include "logic/learners/learnerupdates.h"

#include "logic/history/historyfile.h"

#include <QDir>

namespace learners
{

namespace
{

using textfile::Decision;
using textfile::Found;

// Gives the same outcomes as LearnerList::load, but from what the locked update found: no file is
// Missing, a file without text is Unreadable, and other text is inspected.
LearnersRead readFound(const Found& found)
{
    if (!found.exists)
        return {};
    if (!found.text)
        return { ListState::Unreadable, {}, false };
    return LearnerList::inspect(*found.text);
}

std::optional<int> refusalFor(const LearnersRead& read)
{
    if (read.state == ListState::Unreadable)
        return kListUnreadable;
    if (read.unaccounted)
        return kListUnaccounted;
    return std::nullopt;
}

// Changes the list under its lock; `apply` changes the names found and says whether there
// is anything to write.
LearnerChange changeList(const QString& listPath,
    const std::function<std::optional<int>(QStringList&, bool&)>& apply,
    const textfile::LockTimes& times)
{
    LearnerChange change;
    change.list = textfile::updateSharedFile(
        listPath,
        [&](const Found& found) {
            const LearnersRead read = readFound(found);
            if (const auto refusal = refusalFor(read))
                return Decision::refuse(*refusal);
            // The edit starts from the names just found under the lock, not from a copy held by
            // the caller, so entries added meanwhile survive.
            change.names = read.names;
            bool changed = false;
            if (const auto refusal = apply(change.names, changed))
                return Decision::refuse(*refusal);
            // Keeping leaves the file untouched, as when none of the names to remove is listed any
            // more.
            if (!changed)
                return Decision::keep();
            return Decision::write(LearnerList::writer(change.names));
        },
        times);
    return change;
}

} // namespace

LearnerChange addLearner(
    const QString& folder, const QString& name, const textfile::LockTimes& times)
{
    const QDir dir(folder);
    const QString resultsPath = dir.filePath(learnerResultsFileName(name));
    bool created = false;
    const textfile::UpdateResult results = textfile::updateSharedFile(
        resultsPath,
        [&created](const Found& found) {
            // A results file already there under this name (left by an earlier list, or
            // made by another computer a moment ago) keeps its records.
            if (found.exists)
                return Decision::keep();
            created = true;
            textfile::Writer writer;
            writer.writePlainInteger(0);
            return Decision::write(writer);
        },
        times);
    // Stopping here leaves the list untouched, so a failed results file does not lead to a new
    // entry.
    if (!results.ok())
        return { results, true, {} };

    LearnerChange change = changeList(
        dir.filePath(kLearnerListFile),
        [&name](QStringList& names, bool& changed) {
            if (names.contains(name))
                return std::optional<int>(kNameTaken);
            names << name;
            changed = true;
            return std::optional<int>();
        },
        times);
    // This also undoes the file when the name turns out to be taken; a file that was found, not
    // made here, stays because it may hold records.
    if (!change.ok() && created)
        textfile::removeSharedFile(resultsPath, times);
    return change;
}

LearnerChange removeLearners(
    const QString& folder, const QStringList& names, const textfile::LockTimes& times)
{
    const QDir dir(folder);
    QStringList removed;
    LearnerChange change = changeList(
        dir.filePath(kLearnerListFile),
        [&](QStringList& listed, bool& changed) {
            for (const QString& name : names) {
                // Only a name that was really listed gets its files deleted below. A name given
                // twice matches once, as the list read holds no repeats.
                if (listed.removeOne(name)) {
                    removed << name;
                    changed = true;
                }
            }
            return std::optional<int>();
        },
        times);
    if (!change.ok())
        return change;
    // Exactly these files, the results and the history of answers; only names that can stand
    // in a file name are ever listed.
    for (const QString& name : removed)
        if (listedNameUsable(name)) {
            textfile::removeSharedFile(dir.filePath(learnerResultsFileName(name)), times);
            textfile::removeSharedFile(
                dir.filePath(history::HistoryFile::fileName(true, name)), times);
        }
    return change;
}

QString listProblem(const LearnersRead& read)
{
    // Wrapping the reason in a refused result gives the same text here as after a failed change.
    if (const auto refusal = refusalFor(read))
        return learnerUpdateProblem({ textfile::UpdateStatus::Refused, *refusal, {} });
    return QString();
}

QString learnerUpdateProblem(const textfile::UpdateResult& result)
{
    if (result.ok())
        return QString();
    if (result.status != textfile::UpdateStatus::Refused)
        return QStringLiteral("学習者のリストを保存できませんでした。") + QChar(13)
            + textfile::updateProblem(result);
    return learnerRefusalMessage(LearnerRefusal(result.reason));
}

QString learnerRefusalMessage(LearnerRefusal reason)
{
    switch (reason) {
    case kListUnreadable:
        return QStringLiteral("学習者のリスト（k1siyou.dat）が読めないので、") + QChar(13)
            + QStringLiteral("学習者をふやしたり消したりできません。");
    case kListUnaccounted:
        return QStringLiteral("学習者のリスト（k1siyou.dat）の名前の数が合わないので、") + QChar(13)
            + QStringLiteral("学習者をふやしたり消したりできません。");
    case kNameTaken:
        return QStringLiteral("同じ名前はだめです。");
    }
    // Reached when the reason, cast from an integer, matches no enumerator.
    return QStringLiteral("学習者のリストを保存できませんでした。");
}

} // namespace learners
