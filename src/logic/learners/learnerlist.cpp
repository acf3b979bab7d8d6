#include "logic/learners/learnerlist.h"

#include "logic/textfile/codepage.h"
#include "logic/textfile/reader.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace learners
{

QString learnerResultsFileName(const QString& name)
{
    return QStringLiteral("k1") + name + QStringLiteral(".dat");
}

bool learnerNameFits(const QString& name)
{
    // The longest name made from it is the temporary file of a save of the results file.
    // Counted in characters first: a name pasted from elsewhere may be a megabyte long.
    if (name.size() > kMaxFileNameBytes)
        return false;
    const QString longest = learnerResultsFileName(name) + QStringLiteral(".XXXXXX");
    return QFile::encodeName(longest).size() <= kMaxFileNameBytes;
}

QString learnerNameProblem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("名前を書いてください。");
    if (!learnerNameFits(name))
        return QStringLiteral("名前が長すぎます。もっとみじかい名前にしてください。");
    if (name.front().isSpace() || name.back().isSpace())
        return QStringLiteral("名前の前やうしろに空白を入れないでください。");
    // Path separators, the drive colon, wildcards and the other characters that file names
    // cannot hold, and the comma and double quote that the list file cannot hold.
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|,");
    for (QChar c : name) {
        if (forbidden.contains(c))
            return QStringLiteral("名前に「%1」は使えません。").arg(c);
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return QStringLiteral("名前に使えない文字（見えない文字）が入っています。");
    }
    // The double quote and the line breaks are refused above; what is left of the rule for a
    // field is a character that does not come back as it was.
    if (const textfile::FieldProblem problem = textfile::quotedFieldProblem(name, true))
        return QStringLiteral("「%1」は名前に使えない文字です。").arg(problem.character);
    if (name.compare(QLatin1String("siyou"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("「%1」という名前は使えません。").arg(name);
    return QString();
}

QStringList LearnerList::parse(const QString& content)
{
    textfile::FieldReader reader(content);
    QStringList names;
    QSet<QString> seen;
    int count = 0;
    if (!reader.readInteger(count))
        return names;
    for (int i = 0; i < count; ++i) {
        QString name;
        if (!reader.readText(name))
            break;
        if (!seen.contains(name) && learnerNameProblem(name).isEmpty()) {
            seen.insert(name);
            names << name;
        }
    }
    return names;
}

QStringList LearnerList::read(const QString& path)
{
    const auto content = textfile::readFile(path);
    return content ? parse(*content) : QStringList();
}

LearnersRead LearnerList::inspect(const QString& content)
{
    LearnersRead result;
    result.state = ListState::Read;
    if (content.trimmed().isEmpty())
        return result;
    textfile::FieldReader reader(content);
    int count = 0;
    if (!reader.readInteger(count) || count < 0) {
        result.state = ListState::Unreadable;
        return result;
    }
    for (int i = 0; i < count; ++i) {
        QString name;
        if (!reader.readText(name)) {
            result.unaccounted = true;
            break;
        }
    }
    // Anything but blank lines after the announced names is a name the count leaves out.
    QString more;
    while (!result.unaccounted && !reader.atEnd())
        result.unaccounted = !reader.readText(more) || !more.trimmed().isEmpty();
    result.names = parse(content);
    return result;
}

LearnersRead LearnerList::load(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    const auto content = textfile::readFile(path);
    if (!content)
        return { ListState::Unreadable, {}, false };
    return inspect(*content);
}

textfile::Writer LearnerList::writer(const QStringList& names)
{
    textfile::Writer writer;
    writer.writePlainInteger(int(names.size()));
    for (const QString& name : names)
        writer.writePlainText(name);
    return writer;
}

textfile::SaveResult LearnerList::save(const QString& path, const QStringList& names)
{
    return writer(names).save(path);
}

textfile::SaveResult createEmptyResultsFile(const QString& path)
{
    textfile::Writer writer;
    writer.writePlainInteger(0);
    return writer.save(path);
}

} // namespace learners
