/*
 * Asks for a path, hands it to the caller's write function and shows a message if that gives a
 * reason for failure.
 */
#include "services/savefile.h"

#include "services/dialogs.h"
#include "services/messageboxes.h"

#include <QDir>
#include <QStandardPaths>

namespace ui
{

bool saveWithDialog(Dialogs& dialogs, MessageBoxes& messages, const SaveRequest& request,
    const std::function<QString(const QString& path)>& write)
{
    FileRequest asked;
    asked.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name no documents folder, or one that does not exist.
    if (asked.folder.isEmpty() || !QDir(asked.folder).exists())
        asked.folder = QDir::homePath();
    asked.filter = request.filter;
    asked.fileName = request.fileName;
    asked.defaultExtension = request.extension;
    asked.confirmOverwrite = true;
    const auto path = dialogs.saveFile(asked);
    // Cancelling returns false like a failed write, but without a message.
    if (!path)
        return false;
    if (const QString why = write(*path); !why.isEmpty()) {
        messages.ok(request.failure + QChar(13) + why, request.title);
        return false;
    }
    return true;
}

} // namespace ui
