#include "textfile/leftovers.h"

#include "textfile/folderlisting.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace textfile
{

bool isTemporaryOf(const QString& fileName, const QStringList& ownFiles)
{
    static const QRegularExpression suffix(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch match = suffix.match(fileName);
    if (!match.hasMatch())
        return false;
    const QString saved = fileName.left(match.capturedStart());
    for (const QString& pattern : ownFiles) {
        const QRegularExpression own(QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive));
        if (own.match(saved).hasMatch())
            return true;
    }
    return false;
}

QStringList removeStaleTemporaryFiles(
    const QString& folder, const QStringList& ownFiles, int minimumAgeSeconds)
{
    QStringList removed;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDir dir(folder);
    const QStringList candidates = plainFileNames(
        folder, [&ownFiles](const QString& name) { return isTemporaryOf(name, ownFiles); },
        Links::Skipped);
    for (const QString& name : candidates) {
        const QFileInfo entry(dir.filePath(name));
        if (entry.lastModified().toUTC().secsTo(now) < minimumAgeSeconds)
            continue;
        if (QFile::remove(entry.filePath()))
            removed << name;
    }
    return removed;
}

} // namespace textfile
