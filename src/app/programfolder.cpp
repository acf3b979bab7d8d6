#include "app/programfolder.h"

#include "app/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace app {

QString chooseProgramFolder(const QString& executableFolder, const QString& userFolder,
                            const QStringList& shippedFolders)
{
    if (QFileInfo(QDir(executableFolder).filePath(kSettingsFileName)).isFile())
        return executableFolder;
    // The first start (no settings file written yet) brings every shipped file; later starts
    // only put back a missing sound, so a ready-made set the teacher deleted stays deleted.
    const bool firstStart = !QFileInfo(QDir(userFolder).filePath(kSettingsFileName)).exists();
    QDir().mkpath(userFolder);
    for (const QString& shipped : shippedFolders) {
        if (!shipped.isEmpty() && QFileInfo(shipped).isDir()
            && QDir::cleanPath(QFileInfo(shipped).absoluteFilePath())
                   != QDir::cleanPath(QFileInfo(userFolder).absoluteFilePath())) {
            copyMissingFiles(shipped, userFolder,
                             firstStart ? QStringList() : QStringList{QStringLiteral("*.wav")});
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
            QFile::setPermissions(destination, QFile::ReadOwner | QFile::WriteOwner
                                                   | QFile::ReadGroup | QFile::ReadOther);
    }
}

} // namespace app
