// The field reader over any bytes, and the writers' lines read back by it.
//
// Reader mode: the file's bytes, and a script of reads taken from the end of the input. Every
// read must leave its output alone when it fails, a failed number or truth read must not move
// the reader, a text read fails only at the end, and the items run out within as many reads
// as the text has characters.
// Writer mode: items made from the input are written as the program writes its files, saved
// and read back; each must come back as it was written.

#include "fuzzcheck.h"
#include "logic/textfile/reader.h"
#include "logic/textfile/writer.h"

#include <variant>

namespace
{

// Whether two readers give the same next item.
bool sameNext(textfile::FieldReader a, textfile::FieldReader b)
{
    QString x, y;
    const bool rx = a.readText(x);
    const bool ry = b.readText(y);
    return rx == ry && x == y && a.atEnd() == b.atEnd();
}

void checkReads(FuzzedDataProvider& in)
{
    // The reads come from the end of the input, so that a whole file given as a seed stays
    // whole at its front.
    QList<uint8_t> script;
    const size_t steps = in.ConsumeIntegralInRange<size_t>(0, 32);
    for (size_t i = 0; i < steps; ++i)
        script << in.ConsumeIntegral<uint8_t>();
    const auto text = fuzz::fileText(QByteArray::fromStdString(in.ConsumeRemainingBytesAsString()));
    if (!text)
        return;
    textfile::FieldReader reader(*text);
    for (uint8_t step : script) {
        const bool wasAtEnd = reader.atEnd();
        const textfile::FieldReader before = reader;
        switch (step % 3) {
        case 0: {
            QString out = QStringLiteral("unchanged");
            const bool ok = reader.readText(out);
            FUZZ_CHECK(ok == !wasAtEnd);
            if (!ok)
                FUZZ_CHECK(out == QStringLiteral("unchanged"));
            break;
        }
        case 1: {
            int out = 123456;
            if (reader.readInteger(out)) {
                FUZZ_CHECK(!wasAtEnd);
                FUZZ_CHECK(out >= -32768 && out <= 32767);
            } else {
                FUZZ_CHECK(out == 123456);
                FUZZ_CHECK(sameNext(before, reader));
            }
            break;
        }
        default: {
            const bool start = (step & 0x80) != 0;
            bool out = start;
            if (reader.readTruth(out)) {
                FUZZ_CHECK(!wasAtEnd);
            } else {
                FUZZ_CHECK(out == start);
                FUZZ_CHECK(sameNext(before, reader));
            }
            break;
        }
        }
    }
    // Every item is read in finitely many steps.
    qsizetype reads = 0;
    QString item;
    while (reader.readText(item))
        FUZZ_CHECK(++reads <= text->size() + 1);
    FUZZ_CHECK(reader.atEnd());
}

void checkRoundTrip(FuzzedDataProvider& in)
{
    enum class Kind { Quoted, PlainText, PlainInteger };
    struct Line {
        Kind kind;
        QList<textfile::Item> items;
    };
    QList<Line> lines;
    textfile::Writer writer;
    const int lineCount = in.ConsumeIntegralInRange<int>(1, 6);
    for (int l = 0; l < lineCount && in.remaining_bytes() > 0; ++l) {
        Line line { Kind(in.ConsumeIntegralInRange<int>(0, 2)), {} };
        switch (line.kind) {
        case Kind::Quoted: {
            const int count = in.ConsumeIntegralInRange<int>(1, 5);
            for (int i = 0; i < count; ++i) {
                switch (in.ConsumeIntegralInRange<int>(0, 2)) {
                case 0: {
                    const QString text = fuzz::someText(in);
                    // A quoted text holding a quote or a line break is refused by save().
                    if (text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n'))
                        continue;
                    line.items << text;
                    break;
                }
                case 1:
                    line.items << int(in.ConsumeIntegral<int16_t>());
                    break;
                default:
                    line.items << in.ConsumeBool();
                    break;
                }
            }
            if (line.items.isEmpty())
                continue;
            writer.writeQuoted(line.items);
            break;
        }
        case Kind::PlainText: {
            const QString text = fuzz::someText(in);
            // The plain form reads back whole only a text that the reader sees as one
            // unquoted item: no comma or line break, no quote first, no blank at either end.
            const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
            if (text.isEmpty() || text.contains(u',') || text.contains(u'\r')
                || text.contains(u'\n') || text.startsWith(u'"') || blank(text.front())
                || blank(text.back()))
                continue;
            line.items << text;
            writer.writePlainText(text);
            break;
        }
        case Kind::PlainInteger: {
            const int value = in.ConsumeIntegral<int16_t>();
            line.items << value;
            writer.writePlainInteger(value);
            break;
        }
        }
        lines << line;
    }
    const auto text = fuzz::throughFile(writer.content());
    if (!text)
        return; // save() refuses it: a character that code page 932 cannot hold

    textfile::FieldReader reader(*text);
    for (const Line& line : lines) {
        for (const textfile::Item& item : line.items) {
            if (const auto* expected = std::get_if<QString>(&item)) {
                QString got;
                FUZZ_CHECK(reader.readText(got));
                FUZZ_CHECK(got == fuzz::throughFile(*expected));
            } else if (const auto* number = std::get_if<int>(&item)) {
                int got = 0;
                FUZZ_CHECK(reader.readInteger(got));
                FUZZ_CHECK(got == *number);
            } else {
                bool got = !std::get<bool>(item);
                FUZZ_CHECK(reader.readTruth(got));
                FUZZ_CHECK(got == std::get<bool>(item));
            }
        }
    }
    FUZZ_CHECK(reader.atEnd());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool())
        checkRoundTrip(in);
    else
        checkReads(in);
    return 0;
}
