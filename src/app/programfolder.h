#pragma once

#include <QString>
#include <QStringList>

namespace app {

// Where the program keeps its own files. When the executable's own folder holds
// yomisettei.dat, that folder (a portable installation). Otherwise the per-user folder
// `userFolder`, created when missing and filled on its first start with the shipped files of
// the first folder of `shippedFolders` that exists; later starts put back only a missing
// sound. Files already there are never overwritten.
QString chooseProgramFolder(const QString& executableFolder, const QString& userFolder,
                            const QStringList& shippedFolders);

// Copies every plain file of `from` (matching `patterns`, all when empty) into `to` that `to`
// does not hold yet.
void copyMissingFiles(const QString& from, const QString& to, const QStringList& patterns = {});

} // namespace app
