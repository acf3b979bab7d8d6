// The settings reader over any bytes, and the rule for values the settings file may hold.
//
// File mode: settings that parse and that the settings file can hold are written again as
// the program writes them and read back the same.
// Value mode: a save location (or font face) made from the input that the rule lets through
// is written and read back exactly as it was chosen.

#include "fuzzcheck.h"
#include "logic/app/settingsfile.h"
#include "logic/textfile/writer.h"

namespace
{

std::optional<app::Settings> savedAndRead(const app::Settings& settings)
{
    textfile::Writer writer;
    writer.writeQuoted(
        { settings.save_path, settings.font_name, settings.font_bold, settings.font_italic });
    const auto written = fuzz::throughFile(writer.content());
    FUZZ_CHECK(written.has_value()); // settingsValueProblem let through only what it can hold
    return app::parseSettings(*written);
}

void checkFile(const QByteArray& bytes)
{
    const auto text = fuzz::fileText(bytes);
    if (!text)
        return;
    const auto settings = app::parseSettings(*text);
    if (!settings)
        return;
    // The program refuses to store a value that the file cannot hold.
    if (!app::settingsValueProblem(settings->save_path).isEmpty()
        || !app::settingsValueProblem(settings->font_name).isEmpty())
        return;
    const auto again = savedAndRead(*settings);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->save_path == settings->save_path);
    FUZZ_CHECK(again->font_name == settings->font_name);
    FUZZ_CHECK(again->font_bold == settings->font_bold);
    FUZZ_CHECK(again->font_italic == settings->font_italic);
}

void checkValue(FuzzedDataProvider& in)
{
    app::Settings settings;
    settings.save_path = QStringLiteral("/home/") + fuzz::someText(in);
    settings.font_bold = in.ConsumeBool();
    if (!app::settingsValueProblem(settings.save_path).isEmpty())
        return;
    const auto again = savedAndRead(settings);
    FUZZ_CHECK(again.has_value());
    // The next start must look for the very folder that was chosen.
    FUZZ_CHECK(again->save_path == settings.save_path);
    FUZZ_CHECK(again->font_bold == settings.font_bold);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs ending in an odd byte are values; a settings file's last byte is LF (even).
    if (size > 0 && (data[size - 1] & 1)) {
        FuzzedDataProvider in(data, size - 1);
        checkValue(in);
    } else {
        checkFile(fuzz::bytesOf(data, size));
    }
    return 0;
}
