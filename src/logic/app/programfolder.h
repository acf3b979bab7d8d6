#pragma once

#include <QString>
#include <QStringList>

namespace app
{

// Where the program keeps its own files. When the executable's own folder holds
// yomisettei.dat, that folder (a portable installation). Otherwise the per-user folder
// `userFolder`, created when missing. The first folder of `shippedFolders` that exists gives
// it a missing sound on every start, and its ready-made problem sets on a start that finds
// the folder has never had them (hasHadShippedSets); once it has had them, a deleted set stays
// deleted. Files already there are never overwritten.
QString chooseProgramFolder(
    const QString& executableFolder, const QString& userFolder, const QStringList& shippedFolders);

// The folder of the running program's executable as the system tells it (/proc/self/exe, as
// Qt finds it too), known before Qt's application object is made; empty when the system does
// not tell.
QString runningExecutableFolder();

// Whether the ready-made sets have been put into the per-user folder `userFolder` before: it
// holds the mark written then, or it is a folder of an earlier version (a settings file and
// at least one set, but no mark), which gets the mark now.
bool hasHadShippedSets(const QString& userFolder);

// Copies every plain file of `from` (matching `patterns`, all when empty) into `to` that `to`
// does not hold yet.
void copyMissingFiles(const QString& from, const QString& to, const QStringList& patterns = {});

} // namespace app
