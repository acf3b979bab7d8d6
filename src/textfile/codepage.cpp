#include "textfile/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace textfile
{

namespace
{

const char* const kCodec = "windows-31j";

QString toWindowsForms(QString text)
{
    static const std::pair<char16_t, char16_t> map[] = {
        { u'\u301C', u'\uFF5E' },
        { u'\u2212', u'\uFF0D' },
        { u'\u2016', u'\u2225' },
        { u'\u00A2', u'\uFFE0' },
        { u'\u00A3', u'\uFFE1' },
        { u'\u00AC', u'\uFFE2' },
    };
    for (auto [from, to] : map)
        text.replace(QChar(from), QChar(to));
    return text;
}

// Code page 932 holds the 128 ASCII characters as the bytes 00 to 7F. The converter swaps a
// few control characters (byte 1A reads as U+001C, 1C as U+007F, 7F as U+001A); these two
// tables undo whatever it does in that range, so every ASCII byte stands for itself.
struct AsciiFix {
    std::array<char16_t, 128> toConverter {}; // character c -> what the converter takes for byte c
    std::array<char16_t, 128> fromConverter {};
    bool identity = true;
    int byteReadAsSub = -1; // the ASCII byte that the converter reads as U+001A, or -1

    AsciiFix()
    {
        for (char16_t c = 0; c < 128; ++c) {
            toConverter[c] = c;
            fromConverter[c] = c;
        }
        for (char16_t c = 0; c < 128; ++c) {
            QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
            const char byte = char(c);
            const QString read = decoder.decode(QByteArrayView(&byte, 1));
            if (decoder.hasError() || read.size() != 1 || read[0].unicode() >= 128)
                continue;
            const char16_t u = read[0].unicode();
            if (u == 0x1A)
                byteReadAsSub = c;
            if (u != c) {
                toConverter[c] = u;
                fromConverter[u] = c;
                identity = false;
            }
        }
    }

    static const AsciiFix& get()
    {
        static const AsciiFix fix;
        return fix;
    }

    static QString apply(QString text, const std::array<char16_t, 128>& table)
    {
        for (QChar& ch : text)
            if (ch.unicode() < 128)
                ch = QChar(table[ch.unicode()]);
        return text;
    }
};

// One converter each way for each thread, made once (opening the converter costs far more
// than converting a short text) and reset before every use; after a refused conversion it is
// dropped and made anew, so that every call starts as clean as with a new converter.
template <class Converter> class CachedConverter
{
public:
    Converter& get()
    {
        if (!converter_)
            // Stateless: a text that ends inside a surrogate pair, or bytes that end inside a
            // two-byte character, are an error, not a pending state.
            converter_.emplace(kCodec, QStringConverter::Flag::Stateless);
        else
            converter_->resetState();
        return *converter_;
    }
    void drop() { converter_.reset(); }

private:
    std::optional<Converter> converter_;
};

CachedConverter<QStringEncoder>& encoders()
{
    thread_local CachedConverter<QStringEncoder> cached;
    return cached;
}

CachedConverter<QStringDecoder>& decoders()
{
    thread_local CachedConverter<QStringDecoder> cached;
    return cached;
}

} // namespace

std::optional<QByteArray> encode(const QString& text)
{
    QStringEncoder& encoder = encoders().get();
    if (!encoder.isValid())
        return std::nullopt;
    const AsciiFix& fix = AsciiFix::get();
    QString windows = toWindowsForms(text);
    if (!fix.identity)
        windows = AsciiFix::apply(std::move(windows), fix.toConverter);
    QByteArray bytes = encoder.encode(windows);
    if (encoder.hasError()) {
        encoders().drop();
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> decode(const QByteArray& bytes)
{
    QStringDecoder& decoder = decoders().get();
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    // The converter writes U+001A for a byte it cannot read. Trail bytes are never ASCII
    // control bytes, so every other U+001A stands for one such byte of the file.
    const AsciiFix& fix = AsciiFix::get();
    const qsizetype genuineSubs = fix.byteReadAsSub < 0 ? 0 : bytes.count(char(fix.byteReadAsSub));
    if (decoder.hasError() || text.contains(QChar(0xFFFD))
        || text.count(QChar(0x1A)) != genuineSubs) {
        decoders().drop();
        return std::nullopt;
    }
    if (!fix.identity)
        text = AsciiFix::apply(std::move(text), fix.fromConverter);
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
