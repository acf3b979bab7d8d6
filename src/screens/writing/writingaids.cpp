#include "screens/writing/writingaids.h"

#include "logic/strokes/strokedata.h"
#include "ui/fonts.h"

#include <QFileInfo>
#include <QFont>

namespace writing
{

WritingAids installedWritingAids()
{
    // By the faces' names in any language (a Japanese locale lists Klee One as クレー One).
    WritingAids aids;
    aids.textbookFace = ui::listedFamily(ui::kTextbookFamily);
    aids.strokeOrderFace = ui::listedFamily(ui::kStrokeOrderFamily);
    if (QFileInfo(strokes::kKanjidrawData).isReadable())
        aids.strokeDataFile = strokes::kKanjidrawData;
    return aids;
}

QString modelFace(const QString& chosenFace, const WritingAids& aids)
{
    // The program's faces, by their own names or by the installed faces they stand for (by
    // any of those faces' names).
    const QString installed = ui::installedFamily(chosenFace);
    bool programFace = chosenFace.isEmpty();
    for (const QString& face : { ui::kGothic, ui::kPGothic, ui::kMincho }) {
        const QStringList families = QFont::substitutes(face);
        programFace = programFace || chosenFace == face
            || families.contains(chosenFace, Qt::CaseInsensitive)
            || families.contains(installed, Qt::CaseInsensitive);
    }
    if (programFace && !aids.textbookFace.isEmpty())
        return aids.textbookFace;
    return chosenFace;
}

} // namespace writing
