/*
 * Loads, checks and writes problem sets, moving them between set files and the shared state. Both
 * loaders go through readSet; the practice loader fills the live state directly, while the
 * editor's fills a copy first. Saving writes the fields in the order readSet takes them, and
 * first_unsavable is the check to run beforehand, since save_set_file does not call it.
 */
#include "problems/problemset.h"

#include "app/environment.h"
#include "app/folders.h"
#include "app/sharedstate.h"
#include "textfile/codepage.h"
#include "textfile/reader.h"
#include "ui/messageboxes.h"
#include "ui/platform.h"

#include <QFileInfo>

namespace problems {

bool readSet(const QString& content, app::SharedState& state, AnswerSlot slot)
{
    textfile::FieldReader reader(content);
    int last = 0;
    if (!reader.readInteger(last))
        return false;
    state.last_index = qint16(last);
    // The bound is the announced last slot, inclusive: -1 reads no slot and succeeds, 9 fills ten
    // slots, and 12 fills ten and then fails.
    for (int i = 0; i <= last; ++i) {
        if (i > 9)
            return false; // only ten problem slots
        QString& answer = slot == AnswerSlot::Answer ? state.answer[i] : state.answer_kanji[i];
        int position = 0;
        int length = 0;
        if (!reader.readText(state.problem_text[i]) || !reader.readText(answer)
            || !reader.readInteger(position))
            return false;
        state.position[i] = qint16(position);
        if (!reader.readInteger(length))
            return false;
        state.reading_length[i] = qint16(length);
    }
    return true;
}

QString setName(const QString& fileName)
{
    // "abc.ka1" gives "abc". A negative count would make left() return the whole string, so a name
    // under four characters is clamped to an empty result.
    return fileName.left(qMax<qsizetype>(0, fileName.size() - 4));
}

bool load_set_file(app::Environment& env, const QString& fileName)
{
    bool ok = false;
    if (!fileName.isEmpty()) {
        // An empty name, an unreadable file and a malformed text all end in the same message
        // below, with `study_content` unchanged.
        if (auto text = textfile::readFile(env.folders.inWorking(fileName)))
            ok = readSet(*text, env.state,
                         env.state.write_mode ? AnswerSlot::Answer : AnswerSlot::AnswerKanji);
    }
    if (!ok) {
        env.ui.messages.ok(QStringLiteral("この問題は読み込めません。"), QStringLiteral("エラー"));
        return false;
    }
    env.state.study_content = setName(fileName);
    return true;
}

bool editor_load_set(app::SharedState& state, const QString& path)
{
    const auto text = textfile::readFile(path);
    if (!text)
        return false;
    // readSet changes its target even when it fails, so it works on a copy; only the five fields
    // of a set go back, leaving the rest of the state alone.
    app::SharedState read = state;
    if (!readSet(*text, read, AnswerSlot::Answer))
        return false;
    state.last_index = read.last_index;
    state.problem_text = read.problem_text;
    state.answer = read.answer;
    state.position = read.position;
    state.reading_length = read.reading_length;
    return true;
}

// The first character of a quoted text that a set file cannot hold, or an empty text.
static QString firstUnwritable(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is tested as one character, since neither half can be encoded alone;
        // the index then skips the second half.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, length);
        if (one == u"\"" || one == u"\r" || one == u"\n" || !textfile::representable(one))
            return one;
        i += length - 1;
    }
    return QString();
}

std::optional<UnsavableText> first_unsavable(const app::SharedState& state)
{
    for (int i = 0; i <= state.last_index && i <= 9; ++i) {
        for (bool inAnswer : {false, true}) {
            const QString bad = firstUnwritable(inAnswer ? state.answer[i] : state.problem_text[i]);
            if (!bad.isEmpty())
                return UnsavableText {i, inAnswer, bad};
        }
    }
    return std::nullopt;
}

textfile::SaveResult save_set_file(const app::SharedState& state, const QString& path)
{
    textfile::Writer writer;
    writer.writeQuoted({int(state.last_index)});
    for (int i = 0; i <= state.last_index && i <= 9; ++i)
        writer.writeQuoted({state.problem_text[i], state.answer[i], int(state.position[i]),
                            int(state.reading_length[i])});
    return writer.save(path);
}

} // namespace problems
