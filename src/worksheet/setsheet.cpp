#include "worksheet/setsheet.h"

#include "app/sharedstate.h"
#include "problems/problemset.h"
#include "textfile/reader.h"

namespace worksheet
{

std::optional<Worksheet> sheetFromSetFile(
    const QString& path, const QString& setName, const QString& learner, const QDate& today)
{
    const auto text = textfile::readFile(path);
    if (!text)
        return std::nullopt;
    app::SharedState read;
    if (!problems::readSet(*text, read, problems::AnswerSlot::Answer))
        return std::nullopt;
    Worksheet sheet;
    sheet.setName = setName;
    for (int i = 0; i <= read.last_index && i <= 9; ++i)
        sheet.problems << SheetProblem { read.problem_text[i], read.answer[i], read.position[i],
            read.reading_length[i] };
    if (!learner.isEmpty()) {
        sheet.learner = learner;
        sheet.date = today;
    }
    return sheet;
}

} // namespace worksheet
