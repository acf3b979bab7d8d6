/*
 * Turns each change to a history file into a callback for textfile::updateSharedBytes, which hands
 * over what it found at the path and gets back a decision to write, keep or refuse. The name of a
 * file moved aside travels in HistoryUpdate apart from the result, because a file can be moved
 * aside and the write after it still fail. historyUpdateProblem turns that pair into the text to
 * show.
 */
#include "logic/history/historyupdates.h"

#include <QFile>
#include <QFileInfo>

namespace history
{

using textfile::BytesDecision;
using textfile::FoundBytes;

QString asideNameFor(const QString& path, const QDateTime& now)
{
    return path + QStringLiteral(".broken-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString asidePathFor(const QString& path, const QDateTime& now)
{
    const QString stem = asideNameFor(path, now);
    QString candidate = stem;
    // exists() follows a link, so a link whose target is gone counts as missing; isSymLink()
    // catches that case. Numbering starts at 2: a taken stem is followed by stem-2, then stem-3.
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = stem + QLatin1Char('-') + QString::number(n);
    return candidate;
}

namespace
{

// Moves the damaged file at `path` aside; false when it cannot be moved (it must then stay as
// it is).
bool setAside(const QString& path, QString& aside)
{
    const QString to = asidePathFor(path, QDateTime::currentDateTime());
    // QFile::rename does not overwrite, so a name taken since the check makes the move fail and
    // both files stay.
    if (!QFile::rename(path, to))
        return false;
    aside = to;
    return true;
}

} // namespace

HistoryUpdate appendAnswers(
    const QString& path, const QList<Answer>& answers, const SchoolCalendar& calendar)
{
    HistoryUpdate update;
    update.result = textfile::updateSharedBytes(path, [&](const FoundBytes& found) {
        std::optional<QByteArray> bytes;
        if (!found.exists)
            bytes = HistoryFile::appended({}, answers, calendar);
        else if (found.text)
            bytes = HistoryFile::appended(*found.text, answers, calendar);
        if (!bytes) {
            // A damaged file is kept aside (never written over) and a new history begins.
            if (!setAside(path, update.setAside))
                return BytesDecision::refuse(kHistoryDamaged);
            bytes = HistoryFile::appended({}, answers, calendar);
        } else if (answers.isEmpty()) {
            // With no answers to add, a healthy file is not rewritten and a missing one is not
            // made. A damaged file has gone through the branch above and is replaced even then.
            return BytesDecision::keep();
        }
        return BytesDecision::write(*bytes);
    });
    return update;
}

HistoryUpdate changeResult(
    const QString& path, const Answer& shown, bool right, const SchoolCalendar& calendar)
{
    HistoryUpdate update;
    update.result = textfile::updateSharedBytes(path, [&](const FoundBytes& found) {
        std::optional<History> history;
        if (found.text)
            history = HistoryFile::parse(*found.text);
        // A missing file has no answer to change, so it counts as the answer being gone, not as
        // damage.
        if (!history)
            return BytesDecision::refuse(found.exists ? kHistoryDamaged : kHistoryAnswerGone);
        // Stored answers were bounded when they were added, so the one shown must be bounded too
        // before the two can compare equal.
        const Answer wanted = shown.bounded();
        for (qsizetype i = history->answers.size() - 1; i >= 0; --i) {
            Answer& a = history->answers[i];
            if (a != wanted)
                continue;
            if (a.right == right)
                return BytesDecision::keep();
            a.right = right;
            a.changed = true;
            return BytesDecision::write(HistoryFile::bytes(*history, calendar));
        }
        return BytesDecision::refuse(kHistoryAnswerGone);
    });
    return update;
}

QString historyUpdateProblem(const HistoryUpdate& update)
{
    const QString name = QFileInfo(update.setAside).fileName();
    QString aside;
    if (!update.setAside.isEmpty())
        aside = QStringLiteral("まちがえたもんだいのきろくがこわれていたので、") + QChar(13) + name
            + QStringLiteral(" にのこして、あたらしくはじめました。");
    if (update.result.ok())
        return aside;
    QString problem;
    if (update.result.status != textfile::UpdateStatus::Refused)
        problem = QStringLiteral("まちがえたもんだいのきろくを保存できませんでした。") + QChar(13)
            + textfile::updateProblem(update.result);
    else if (update.result.reason == kHistoryDamaged)
        problem = QStringLiteral("まちがえたもんだいのきろくがこわれていて、") + QChar(13)
            + QStringLiteral("べつの名前にものこせないので、そのままにしました。");
    else
        problem = QStringLiteral("このこたえは、もうきろくにありません。");
    // Both parts appear when the damaged file was moved aside but writing the new one failed.
    return aside.isEmpty() ? problem : aside + QChar(13) + problem;
}

} // namespace history
