/*
 * Copies a problem set, held in memory or read from a file, into the worksheet structure by value,
 * so the sheet needs neither the set nor the file afterwards.
 */
#include "logic/worksheet/setsheet.h"

#include "logic/problems/problemset.h"

namespace worksheet
{

Worksheet sheetFromSet(const problems::ProblemSet& set, const QString& setName,
    const QString& learner, const QDate& today)
{
    Worksheet sheet;
    sheet.setName = setName;
    // `last_index` is inclusive, so -1 gives no problems and 0 gives one; kSlots caps a larger
    // value.
    for (int i = 0; i <= set.last_index && i < problems::ProblemSet::kSlots; ++i) {
        const problems::Problem& p = set.problem[i];
        sheet.problems << SheetProblem { p.sentence, p.answer, p.position, p.reading_length };
    }
    if (!learner.isEmpty()) {
        sheet.learner = learner;
        sheet.date = today;
    }
    return sheet;
}

std::optional<Worksheet> sheetFromSetFile(
    const QString& path, const QString& setName, const QString& learner, const QDate& today)
{
    const auto set = problems::ProblemSetFile::read(path);
    if (!set)
        return std::nullopt;
    return sheetFromSet(*set, setName, learner, today);
}

} // namespace worksheet
