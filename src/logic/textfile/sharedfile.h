#pragma once

#include "logic/textfile/writer.h"

#include <QString>
#include <functional>
#include <optional>

namespace textfile
{

// Files that several copies of the program share (a class may run one program folder from a
// file server) are changed under a lock file beside them, "<file>.lock": take the lock, read
// the file again, apply only this change, write it atomically, release the lock.

// A lock older than this is taken to be left by a computer that stopped (crashed, switched
// off, lost the network) and is taken over. Every change holds its lock for a few
// milliseconds; this leaves a slow file server room to spare. A lock left by a process of
// this same computer that no longer runs is taken over at once.
inline constexpr int kStaleLockMs = 30000;
// How long a change waits for a lock that another copy of the program holds.
inline constexpr int kLockWaitMs = 10000;

// A lock held elsewhere is tried again this often while a change waits for it.
inline constexpr int kLockRetryMs = 100;

struct LockTimes {
    LockTimes() = default;
    LockTimes(int stale, int wait)
        : staleMs(stale)
        , waitMs(wait)
    {
    }
    int staleMs = kStaleLockMs;
    int waitMs = kLockWaitMs;
    // How the time passes between two tries at a lock held elsewhere (each kLockRetryMs or
    // less, up to waitMs in all): without it the thread sleeps; the screens keep the window
    // painting meanwhile (ui::Waiting). When it was called, `finished` follows once the lock
    // is taken or given up.
    std::function<void(int ms)> pause;
    std::function<void()> finished;
};

// The path of the lock file of `path`.
QString lockPathOf(const QString& path);

// The file as a change finds it once the lock is held.
struct Found {
    bool exists = false;
    // The whole file decoded from code page 932; nothing when it is missing, cannot be read
    // or is not valid code page 932.
    std::optional<QString> text;
    bool unreadable() const { return exists && !text; }
};

// What a change decides once it has seen the file.
struct Decision {
    enum class Kind { Write, Keep, Refuse };
    Kind kind = Kind::Keep;
    Writer writer; // the whole new file, for Write
    int reason = 0; // the change's own reason, for Refuse

    static Decision write(Writer writer) { return { Kind::Write, std::move(writer), 0 }; }
    static Decision keep() { return {}; }
    static Decision refuse(int reason) { return { Kind::Refuse, Writer(), reason }; }
};

enum class UpdateStatus {
    Written, // the change was applied and the file written
    Kept, // the change found nothing to do; the file was not touched
    Refused, // the change refused (see UpdateResult::reason); the file was not touched
    Busy, // another copy of the program held the lock all the while; nothing was done
    NoLock, // the lock file could not be made (the folder or the server cannot be reached,
            // the folder cannot be written or the disk is full); nothing was done
    SaveFailed, // the write failed (see UpdateResult::save); the old file is untouched
};

struct UpdateResult {
    UpdateStatus status = UpdateStatus::Kept;
    int reason = 0;
    SaveResult save;
    bool ok() const { return status == UpdateStatus::Written || status == UpdateStatus::Kept; }
};

using Change = std::function<Decision(const Found&)>;

// Reads the file at `path` under its lock, lets `change` decide, and writes what it decides
// before the lock is released.
UpdateResult updateSharedFile(
    const QString& path, const Change& change, const LockTimes& times = {});

// The same for a file of the program's own that is not a code page 932 text: the change sees
// the file's bytes (nothing when it exists but cannot be read) and decides on new bytes,
// which are written atomically before the lock is released.
struct FoundBytes {
    bool exists = false;
    // The whole file; nothing when it is missing or cannot be read.
    std::optional<QByteArray> text;
    bool unreadable() const { return exists && !text; }
};
struct BytesDecision {
    Decision::Kind kind = Decision::Kind::Keep;
    QByteArray bytes; // the whole new file, for Write
    int reason = 0; // for Refuse

    static BytesDecision write(QByteArray bytes)
    {
        return { Decision::Kind::Write, std::move(bytes), 0 };
    }
    static BytesDecision keep() { return {}; }
    static BytesDecision refuse(int reason) { return { Decision::Kind::Refuse, {}, reason }; }
};
using BytesChange = std::function<BytesDecision(const FoundBytes&)>;
UpdateResult updateSharedBytes(
    const QString& path, const BytesChange& change, const LockTimes& times = {});

// Removes the file at `path` under its lock; a missing file counts as removed.
UpdateResult removeSharedFile(const QString& path, const LockTimes& times = {});

// What a failed update means for the user, in one or two lines; an empty text for a result
// that is ok() or Refused (the change says why it refused).
QString updateProblem(const UpdateResult& result);

} // namespace textfile
