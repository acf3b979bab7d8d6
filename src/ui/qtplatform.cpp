/*
 * Builds platform_ from the members declared, and so constructed, before it.
 */
#include "ui/qtplatform.h"

namespace ui
{

QtPlatform::QtPlatform()
    : platform_ { screens_, messages_, dialogs_, settings_, sound_, clock_, random_, display_,
        volumes_, plugins_ }
{
}

} // namespace ui
