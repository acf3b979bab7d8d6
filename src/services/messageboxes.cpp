/*
 * Builds one prompt from several lines; an empty list gives an empty text.
 */
#include "services/messageboxes.h"

namespace ui
{

QString joinLines(const QStringList& lines)
{
    return lines.join(QChar(13));
}

} // namespace ui
