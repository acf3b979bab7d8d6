#pragma once

#include <QString>
#include <QStringList>

namespace textfile
{

// A save writes a temporary file "<name>.XXXXXX" (six letters or digits) beside the file and
// renames it over the file when it is complete. A program that is killed at the wrong moment
// leaves that temporary file behind.

// Whether `fileName` is a temporary file of a save of a file named like one of `ownFiles`
// (wildcard patterns such as "k1*.dat": a * stands for any run of characters, none too, and
// every other character for itself, case and all).
bool isTemporaryOf(const QString& fileName, const QStringList& ownFiles);

// Removes from `folder` the temporary files of `ownFiles` that have not changed for
// `minimumAgeSeconds` (a save in progress on another computer that shares the folder is
// younger than that). Only plain files are removed; links, folders and every other name are
// left alone. Returns the names removed.
QStringList removeStaleTemporaryFiles(
    const QString& folder, const QStringList& ownFiles, int minimumAgeSeconds);

} // namespace textfile
