/*
 * Lists a folder in one pass, with the tests ordered from cheap to costly: entry type, then the
 * caller's `wanted`, and a file lookup only for entries that are still undecided.
 */
#include "logic/textfile/folderlisting.h"

#include <QFile>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace textfile
{

QStringList plainFileNames(
    const QString& folder, const std::function<bool(QByteArrayView)>& wanted, Links links)
{
    QStringList names;
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = opendir(path.constData());
    if (!dir)
        return names;
    const int fd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const char* raw = entry->d_name;
        if (std::strcmp(raw, ".") == 0 || std::strcmp(raw, "..") == 0)
            continue;
        // Some file systems report no type at all, so an unknown entry stays in until fstatat
        // settles it.
        if (entry->d_type != DT_REG && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
            continue;
        if (entry->d_type == DT_LNK && links == Links::Skipped)
            continue;
        const QByteArrayView bytes(raw, qsizetype(std::strlen(raw)));
        if (!wanted(bytes))
            continue;
        bool plain = entry->d_type == DT_REG;
        if (!plain) {
            struct stat info {
            };
            // Without following, a link of unknown type is seen as a link and fails the plain-file
            // test, so Links::Skipped holds there too.
            const int flags = links == Links::Followed ? 0 : AT_SYMLINK_NOFOLLOW;
            plain = fstatat(fd, raw, &info, flags) == 0 && S_ISREG(info.st_mode);
        }
        // File names are UTF-8 here, as Qt takes them everywhere on this system.
        if (plain)
            names << QString::fromUtf8(bytes);
    }
    closedir(dir);
    return names;
}

} // namespace textfile
