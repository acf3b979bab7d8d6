#include "logic/textfile/leftovers.h"

#include "logic/textfile/folderlisting.h"
#include "logic/textfile/wildcard.h"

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

bool isLetterOrDigit(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

char16_t code(QChar c)
{
    return c.unicode();
}

char16_t code(char c)
{
    return static_cast<unsigned char>(c);
}

// Whether the name ends in that suffix, as text or as the bytes a folder holds.
template <typename Name> bool hasTemporarySuffix(const Name& name)
{
    if (name.size() < kSuffixLength || code(name[name.size() - kSuffixLength]) != u'.')
        return false;
    for (qsizetype i = name.size() - kSuffixLength + 1; i < name.size(); ++i) {
        if (!isLetterOrDigit(code(name[i])))
            return false;
    }
    return true;
}

} // namespace

bool isTemporaryOf(const QString& fileName, const QStringList& ownFiles)
{
    return hasTemporarySuffix(QStringView(fileName))
        && matchesAnyWildcard(ownFiles, QStringView(fileName).chopped(kSuffixLength));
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
            return hasTemporarySuffix(name)
                && matchesAnyWildcard(ownFiles, QString::fromUtf8(name.chopped(kSuffixLength)));
        },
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
