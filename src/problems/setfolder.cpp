#include "problems/setfolder.h"

#include "textfile/folderlisting.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace problems
{

namespace
{

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The key a set's name is sorted by, compared as plain text. Full-width letters and digits
// count as their plain forms, half-width katakana as full-width, katakana as hiragana and
// capitals as small letters, so that "Ａ", "a" and "A", or "カ" and "か", sort together. A
// number becomes "0", its count of digits and its digits without leading zeros: a shorter
// number sorts first, numbers of one length by their digits, and a number still sorts where
// a digit would among other characters.
QString sortKey(const QString& name)
{
    const QString form = name.normalized(QString::NormalizationForm_KC).toCaseFolded();
    QString key;
    key.reserve(form.size() + 8);
    for (qsizetype i = 0; i < form.size();) {
        const QChar c = form[i];
        if (isDigit(c)) {
            qsizetype end = i;
            while (end < form.size() && isDigit(form[end]))
                ++end;
            qsizetype start = i;
            while (start + 1 < end && form[start] == u'0')
                ++start;
            key += u'0';
            key += QChar(char16_t(std::min<qsizetype>(end - start, 0xFFFF)));
            key += QStringView(form).sliced(start, end - start);
            i = end;
            continue;
        }
        key += (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6)
            ? QChar(char16_t(c.unicode() - 0x60))
            : c;
        ++i;
    }
    return key;
}

} // namespace

QStringList setFileNames(const QString& folder)
{
    const QStringList names = textfile::plainFileNames(
        folder,
        [](const QString& name) {
            return !name.startsWith(u'.') && name.size() >= 5
                && name.endsWith(QLatin1String(".ka1"), Qt::CaseInsensitive);
        },
        textfile::Links::Followed);
    // Natural order: numbers by their value, so "2ようび" comes before "10たしざん"; names
    // with one key ("07" and "7") are in their plain order. Each name's key is made once, so
    // ten thousand names cost ten thousand keys, not one per comparison.
    std::vector<std::pair<QString, qsizetype>> keys;
    keys.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        keys.emplace_back(sortKey(names[i]), i);
    std::sort(keys.begin(), keys.end(), [&names](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        return order != 0 ? order < 0 : names[a.second] < names[b.second];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto& key : keys)
        sorted << names[key.second];
    return sorted;
}

} // namespace problems
