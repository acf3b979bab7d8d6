/*
 * Reads and writes the results file and checks names before they go into it. read loads the text
 * and hands it to parse, which collects whole records and flags whatever a later save would lose.
 * writer makes the reverse trip, using the same column order through field and setField and
 * cleaning each field with storable. save only adds the path to what writer builds.
 */
#include "logic/records/resultsfile.h"

#include "logic/learners/learnerlist.h"
#include "logic/textfile/codepage.h"
#include "logic/textfile/reader.h"

#include <QFileInfo>

namespace records
{

QString ResultRecord::field(int column) const
{
    switch (column) {
    case 1:
        return name;
    case 2:
        return date;
    case 3:
        return grade;
    case 4:
        return content;
    case 5:
        return score;
    }
    // A column outside 1 to 5 reads as empty text, and setField ignores it.
    return QString();
}

void ResultRecord::setField(int column, const QString& text)
{
    switch (column) {
    case 1:
        name = text;
        break;
    case 2:
        date = text;
        break;
    case 3:
        grade = text;
        break;
    case 4:
        content = text;
        break;
    case 5:
        score = text;
        break;
    }
}

std::optional<QString> ResultsFile::fileName(bool learnerMode, const QString& learnerName)
{
    // The learner's name is not looked at in shared mode, so it may be anything there.
    if (!learnerMode)
        return kSharedResultsFile;
    if (!learners::listedNameUsable(learnerName))
        return std::nullopt;
    return learners::learnerResultsFileName(learnerName);
}

ResultsRead ResultsFile::parse(const QString& content)
{
    ResultsRead result;
    // An empty file holds nothing that a save could lose: it is an empty table.
    if (content.trimmed().isEmpty()) {
        result.state = ResultsState::Read;
        return result;
    }
    textfile::FieldReader reader(content);
    int count = 0;
    // Nothing can be located without the count, so the file is given up whole rather than read as
    // empty, which would let a save replace it.
    if (!reader.readInteger(count) || count < 0) {
        result.state = ResultsState::Unreadable;
        return result;
    }
    result.state = ResultsState::Read;
    result.overfull = count > kMaxRecords;
    // With a count of 120, 100 records are read and overfull is set.
    const int wanted = qMin(count, kMaxRecords);
    for (int i = 0; i < wanted; ++i) {
        ResultRecord record;
        for (int column = 1; column <= ResultRecord::kFields; ++column) {
            QString text;
            // The record under way is dropped with its fields so far: a count of 3 with 12 fields
            // present gives 2 records and truncated.
            if (!reader.readText(text)) {
                result.truncated = true;
                return result;
            }
            record.setField(column, text);
        }
        result.records << record;
    }
    // Anything but blank lines after the counted records is a record the count leaves out.
    QString more;
    // In an overfull file the rest is known to be more records, so it is not looked at. Otherwise
    // the first item that has text, or cannot be read, settles the question.
    while (!result.overfull && !result.unaccounted && !reader.atEnd())
        result.unaccounted = !reader.readText(more) || !more.trimmed().isEmpty();
    return result;
}

ResultsRead ResultsFile::read(const QString& path)
{
    const QFileInfo info(path);
    // Checked before opening, because a missing file may be created by a save while one that fails
    // to open must be left alone.
    if (!info.exists())
        return ResultsRead { ResultsState::Missing, {}, false, false, false };
    const auto content = textfile::readFile(path);
    if (!content)
        return ResultsRead { ResultsState::Unreadable, {}, false, false, false };
    return parse(*content);
}

static QString storable(QString text)
{
    // A plain double quote would end the quoted field early, and a line break would split it.
    text.replace(QLatin1Char('"'), QChar(0x201D));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (textfile::representable(text))
        return text;
    // Only reached when something does not fit; going piece by piece replaces just the offending
    // characters and keeps the rest.
    QString kept;
    for (const QString& one : textfile::characters(text))
        kept += textfile::representable(one) ? one : QStringLiteral("？");
    return kept;
}

textfile::Writer ResultsFile::writer(const QList<ResultRecord>& records)
{
    textfile::Writer writer;
    // The count is taken from the list as it is, so more than kMaxRecords records would read back
    // as overfull.
    writer.writeQuoted({ int(records.size()) });
    for (const ResultRecord& record : records)
        for (int column = 1; column <= ResultRecord::kFields; ++column)
            writer.writeQuoted({ storable(record.field(column)) });
    return writer;
}

textfile::SaveResult ResultsFile::save(const QString& path, const QList<ResultRecord>& records)
{
    return writer(records).save(path);
}

QString recordNameProblem(const QString& name)
{
    // The message spells the limit out in digits, so a changed constant must stop the build here.
    static_assert(textfile::kMaxItemLength == 4096, "the message names the limit");
    if (name.size() > textfile::kMaxItemLength)
        return QStringLiteral("名前が長すぎます。名前は４０９６文字までです。");
    const textfile::FieldProblem problem = textfile::quotedFieldProblem(name, false);
    switch (problem.kind) {
    case textfile::FieldProblem::None:
        break;
    case textfile::FieldProblem::DoubleQuote:
        return QStringLiteral("名前に「\"」は使えません。");
    case textfile::FieldProblem::LineBreak:
        return QStringLiteral("名前に改行は使えません。");
    case textfile::FieldProblem::BadCharacter:
        return QStringLiteral("「%1」は名前に使えない文字です。").arg(problem.character);
    }
    return QString();
}

} // namespace records
