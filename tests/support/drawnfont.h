#pragma once

// The fonts that really draw a text: the font file of every glyph run Qt lays the text out in,
// fallbacks for characters the font lacks included, each by the English family name that the
// file itself holds (its name table), whatever name the locale lists the family by.
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>
#include <QtEndian>

namespace testing
{

// The English family name in a font file's name table: the typographic family (name 16)
// where the file has one, else the family (name 1); Windows Unicode names first, then
// Macintosh Roman ones.
inline QString fileFamily(const QRawFont& font)
{
    const QByteArray table = font.fontTable("name");
    const auto word = [&table](qsizetype at) -> int {
        return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : -1;
    };
    const int count = word(2);
    const int strings = word(4);
    QString found;
    int foundRank = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + 12 * i;
        const int platform = word(at), language = word(at + 4), id = word(at + 6);
        const int length = word(at + 8), offset = word(at + 10);
        const bool windows = platform == 3 && language == 0x0409;
        const bool mac = platform == 1 && language == 0;
        if ((!windows && !mac) || (id != 1 && id != 16) || strings + offset + length > table.size())
            continue;
        const int rank = (id == 16 ? 2 : 0) + (windows ? 1 : 0) + 1;
        if (rank <= foundRank)
            continue;
        const char* bytes = table.constData() + strings + offset;
        QString name;
        if (windows) {
            for (int c = 0; c + 1 < length; c += 2)
                name += QChar(qFromBigEndian<quint16>(bytes + c));
        } else {
            name = QString::fromLatin1(bytes, length);
        }
        found = name;
        foundRank = rank;
    }
    return found;
}

inline QStringList drawnFamilies(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) { }
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString family = fileFamily(run.rawFont());
        if (!families.contains(family))
            families << family;
    }
    return families;
}

} // namespace testing
