/*
 * Builds CSV text from the inside out: csvRow joins the fields csvField has quoted, and
 * csvDocument encodes the finished rows behind a single byte-order mark.
 */
#include "logic/textfile/csv.h"

namespace textfile
{

bool looksLikeFormula(const QString& text)
{
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    default:
        return false;
    }
}

QString csvField(const QString& text)
{
    QString field;
    field.reserve(text.size() + 3);
    field += u'"';
    // The apostrophe goes inside the quotes: -5 is written as "'-5". The test looks at the first
    // character only.
    if (looksLikeFormula(text))
        field += u'\'';
    for (const QChar c : text) {
        if (c == u'"')
            field += u'"';
        field += c;
    }
    field += u'"';
    return field;
}

QString csvRow(const QStringList& fields)
{
    QString row;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += u',';
        row += csvField(fields[i]);
    }
    return row + QStringLiteral("\r\n");
}

QByteArray csvDocument(const QString& rows)
{
    return QByteArray("\xEF\xBB\xBF") + rows.toUtf8();
}

} // namespace textfile
