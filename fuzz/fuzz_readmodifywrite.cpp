// The screens' read-modify-write changes of the program folder's shared files over any file
// contents: nothing that was readable before a change is lost by it (see readmodifywrite.h).

#include "fuzzcheck.h"
#include "readmodifywrite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString failure = rmw::check(fuzz::bytesOf(data, size));
    if (!failure.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(failure));
    FUZZ_CHECK(failure.isEmpty());
    return 0;
}
