#pragma once

#include "app/environment.h"

namespace app
{

// The screen map: makes every screen of the program known to the registry by its name.
void defineScreens(Environment& env);

// Start-up, in this order: enter the program's folder, remove the stale temporary files of
// saves cut off there, read the settings file, load the
// stored records-usage option, show the cover screen.
void startUp(Environment& env);

} // namespace app
