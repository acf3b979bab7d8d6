/*
 * Keeps the four items of the settings file in step with the shared state. At start-up
 * read_settings_file fills the state from the file or the defaults, and puts a fresh file in place
 * when no valid record was found. Later changes go through changeSettings, which starts from the
 * record in the file and falls back on the state only when none parses. parseSettings decides
 * throughout what counts as valid, and its reading order has to match the order in which the items
 * are written.
 */
#include "logic/app/settingsfile.h"

#include "logic/app/folders.h"
#include "logic/app/sharedstate.h"
#include "logic/textfile/codepage.h"
#include "logic/textfile/reader.h"
#include "services/messageboxes.h"

#include <QFile>
#include <QFileInfo>

namespace app
{

// The order of the reads is the file's format: save location, font name, bold, italic. One item
// that fails to read rejects the whole record, so a caller never gets a half-filled one.
std::optional<Settings> parseSettings(const QString& content)
{
    textfile::FieldReader reader(content);
    Settings settings;
    if (!reader.readText(settings.save_path) || !reader.readText(settings.font_name)
        || !reader.readTruth(settings.font_bold) || !reader.readTruth(settings.font_italic))
        return std::nullopt;
    return settings;
}

namespace
{

// The one record of the settings file at `path`; nothing when it is missing, cannot be read or
// holds no valid record.
std::optional<Settings> readSettings(const QString& path)
{
    if (auto text = textfile::readFile(path))
        return parseSettings(*text);
    return std::nullopt;
}

} // namespace

QString savedLocation(const Folders& folders)
{
    // The folder is not entered and nothing is written. Without a valid record the default
    // Settings supplies "app_path".
    return readSettings(folders.inProgram(kSettingsFileName)).value_or(Settings {}).save_path;
}

SettingsRead read_settings_file(
    SharedState& state, Folders& folders, const textfile::LockTimes& times)
{
    folders.enterProgram();
    const QString path = folders.inProgram(kSettingsFileName);
    // readSettings gives nothing for a missing, an empty and a damaged file alike; this tells them
    // apart below.
    const QFileInfo info(path);
    const std::optional<Settings> settings = readSettings(path);
    const Settings chosen = settings.value_or(Settings {});
    // Filled before any writing, because the fresh file is made from these fields and the run goes
    // on with them even when that write fails.
    state.save_path = chosen.save_path;
    state.font_name = chosen.font_name;
    state.font_bold = chosen.font_bold;
    state.font_italic = chosen.font_italic;
    if (settings)
        return SettingsRead::Read;

    SettingsRead how = SettingsRead::Defaults;
    QString copy;
    if (info.isFile() && info.size() > 0) {
        // Something the teacher may want back: a copy is kept aside before a fresh file is
        // written. The file itself stays until the fresh one replaces it whole: the settings
        // file is what makes a portable folder the program's folder at the next start.
        copy = folders.inProgram(kDamagedSettingsFileName);
        // Without a copy the function stops here, before the update that would replace the only
        // remaining content.
        if (!textfile::keepCopy(path, copy))
            return SettingsRead::Damaged;
        how = SettingsRead::Kept;
    }
    // Under the file's lock, and only when the file still holds no settings: another
    // computer sharing the folder may have written it a moment ago.
    const textfile::UpdateResult fresh = textfile::updateSharedFile(
        path,
        [&state](const textfile::Found& now) {
            if (now.text && parseSettings(*now.text))
                return textfile::Decision::keep();
            textfile::Writer writer;
            writer.writeQuoted(
                { state.save_path, state.font_name, state.font_bold, state.font_italic });
            return textfile::Decision::write(writer);
        },
        times);
    // `copy` is empty when the file was missing or empty, so a failed write then still returns
    // Defaults and start-up shows no message.
    if (!fresh.ok() && !copy.isEmpty()) {
        // The damaged file is still there as it was: the copy would only be a second one.
        QFile::remove(copy);
        return SettingsRead::Damaged;
    }
    return how;
}

QString damagedSettingsMessage(SettingsRead how)
{
    const QString unreadable
        = QStringLiteral("設定ファイル（%1）が読めませんでした。").arg(kSettingsFileName);
    switch (how) {
    case SettingsRead::Kept:
        return ui::joinLines({ unreadable,
            QStringLiteral("%1 という名前でのこし、はじめの設定でつづけます。")
                .arg(kDamagedSettingsFileName) });
    case SettingsRead::Damaged:
        return ui::joinLines(
            { unreadable, QStringLiteral("ファイルはそのままにして、はじめの設定でつづけます。"),
                QStringLiteral("（ディスクがいっぱいか、フォルダに書きこめません。）") });
    case SettingsRead::Read:
    case SettingsRead::Defaults:
        break;
    }
    return QString();
}

textfile::SaveResult write_settings_file(
    const SharedState& state, Folders& folders, const QString& location)
{
    folders.enterProgram();
    textfile::Writer writer;
    // The save location comes from the caller and not from state.save_path, which may differ and
    // is left unchanged.
    writer.writeQuoted({ location, state.font_name, state.font_bold, state.font_italic });
    return writer.save(folders.inProgram(kSettingsFileName));
}

// The values are matched to the members of Settings by position, so a new or moved member there
// must be followed here.
static Settings settingsOf(const SharedState& state)
{
    return Settings { state.save_path, state.font_name, state.font_bold, state.font_italic };
}

// Rereads the record, lets `apply` alter its own items and writes all four back. If the file holds
// location A and font X while this state still has font Y, storing location B writes B with X, not
// Y.
static textfile::UpdateResult changeSettings(const SharedState& state, Folders& folders,
    const std::function<void(Settings&)>& apply, const textfile::LockTimes& times)
{
    folders.enterProgram();
    return textfile::updateSharedFile(
        folders.inProgram(kSettingsFileName),
        [&](const textfile::Found& found) {
            std::optional<Settings> settings;
            if (found.text)
                settings = parseSettings(*found.text);
            // The state stands in for the whole record, not for single items, when the file holds
            // no valid one.
            Settings changed = settings.value_or(settingsOf(state));
            apply(changed);
            textfile::Writer writer;
            writer.writeQuoted(
                { changed.save_path, changed.font_name, changed.font_bold, changed.font_italic });
            return textfile::Decision::write(writer);
        },
        times);
}

// The state is const and keeps its old save_path; a caller that wants the new location in this run
// assigns it itself.
textfile::UpdateResult store_save_location(const SharedState& state, Folders& folders,
    const QString& location, const textfile::LockTimes& times)
{
    return changeSettings(
        state, folders, [&location](Settings& s) { s.save_path = location; }, times);
}

textfile::UpdateResult store_font(
    const SharedState& state, Folders& folders, const textfile::LockTimes& times)
{
    // The new font must already be in the state when this is called, since the values are taken
    // from there.
    return changeSettings(
        state, folders,
        [&state](Settings& s) {
            s.font_name = state.font_name;
            s.font_bold = state.font_bold;
            s.font_italic = state.font_italic;
        },
        times);
}

QString settingsProblem(const textfile::UpdateResult& result)
{
    // Only a failed save has a system reason to show. A refused link and every other result get
    // their wording from updateProblem.
    if (result.status == textfile::UpdateStatus::SaveFailed
        && result.save.status != textfile::SaveStatus::LinkRefused)
        return result.save.detail;
    return textfile::updateProblem(result);
}

QString settingsValueProblem(const QString& value)
{
    // The message below spells the limit out in digits, so changing the constant stops the build
    // until the text is changed too.
    static_assert(textfile::kMaxItemLength == 4096, "the message names the limit");
    // The size counts UTF-16 units: 4096 pass and 4097 are refused.
    if (value.size() > textfile::kMaxItemLength)
        return QStringLiteral("名前が長すぎます（４０９６文字まで）。");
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
