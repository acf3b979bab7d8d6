#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace textfile
{

// A text written on one line of a line-based file: the backslash as \\ and each control
// character of `escaped` (any of tab, line feed, carriage return) as \t, \n or \r. The
// options file escapes line feed and carriage return, the history files the tab too.
QString backslashEscaped(QStringView text, QStringView escaped);

// The text back; nothing for a backslash at the end or before anything but a backslash or
// the letter of one of the `escaped` characters.
std::optional<QString> backslashUnescaped(QStringView text, QStringView escaped);

} // namespace textfile
