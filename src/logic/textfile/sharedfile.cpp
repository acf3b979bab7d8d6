/*
 * Runs each change to a shared file as one round under a lock: take it, look at the file, act,
 * release. HeldLock owns the lock for its scope, and changeUnderLock holds the round that the text
 * and byte updates share, differing only in how they read and save. Removal takes the same lock
 * but has nothing to read or decide. Outcomes come back as an UpdateResult, which updateProblem
 * turns into words for the user.
 */
#include "logic/textfile/sharedfile.h"

#include "logic/textfile/reader.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>

namespace textfile
{

QString lockPathOf(const QString& path)
{
    // The suffix follows the whole name, so "a.txt" and "a.dat" get separate locks.
    return path + QStringLiteral(".lock");
}

namespace
{

// Holds the lock of one file for one change; releases it when it goes.
class HeldLock
{
public:
    HeldLock(const QString& path, const LockTimes& times)
        : lock_(lockPathOf(path))
    {
        lock_.setStaleLockTime(times.staleMs);
        if (!times.pause) {
            held_ = lock_.tryLock(times.waitMs);
            return;
        }
        held_ = lock_.tryLock(0);
        bool paused = false;
        // Waiting helps only against another holder, so any other error ends the loop at once.
        // `waited` adds up the time asked of pause, not clock time: with waitMs 250 the steps are
        // 100, 100 and 50, making four tries in all.
        for (int waited = 0;
             !held_ && lock_.error() == QLockFile::LockFailedError && waited < times.waitMs;) {
            const int step = std::min(kLockRetryMs, times.waitMs - waited);
            times.pause(step);
            paused = true;
            waited += step;
            held_ = lock_.tryLock(0);
        }
        if (paused && times.finished)
            times.finished();
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool held() const { return held_; }
    UpdateStatus failure() const
    {
        // Meaningful only when held() is false.
        return lock_.error() == QLockFile::LockFailedError ? UpdateStatus::Busy
                                                           : UpdateStatus::NoLock;
    }

private:
    QLockFile lock_;
    bool held_ = false;
};

// Takes the lock, reads the file with `read`, lets `change` decide, and saves what it decides
// with `save` before the lock is released.
template <class FoundT, class DecisionT, class Read, class Save>
UpdateResult changeUnderLock(const QString& path, const LockTimes& times, Read read,
    const std::function<DecisionT(const FoundT&)>& change, Save save)
{
    // Taken before the read, so that no other copy's change can slip in between and be
    // overwritten. It lasts until the return, so `change` runs under it too and must finish well
    // within staleMs.
    HeldLock lock(path, times);
    if (!lock.held())
        return { lock.failure(), 0, {} };
    FoundT found;
    // Kept apart from the text so that `change` can tell a missing file from an unreadable one.
    found.exists = QFileInfo::exists(path);
    if (found.exists)
        found.text = read(path);
    DecisionT decision = change(found);
    switch (decision.kind) {
    case Decision::Kind::Keep:
        return { UpdateStatus::Kept, 0, {} };
    case Decision::Kind::Refuse:
        return { UpdateStatus::Refused, decision.reason, {} };
    case Decision::Kind::Write:
        break;
    }
    const SaveResult saved = save(decision);
    if (!saved.ok())
        return { UpdateStatus::SaveFailed, 0, saved };
    return { UpdateStatus::Written, 0, saved };
}

} // namespace

UpdateResult updateSharedFile(const QString& path, const Change& change, const LockTimes& times)
{
    return changeUnderLock<Found, Decision>(path, times, readFile, change,
        [&path](const Decision& decision) { return decision.writer.save(path); });
}

UpdateResult updateSharedBytes(
    const QString& path, const BytesChange& change, const LockTimes& times)
{
    return changeUnderLock<FoundBytes, BytesDecision>(path, times, readBytes, change,
        [&path](const BytesDecision& decision) { return writeAtomically(path, decision.bytes); });
}

UpdateResult removeSharedFile(const QString& path, const LockTimes& times)
{
    HeldLock lock(path, times);
    if (!lock.held())
        return { lock.failure(), 0, {} };
    const QFileInfo info(path);
    // exists() follows a link, so a link leading to nothing needs the second test to be removed as
    // well.
    if (!info.exists() && !info.isSymLink())
        return { UpdateStatus::Kept, 0, {} };
    QFile file(path);
    if (!file.remove())
        return { UpdateStatus::SaveFailed, 0, { SaveStatus::WriteFailed, file.errorString() } };
    return { UpdateStatus::Written, 0, {} };
}

QString updateProblem(const UpdateResult& result)
{
    switch (result.status) {
    case UpdateStatus::Written:
    case UpdateStatus::Kept:
    case UpdateStatus::Refused:
        return QString();
    case UpdateStatus::Busy:
        return QStringLiteral("ほかのコンピューターがファイルを使っています。") + QChar(13)
            + QStringLiteral("しばらくしてから、もういちどしてください。");
    case UpdateStatus::NoLock:
        return QStringLiteral("ファイルのある場所に書きこめません。") + QChar(13)
            + QStringLiteral("ネットワークとフォルダ、ディスクのあきを見てください。");
    case UpdateStatus::SaveFailed:
        // These two stem from the link or the content, so the disk message below would mislead.
        if (result.save.status == SaveStatus::LinkRefused
            || result.save.status == SaveStatus::OverLimit)
            return saveProblem(result.save);
        return QStringLiteral("ファイルを書けませんでした（ディスクがいっぱいかもしれません）。");
    }
    return QString();
}

} // namespace textfile
