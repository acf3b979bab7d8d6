#pragma once

namespace ui
{
struct Platform;
}

namespace history
{
class Recorder;
}

namespace app
{

struct SharedState;
class Folders;
class ListingAhead;

// What every screen is given when it is made: the shared state, the platform and the folders;
// and, in the program, the sets of the folder the cover lists first, read while the program
// starts (none in tests unless they give one), and what stores the answers of the runs in the
// learners' histories (none: no answer is kept).
struct Environment {
    SharedState& state;
    ui::Platform& ui;
    Folders& folders;
    ListingAhead* first_set_names = nullptr;
    history::Recorder* recorder = nullptr;
};

} // namespace app
