// The stroke data reader over any bytes: no crash, and what it reads of a file does not
// depend on how the file is laid out (the same JSON written compactly reads the same).

#include "fuzzcheck.h"
#include "logic/strokes/strokedata.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const auto read = strokes::StrokeData::parse(bytes);
    if (!read)
        return 0;
    const QByteArray compact = QJsonDocument::fromJson(bytes).toJson(QJsonDocument::Compact);
    const auto again = strokes::StrokeData::parse(compact);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(*again == *read);
    return 0;
}
