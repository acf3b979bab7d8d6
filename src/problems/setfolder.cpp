#include "problems/setfolder.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace problems
{

namespace
{

// The form a set's name is compared in: full-width letters and digits as their plain forms,
// half-width katakana as full-width, katakana as hiragana, and capitals as small letters, so
// that "Ａ", "a" and "A", or "カ" and "か", sort together.
QString sortForm(const QString& name)
{
    QString form = name.normalized(QString::NormalizationForm_KC).toCaseFolded();
    for (QChar& c : form) {
        if (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6)
            c = QChar(char16_t(c.unicode() - 0x60));
    }
    return form;
}

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Compares two sort forms piece by piece: a run of digits against a run of digits by its
// value (then the shorter run, with fewer leading zeros, first), anything else character by
// character.
int naturalCompare(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            qsizetype endA = i;
            while (endA < a.size() && isDigit(a[endA]))
                ++endA;
            qsizetype endB = j;
            while (endB < b.size() && isDigit(b[endB]))
                ++endB;
            qsizetype startA = i;
            while (startA + 1 < endA && a[startA] == u'0')
                ++startA;
            qsizetype startB = j;
            while (startB + 1 < endB && b[startB] == u'0')
                ++startB;
            const qsizetype lengthA = endA - startA;
            const qsizetype lengthB = endB - startB;
            if (lengthA != lengthB)
                return lengthA < lengthB ? -1 : 1;
            for (qsizetype k = 0; k < lengthA; ++k) {
                if (a[startA + k] != b[startB + k])
                    return a[startA + k] < b[startB + k] ? -1 : 1;
            }
            if (endA - i != endB - j)
                return endA - i < endB - j ? -1 : 1;
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

} // namespace

QStringList setFileNames(const QString& folder)
{
    QStringList names;
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = opendir(path.constData());
    if (!dir)
        return names;
    const int fd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        const size_t length = std::strlen(name);
        if (name[0] == '.' || length < 5 || qstrnicmp(name + length - 4, ".ka1", 4) != 0)
            continue;
        bool file = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {
            };
            file = fstatat(fd, name, &info, 0) == 0 && S_ISREG(info.st_mode);
        }
        if (file)
            names << QFile::decodeName(QByteArray(name, qsizetype(length)));
    }
    closedir(dir);
    // Natural order: numbers by their value, so "2ようび" comes before "10たしざん"; names
    // that compare equal so are in their plain order. Each name's comparison form is made
    // once, so ten thousand names cost ten thousand foldings, not one per comparison.
    std::vector<std::pair<QString, qsizetype>> keys;
    keys.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        keys.emplace_back(sortForm(names[i]), i);
    std::sort(keys.begin(), keys.end(), [&names](const auto& a, const auto& b) {
        const int order = naturalCompare(a.first, b.first);
        return order != 0 ? order < 0 : names[a.second] < names[b.second];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto& key : keys)
        sorted << names[key.second];
    return sorted;
}

} // namespace problems
