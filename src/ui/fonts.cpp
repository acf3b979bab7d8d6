#include "ui/fonts.h"

#include <QWidget>

#include <QStringList>

namespace ui {

void installFontSubstitutions()
{
    const QStringList gothic{QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP"),
                             QStringLiteral("Noto Sans Mono CJK JP")};
    const QStringList pgothic{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                              QStringLiteral("Noto Sans CJK JP")};
    const QStringList mincho{QStringLiteral("IPAMincho"), QStringLiteral("IPAPMincho"),
                             QStringLiteral("Noto Serif CJK JP")};
    QFont::insertSubstitutions(kGothic, gothic);
    QFont::insertSubstitutions(kPGothic, pgothic);
    QFont::insertSubstitutions(kMincho, mincho);
    // The MS faces by their usual romanised names too, for settings files made elsewhere.
    QFont::insertSubstitutions(QStringLiteral("MS Gothic"), gothic);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), pgothic);
    QFont::insertSubstitutions(QStringLiteral("MS Mincho"), mincho);
}

QFont makeFont(const QString& face, double pointSize, bool bold, bool italic)
{
    QFont font(face);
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

void applyFontChoice(QWidget* control, const QString& face, bool bold, bool italic)
{
    QFont font = control->font();
    if (!face.isEmpty())
        font.setFamily(face);
    font.setBold(bold);
    font.setItalic(italic);
    control->setFont(font);
}

} // namespace ui
