#pragma once

#include "logic/textfile/sharedfile.h"
#include "services/waiting.h"

namespace app
{

// The lock times of a change that the user waits for on screen: while a lock held by another
// computer is waited for, the time passes through `waiting`, so the window goes on painting
// and shows that it waits.
inline textfile::LockTimes lockTimesFor(ui::Waiting& waiting)
{
    textfile::LockTimes times;
    times.pause = [&waiting](int ms) { waiting.pause(ms); };
    times.finished = [&waiting] { waiting.finished(); };
    return times;
}

} // namespace app
