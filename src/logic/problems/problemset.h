#pragma once

#include "logic/textfile/writer.h"

#include <QString>
#include <array>
#include <optional>

namespace app
{
class Folders;
struct SharedState;
} // namespace app

namespace problems
{

// One problem: a sentence in kana, its kanji answer, the 1-based position of the target and
// the number of kana the target spans.
struct Problem {
    QString sentence;
    QString answer;
    qint16 position = 0;
    qint16 reading_length = 0;
    bool operator==(const Problem&) const = default;
};

// The ten problem slots of a set file and the highest slot in use (9 for a full set).
struct ProblemSet {
    static constexpr int kSlots = 10;
    qint16 last_index = 0;
    std::array<Problem, kSlots> problem {};

    // The problem of `slot`; a slot outside 0 to 9 reads as an empty problem.
    Problem at(int slot) const;
    // The set without the problem of `slot`: the later problems up to `last_index` (never
    // past slot 9) move one slot down, the last of them taking an empty problem, and
    // `last_index` drops by one unless the set had a single problem (then it stays).
    ProblemSet removeProblem(int slot) const;

    bool operator==(const ProblemSet&) const = default;
};

// Where the kanji answer of a set file goes: `answer` (writing practice and the editor) or
// `answer_kanji` (reading practice).
enum class AnswerSlot { Answer, AnswerKanji };

// The set in the shared state's problem arrays (the answers from `answer`), and back. Only
// `last_index` and slots 0 to 9 of `problem_text`, `answer`, `position` and `reading_length`
// are read or written.
ProblemSet problemSetOf(const app::SharedState& state);
void storeProblemSet(app::SharedState& state, const ProblemSet& set);

// A set file read as far as it goes: the set with what was read, and how much of it.
struct ProblemSetRead {
    ProblemSet set;
    bool complete = false; // the whole file was read without error
    bool lastIndexRead = false; // the first line was a number
    int itemsRead = 0; // problem items read after the first line, four a slot
};

// The ka1 (and kam) file: `last_index`, then for slots 0 to `last_index` one line of the
// sentence, the answer, the position and the reading length, each a quoted-field record.
class ProblemSetFile
{
public:
    // Reads `last_index` and then the four items of each slot in turn, as far as they go. Not
    // complete when the text ends early, holds text where a number is asked for, or announces
    // more than ten problems; the items before the fault are in the set all the same.
    static ProblemSetRead parse(const QString& content);
    // The whole set of the file at `path`, or nothing when the file cannot be read or does not
    // hold a whole set: all or nothing.
    static std::optional<ProblemSet> read(const QString& path);

    // The whole file for `set`: `last_index`, then slots 0 to `last_index` (never past 9).
    static textfile::Writer writer(const ProblemSet& set);
    // Writes the whole file, replacing any earlier file only once the new one is complete.
    static textfile::SaveResult save(const QString& path, const ProblemSet& set);
};

// Reads a ka1 (or kam) text into the state as the practice load does: `last_index`, then for
// slots 0 to `last_index` the sentence, the answer (into `answer` or `answer_kanji`), the
// position and the reading length. Returns false when the text ends early, holds text where a
// number is asked for, or announces more than ten problems; the items already read keep their
// new values. Slot 10 is never filled.
bool readSet(const QString& content, app::SharedState& state, AnswerSlot slot);

// The practice load of the cover screen: reads `fileName` from the working folder by
// `write_mode` and sets `study_content` to the file name without its last four characters.
// Returns false when the set cannot be read (no name, no such file, not a whole set); the
// caller tells the user. Shows nothing itself.
bool load_set_file(app::SharedState& state, const app::Folders& folders, const QString& fileName);

// The prompt and title with which a screen reports a set that cannot be read.
inline const QString kCannotReadSet = QStringLiteral("この問題は読み込めません。");
inline const QString kCannotReadSetTitle = QStringLiteral("エラー");

// The editor's load: the whole set of the file at `path`, its answers for `answer`, or
// nothing when it cannot be read. Shows nothing itself.
std::optional<ProblemSet> editor_load_set(const QString& path);

// A sentence or answer that cannot go into a set file: it holds a double quote (the file's
// quotes would break), a line break, or a character that code page 932 cannot hold.
struct UnsavableText {
    int slot = 0;
    bool inAnswer = false; // false: the sentence
    QString character; // the first character that cannot be written
};
// The first such text among slots 0 to `last_index` (never past slot 9), sentence before
// answer; nothing when the whole set can be written.
std::optional<UnsavableText> first_unsavable(const ProblemSet& set);

// Writes `last_index` and slots 0 to `last_index` to `path` (code page 932, CR LF), replacing
// any earlier file only when the whole new file has been written.
textfile::SaveResult save_set_file(const ProblemSet& set, const QString& path);

// The set's name as the records show it: the file name without its last four characters.
QString setName(const QString& fileName);

} // namespace problems
