#include "problems/problemset.h"

#include "app/environment.h"
#include "app/folders.h"
#include "app/mkanji2.h"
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
    return fileName.left(qMax<qsizetype>(0, fileName.size() - 4));
}

bool load_set_file(app::Environment& env, const QString& fileName)
{
    bool ok = false;
    if (!fileName.isEmpty()) {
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
    auto text = textfile::readFile(path);
    return text && readSet(*text, state, AnswerSlot::Answer);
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
