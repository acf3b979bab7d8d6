#include "logic/app/leftoversaves.h"

#include "logic/app/folders.h"
#include "logic/app/options.h"
#include "logic/textfile/leftovers.h"

#include <QTimer>

namespace app
{

namespace
{

void removeStaleSavesIn(const QString& folder)
{
    // yomisettei.dat, piyokiroku.dat, k1siyou.dat and k1<name>.dat, the histories of answers
    // piyokiroku.rireki and k1<name>.rireki, the problem sets and the program's own options
    // file.
    static const QStringList own { QStringLiteral("yomisettei.dat"),
        QStringLiteral("piyokiroku.dat"), QStringLiteral("k1*.dat"),
        QStringLiteral("piyokiroku.rireki"), QStringLiteral("k1*.rireki"), QStringLiteral("*.ka1"),
        kOptionsFileName };
    textfile::removeStaleTemporaryFiles(folder, own, kStaleSaveSeconds);
}

} // namespace

void removeStaleSavesSoon(const Folders& folders)
{
    // The folder's name, not the folders object: a run that ends first leaves nothing behind
    // that the timer could reach.
    const QString folder = folders.program();
    QTimer::singleShot(kStaleSaveDelayMs, [folder] { removeStaleSavesIn(folder); });
}

} // namespace app
