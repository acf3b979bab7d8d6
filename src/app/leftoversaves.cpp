#include "app/leftoversaves.h"

#include "app/folders.h"
#include "textfile/leftovers.h"

namespace app
{

void removeStaleSaves(const Folders& folders)
{
    // yomisettei.dat, piyokiroku.dat, k1siyou.dat and k1<name>.dat, and the problem sets.
    static const QStringList own { QStringLiteral("yomisettei.dat"),
        QStringLiteral("piyokiroku.dat"), QStringLiteral("k1*.dat"), QStringLiteral("*.ka1") };
    textfile::removeStaleTemporaryFiles(folders.program(), own, kStaleSaveSeconds);
}

} // namespace app
