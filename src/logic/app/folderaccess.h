#pragma once

#include <QString>

namespace app
{

// Whether the folder's entries can be listed: it exists, is a folder and may be read. A
// folder without read permission can be entered but lists nothing, which must not pass for
// an empty folder.
bool canListFolder(const QString& folder);

} // namespace app
