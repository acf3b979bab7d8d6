/*
 * Reads and writes the settings file: save path, font name, bold and italic, in that fixed order.
 * read_settings_file fills the shared state at the start and writes the file when it held no
 * settings. The store functions go through changeSettings, which takes the fields from the file as
 * it is now and replaces just those its caller sets. The last two functions turn a result or a
 * value into the message for the user.
 */
#include "app/settingsfile.h"

#include "app/folders.h"
#include "app/sharedstate.h"
#include "textfile/codepage.h"
#include "textfile/reader.h"

namespace app {

// The fields are read in the order in which they are written, and the chain stops at the first
// that fails. A file cut short after the font name therefore gives nothing at all, not settings
// filled by half.
std::optional<Settings> parseSettings(const QString& content)
{
    textfile::FieldReader reader(content);
    Settings settings;
    if (!reader.readText(settings.save_path) || !reader.readText(settings.font_name)
        || !reader.readTruth(settings.font_bold) || !reader.readTruth(settings.font_italic))
        return std::nullopt;
    return settings;
}

bool read_settings_file(SharedState& state, Folders& folders)
{
    folders.enterProgram();
    std::optional<Settings> settings;
    // A file that cannot be read and one that does not parse both leave this empty, so the
    // defaults of Settings go into the state.
    if (auto text = textfile::readFile(folders.inProgram(kSettingsFileName)))
        settings = parseSettings(*text);
    const bool found = settings.has_value();
    const Settings chosen = settings.value_or(Settings{});
    state.save_path = chosen.save_path;
    state.font_name = chosen.font_name;
    state.font_bold = chosen.font_bold;
    state.font_italic = chosen.font_italic;
    if (!found) {
        // Under the file's lock, and only when the file still holds no settings: another
        // computer sharing the folder may have written it a moment ago.
        textfile::updateSharedFile(folders.inProgram(kSettingsFileName), [&state](const textfile::Found& now) {
            if (now.text && parseSettings(*now.text))
                return textfile::Decision::keep();
            textfile::Writer writer;
            writer.writeQuoted({state.save_path, state.font_name, state.font_bold, state.font_italic});
            return textfile::Decision::write(writer);
        });
    }
    // Tells what the first read found: false also when the defaults have just been written.
    return found;
}

// Sets all four fields without reading the file first: the location from the argument, the font
// from the state. The state's own save path stays as it was.
textfile::SaveResult write_settings_file(const SharedState& state, Folders& folders,
                                         const QString& location)
{
    folders.enterProgram();
    textfile::Writer writer;
    writer.writeQuoted({location, state.font_name, state.font_bold, state.font_italic});
    return writer.save(folders.inProgram(kSettingsFileName));
}

static Settings settingsOf(const SharedState& state)
{
    return Settings{state.save_path, state.font_name, state.font_bold, state.font_italic};
}

// The state serves only as a fallback, for a file without usable settings. If the file holds font
// B and the state font A, storing a save location keeps B.
static textfile::UpdateResult changeSettings(const SharedState& state, Folders& folders,
                                             const std::function<void(Settings&)>& apply)
{
    folders.enterProgram();
    return textfile::updateSharedFile(
        folders.inProgram(kSettingsFileName), [&](const textfile::Found& found) {
            std::optional<Settings> settings;
            if (found.text)
                settings = parseSettings(*found.text);
            Settings changed = settings.value_or(settingsOf(state));
            apply(changed);
            textfile::Writer writer;
            writer.writeQuoted({changed.save_path, changed.font_name, changed.font_bold,
                                changed.font_italic});
            return textfile::Decision::write(writer);
        });
}

textfile::UpdateResult store_save_location(const SharedState& state, Folders& folders,
                                           const QString& location)
{
    return changeSettings(state, folders, [&location](Settings& s) { s.save_path = location; });
}

textfile::UpdateResult store_font(const SharedState& state, Folders& folders)
{
    return changeSettings(state, folders, [&state](Settings& s) {
        s.font_name = state.font_name;
        s.font_bold = state.font_bold;
        s.font_italic = state.font_italic;
    });
}

// A failed save is told by its own detail, except a refused link, which updateProblem words like
// the other outcomes.
QString settingsProblem(const textfile::UpdateResult& result)
{
    if (result.status == textfile::UpdateStatus::SaveFailed
        && result.save.status != textfile::SaveStatus::LinkRefused)
        return result.save.detail;
    return textfile::updateProblem(result);
}

// An empty result means that the value can be stored.
QString settingsValueProblem(const QString& value)
{
    const textfile::FieldProblem problem = textfile::quotedFieldProblem(value, true);
    switch (problem.kind) {
    case textfile::FieldProblem::None:
        break;
    case textfile::FieldProblem::DoubleQuote:
        return QStringLiteral("「\"」（ダブルクォーテーション）が入った名前は使えません。");
    case textfile::FieldProblem::LineBreak:
        return QStringLiteral("改行が入った名前は使えません。");
    case textfile::FieldProblem::BadCharacter:
        return QStringLiteral("「%1」は使えない文字です。").arg(problem.character);
    }
    return QString();
}

} // namespace app
