#include "logic/learners/learnerlist.h"

#include "logic/history/historyfile.h"
#include "logic/history/historyupdates.h"
#include "logic/textfile/codepage.h"
#include "logic/textfile/reader.h"
#include "logic/textfile/sharedfile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace learners
{

QString learnerResultsFileName(const QString& name)
{
    return QStringLiteral("k1") + name + QStringLiteral(".dat");
}

namespace
{

// The temporary file of a save: "<file>.XXXXXX".
const QString kSaveSuffix = QStringLiteral(".XXXXXX");

bool namesFit(const QStringList& names)
{
    for (const QString& made : names)
        if (QFile::encodeName(made).size() > kMaxFileNameBytes)
            return false;
    return true;
}

// Whether the results file of a learner already listed and the temporary file of its save fit.
bool listedNameFits(const QString& name)
{
    return name.size() <= kMaxFileNameBytes
        && namesFit({ learnerResultsFileName(name) + kSaveSuffix });
}

QString nameProblem(const QString& name, bool (*fits)(const QString&))
{
    if (name.isEmpty())
        return QStringLiteral("名前を書いてください。");
    if (!fits(name))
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

} // namespace

bool learnerNameFits(const QString& name)
{
    // Counted in characters first: a name pasted from elsewhere may be a megabyte long.
    if (name.size() > kMaxFileNameBytes)
        return false;
    // Every name the program makes from the learner's: the results file and the history, the
    // temporary file of a save of each, the lock of each, and the copy a damaged history is
    // moved to (the longest; any time of day names it as long).
    const QString results = learnerResultsFileName(name);
    const QString answers = history::HistoryFile::fileName(true, name);
    const QDateTime anyTime(QDate(2000, 1, 1), QTime(0, 0));
    return namesFit({ results + kSaveSuffix, textfile::lockPathOf(results), answers + kSaveSuffix,
        textfile::lockPathOf(answers), history::asideNameFor(answers, anyTime) });
}

QString learnerNameProblem(const QString& name)
{
    return nameProblem(name, learnerNameFits);
}

bool listedNameUsable(const QString& name)
{
    return nameProblem(name, listedNameFits).isEmpty();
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
        if (!seen.contains(name) && listedNameUsable(name)) {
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
