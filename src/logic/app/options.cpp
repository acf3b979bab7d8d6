/*
 * Keeps the program's options as key=value lines in UTF-8 and as a set of values in the shared
 * state. read_options_file fills the state from the file. The store functions change the state
 * first, then merge the same keys into what the file holds at that moment, so that keys stored
 * there by others survive.
 */
#include "logic/app/options.h"

#include "logic/app/sharedstate.h"
#include "logic/textfile/escapes.h"
#include "logic/textfile/reader.h"
#include "logic/textfile/writer.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace app
{

namespace
{

// The leading # makes parse skip this line, and the line break at its end keeps the first option
// off it.
const QByteArray kHeader = QByteArrayLiteral("# mojipiyo options (UTF-8): one key=value a line\n");

// The control characters a value escapes, so that it stays on its line.
constexpr QStringView kEscaped = u"\n\r";

QString escaped(const QString& value)
{
    return textfile::backslashEscaped(value, kEscaped);
}

std::optional<QString> unescaped(QStringView value)
{
    return textfile::backslashUnescaped(value, kEscaped);
}

QString pathIn(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

// Why store_options leaves the file unwritten. An invalid key is refused before anything changes;
// the other two arise during the update, when the state already holds the new values.
enum Refusal { kInvalidKey = 1, kUnreadable = 2, kNotKeptAside = 3 };

} // namespace

// One to 100 ASCII letters, digits, dots, underscores or hyphens. A key can thus hold no equals
// sign or line break and cannot start with #, each of which would make parse read its line
// differently.
bool Options::validKey(const QString& key)
{
    if (key.isEmpty() || key.size() > 100)
        return false;
    for (const QChar c : key)
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                || c == u'.' || c == u'_' || c == u'-'))
            return false;
    return true;
}

// All or nothing: bytes that are not UTF-8, a line without an equals sign, a bad key or a bad
// escape reject the whole file. Empty input gives empty options.
std::optional<Options> Options::parse(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    Options options;
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Accepts files with CR LF line ends. A carriage return belonging to a value is not lost,
        // as it is written escaped.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The first equals sign divides the line, so a=b=c gives key a and value b=c.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            return std::nullopt;
        const QString key = line.left(equals).toString();
        const auto value = unescaped(line.mid(equals + 1));
        if (!validKey(key) || !value)
            return std::nullopt;
        options.values_.insert(key, *value);
    }
    return options;
}

// Built from the values alone, so other comment lines found in a file are not carried over.
QByteArray Options::toBytes() const
{
    QByteArray bytes = kHeader;
    for (auto it = values_.cbegin(); it != values_.cend(); ++it)
        bytes += it.key().toUtf8() + '=' + escaped(it.value()).toUtf8() + '\n';
    return bytes;
}

QString Options::text(const QString& key, const QString& fallback) const
{
    return values_.value(key, fallback);
}

// Just the exact texts true and false count; True or 1 gives the fallback.
bool Options::flag(const QString& key, bool fallback) const
{
    const auto it = values_.constFind(key);
    if (it == values_.cend())
        return fallback;
    if (*it == flagText(true))
        return true;
    if (*it == flagText(false))
        return false;
    return fallback;
}

int Options::number(const QString& key, int fallback, int min, int max) const
{
    const auto it = values_.constFind(key);
    if (it == values_.cend())
        return fallback;
    bool ok = false;
    const int value = it->toInt(&ok, 10);
    // A number out of range gives the fallback and is not clamped: 12 with a range of 1 to 10 and
    // a fallback of 5 gives 5.
    return ok && value >= min && value <= max ? value : fallback;
}

void Options::setText(const QString& key, const QString& value)
{
    // An invalid key is dropped silently; store_options checks the keys beforehand to be able to
    // report it.
    if (validKey(key))
        values_.insert(key, value);
}

void Options::setFlag(const QString& key, bool value)
{
    setText(key, flagText(value));
}

QString Options::flagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

OptionsRead read_options_file(SharedState& state, const QString& programFolder)
{
    // Emptied first, so that after any result but Read the getters return their fallbacks.
    state.options = Options();
    const QString path = pathIn(programFolder, kOptionsFileName);
    // Checked apart from the reading, so that a missing file is not reported as unreadable.
    if (!QFile::exists(path))
        return OptionsRead::Missing;
    const auto bytes = textfile::readBytes(path);
    if (!bytes)
        return OptionsRead::Unreadable;
    const auto options = Options::parse(*bytes);
    if (!options)
        return OptionsRead::Damaged;
    state.options = *options;
    return OptionsRead::Read;
}

textfile::UpdateResult store_option(SharedState& state, const QString& programFolder,
    const QString& key, const std::optional<QString>& value, const textfile::LockTimes& times)
{
    return store_options(state, programFolder, { { key, value } }, times);
}

// A key without a value is removed. The state changes before the file, so the new values hold for
// this run even when the file cannot be updated.
textfile::UpdateResult store_options(SharedState& state, const QString& programFolder,
    const QList<OptionValue>& values, const textfile::LockTimes& times)
{
    // All keys are checked before the first change, so one bad key leaves state and file
    // untouched.
    for (const auto& [key, value] : values)
        if (!Options::validKey(key))
            return { textfile::UpdateStatus::Refused, kInvalidKey, {} };
    for (const auto& [key, value] : values) {
        if (value)
            state.options.setText(key, *value);
        else
            state.options.remove(key);
    }
    const QString path = pathIn(programFolder, kOptionsFileName);
    return textfile::updateSharedBytes(
        path,
        [&](const textfile::FoundBytes& found) {
            // An unreadable file must not pass for an empty one, or the options in it would be
            // replaced.
            if (found.unreadable())
                return textfile::BytesDecision::refuse(kUnreadable);
            // No file starts from empty options; a damaged one leaves this without a value.
            std::optional<Options> stored = found.text ? Options::parse(*found.text) : Options();
            if (!stored) {
                // Copied aside, never written over (an older damaged copy gives way to it);
                // the file itself stays until the fresh one replaces it whole, so a full
                // disk leaves it as it was.
                if (!textfile::keepCopy(path, pathIn(programFolder, kDamagedOptionsFileName)))
                    return textfile::BytesDecision::refuse(kNotKeptAside);
                stored = Options();
            }
            const Options before = *stored;
            for (const auto& [key, value] : values) {
                if (value)
                    stored->setText(key, *value);
                else
                    stored->remove(key);
            }
            // Nothing is written when the file already holds these values.
            if (*stored == before)
                return textfile::BytesDecision::keep();
            return textfile::BytesDecision::write(stored->toBytes());
        },
        times);
}

textfile::UpdateResult store_flag(SharedState& state, const QString& programFolder,
    const QString& key, bool value, const textfile::LockTimes& times)
{
    return store_option(state, programFolder, key, Options::flagText(value), times);
}

} // namespace app
