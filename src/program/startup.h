#pragma once

#include "logic/app/environment.h"

#include <QString>

namespace app
{

// The screen map: makes every screen of the program known to the registry by its name.
void defineScreens(Environment& env);

class ListingAhead;

// Starts reading, on a thread of its own, the sets of the folder that the cover lists at the
// start: the save location the settings file in `programFolder` names when it is a folder,
// else the program's folder. Nothing here changes a file.
void readFirstSetNamesAhead(ListingAhead& ahead, const QString& programFolder);

// Start-up, in this order: enter the program's folder, remove the stale temporary files of
// saves cut off there, read the settings file, load the
// stored records-usage option, show the cover screen.
void startUp(Environment& env);

} // namespace app
