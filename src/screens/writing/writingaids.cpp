#include "screens/writing/writingaids.h"

#include "logic/strokes/strokedata.h"
#include "ui/fonts.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>

namespace writing
{

namespace
{

QString installed(const QStringList& families, const QString& family)
{
    return families.contains(family) ? family : QString();
}

} // namespace

WritingAids installedWritingAids()
{
    const QStringList families = QFontDatabase::families();
    WritingAids aids;
    aids.textbookFace = installed(families, QStringLiteral("Klee One"));
    aids.strokeOrderFace = installed(families, QStringLiteral("KanjiStrokeOrders"));
    if (QFileInfo(strokes::kKanjidrawData).isReadable())
        aids.strokeDataFile = strokes::kKanjidrawData;
    return aids;
}

QString modelFace(const QString& chosenFace, const WritingAids& aids)
{
    // The program's faces, by their own names or by the installed faces they stand for.
    bool programFace = chosenFace.isEmpty();
    for (const QString& face : { ui::kGothic, ui::kPGothic, ui::kMincho })
        programFace = programFace || chosenFace == face
            || QFont::substitutes(face).contains(chosenFace, Qt::CaseInsensitive);
    if (programFace && !aids.textbookFace.isEmpty())
        return aids.textbookFace;
    return chosenFace;
}

} // namespace writing
