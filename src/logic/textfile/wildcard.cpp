#include "logic/textfile/wildcard.h"

namespace textfile
{

bool matchesWildcard(QStringView pattern, QStringView name, Qt::CaseSensitivity cs)
{
    const auto same = [cs](QChar a, QChar b) {
        return a == b || (cs == Qt::CaseInsensitive && a.toCaseFolded() == b.toCaseFolded());
    };
    qsizetype p = 0;
    qsizetype n = 0;
    // After a *, where the pattern goes on and the first character of the name that its run
    // has not taken yet: on a mismatch the run takes one character more.
    qsizetype afterStar = -1;
    qsizetype runEnd = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            afterStar = ++p;
            runEnd = n;
        } else if (p < pattern.size() && same(pattern[p], name[n])) {
            ++p;
            ++n;
        } else if (afterStar >= 0) {
            p = afterStar;
            n = ++runEnd;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

bool matchesAnyWildcard(const QStringList& patterns, QStringView name, Qt::CaseSensitivity cs)
{
    for (const QString& pattern : patterns)
        if (matchesWildcard(pattern, name, cs))
            return true;
    return false;
}

} // namespace textfile
