#include "services/savefile.h"

#include "services/dialogs.h"
#include "services/messageboxes.h"

#include <QDir>
#include <QStandardPaths>

namespace ui
{

bool saveWithDialog(Dialogs& dialogs, MessageBoxes& messages, const SaveRequest& request,
    const std::function<bool(const QString& path)>& write)
{
    FileRequest asked;
    asked.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (asked.folder.isEmpty() || !QDir(asked.folder).exists())
        asked.folder = QDir::homePath();
    asked.filter = request.filter;
    asked.fileName = request.fileName;
    asked.defaultExtension = request.extension;
    asked.confirmOverwrite = true;
    const auto path = dialogs.saveFile(asked);
    if (!path)
        return false;
    if (!write(*path)) {
        messages.ok(request.failure, request.title);
        return false;
    }
    return true;
}

} // namespace ui
