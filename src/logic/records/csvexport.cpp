/*
 * Flattens the tables into one CSV text, a header row and then one row per record, and has
 * textfile::csvDocument turn it into bytes. The stored date and score stand beside their parsed
 * forms, so text that cannot be parsed is still exported.
 */
#include "logic/records/csvexport.h"

#include "logic/textfile/csv.h"

namespace records
{

QByteArray recordsCsv(const QList<LearnerResults>& tables)
{
    QString text
        = textfile::csvRow({ QStringLiteral("成績表"), QStringLiteral("回"), QStringLiteral("名前"),
            QStringLiteral("学習した日"), QStringLiteral("日付"), QStringLiteral("学年"),
            QStringLiteral("学習した内容"), QStringLiteral("得点"), QStringLiteral("点数") });
    for (const LearnerResults& table : tables) {
        const QString owner = ownerName(table.learner);
        // Run numbers start again at 1 in each table.
        for (qsizetype i = 0; i < table.records.size(); ++i) {
            const ResultRecord& r = table.records[i];
            const QDate date = recordDate(r.date);
            const auto points = scoreValue(r.score);
            text += textfile::csvRow({ owner, QString::number(i + 1), r.name, r.date,
                date.isValid() ? date.toString(u"yyyy-MM-dd") : QString(), r.grade, r.content,
                r.score, points ? QString::number(*points) : QString() });
        }
    }
    return textfile::csvDocument(text);
}

} // namespace records
