/*
 * Moves a set of up to ten problems between three forms: the quoted-field text of a set file, a
 * ProblemSet value and the parallel arrays of the shared state. Both loads go through
 * ProblemSetFile::parse, which reports how far it got. The editor's load then drops anything but a
 * whole set, while the practice load copies even a partial one into the state. For writing,
 * first_unsavable finds a text the file cannot hold; save_set_file does not call it, so the caller
 * has to ask first.
 */
#include "logic/problems/problemset.h"

#include "logic/app/folders.h"
#include "logic/app/sharedstate.h"
#include "logic/textfile/codepage.h"
#include "logic/textfile/reader.h"

namespace problems
{

Problem ProblemSet::at(int slot) const
{
    return slot >= 0 && slot < kSlots ? problem[std::size_t(slot)] : Problem {};
}

ProblemSet ProblemSet::removeProblem(int slot) const
{
    ProblemSet removed = *this;
    // Each step reads a slot that has not been overwritten yet, so the loop must run upwards. With
    // `last_index` 9 the final step asks for at(10), which is an empty problem, so slot 9 ends
    // blank. A negative slot counts as slot 0.
    for (int i = qMax(slot, 0); i <= last_index && i < kSlots; ++i)
        removed.problem[std::size_t(i)] = at(i + 1);
    if (removed.last_index > 0)
        --removed.last_index;
    return removed;
}

ProblemSet problemSetOf(const app::SharedState& state)
{
    ProblemSet set;
    set.last_index = state.last_index;
    // All ten slots are copied, also those past `last_index`. The braces fill Problem in the order
    // its fields are declared, so a reordered struct would mix them up.
    for (std::size_t i = 0; i < ProblemSet::kSlots; ++i)
        set.problem[i] = { state.problem_text[i], state.answer[i], state.position[i],
            state.reading_length[i] };
    return set;
}

void storeProblemSet(app::SharedState& state, const ProblemSet& set)
{
    state.last_index = set.last_index;
    // Slots past `last_index` are written too, so nothing of an earlier set stays behind in slots
    // 0 to 9.
    for (std::size_t i = 0; i < ProblemSet::kSlots; ++i) {
        const Problem& problem = set.problem[i];
        state.problem_text[i] = problem.sentence;
        state.answer[i] = problem.answer;
        state.position[i] = problem.position;
        state.reading_length[i] = problem.reading_length;
    }
}

ProblemSetRead ProblemSetFile::parse(const QString& content)
{
    ProblemSetRead read;
    textfile::FieldReader reader(content);
    int last = 0;
    if (!reader.readInteger(last))
        return read;
    read.lastIndexRead = true;
    read.set.last_index = qint16(last);
    // Counts with the full int, not the narrowed `last_index`: 65536 would narrow to 0 and pass
    // for a set of one problem, but here it runs on to slot 10 and ends incomplete.
    for (int i = 0; i <= last; ++i) {
        // Tested inside the loop, so a file announcing too many problems still yields its first
        // ten slots, 40 items, before it is refused.
        if (i >= ProblemSet::kSlots)
            return read; // only ten problem slot
        Problem& problem = read.set.problem[std::size_t(i)];
        int position = 0;
        int length = 0;
        if (!reader.readText(problem.sentence))
            return read;
        // Counted only once the item is stored, because readSet copies exactly this many items.
        ++read.itemsRead;
        if (!reader.readText(problem.answer))
            return read;
        ++read.itemsRead;
        if (!reader.readInteger(position))
            return read;
        problem.position = qint16(position);
        ++read.itemsRead;
        if (!reader.readInteger(length))
            return read;
        problem.reading_length = qint16(length);
        ++read.itemsRead;
    }
    // Reached only when all announced slots were read; text after the last of them is not looked
    // at.
    read.complete = true;
    return read;
}

std::optional<ProblemSet> ProblemSetFile::read(const QString& path)
{
    const auto text = textfile::readFile(path);
    if (!text)
        return std::nullopt;
    ProblemSetRead read = parse(*text);
    if (!read.complete)
        return std::nullopt;
    return read.set;
}

textfile::Writer ProblemSetFile::writer(const ProblemSet& set)
{
    textfile::Writer writer;
    writer.writeQuoted({ int(set.last_index) });
    // A `last_index` of 2 gives four records: the number itself, then one for each of slots 0, 1
    // and 2.
    for (int i = 0; i <= set.last_index && i < ProblemSet::kSlots; ++i) {
        const Problem& problem = set.problem[std::size_t(i)];
        writer.writeQuoted({ problem.sentence, problem.answer, int(problem.position),
            int(problem.reading_length) });
    }
    return writer;
}

textfile::SaveResult ProblemSetFile::save(const QString& path, const ProblemSet& set)
{
    return writer(set).save(path);
}

bool readSet(const QString& content, app::SharedState& state, AnswerSlot slot)
{
    const ProblemSetRead read = ProblemSetFile::parse(content);
    // Without a number on the first line the state keeps its old `last_index`, and no item follows
    // either.
    if (read.lastIndexRead)
        state.last_index = read.set.last_index;
    // Every item read keeps its new value, also when a later one fails.
    for (int item = 0; item < read.itemsRead; ++item) {
        // Items run four to a slot: item 13 is slot 3, remainder 1, its answer. At most 40 items
        // are read, so the slot stays within 0 to 9.
        const std::size_t i = std::size_t(item / 4);
        const Problem& problem = read.set.problem[i];
        switch (item % 4) {
        case 0:
            state.problem_text[i] = problem.sentence;
            break;
        case 1:
            (slot == AnswerSlot::Answer ? state.answer[i] : state.answer_kanji[i]) = problem.answer;
            break;
        case 2:
            state.position[i] = problem.position;
            break;
        default:
            state.reading_length[i] = problem.reading_length;
            break;
        }
    }
    return read.complete;
}

QString setName(const QString& fileName)
{
    // The floor of 0 matters for names under four characters: QString::left returns the whole
    // string for a negative count.
    return fileName.left(qMax<qsizetype>(0, fileName.size() - 4));
}

bool load_set_file(app::SharedState& state, const app::Folders& folders, const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    const auto text = textfile::readFile(folders.inWorking(fileName));
    if (!text
        || !readSet(*text, state, state.write_mode ? AnswerSlot::Answer : AnswerSlot::AnswerKanji))
        return false;
    // Set last, so a failed load keeps the earlier name, although the problem arrays may already
    // hold part of the new file.
    state.study_content = setName(fileName);
    return true;
}

std::optional<ProblemSet> editor_load_set(const QString& path)
{
    return ProblemSetFile::read(path);
}

// The first character of a quoted text that a set file cannot hold, or an empty text: a
// double quote or a line break (which would end the quoted field), or a character that code
// page 932 cannot hold, whichever stands first in the text.
static QString firstUnwritable(const QString& text)
{
    // The whole text is tested first, so one that can be written is never split into characters.
    if (!textfile::quotedFieldProblem(text, false))
        return QString();
    for (const QString& one : textfile::characters(text))
        if (textfile::quotedFieldProblem(one, false))
            return one;
    return QString();
}

std::optional<UnsavableText> first_unsavable(const ProblemSet& set)
{
    for (int i = 0; i <= set.last_index && i < ProblemSet::kSlots; ++i) {
        const Problem& problem = set.problem[std::size_t(i)];
        for (bool inAnswer : { false, true }) {
            const QString bad = firstUnwritable(inAnswer ? problem.answer : problem.sentence);
            if (!bad.isEmpty())
                return UnsavableText { i, inAnswer, bad };
        }
    }
    return std::nullopt;
}

textfile::SaveResult save_set_file(const ProblemSet& set, const QString& path)
{
    return ProblemSetFile::save(path, set);
}

} // namespace problems
