#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace textfile
{

// CSV files for spreadsheets, the one way every CSV file of the program is written: UTF-8
// with a byte-order mark, every field in double quotes with a double quote inside written
// twice (RFC 4180), CR LF after every row.
//
// A spreadsheet takes a field that begins with "=", "+", "-" or "@" as a formula (and a tab
// or a carriage return in front of one is skipped), quoted or not: a learner named
// =HYPERLINK(...) would run as a formula when the teacher opens the file. Such a field is
// written with an apostrophe in front, which spreadsheets show as a plain text.

// Whether a spreadsheet would take `text` as the start of a formula.
bool looksLikeFormula(const QString& text);

// One field: an apostrophe in front when it looks like a formula, then in double quotes.
QString csvField(const QString& text);

// One row of `fields`, ending in CR LF.
QString csvRow(const QStringList& fields);

// The file's bytes for `rows` (rows as csvRow makes them, one after another).
QByteArray csvDocument(const QString& rows);

} // namespace textfile
