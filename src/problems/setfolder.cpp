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
    // A name of plain ASCII, kana and kanji (as most are) is its own normal form: it needs
    // only its capitals made small.
    const bool plain = std::all_of(name.cbegin(), name.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x20 && u < 0x7F) || (u >= 0x3041 && u <= 0x3096)
            || (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC || (u >= 0x4E00 && u <= 0x9FFF);
    });
    const QString form
        = plain ? name : name.normalized(QString::NormalizationForm_KC).toCaseFolded();
    // A number grows by two code units at most, and there is at most one in two characters.
    QString key(2 * form.size() + 2, Qt::Uninitialized);
    QChar* out = key.data();
    const QChar* in = form.constData();
    const QChar* const end = in + form.size();
    while (in < end) {
        if (isDigit(*in)) {
            const QChar* runEnd = in;
            while (runEnd < end && isDigit(*runEnd))
                ++runEnd;
            while (in + 1 < runEnd && *in == u'0')
                ++in;
            *out++ = u'0';
            *out++ = QChar(char16_t(std::min<qsizetype>(runEnd - in, 0xFFFF)));
            while (in < runEnd)
                *out++ = *in++;
            continue;
        }
        char16_t c = in->unicode();
        if (c >= 0x30A1 && c <= 0x30F6)
            c -= 0x60;
        else if (plain && c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        *out++ = QChar(c);
        ++in;
    }
    key.truncate(out - key.constData());
    return key;
}

// Two keys in the order of their code units. Keys differ within their first few characters,
// so a plain loop here costs less than a call into the general comparison.
int compareKeys(const QString& a, const QString& b)
{
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (x[i] != y[i])
            return x[i] < y[i] ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

QStringList setFileNames(const QString& folder)
{
    const QStringList names = textfile::plainFileNames(
        folder,
        [](QByteArrayView name) {
            return name.size() >= 5 && name.front() != '.'
                && qstrnicmp(name.data() + name.size() - 4, ".ka1", 4) == 0;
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
        const int order = compareKeys(a.first, b.first);
        return order != 0 ? order < 0 : names[a.second] < names[b.second];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto& key : keys)
        sorted << names[key.second];
    return sorted;
}

SetFileList::SetFileList(QObject* parent)
    : QAbstractListModel(parent)
{
}

void SetFileList::setNames(QStringList names)
{
    beginResetModel();
    names_ = std::move(names);
    endResetModel();
}

int SetFileList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(names_.size());
}

QVariant SetFileList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= names_.size())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return names_.at(index.row());
    return QVariant();
}

Qt::ItemFlags SetFileList::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

} // namespace problems
