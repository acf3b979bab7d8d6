#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace textfile {

// Code page 932 (Windows-31J) at the edges of the program's text files.

// The text as code page 932 bytes, or nothing when a character cannot be held by it.
// Characters that Linux input methods produce in place of the Windows forms (wave dash,
// minus sign, double vertical line, cent, pound, not sign) are written as the Windows forms.
std::optional<QByteArray> encode(const QString& text);
// The bytes read back as text, or nothing when they are not valid code page 932.
std::optional<QString> decode(const QByteArray& bytes);
// Whether every character of the text can be written to a file.
bool representable(const QString& text);
// The first character that code page 932 cannot hold, or an empty text.
QString firstUnrepresentable(const QString& text);

} // namespace textfile
