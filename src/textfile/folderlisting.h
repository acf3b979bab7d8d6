#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace textfile
{

enum class Links { Followed, Skipped };

// The names of the plain files in `folder` for which `wanted` holds, in the folder's own order,
// in one pass over the folder. `wanted` sees each name before anything else is asked of the
// file system, so a folder of ten thousand other files costs ten thousand names only; the
// folder itself says what each entry is, and only an entry it cannot tell about is looked up.
// With Links::Followed a link to a plain file counts as one; with Links::Skipped links are
// left out. A folder that cannot be read lists nothing.
QStringList plainFileNames(
    const QString& folder, const std::function<bool(const QString&)>& wanted, Links links);

} // namespace textfile
