#pragma once

#include "logic/textfile/sharedfile.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <utility>

namespace app
{

struct SharedState;

// The program's own options (what the teacher switches on beyond the settings file), kept in
// a small file of the program's own in the program's folder, beside yomisettei.dat, so that
// every copy of the program that runs one program folder (a class on a file server) shares
// them. The file is UTF-8, one "key=value" a line; a line that begins with "#" is a comment.
// Keys are ASCII letters, digits, ".", "_" and "-" (by custom "<subject>.<name>", such as
// "speech.read_questions"); a value is one line of text in which a backslash, a line feed and
// a carriage return are written as \\, \n and \r. Truth values are "true" and "false",
// numbers are decimal digits with an optional "-".
inline const QString kOptionsFileName = QStringLiteral("mojipiyo-options.txt");
// The name beside it under which a damaged options file is kept.
inline const QString kDamagedOptionsFileName = QStringLiteral("mojipiyo-options.txt.bad");

class Options
{
public:
    // The file's content; nothing when it is not a valid options file (not UTF-8, or a line
    // that is neither a comment nor "key=value" with a valid key).
    static std::optional<Options> parse(const QByteArray& bytes);
    // The whole file: a comment line, then every key in order.
    QByteArray toBytes() const;
    static bool validKey(const QString& key);

    bool contains(const QString& key) const { return values_.contains(key); }
    // A value, or `fallback` when the key is missing or its value is not of the asked kind
    // (or, for a number, outside min..max).
    QString text(const QString& key, const QString& fallback = {}) const;
    bool flag(const QString& key, bool fallback) const;
    int number(const QString& key, int fallback, int min, int max) const;

    // Changes the value in memory only (see store_option for the file). An invalid key is
    // ignored.
    void setText(const QString& key, const QString& value);
    void setFlag(const QString& key, bool value);
    void remove(const QString& key) { values_.remove(key); }

    const QMap<QString, QString>& values() const { return values_; }
    bool operator==(const Options&) const = default;

    static QString flagText(bool value);

private:
    QMap<QString, QString> values_;
};

// How the options file was found at start-up.
enum class OptionsRead {
    Read, // read as it was
    Missing, // no file yet: every option has its default
    Damaged, // not a valid options file: the defaults; the file is kept aside at the first
             // store (as mojipiyo-options.txt.bad)
    Unreadable, // exists but cannot be read: the defaults, and the file is never written
};

// Reads the options file of `programFolder` into state.options (empty but for a Read file).
OptionsRead read_options_file(SharedState& state, const QString& programFolder);

// Stores one option: sets it in state.options at once (it holds for the rest of the run even
// when it cannot be stored), then, under the file's lock, reads the file again, changes only
// this key (nothing for `value` = nothing: the key is removed) and writes the file
// atomically, so that what another computer stored meanwhile is kept. A damaged file is
// first kept aside as mojipiyo-options.txt.bad; a file that cannot be read is never written
// (the result is Refused). An invalid key changes nothing and is Refused.
textfile::UpdateResult store_option(SharedState& state, const QString& programFolder,
    const QString& key, const std::optional<QString>& value, const textfile::LockTimes& times = {});
textfile::UpdateResult store_flag(SharedState& state, const QString& programFolder,
    const QString& key, bool value, const textfile::LockTimes& times = {});

// One option to store: its key and its value (nothing: the key is removed).
using OptionValue = std::pair<QString, std::optional<QString>>;

// Stores several options as store_option stores one, in one change of the file: one lock,
// one reading, one writing (Kept when the file holds every value already). An invalid key
// among them changes nothing and is Refused.
textfile::UpdateResult store_options(SharedState& state, const QString& programFolder,
    const QList<OptionValue>& values, const textfile::LockTimes& times = {});

} // namespace app
