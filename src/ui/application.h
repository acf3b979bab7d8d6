#pragma once

namespace ui
{

// Sets up the application object the way every window of the program expects it: the
// application and desktop-file names, the Fusion style, the Japanese locale with Qt's own
// Japanese texts, and the program's fonts. No display name is set: on X11 Qt 6.4 appends it
// to every window and message-box title, and each title must show only its own caption.
// Call once, right after the QApplication exists.
void setUpApplication();

} // namespace ui
