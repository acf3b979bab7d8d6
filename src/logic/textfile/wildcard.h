#pragma once

#include <QStringList>
#include <QStringView>

namespace textfile
{

// Whether `name` is the whole of `pattern`, each * in it standing for any run of characters
// (none too) and every other character for itself; with Qt::CaseInsensitive, letters match in
// either case, as in the name filters of a folder listing ("*.wav" takes "A.WAV").
bool matchesWildcard(
    QStringView pattern, QStringView name, Qt::CaseSensitivity cs = Qt::CaseSensitive);
// Whether `name` matches one of the patterns (matchesWildcard).
bool matchesAnyWildcard(
    const QStringList& patterns, QStringView name, Qt::CaseSensitivity cs = Qt::CaseSensitive);

} // namespace textfile
