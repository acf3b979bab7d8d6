#pragma once

namespace app
{

class Folders;

// A temporary file of a save that was cut off (the program was killed while it saved) and has
// not changed for this long is stale; a save in progress on another computer that shares the
// folder takes a few milliseconds.
inline constexpr int kStaleSaveSeconds = 60;

// Removes the stale temporary files of the program's own files (the settings file, the
// learner list, the results files and the problem sets) from the program's folder. Any other
// file is left alone.
void removeStaleSaves(const Folders& folders);

} // namespace app
