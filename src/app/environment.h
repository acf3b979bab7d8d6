#pragma once

namespace ui
{
struct Platform;
}

namespace app
{

struct SharedState;
class Folders;

// What every screen is given when it is made: the shared state, the platform and the folders.
struct Environment {
    SharedState& state;
    ui::Platform& ui;
    Folders& folders;
};

} // namespace app
