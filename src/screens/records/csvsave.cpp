#include "screens/records/csvsave.h"

#include "logic/app/environment.h"
#include "logic/records/csvexport.h"
#include "logic/textfile/writer.h"
#include "services/dialogs.h"
#include "services/messageboxes.h"
#include "services/platform.h"

#include <QDir>
#include <QStandardPaths>

namespace records
{

bool saveCsvWithDialog(
    app::Environment& env, const QList<LearnerResults>& tables, const QString& suggestedName)
{
    ui::FileRequest request;
    request.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (request.folder.isEmpty() || !QDir(request.folder).exists())
        request.folder = QDir::homePath();
    request.filter = QStringLiteral("CSVファイル|*.csv");
    request.fileName = suggestedName;
    request.defaultExtension = QStringLiteral("csv");
    request.confirmOverwrite = true;
    const auto path = env.ui.dialogs.saveFile(request);
    if (!path)
        return false;
    if (!textfile::writeAtomically(*path, recordsCsv(tables)).ok()) {
        env.ui.messages.ok(
            QStringLiteral("CSVファイルを書き出せませんでした。"), QStringLiteral("CSV"));
        return false;
    }
    return true;
}

} // namespace records
