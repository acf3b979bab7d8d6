#pragma once

#include "logic/worksheet/sheet.h"

#include <optional>

namespace problems
{
struct ProblemSet;
}

namespace worksheet
{

// The worksheet of `set` (slots 0 to `last_index`), named `setName`, for `learner` (empty:
// nobody chosen, so neither the name nor the date is printed) on `today`.
Worksheet sheetFromSet(const problems::ProblemSet& set, const QString& setName,
    const QString& learner, const QDate& today);

// The worksheet of the set file at `path` (ka1 layout): its problems, named `setName`, for
// `learner` (empty: nobody chosen, so neither the name nor the date is printed) on `today`.
// Nothing when the file cannot be read as a set.
std::optional<Worksheet> sheetFromSetFile(
    const QString& path, const QString& setName, const QString& learner, const QDate& today);

} // namespace worksheet
