#pragma once

#include "textfile/writer.h"

#include <QString>
#include <optional>

namespace app {
struct Environment;
struct SharedState;
} // namespace app

namespace problems {

// Where the kanji answer of a set file goes: `answer` (writing practice and the editor) or
// `answer_kanji` (reading practice).
enum class AnswerSlot { Answer, AnswerKanji };

// Reads a ka1 (or kam) text into the state: `last_index`, then for slots 0 to `last_index`
// the sentence, the answer, the position and the reading length. Returns false when the text
// ends early, holds text where a number is asked for, or announces more than ten problems;
// the slots already read keep their new values. Slot 10 is never filled.
bool readSet(const QString& content, app::SharedState& state, AnswerSlot slot);

// The practice load of the cover screen: reads `fileName` from the working folder by
// `write_mode` and sets `study_content` to the file name without its last four characters.
// On failure shows "この問題は読み込めません。" (title "エラー") and returns false.
bool load_set_file(app::Environment& env, const QString& fileName);

// The editor's load: reads the file at `path` always into `answer`. No message is shown.
// The state takes the set only when the whole file has been read: on failure `last_index`
// and every slot keep what they held, so a bad file never leaves a mixture of two sets.
bool editor_load_set(app::SharedState& state, const QString& path);

// A sentence or answer that cannot go into a set file: it holds a double quote (the file's
// quotes would break), a line break, or a character that code page 932 cannot hold.
struct UnsavableText {
    int slot = 0;
    bool inAnswer = false; // false: the sentence
    QString character; // the first character that cannot be written
};
// The first such text among slots 0 to `last_index` (never past slot 9), sentence before
// answer; nothing when the whole set can be written.
std::optional<UnsavableText> first_unsavable(const app::SharedState& state);

// Writes `last_index` and slots 0 to `last_index` to `path` (code page 932, CR LF), replacing
// any earlier file only when the whole new file has been written.
textfile::SaveResult save_set_file(const app::SharedState& state, const QString& path);

// The set's name as the records show it: the file name without its last four characters.
QString setName(const QString& fileName);

} // namespace problems
