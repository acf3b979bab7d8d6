#pragma once

#include "logic/textfile/sharedfile.h"
#include "logic/textfile/writer.h"

#include <QString>
#include <optional>

namespace app
{

struct SharedState;
class Folders;

inline const QString kSettingsFileName = QStringLiteral("yomisettei.dat");

// The four items of yomisettei.dat.
struct Settings {
    QString save_path = QStringLiteral("app_path");
    QString font_name = QStringLiteral("ＭＳ ゴシック");
    bool font_bold = false;
    bool font_italic = false;
};

// Parses the one record of the settings file; nothing when it is not a valid record.
std::optional<Settings> parseSettings(const QString& content);

// The name beside the settings file under which a damaged one is kept.
inline const QString kDamagedSettingsFileName = QStringLiteral("yomisettei.dat.bad");

// How the settings file was found at start-up.
enum class SettingsRead {
    Read, // read as it was
    Defaults, // missing or empty: the defaults, written as a fresh file
    Kept, // damaged: kept as yomisettei.dat.bad, the defaults written as a fresh file
    Damaged, // damaged, and either it could not be copied aside or the fresh file could not be
             // written (a full disk, a folder that cannot be written): the defaults for this
             // run, the file left untouched (and no copy of it left)
};

// Reads yomisettei.dat from the program's folder into the state. When the file is missing,
// empty or cannot be read, the defaults ("app_path", "ＭＳ ゴシック", not bold, not italic)
// are taken. A file that holds something but cannot be read is never written over: it is
// copied to yomisettei.dat.bad first (replacing an older one), and only then is a fresh
// file written over it. The folder is never left without its settings file: when the fresh
// one cannot be written, the damaged one stays where it was and the copy goes again.
SettingsRead read_settings_file(
    SharedState& state, Folders& folders, const textfile::LockTimes& times = {});

// The save location that yomisettei.dat in the program's folder names, read without changing
// anything: "app_path" when the file is missing or holds no valid record, as
// read_settings_file then chooses.
QString savedLocation(const Folders& folders);

// What start-up says once about a damaged settings file; empty for Read and Defaults.
QString damagedSettingsMessage(SettingsRead how);

// Enters the program's folder and rewrites yomisettei.dat with `location` and the state's
// three font fields.
textfile::SaveResult write_settings_file(
    const SharedState& state, Folders& folders, const QString& location);

// The option changes, each made under the settings file's lock: the file is read again and
// only this option changes in it, so an option that another computer stored meanwhile is
// kept. When the file is missing or cannot be read, the other items are taken from the state.
// Stores `location` as the save location.
textfile::UpdateResult store_save_location(const SharedState& state, Folders& folders,
    const QString& location, const textfile::LockTimes& times = {});
// Stores the state's font face, bold and italic.
textfile::UpdateResult store_font(
    const SharedState& state, Folders& folders, const textfile::LockTimes& times = {});
// Why a change of the settings file failed, for the user: the system's reason for a failed
// write, or what kept the lock.
QString settingsProblem(const textfile::UpdateResult& result);

// A save location or font face that the settings file cannot hold (a double quote, a line
// break, a character outside code page 932, more characters than its reader takes back):
// the message that says so, or an empty text.
QString settingsValueProblem(const QString& value);

} // namespace app
