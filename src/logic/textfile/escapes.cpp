/*
 * Writes chosen control characters as backslash pairs and reads them back. Both directions use the
 * mapping in letterOf, so a text survives the round trip when both calls get the same `escaped`.
 */
#include "logic/textfile/escapes.h"

namespace textfile
{

namespace
{

// The letter a control character is written with after its backslash, and back.
QChar letterOf(QChar c)
{
    switch (c.unicode()) {
    case u'\t':
        return u't';
    case u'\n':
        return u'n';
    case u'\r':
        return u'r';
    default:
        return QChar();
    }
}

} // namespace

QString backslashEscaped(QStringView text, QStringView escaped)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Doubled whatever `escaped` holds; otherwise a backslash followed by the letter n would
        // come back as a line feed.
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (escaped.contains(c) && !letterOf(c).isNull())
            out += QLatin1Char('\\') + letterOf(c);
        else
            out += c;
    }
    return out;
}

std::optional<QString> backslashUnescaped(QStringView text, QStringView escaped)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        if (text[i] == u'\\') {
            out += u'\\';
            continue;
        }
        bool known = false;
        // Searched through `escaped`, not all known letters: \t is refused when only line feed and
        // carriage return are given.
        for (const QChar c : escaped) {
            if (!letterOf(c).isNull() && letterOf(c) == text[i]) {
                out += c;
                known = true;
                break;
            }
        }
        if (!known)
            return std::nullopt;
    }
    return out;
}

} // namespace textfile
