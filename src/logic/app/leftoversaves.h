#pragma once

namespace app
{

class Folders;

// A temporary file of a save that was cut off (the program was killed while it saved) and has
// not changed for this long is stale; a save in progress on another computer that shares the
// folder takes a few milliseconds.
inline constexpr int kStaleSaveSeconds = 60;

// Removes the stale temporary files of the program's own files (the settings file, the
// learner list, the results files and the problem sets) from the program's folder, a second
// after the program's start once its first screen is up: with thousands of files in the
// folder the look through it would otherwise hold up the first paint. Nothing else in the
// program touches those files, so they may go a little later. Any other file is left alone.
void removeStaleSavesSoon(const Folders& folders);
inline constexpr int kStaleSaveDelayMs = 1000;

} // namespace app
