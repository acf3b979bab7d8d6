#include "app/programfolder.h"

#include "app/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace app
{

namespace
{

// Written into the per-user folder once the ready-made sets have been put in.
const QString kShippedSetsMark = QStringLiteral(".shipped-sets");

QString markPath(const QString& userFolder)
{
    return QDir(userFolder).filePath(kShippedSetsMark);
}

void markShippedSetsGiven(const QString& userFolder)
{
    QFile mark(markPath(userFolder));
    if (mark.open(QIODevice::WriteOnly | QIODevice::Truncate))
        mark.write("The ready-made problem sets have been put into this folder. A set deleted "
                   "from it is not put back.\n");
}

} // namespace

bool hasHadShippedSets(const QString& userFolder)
{
    if (QFileInfo::exists(markPath(userFolder)))
        return true;
    // A folder of an earlier version, which put the sets in on the first start (when the
    // settings file was written) without the mark: when it holds any set, it has had them.
    const QDir folder(userFolder);
    if (QFileInfo(folder.filePath(kSettingsFileName)).exists()
        && !folder.entryList({ QStringLiteral("*.ka1") }, QDir::Files).isEmpty()) {
        markShippedSetsGiven(userFolder);
        return true;
    }
    return false;
}

QString chooseProgramFolder(
    const QString& executableFolder, const QString& userFolder, const QStringList& shippedFolders)
{
    if (QFileInfo(QDir(executableFolder).filePath(kSettingsFileName)).isFile())
        return executableFolder;
    QDir().mkpath(userFolder);
    for (const QString& shipped : shippedFolders) {
        if (!shipped.isEmpty() && QFileInfo(shipped).isDir()
            && QDir::cleanPath(QFileInfo(shipped).absoluteFilePath())
                != QDir::cleanPath(QFileInfo(userFolder).absoluteFilePath())) {
            // A missing sound always comes back. The ready-made sets come in once, when the
            // folder has never had them, so a set the teacher deleted stays deleted.
            copyMissingFiles(shipped, userFolder, { QStringLiteral("*.wav") });
            if (!hasHadShippedSets(userFolder)
                && !QDir(shipped).entryList({ QStringLiteral("*.ka1") }, QDir::Files).isEmpty()) {
                copyMissingFiles(shipped, userFolder, { QStringLiteral("*.ka1") });
                markShippedSetsGiven(userFolder);
            }
            break;
        }
    }
    return userFolder;
}

void copyMissingFiles(const QString& from, const QString& to, const QStringList& patterns)
{
    const QDir source(from);
    const QDir target(to);
    const auto entries = source.entryInfoList(patterns, QDir::Files | QDir::Readable);
    for (const QFileInfo& entry : entries) {
        const QString destination = target.filePath(entry.fileName());
        if (QFileInfo::exists(destination))
            continue;
        if (QFile::copy(entry.absoluteFilePath(), destination))
            QFile::setPermissions(destination,
                QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

} // namespace app
