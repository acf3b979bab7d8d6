#include "logic/textfile/writer.h"

#include "logic/textfile/codepage.h"

#include <QFile>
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
            refuseText(*text);
            fields << QLatin1Char('"') + *text + QLatin1Char('"');
        } else if (const auto* number = std::get_if<int>(&item)) {
            refuseInteger(*number);
            fields << QString::number(*number);
        } else {
            fields << (std::get<bool>(item) ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"));
        }
    }
    lines_ << fields.join(QLatin1Char(','));
}

void Writer::refuse(const QString& character)
{
    if (!character.isEmpty())
        refuseWith(SaveStatus::Unquotable, character);
}

void Writer::refuseText(const QString& text)
{
    if (text.size() > kMaxItemLength)
        refuseWith(SaveStatus::OverLimit,
            QStringLiteral("%1文字の項目は書けません（%2文字まで）。")
                .arg(text.size())
                .arg(kMaxItemLength));
}

void Writer::refuseInteger(int value)
{
    if (value < kMinInteger || value > kMaxInteger)
        refuseWith(SaveStatus::OverLimit,
            QStringLiteral("%1という数は書けません（%2から%3まで）。")
                .arg(value)
                .arg(kMinInteger)
                .arg(kMaxInteger));
}

void Writer::refuseWith(SaveStatus status, const QString& detail)
{
    if (refusal_.ok())
        refusal_ = { status, detail };
}

void Writer::writePlainText(const QString& text)
{
    // A line break would split the item into two lines and so into two items.
    refuse(lineBreakIn(text));
    refuseText(text);
    lines_ << text;
}

void Writer::writePlainInteger(int value)
{
    refuseInteger(value);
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
    if (!refusal_.ok())
        return refusal_;
    const QString text = content();
    const auto bytes = encode(text);
    if (!bytes)
        return { SaveStatus::Unrepresentable, firstUnrepresentable(text) };
    if (bytes->size() > kMaxFileBytes)
        return { SaveStatus::OverLimit,
            QStringLiteral("%1バイトのファイルは書けません（%2バイトまで）。")
                .arg(bytes->size())
                .arg(kMaxFileBytes) };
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
    // The temporary file's size on disk is asked of the system as well: a write that the
    // system counted but did not keep (a network share that ran out of room) shows there.
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError || !file.flush()
        || file.size() != bytes.size()) {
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

QString saveProblem(const SaveResult& result)
{
    switch (result.status) {
    case SaveStatus::Saved:
        return QString();
    case SaveStatus::WriteFailed:
        return QStringLiteral("ディスクがいっぱいか、書きこめない場所です（前からあったファイルは"
                              "そのままです）。");
    case SaveStatus::OverLimit:
        return QStringLiteral("中身が長すぎて、ファイルに入りません。") + result.detail;
    case SaveStatus::Unrepresentable:
        return QStringLiteral("「%1」はファイルに書けない文字です。").arg(result.detail);
    case SaveStatus::Unquotable:
        return QStringLiteral(
            "ダブルクォーテーションか改行が入っているので、ファイルに書けません。");
    case SaveStatus::LinkRefused:
        return QStringLiteral(
            "ファイルがもじぴよのフォルダの外を指しているので、書きませんでした。");
    }
    return QString();
}

bool keepCopy(const QString& from, const QString& to)
{
    QFile file(from);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    return file.error() == QFileDevice::NoError && writeAtomically(to, bytes).ok();
}

} // namespace textfile
