#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>

namespace textfile
{

enum class Links { Followed, Skipped };

// The names of the plain files in `folder` for which `wanted` holds, in the folder's own order,
// in one pass over the folder. `wanted` sees each name as the folder holds it (UTF-8) before
// anything else is done with it, so a folder of ten thousand other files costs ten thousand
// byte comparisons only; the folder itself says what each entry is, and only an entry it
// cannot tell about is looked up.
// With Links::Followed a link to a plain file counts as one; with Links::Skipped links are
// left out. A folder that cannot be read lists nothing.
QStringList plainFileNames(
    const QString& folder, const std::function<bool(QByteArrayView)>& wanted, Links links);

} // namespace textfile
