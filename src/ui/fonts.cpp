#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <array>

namespace ui
{

namespace
{

struct FaceFamilies {
    QString face;
    QString romanised;
    QStringList families; // the preferred installed family first
};

const std::array<FaceFamilies, 4>& faceFamilies()
{
    static const std::array<FaceFamilies, 4> table { {
        { kGothic, QStringLiteral("MS Gothic"),
            { QStringLiteral("BIZ UDGothic"), QStringLiteral("IPAGothic") } },
        { kPGothic, QStringLiteral("MS PGothic"),
            { QStringLiteral("BIZ UDPGothic"), QStringLiteral("IPAPGothic") } },
        { kMincho, QStringLiteral("MS Mincho"),
            { QStringLiteral("BIZ UDMincho"), QStringLiteral("IPAMincho") } },
        // Not named by the program's screens, but a settings file made elsewhere may.
        { QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("MS PMincho"),
            { QStringLiteral("BIZ UDPMincho"), QStringLiteral("IPAPMincho") } },
    } };
    return table;
}

// Whether `family` is one of the installed families, by its own name. (QFontDatabase's
// hasFamily() would also run fontconfig's substitution rules on the name, which costs more
// than the rest of the program's start together.)
bool isInstalled(const QString& family)
{
    const QStringList installed = QFontDatabase::families();
    return std::any_of(installed.cbegin(), installed.cend(),
        [&family](const QString& name) { return name.compare(family, Qt::CaseInsensitive) == 0; });
}

QString firstInstalled(const QStringList& families)
{
    for (const QString& family : families) {
        if (isInstalled(family))
            return family;
    }
    return families.constFirst();
}

} // namespace

QString installedFamily(const QString& face)
{
    for (const FaceFamilies& entry : faceFamilies()) {
        if (face == entry.face || face.compare(entry.romanised, Qt::CaseInsensitive) == 0)
            return firstInstalled(entry.families);
    }
    // A face that is not installed is never left to fontconfig, which may pick a decorative
    // or stroke-order face: the gothic shows it.
    if (face.isEmpty() || isInstalled(face))
        return face;
    return installedFamily(kGothic);
}

QString storedFace(const QString& family)
{
    for (const FaceFamilies& entry : faceFamilies()) {
        if (firstInstalled(entry.families).compare(family, Qt::CaseInsensitive) == 0)
            return entry.face;
    }
    return family;
}

void installFontSubstitutions()
{
    for (const FaceFamilies& entry : faceFamilies()) {
        QFont::insertSubstitutions(entry.face, entry.families);
        QFont::insertSubstitutions(entry.romanised, entry.families);
    }
}

QFont makeFont(const QString& face, double pointSize, bool bold, bool italic)
{
    QFont font(installedFamily(face));
    font.setHintingPreference(QFont::PreferNoHinting);
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void setPointSize(QWidget* control, double points)
{
    QFont font = control->font();
    font.setPointSizeF(points);
    control->setFont(font);
}

QFont withFontChoice(QFont font, const QString& face, bool bold, bool italic)
{
    if (!face.isEmpty())
        font.setFamily(installedFamily(face));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void applyFontChoice(QWidget* control, const QString& face, bool bold, bool italic)
{
    control->setFont(withFontChoice(control->font(), face, bold, italic));
}

} // namespace ui
