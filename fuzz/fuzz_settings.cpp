// The settings reader over any bytes. Settings that parse and that the settings file can
// hold are written again as the program writes them and read back the same.

#include "app/settingsfile.h"
#include "fuzzcheck.h"
#include "textfile/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto text = fuzz::fileText(fuzz::bytesOf(data, size));
    if (!text)
        return 0;
    const auto settings = app::parseSettings(*text);
    if (!settings)
        return 0;
    // The program refuses to store a value that the file cannot hold.
    if (!app::settingsValueProblem(settings->save_path).isEmpty()
        || !app::settingsValueProblem(settings->font_name).isEmpty())
        return 0;
    textfile::Writer writer;
    writer.writeQuoted({settings->save_path, settings->font_name, settings->font_bold,
                        settings->font_italic});
    const auto written = fuzz::throughFile(writer.content());
    FUZZ_CHECK(written.has_value()); // settingsValueProblem let through only what it can hold
    const auto again = app::parseSettings(*written);
    FUZZ_CHECK(again.has_value());
    // Texts that came from a file come back from it unchanged.
    FUZZ_CHECK(again->save_path == settings->save_path);
    FUZZ_CHECK(again->font_name == settings->font_name);
    FUZZ_CHECK(again->font_bold == settings->font_bold);
    FUZZ_CHECK(again->font_italic == settings->font_italic);
    return 0;
}
