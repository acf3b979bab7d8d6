#pragma once

#include <QString>
#include <QStringList>

namespace problems
{

// The problem set files of a folder: the names of its files (or links to files) whose names
// end in ".ka1" in any case and do not begin with a dot, in natural order (numbers by their value,
// "2ようび.ka1" before "10たしざん.ka1"). Whether a file can be read is found out when it is
// opened. One pass over the folder, with no look-up per file when the folder itself says what each
// entry is.
QStringList setFileNames(const QString& folder);

} // namespace problems
