#include "logic/app/programfolder.h"

#include "logic/app/settingsfile.h"
#include "logic/textfile/wildcard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace app
{

namespace
{

// Written into the per-user folder once the ready-made sets have been put in.
const QString kShippedSetsMark = QStringLiteral(".shipped-sets");

// Whether the folder holds a plain file whose name matches `pattern`. Names are matched as a
// folder listing's name filters take them (in either case), here rather than by the listing,
// which would build a regular expression for them at every start (so are those of
// copyMissingFiles).
bool hasFileNamed(const QDir& folder, const QString& pattern)
{
    const QStringList names = folder.entryList(QDir::Files);
    return std::any_of(names.begin(), names.end(), [&](const QString& name) {
        return textfile::matchesWildcard(pattern, name, Qt::CaseInsensitive);
    });
}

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
        && hasFileNamed(folder, QStringLiteral("*.ka1"))) {
        markShippedSetsGiven(userFolder);
        return true;
    }
    return false;
}

QString runningExecutableFolder()
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    const QString path = self.isSymLink() ? self.canonicalFilePath() : QString();
    return path.isEmpty() ? QString() : QFileInfo(path).path();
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
                && hasFileNamed(QDir(shipped), QStringLiteral("*.ka1"))) {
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
    const auto entries = source.entryInfoList(QDir::Files | QDir::Readable);
    for (const QFileInfo& entry : entries) {
        if (!patterns.isEmpty()
            && !textfile::matchesAnyWildcard(patterns, entry.fileName(), Qt::CaseInsensitive))
            continue;
        const QString destination = target.filePath(entry.fileName());
        if (QFileInfo::exists(destination))
            continue;
        if (QFile::copy(entry.absoluteFilePath(), destination))
            QFile::setPermissions(destination,
                QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

} // namespace app
