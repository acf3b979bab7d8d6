#include "logic/textfile/writer.h"

#include "logic/textfile/codepage.h"

#include <QFileInfo>
#include <QSaveFile>

namespace textfile
{

static QString plainIntegerText(int value)
{
    return value < 0 ? QString::number(value) + QLatin1Char(' ')
                     : QLatin1Char(' ') + QString::number(value) + QLatin1Char(' ');
}

void Writer::writeQuoted(std::initializer_list<Item> items)
{
    writeQuoted(QList<Item>(items));
}

void Writer::writeQuoted(const QList<Item>& items)
{
    QStringList fields;
    for (const Item& item : items) {
        if (const auto* text = std::get_if<QString>(&item)) {
            // A character code page 932 cannot hold is save()'s to report; a quote or a line
            // break would end the field here.
            if (const FieldProblem problem = quotedFieldProblem(*text, false);
                problem.kind != FieldProblem::BadCharacter)
                refuse(problem.character);
            fields << QLatin1Char('"') + *text + QLatin1Char('"');
        } else if (const auto* number = std::get_if<int>(&item)) {
            fields << QString::number(*number);
        } else {
            fields << (std::get<bool>(item) ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"));
        }
    }
    lines_ << fields.join(QLatin1Char(','));
}

void Writer::refuse(const QString& character)
{
    if (character.isEmpty() || unquotable_)
        return;
    unquotable_ = true;
    unquotableDetail_ = character;
}

void Writer::writePlainText(const QString& text)
{
    // A line break would split the item into two lines and so into two items.
    refuse(lineBreakIn(text));
    lines_ << text;
}

void Writer::writePlainInteger(int value)
{
    lines_ << plainIntegerText(value);
}

QString Writer::content() const
{
    QString text;
    for (const QString& line : lines_)
        text += line + QStringLiteral("\r\n");
    return text;
}

SaveResult Writer::save(const QString& path) const
{
    if (unquotable_)
        return { SaveStatus::Unquotable, unquotableDetail_ };
    const QString text = content();
    const auto bytes = encode(text);
    if (!bytes)
        return { SaveStatus::Unrepresentable, firstUnrepresentable(text) };
    return writeAtomically(path, *bytes);
}

// Why a save through the symbolic link `path` is refused, or an empty text when it is not a
// link or leads to a file inside its own folder.
static QString linkProblem(const QString& path)
{
    const QFileInfo link(path);
    if (!link.isSymLink())
        return QString();
    const QString target = link.canonicalFilePath(); // empty when it leads to nothing
    if (target.isEmpty())
        return QStringLiteral("リンクの先にファイルがありません。");
    const QString folder = QFileInfo(link.absolutePath()).canonicalFilePath();
    const QString inside = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (folder.isEmpty() || !target.startsWith(inside))
        return QStringLiteral("リンクの先がフォルダの外です。");
    return QString();
}

SaveResult writeAtomically(const QString& path, const QByteArray& bytes)
{
    if (const QString problem = linkProblem(path); !problem.isEmpty())
        return { SaveStatus::LinkRefused, problem };
    QSaveFile file(path);
    // Unbuffered: a write that stops short (a full disk) shows in write()'s count. Through
    // the buffer it would show only when commit() flushes, and commit() does not notice it:
    // the short temporary file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return { SaveStatus::WriteFailed, file.errorString() };
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        const QString reason = file.error() != QFileDevice::NoError
            ? file.errorString()
            : QStringLiteral("ディスクがいっぱいで、ファイルを最後まで書けませんでした。");
        file.cancelWriting();
        return { SaveStatus::WriteFailed, reason };
    }
    if (!file.commit())
        return { SaveStatus::WriteFailed, file.errorString() };
    return {};
}

} // namespace textfile
