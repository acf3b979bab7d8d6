/*
 * Lists the mounted volumes a user would browse, from what Qt reports at each call, and tests
 * whether one can be read at the moment. Nothing is cached, so a volume may vanish between list()
 * and isReady().
 */
#include "services/volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace ui
{

QList<Volume> QtVolumes::list()
{
    static const QStringList pseudo { "proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2",
        "securityfs", "pstore", "debugfs", "tracefs", "mqueue", "hugetlbfs", "configfs", "fusectl",
        "bpf", "autofs", "binfmt_misc", "efivarfs", "overlay", "nsfs", "squashfs" };
    QList<Volume> volumes;
    const auto mounted = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& info : mounted) {
        const QString type = QString::fromLatin1(info.fileSystemType());
        const QString root = info.rootPath();
        // The root is exempt from every test here, so a system whose root is an overlay still
        // lists it.
        if (root != QLatin1String("/")
            && (pseudo.contains(type) || root.startsWith(QLatin1String("/proc"))
                || root.startsWith(QLatin1String("/sys")) || root.startsWith(QLatin1String("/dev"))
                || root.startsWith(QLatin1String("/run/user")) || root == QLatin1String("/run")
                || root.startsWith(QLatin1String("/boot"))
                || root.startsWith(QLatin1String("/snap"))))
            continue;
        QString label = info.displayName();
        // displayName() falls back to the mount point for a volume without a name; one named USB
        // at /media/a becomes "/media/a [USB]".
        if (label != root)
            label = QStringLiteral("%1 [%2]").arg(root, label);
        const Volume volume { root, label };
        if (root == QLatin1String("/"))
            volumes.prepend(volume);
        else
            volumes.append(volume);
    }
    // Callers thus get at least one entry.
    if (volumes.isEmpty())
        volumes.append(Volume { QStringLiteral("/"), QStringLiteral("/") });
    return volumes;
}

bool QtVolumes::isReady(const QString& root)
{
    const QStorageInfo info(root);
    return info.isValid() && info.isReady() && QFileInfo(root).isDir()
        && QFileInfo(root).isReadable();
}

} // namespace ui
