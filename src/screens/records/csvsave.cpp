/*
 * Turns learners' tables into CSV bytes and passes them, with the dialog's texts, to the shared
 * save routine.
 */
#include "screens/records/csvsave.h"

#include "logic/app/environment.h"
#include "logic/records/csvexport.h"
#include "logic/textfile/writer.h"
#include "services/platform.h"
#include "services/savefile.h"

namespace records
{

bool saveCsvWithDialog(
    app::Environment& env, const QList<LearnerResults>& tables, const QString& suggestedName)
{
    // The bytes are made before the dialog opens, so both forms save the same way.
    return saveCsvWithDialog(env, recordsCsv(tables), suggestedName);
}

bool saveCsvWithDialog(app::Environment& env, const QByteArray& bytes, const QString& suggestedName)
{
    const ui::SaveRequest request { QStringLiteral("CSVファイル|*.csv"), suggestedName,
        QStringLiteral("csv"), QStringLiteral("CSVファイルを書き出せませんでした。"),
        QStringLiteral("CSV") };
    return ui::saveWithDialog(env.ui.dialogs, env.ui.messages, request, [&](const QString& path) {
        // The outcome of the write goes back to saveWithDialog as its problem.
        return textfile::saveProblem(textfile::writeAtomically(path, bytes));
    });
}

} // namespace records
