#pragma once

#include <QString>

namespace ui
{

// A message box shows at most this many lines of at most this many characters.
inline constexpr int kMessageLineLength = 120;
inline constexpr int kMessageLines = 20;

// The prompt as a message box shows it: lines (joined by carriage returns) longer than
// kMessageLineLength keep their beginning and end with "…" between them, and a prompt of more
// than kMessageLines lines keeps its first lines and ends with a line "…". A huge text from a
// file (a folder path of megabytes) so never makes a message box higher or wider than the
// screen.
QString fitMessage(const QString& prompt);

} // namespace ui
