#include "logic/problems/setfolder.h"

#include "logic/textfile/folderlisting.h"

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
// a digit would among other characters. The key is added to the end of `keys`.
void appendSortKey(const QString& name, std::vector<char16_t>& keys)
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
    const size_t start = keys.size();
    keys.resize(start + size_t(2 * form.size() + 2));
    char16_t* const begin = keys.data() + start;
    char16_t* out = begin;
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
            *out++ = char16_t(std::min<qsizetype>(runEnd - in, 0xFFFF));
            while (in < runEnd)
                *out++ = (in++)->unicode();
            continue;
        }
        char16_t c = in->unicode();
        if (c >= 0x30A1 && c <= 0x30F6)
            c -= 0x60;
        else if (plain && c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        *out++ = c;
        ++in;
    }
    keys.resize(start + size_t(out - begin));
}

// Two keys in the order of their code units. Keys differ within their first few characters,
// so a plain loop here costs less than a call into the general comparison.
int compareKeys(QStringView a, QStringView b)
{
    const char16_t* x = a.utf16();
    const char16_t* y = b.utf16();
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (x[i] != y[i])
            return x[i] < y[i] ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Four code units of a key from `from` on as one number that orders as they do: a key that
// ends before is filled with zeros, which no key holds (a number's length is at least one), so
// it comes before every longer key it begins.
quint64 keyPart(QStringView key, qsizetype from)
{
    quint64 number = 0;
    for (qsizetype i = from; i < from + 4; ++i)
        number = (number << 16) | (i < key.size() ? key.utf16()[i] : 0u);
    return number;
}

} // namespace

QStringList setFileNames(const QString& folder)
{
    QStringList names = textfile::plainFileNames(
        folder,
        [](QByteArrayView name) {
            if (name.size() < 5 || name.front() == '.')
                return false;
            const char* end = name.data() + name.size() - 4;
            return end[0] == '.' && (end[1] | 0x20) == 'k' && (end[2] | 0x20) == 'a'
                && end[3] == '1';
        },
        textfile::Links::Followed);
    // Natural order: numbers by their value, so "2ようび" comes before "10たしざん"; names
    // with one key ("07" and "7") are in their plain order. Each name's key is made once, so
    // ten thousand names cost ten thousand keys, not one per comparison.
    // The sort compares the first eight code units of two keys as two numbers, and looks at
    // the keys themselves only when those are alike.
    struct Entry {
        quint64 first;
        quint64 second;
        qsizetype index;
    };
    // The keys one after the other in one buffer, each found by where it starts.
    std::vector<char16_t> buffer;
    qsizetype room = 0;
    for (const QString& name : names)
        room += 2 * name.size() + 2;
    buffer.reserve(size_t(room));
    std::vector<size_t> starts;
    starts.reserve(size_t(names.size()) + 1);
    for (const QString& name : names) {
        starts.push_back(buffer.size());
        appendSortKey(name, buffer);
    }
    starts.push_back(buffer.size());
    std::vector<QStringView> keys;
    std::vector<Entry> entries;
    keys.reserve(size_t(names.size()));
    entries.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QStringView key(buffer.data() + starts[size_t(i)],
            qsizetype(starts[size_t(i) + 1] - starts[size_t(i)]));
        keys.push_back(key);
        entries.push_back({ keyPart(key, 0), keyPart(key, 4), i });
    }
    std::sort(entries.begin(), entries.end(), [&names, &keys](const Entry& a, const Entry& b) {
        if (a.first != b.first)
            return a.first < b.first;
        if (a.second != b.second)
            return a.second < b.second;
        const int order = compareKeys(keys[size_t(a.index)], keys[size_t(b.index)]);
        return order != 0 ? order < 0 : names[a.index] < names[b.index];
    });
    // Moved, not copied: the names are not needed in their first order any more.
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Entry& entry : entries)
        sorted.emplace_back(std::move(names[entry.index]));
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
