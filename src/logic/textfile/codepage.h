#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace textfile
{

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
// The first character that a file does not give back as it was: one that code page 932
// cannot hold, or one written in its Windows form (a wave dash U+301C comes back as the
// full-width tilde U+FF5E); an empty text when a file keeps the whole text. Names of files and
// folders must pass this, or they would name another file once read back.
QString firstNotKept(const QString& text);

// The characters of the text one by one, a surrogate pair (a character outside the basic
// plane) kept whole as one two-unit text; a lone surrogate is a character of its own.
QStringList characters(const QString& text);

// The line break a text holds (a CR before an LF, wherever each stands), or an empty text: a
// line of a file cannot hold it.
QString lineBreakIn(const QString& text);

// What keeps a quoted field of a file from holding a text.
struct FieldProblem {
    enum Kind { None, DoubleQuote, LineBreak, BadCharacter };
    Kind kind = None;
    QString character; // the offending character (for BadCharacter, the first one)
    explicit operator bool() const { return kind != None; }
};
// Whether a quoted field can hold `text`: no double quote, no CR or LF, and every character
// held by code page 932 (with `mustComeBack`, also read back as it was, as names of files
// must be: see firstNotKept). A double quote anywhere is reported first, then a line break.
FieldProblem quotedFieldProblem(const QString& text, bool mustComeBack);

} // namespace textfile
