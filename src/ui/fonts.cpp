#include "ui/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <memory>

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

// The listed family of that name, in the case Qt lists it; empty if none.
QString listedAs(const QStringList& listed, const QString& name)
{
    const auto found = std::find_if(listed.cbegin(), listed.cend(),
        [&name](const QString& family) { return family.compare(name, Qt::CaseInsensitive) == 0; });
    return found == listed.cend() ? QString() : *found;
}

struct FontNames {
    QStringList names; // every family name of the font, in the font's order
    QStringList languages; // the language of each name
};

// The family names, in every language, of each installed font that has `name` among them.
// (fontconfig matches a family name in any language; QFontDatabase lists only one name for a
// family, the one in the locale's language when the font has one.)
QList<FontNames> fontsNamed(const QString& name)
{
    QList<FontNames> fonts;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternCreate(), FcPatternDestroy);
    const QByteArray utf8 = name.toUtf8();
    FcPatternAddString(
        pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.constData()));
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, nullptr), FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> set(
        FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
    if (!set)
        return fonts;
    for (int i = 0; i < set->nfont; ++i) {
        FontNames font;
        FcChar8* family = nullptr;
        for (int j = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, j, &family) == FcResultMatch;
             ++j) {
            FcChar8* language = nullptr;
            font.names << QString::fromUtf8(reinterpret_cast<const char*>(family));
            font.languages << (FcPatternGetString(set->fonts[i], FC_FAMILYLANG, j, &language)
                        == FcResultMatch
                    ? QString::fromUtf8(reinterpret_cast<const char*>(language))
                    : QString());
        }
        fonts << font;
    }
    return fonts;
}

// The families of one of the program's faces as the installed fonts have them.
struct InstalledFamilies {
    QStringList listed; // each family as this locale lists it, its own name where not installed
    QString first; // the first installed of them; the preferred one's name when none is
};

InstalledFamilies lookUp(const FaceFamilies& entry)
{
    InstalledFamilies found;
    for (const QString& family : entry.families) {
        const QString listed = listedFamily(family);
        if (found.first.isEmpty())
            found.first = listed;
        found.listed << (listed.isEmpty() ? family : listed);
    }
    if (found.first.isEmpty())
        found.first = entry.families.constFirst();
    return found;
}

// The installed families of faceFamilies()[i]. The fonts installed do not change while the
// program runs, so they are looked up once, when first asked for after the application object
// exists (before it Qt lists no fonts at all), and kept.
InstalledFamilies installedFamilies(std::size_t i)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return lookUp(faceFamilies()[i]);
    static const std::array<InstalledFamilies, 4> table = [] {
        std::array<InstalledFamilies, 4> found;
        for (std::size_t j = 0; j < found.size(); ++j)
            found[j] = lookUp(faceFamilies()[j]);
        return found;
    }();
    return table[i];
}

} // namespace

QString listedFamily(const QString& name)
{
    if (name.isEmpty())
        return QString();
    // Looked up by its listed name first: no fontconfig query for the names Qt lists.
    const QStringList listed = QFontDatabase::families();
    const QString direct = listedAs(listed, name);
    if (!direct.isEmpty())
        return direct;
    for (const FontNames& font : fontsNamed(name)) {
        for (const QString& other : font.names) {
            const QString found = listedAs(listed, other);
            if (!found.isEmpty())
                return found;
        }
    }
    return QString();
}

QString canonicalFamily(const QString& family)
{
    const QList<FontNames> fonts = fontsNamed(family);
    // A name that is already a font's English name stays as it is.
    for (const FontNames& font : fonts) {
        const qsizetype given = font.names.indexOf(family, Qt::CaseInsensitive);
        if (given >= 0 && font.languages.at(given) == QLatin1String("en"))
            return font.names.at(given);
    }
    for (const FontNames& font : fonts) {
        if (font.names.isEmpty())
            continue;
        const qsizetype english = font.languages.indexOf(QStringLiteral("en"));
        return font.names.at(english >= 0 ? english : 0);
    }
    return family;
}

QString installedFamily(const QString& face)
{
    for (std::size_t i = 0; i < faceFamilies().size(); ++i) {
        const FaceFamilies& entry = faceFamilies()[i];
        if (face == entry.face || face.compare(entry.romanised, Qt::CaseInsensitive) == 0)
            return installedFamilies(i).first;
    }
    // A face that is not installed is never left to fontconfig, which may pick a decorative
    // or stroke-order face: the gothic shows it.
    if (face.isEmpty())
        return face;
    const QString listed = listedFamily(face);
    return listed.isEmpty() ? installedFamily(kGothic) : listed;
}

QString storedFace(const QString& family)
{
    // The family as this locale lists it, whatever name it was given by.
    const QString listed = listedFamily(family);
    if (listed.isEmpty())
        return family;
    for (std::size_t i = 0; i < faceFamilies().size(); ++i) {
        if (installedFamilies(i).first.compare(listed, Qt::CaseInsensitive) == 0)
            return faceFamilies()[i].face;
    }
    return canonicalFamily(listed);
}

void installFontSubstitutions()
{
    for (std::size_t i = 0; i < faceFamilies().size(); ++i) {
        // By the names this locale lists, so that the look-up finds the family directly.
        const QStringList families = installedFamilies(i).listed;
        QFont::insertSubstitutions(faceFamilies()[i].face, families);
        QFont::insertSubstitutions(faceFamilies()[i].romanised, families);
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
