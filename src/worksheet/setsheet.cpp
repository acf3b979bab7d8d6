/*
 * Turns a problem set file into a worksheet, or nothing when the file can't be read.
 */
#include "worksheet/setsheet.h"

#include "problems/problemset.h"

namespace worksheet
{

std::optional<Worksheet> sheetFromSetFile(
    const QString& path, const QString& setName, const QString& learner, const QDate& today)
{
    const auto set = problems::ProblemSetFile::read(path);
    if (!set)
        return std::nullopt;
    Worksheet sheet;
    sheet.setName = setName;
    // last_index is inclusive, so 0 gives one problem; the kSlots bound stops a larger index from
    // running past the array.
    for (int i = 0; i <= set->last_index && i < problems::ProblemSet::kSlots; ++i) {
        const problems::Problem& p = set->problem[i];
        sheet.problems << SheetProblem { p.sentence, p.answer, p.position, p.reading_length };
    }
    // Without a learner the date stays invalid too, leaving both to be written by hand.
    if (!learner.isEmpty()) {
        sheet.learner = learner;
        sheet.date = today;
    }
    return sheet;
}

} // namespace worksheet
