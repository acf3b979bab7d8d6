// The stroke data reader over any bytes: its quick reading of the usual plain shape gives
// exactly what the general reading through QJsonDocument gives, for every input.

#include "fuzzcheck.h"
#include "logic/strokes/strokedata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const auto quick = strokes::StrokeData::parse(bytes);
    const auto general = strokes::StrokeData::parseAnyJson(bytes);
    FUZZ_CHECK(quick.has_value() == general.has_value());
    if (quick)
        FUZZ_CHECK(*quick == *general);
    return 0;
}
