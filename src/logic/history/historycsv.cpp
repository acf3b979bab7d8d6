/*
 * Flattens the histories into one text of CSV rows, which csvDocument then turns into the finished
 * bytes. Codes and flags become Japanese words or signs on the way.
 */
#include "logic/history/historycsv.h"

#include "logic/textfile/csv.h"

namespace history
{

namespace
{

QString kindText(AnswerKind kind)
{
    switch (kind) {
    case AnswerKind::Run:
        return QStringLiteral("もんだい");
    case AnswerKind::Review:
        return QStringLiteral("ふくしゅう");
    case AnswerKind::Retry:
        return QStringLiteral("もういちど");
    }
    // Only a value outside the enum gets here; its field stays empty.
    return QString();
}

} // namespace

QByteArray historyCsv(const QList<std::pair<QString, History>>& learners)
{
    QString rows = textfile::csvRow({ QStringLiteral("名前"), QStringLiteral("日時"),
        QStringLiteral("学習"), QStringLiteral("問題"), QStringLiteral("文"),
        QStringLiteral("かんじ"), QStringLiteral("こたえ"), QStringLiteral("けっか"),
        QStringLiteral("しゅるい"), QStringLiteral("ヒント"), QStringLiteral("先生がなおした") });
    // The fields must keep the heading's order, so a new column goes into both lists. Learners
    // with 3 and 0 answers give 4 rows, heading included.
    for (const auto& [name, history] : learners)
        for (const Answer& a : history.answers)
            rows += textfile::csvRow({ name, a.when.toString(Qt::ISODate),
                a.mode == Mode::Reading ? QStringLiteral("よむ") : QStringLiteral("かく"), a.set,
                a.sentence, a.answer, a.given, a.right ? QStringLiteral("○") : QStringLiteral("×"),
                kindText(a.kind), a.hint, a.changed ? QStringLiteral("はい") : QString() });
    return textfile::csvDocument(rows);
}

} // namespace history
