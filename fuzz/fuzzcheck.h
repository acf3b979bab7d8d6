#pragma once

// Helpers shared by the fuzz targets.

#include "logic/textfile/codepage.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <iterator>
#include <optional>

namespace fuzz
{

[[noreturn]] inline void fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

// Stops the run when a property of the code under test does not hold; libFuzzer then keeps
// the input that broke it.
#define FUZZ_CHECK(condition) ((condition) ? void(0) : ::fuzz::fail(#condition, __FILE__, __LINE__))

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The bytes read as the program reads any of its files; nothing when they are not valid
// code page 932.
inline std::optional<QString> fileText(const QByteArray& bytes)
{
    return textfile::decode(bytes);
}

// What a text becomes once saved to a file and read back; nothing when it cannot be saved.
inline std::optional<QString> throughFile(const QString& text)
{
    const auto bytes = textfile::encode(text);
    if (!bytes)
        return std::nullopt;
    const auto back = textfile::decode(*bytes);
    FUZZ_CHECK(back.has_value()); // whatever encode writes, decode must read
    return back;
}

// A short text for the writers: mostly characters that matter to the file forms (quotes,
// commas, blanks, line ends, '#', digits, signs), kana and kanji, now and then any UTF-16
// code unit.
inline QString someText(FuzzedDataProvider& in, size_t maxLength = 12)
{
    static const char16_t special[] = { u'"', u',', u' ', u'\t', u'\r', u'\n', u'#', u'-', u'+',
        u'0', u'7', u'\u3000', u'\u301C', u'\\' };
    QString text;
    const size_t length = in.ConsumeIntegralInRange<size_t>(0, maxLength);
    for (size_t i = 0; i < length && in.remaining_bytes() > 0; ++i) {
        switch (in.ConsumeIntegralInRange<int>(0, 4)) {
        case 0:
            text += QChar(special[in.ConsumeIntegralInRange<size_t>(0, std::size(special) - 1)]);
            break;
        case 1:
            text += QChar(char16_t(in.ConsumeIntegralInRange<int>(0x20, 0x7E)));
            break;
        case 2:
            text += QChar(char16_t(in.ConsumeIntegralInRange<int>(0x3041, 0x3096))); // hiragana
            break;
        case 3:
            text += QChar(char16_t(in.ConsumeIntegralInRange<int>(0x4E00, 0x9FA0))); // kanji
            break;
        default:
            text += QChar(in.ConsumeIntegral<char16_t>());
            break;
        }
    }
    return text;
}

} // namespace fuzz
