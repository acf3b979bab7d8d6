#include "logic/textfile/codepage.h"

#include "logic/textfile/cp932tables.h"

namespace textfile
{

namespace
{

// Characters that Linux input methods produce in place of the Windows forms, and those forms.
char16_t windowsForm(char16_t c)
{
    switch (c) {
    case u'\u301C':
        return u'\uFF5E'; // wave dash -> full-width tilde
    case u'\u2212':
        return u'\uFF0D'; // minus sign -> full-width hyphen-minus
    case u'\u2016':
        return u'\u2225'; // double vertical line -> parallel to
    case u'\u00A2':
        return u'\uFFE0'; // cent
    case u'\u00A3':
        return u'\uFFE1'; // pound
    case u'\u00AC':
        return u'\uFFE2'; // not sign
    default:
        return c;
    }
}

// The place of a lead byte in the two-byte table, or -1 for any other byte.
int leadIndex(uchar byte)
{
    if (byte >= 0x81 && byte <= 0x9F)
        return byte - 0x81;
    if (byte >= 0xE0 && byte <= 0xFC)
        return byte - 0xE0 + 31;
    return -1;
}

// The place of a trail byte after its lead byte, or -1 for a byte that cannot follow one.
int trailIndex(uchar byte)
{
    if (byte >= 0x40 && byte <= 0x7E)
        return byte - 0x40;
    if (byte >= 0x80 && byte <= 0xFC)
        return byte - 0x41;
    return -1;
}

} // namespace

std::optional<QByteArray> encode(const QString& text)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar ch : text) {
        const char16_t c = windowsForm(ch.unicode());
        if (c < 0x80) {
            // ASCII is written as itself.
            *out++ = char(c);
            continue;
        }
        // A surrogate is refused alone or in a pair: code page 932 holds no character outside
        // the basic plane.
        const unsigned code
            = cp932::kEncodeBlocks[cp932::kEncodeIndex[c / cp932::kBlock] * cp932::kBlock
                + c % cp932::kBlock];
        if (code == 0)
            return std::nullopt;
        if (code > 0xFF)
            *out++ = char(code >> 8);
        *out++ = char(code & 0xFF);
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

std::optional<QString> decode(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    const auto* in = reinterpret_cast<const uchar*>(bytes.constData());
    const auto* const end = in + bytes.size();
    while (in != end) {
        const uchar byte = *in++;
        if (byte < 0x80) {
            // Every ASCII byte stands for itself.
            *out++ = QChar(byte);
            continue;
        }
        char16_t c = 0;
        if (const int lead = leadIndex(byte); lead < 0) {
            c = cp932::kSingle[byte - 0x80];
        } else {
            // A lead byte at the end, or before a byte that cannot follow it, is refused.
            const int trail = in != end ? trailIndex(*in++) : -1;
            if (trail < 0)
                return std::nullopt;
            c = cp932::kDouble[lead * cp932::kTrails + trail];
        }
        if (c == 0)
            return std::nullopt;
        *out++ = QChar(c);
    }
    text.truncate(out - text.constData());
    return text;
}

bool representable(const QString& text)
{
    return encode(text).has_value();
}

QStringList characters(const QString& text)
{
    QStringList result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        result << text.mid(i, length);
        i += length - 1;
    }
    return result;
}

QString firstUnrepresentable(const QString& text)
{
    // Each character is encoded on its own, so a text that encodes whole holds no bad one.
    if (representable(text))
        return QString();
    for (const QString& one : characters(text))
        if (!representable(one))
            return one;
    return QString();
}

QString firstNotKept(const QString& text)
{
    if (const auto whole = encode(text); whole && decode(*whole) == text)
        return QString();
    for (const QString& one : characters(text)) {
        const auto bytes = encode(one);
        if (!bytes || decode(*bytes) != one)
            return one;
    }
    return QString();
}

QString lineBreakIn(const QString& text)
{
    for (QChar c : { QChar('\r'), QChar('\n') })
        if (text.contains(c))
            return QString(c);
    return QString();
}

FieldProblem quotedFieldProblem(const QString& text, bool mustComeBack)
{
    if (text.contains(QLatin1Char('"')))
        return { FieldProblem::DoubleQuote, QStringLiteral("\"") };
    if (const QString lineBreak = lineBreakIn(text); !lineBreak.isEmpty())
        return { FieldProblem::LineBreak, lineBreak };
    const QString bad = mustComeBack ? firstNotKept(text) : firstUnrepresentable(text);
    if (!bad.isEmpty())
        return { FieldProblem::BadCharacter, bad };
    return {};
}

} // namespace textfile
