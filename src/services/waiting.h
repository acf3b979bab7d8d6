#pragma once

#include <QString>

namespace ui
{

// How the program passes the time while a change waits for a file that another copy of the
// program holds (its lock, up to ten seconds): the window must go on painting and show that
// the program waits. A wait is a run of pause() calls followed by one finished().
class Waiting
{
public:
    virtual ~Waiting() = default;
    // Lets about `ms` milliseconds pass. The first pause of a wait shows that the program
    // waits (a busy cursor and kWaitingLine in the window).
    virtual void pause(int ms) = 0;
    // The wait is over, the lock taken or given up: takes away what the pauses showed.
    virtual void finished() = 0;
};

// The line the window shows while it waits.
inline const QString kWaitingLine
    = QStringLiteral("ほかのコンピューターがファイルを使っています。まっています…");

} // namespace ui
