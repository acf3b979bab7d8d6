/*
 * Clears away the temporary files that interrupted saves left in a folder. A name must pass the
 * suffix test and match a pattern of the program's own files, and the file must be old enough,
 * before it is deleted.
 */
#include "textfile/leftovers.h"

#include "textfile/folderlisting.h"
#include "textfile/wildcard.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace textfile
{

namespace
{

// The dot and six letters or digits that a save puts after the name of its temporary file.
constexpr qsizetype kSuffixLength = 7;

bool isLetterOrDigit(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

} // namespace

bool isTemporaryOf(const QString& fileName, const QStringList& ownFiles)
{
    if (fileName.size() < kSuffixLength)
        return false;
    // For "data.txt.Ab12Cd" the size is 15 and dot is 8, which leaves "data.txt" to match against
    // the patterns.
    const qsizetype dot = fileName.size() - kSuffixLength;
    if (fileName[dot] != QLatin1Char('.'))
        return false;
    for (qsizetype i = dot + 1; i < fileName.size(); ++i)
        if (!isLetterOrDigit(fileName[i]))
            return false;
    const QStringView saved = QStringView(fileName).left(dot);
    for (const QString& pattern : ownFiles)
        if (matchesWildcard(pattern, saved))
            return true;
    return false;
}

QStringList removeStaleTemporaryFiles(
    const QString& folder, const QStringList& ownFiles, int minimumAgeSeconds)
{
    QStringList removed;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDir dir(folder);
    const QStringList candidates = plainFileNames(
        folder,
        [&ownFiles](QByteArrayView name) {
            // Only a name that ends in a dot and six letters or digits is read as text.
            if (name.size() < kSuffixLength || name[name.size() - kSuffixLength] != '.')
                return false;
            // The bytes of a multi-byte UTF-8 character are all above 7F and fail this test, so
            // the suffix is seven bytes as well as seven characters.
            for (qsizetype i = name.size() - kSuffixLength + 1; i < name.size(); ++i) {
                if (!isLetterOrDigit(QLatin1Char(name[i])))
                    return false;
            }
            return isTemporaryOf(QString::fromUtf8(name), ownFiles);
        },
        Links::Skipped);
    for (const QString& name : candidates) {
        const QFileInfo entry(dir.filePath(name));
        // A young file may belong to a save still under way. A time in the future gives a negative
        // age, which also keeps the file when the minimum is zero or more.
        if (entry.lastModified().toUTC().secsTo(now) < minimumAgeSeconds)
            continue;
        // A file that cannot be removed is left out of the result without an error.
        if (QFile::remove(entry.filePath()))
            removed << name;
    }
    return removed;
}

} // namespace textfile
