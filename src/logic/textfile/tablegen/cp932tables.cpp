// Writes the code page 932 tables of src/logic/textfile/cp932tables.h as a C++ source file, asking
// Qt's "windows-31j" converter for every code: every byte 80 to FF, every lead byte with every
// trail byte, and every character of the basic plane from U+0080 up. A code counts only when
// the converter takes it without an error and gives one character (or one code) for it that is
// neither of its substitutes (U+001A, U+FFFD). The build runs this program; nothing it writes
// is kept in the source tree.
//   cp932tables <output.cpp>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace
{

constexpr int kTrails = 188; // 40-7E and 80-FC
constexpr int kBlock = 64; // characters in one block of the encoding table

bool isLead(int byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool isTrail(int byte)
{
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

[[noreturn]] void fail(const char* what, int code)
{
    std::fprintf(stderr, "cp932tables: %s (%04X)\n", what, code);
    std::exit(1);
}

// The character the converter reads for `bytes`, or 0 when it refuses them.
char16_t decoded(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        fail("no windows-31j converter", 0);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.size() != 1)
        return 0;
    const char16_t c = text[0].unicode();
    return c == 0x1A || c == 0xFFFD ? 0 : c;
}

// The code the converter writes for `c` (one byte below 0x100, else lead * 256 + trail), or 0.
unsigned encoded(char16_t c)
{
    QStringEncoder encoder("windows-31j", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(QStringView(&c, 1));
    if (encoder.hasError())
        return 0;
    if (bytes.size() == 1 && bytes[0] != 0)
        return uchar(bytes[0]);
    if (bytes.size() == 2 && isLead(uchar(bytes[0])) && isTrail(uchar(bytes[1])))
        return uchar(bytes[0]) * 256u + uchar(bytes[1]);
    if (bytes.isEmpty())
        return 0;
    fail("a character written as neither one byte nor a lead and a trail byte", c);
}

void writeArray(QByteArray& out, const QByteArray& declaration, const std::vector<unsigned>& values)
{
    out += declaration;
    out += " = {";
    for (size_t i = 0; i < values.size(); ++i) {
        out += i % 12 == 0 ? "\n    " : " ";
        out += "0x" + QByteArray::number(values[i], 16).toUpper() + ",";
    }
    out += "\n};\n\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: cp932tables <output.cpp>\n");
        return 2;
    }

    // Single bytes 80 to FF that are no lead byte.
    std::vector<unsigned> single(128, 0);
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char16_t c = decoded(QByteArray(1, char(byte)));
        if (isLead(byte) && c != 0)
            fail("a lead byte read on its own", byte);
        if (c != 0 && c < 0x80)
            fail("a byte above 7F read as an ASCII character", byte);
        single[byte - 0x80] = c;
    }

    // Lead and trail bytes; a lead byte before any other byte is refused.
    std::vector<unsigned> pairs;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLead(lead))
            continue;
        for (int trail = 0; trail <= 0xFF; ++trail) {
            QByteArray bytes;
            bytes += char(lead);
            bytes += char(trail);
            const char16_t c = decoded(bytes);
            if (!isTrail(trail)) {
                if (c != 0)
                    fail("a lead byte read with a byte that is no trail byte", lead * 256 + trail);
                continue;
            }
            if (c != 0 && c < 0x80)
                fail("a two-byte code read as an ASCII character", lead * 256 + trail);
            pairs.push_back(c);
        }
    }

    // Every character from U+0080 (ASCII is written as itself), surrogates aside, in blocks of
    // 64; the index names one block for every 64 characters, and blocks with the same codes
    // (most of all the empty one, block 0) are kept once.
    std::vector<unsigned> index;
    std::vector<unsigned> blocks(kBlock, 0);
    std::map<std::vector<unsigned>, unsigned> known { { std::vector<unsigned>(kBlock, 0), 0 } };
    for (unsigned start = 0; start < 0x10000; start += kBlock) {
        std::vector<unsigned> block(kBlock, 0);
        for (unsigned i = 0; i < kBlock; ++i) {
            const unsigned c = start + i;
            if (c >= 0x80 && (c < 0xD800 || c > 0xDFFF))
                block[i] = encoded(char16_t(c));
        }
        auto [at, added] = known.emplace(block, unsigned(known.size()));
        if (added)
            blocks.insert(blocks.end(), block.begin(), block.end());
        index.push_back(at->second);
    }

    QByteArray out
        = "// Made by the build (cp932tables) from Qt's windows-31j converter: do not edit.\n"
          "#include \"logic/textfile/cp932tables.h\"\n\n"
          "namespace textfile::cp932\n{\n\n";
    writeArray(out, "const char16_t kSingle[128]", single);
    writeArray(out, "const char16_t kDouble[kLeads * kTrails]", pairs);
    writeArray(out, "const std::uint16_t kEncodeIndex[0x10000 / kBlock]", index);
    writeArray(out,
        QByteArray("const std::uint16_t kEncodeBlocks[")
            + QByteArray::number(qsizetype(blocks.size())) + "]",
        blocks);
    out += "} // namespace textfile::cp932\n";

    if (pairs.size() != size_t(60 * kTrails))
        fail("unexpected number of lead bytes", int(pairs.size()));
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()
        || !file.flush()) {
        std::fprintf(stderr, "cp932tables: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
