/*
 * Tests a folder by opening it for listing and closing it again, without reading an entry.
 */
#include "logic/app/folderaccess.h"

#include <QFile>
#include <dirent.h>

namespace app
{

bool canListFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    ::closedir(dir);
    return true;
}

} // namespace app
