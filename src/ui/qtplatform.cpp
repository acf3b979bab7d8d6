/*
 * Wires the services into one Platform; speaker_ uses commands_, sound_ and clock_, so they are
 * declared first.
 */
#include "ui/qtplatform.h"

namespace ui
{

QtPlatform::QtPlatform()
    : speaker_(commands_, sound_, clock_, speech::installedVoice())
    , platform_ { screens_, messages_, dialogs_, settings_, speaker_.effects(), clock_, random_,
        display_, volumes_, plugins_, speaker_, waiting_ }
{
}

} // namespace ui
