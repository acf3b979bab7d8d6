#include "logic/history/historyupdates.h"

#include <QFile>
#include <QFileInfo>

namespace history
{

using textfile::BytesDecision;
using textfile::FoundBytes;

QString asidePathFor(const QString& path, const QDateTime& now)
{
    const QString stem
        = path + QStringLiteral(".broken-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = stem;
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = stem + QLatin1Char('-') + QString::number(n);
    return candidate;
}

namespace
{

// The history found under the lock; a damaged file is moved aside first (false when it
// cannot be moved: it must then stay as it is).
bool historyFound(const QString& path, const FoundBytes& found, History& history, QString& setAside)
{
    if (!found.exists)
        return true;
    if (found.text) {
        if (auto read = HistoryFile::parse(*found.text)) {
            history = std::move(*read);
            return true;
        }
    }
    const QString aside = asidePathFor(path, QDateTime::currentDateTime());
    if (!QFile::rename(path, aside))
        return false;
    setAside = aside;
    return true;
}

} // namespace

HistoryUpdate appendAnswers(
    const QString& path, const QList<Answer>& answers, const SchoolCalendar& calendar)
{
    HistoryUpdate update;
    update.result = textfile::updateSharedBytes(path, [&](const FoundBytes& found) {
        History history;
        if (!historyFound(path, found, history, update.setAside))
            return BytesDecision::refuse(kHistoryDamaged);
        if (answers.isEmpty() && update.setAside.isEmpty())
            return BytesDecision::keep();
        for (const Answer& a : answers)
            history.answers << a.bounded();
        history.bound(calendar);
        return BytesDecision::write(HistoryFile::bytes(history, calendar));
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
        if (!history)
            return BytesDecision::refuse(found.exists ? kHistoryDamaged : kHistoryAnswerGone);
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
    return aside.isEmpty() ? problem : aside + QChar(13) + problem;
}

} // namespace history
