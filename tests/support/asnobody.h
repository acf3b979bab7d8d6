#pragma once

// The tests run as root, for whom permission bits do not stop reading a folder. While an
// AsNobody lives, the process acts as the user "nobody" and the group "nogroup" for file access
// (its effective user and group), so a folder without read permission is unreadable as it is for
// any user; it acts as itself again when the AsNobody goes. Not as root: nothing changes, and the
// caller is told.
#include <QDir>
#include <QFile>
#include <QString>
#include <sys/stat.h>
#include <unistd.h>

namespace testing
{

class AsNobody
{
public:
    AsNobody()
        : saved_(geteuid())
        , savedGroup_(getegid())
    {
        // The group first: once the user is not root, the group can no longer be changed.
        if (saved_ == 0 && setegid(65534) == 0)
            active_ = seteuid(65534) == 0;
    }
    ~AsNobody()
    {
        if (active_)
            (void)!seteuid(saved_);
        (void)!setegid(savedGroup_);
    }
    // Whether access is now checked as for an ordinary user.
    bool active() const { return active_ || saved_ != 0; }

private:
    uid_t saved_;
    gid_t savedGroup_;
    bool active_ = false;
};

// Lets every user into `folder` and the folders above it (a temporary folder is the owner's
// only), so that "nobody" reaches what lies below it.
inline void openToEveryone(const QString& folder)
{
    QDir dir(folder);
    do {
        struct stat info {
        };
        if (::stat(QFile::encodeName(dir.absolutePath()).constData(), &info) == 0)
            ::chmod(QFile::encodeName(dir.absolutePath()).constData(), info.st_mode | 0755);
    } while (dir.absolutePath() != QDir::tempPath() && dir.cdUp()
        && dir.absolutePath() != QLatin1String("/"));
}

} // namespace testing
