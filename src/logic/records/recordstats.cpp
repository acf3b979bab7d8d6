/*
 * Interprets the stored text of result records and sums them up. studiedSet, scoreValue and
 * recordDate each parse one field strictly and give nothing for text they do not know.
 * classOverview and progressLines build on the first two and skip a record when either fails. Both
 * rely on records running from oldest to newest.
 */
#include "logic/records/recordstats.h"

#include <QHash>

namespace records
{

std::optional<StudiedSet> studiedSet(const QString& content)
{
    // The prefix is three characters long, so mid(3) leaves the set name: "よむ,1かず" gives "1かず".
    if (content.startsWith(u"よむ,"))
        return StudiedSet { PracticeKind::Reading, content.mid(3) };
    if (content.startsWith(u"かく,"))
        return StudiedSet { PracticeKind::Writing, content.mid(3) };
    return std::nullopt;
}

std::optional<int> scoreValue(const QString& score)
{
    // One to three digits and the 点 make two to four characters; this also keeps the sum below
    // from overflowing.
    if (!score.endsWith(u'点') || score.size() < 2 || score.size() > 4)
        return std::nullopt;
    int value = 0;
    for (QChar c : score.chopped(1)) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    // Three digits can reach 999, so 101 and above are refused here.
    if (value > 100)
        return std::nullopt;
    return value;
}

QDate recordDate(const QString& shortDate)
{
    if (shortDate.size() != 8 || shortDate[2] != u'/' || shortDate[5] != u'/')
        return {};
    int parts[3] = {};
    // The pairs of digits begin at 0, 3 and 6: "24/05/01" gives 24, 5 and 1.
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < 2; ++i) {
            const QChar c = shortDate[p * 3 + i];
            if (c < u'0' || c > u'9')
                return {};
            parts[p] = parts[p] * 10 + (c.unicode() - u'0');
        }
    }
    // QDate itself rejects impossible days, so "24/02/30" comes out as an invalid date.
    return QDate(2000 + parts[0], parts[1], parts[2]);
}

ScoreBand scoreBand(int score)
{
    if (score < 0)
        return ScoreBand::None;
    if (score < 50)
        return ScoreBand::Low;
    if (score < 80)
        return ScoreBand::Middle;
    return ScoreBand::High;
}

ClassOverview classOverview(
    const QList<LearnerResults>& tables, const QStringList& sets, PracticeKind kind)
{
    ClassOverview overview;
    overview.sets = sets;
    // Each set's column, found by name at once (a class may have a thousand sets).
    QHash<QString, qsizetype> column;
    column.reserve(sets.size());
    // insert overwrites an existing key, hence the walk from last to first.
    for (qsizetype c = sets.size() - 1; c >= 0; --c)
        column.insert(sets[c], c); // the first of two equal names keeps its place
    // A first pass fixes the columns, so that every row made in the second has its full width.
    for (const LearnerResults& table : tables) {
        for (const ResultRecord& record : table.records) {
            const auto studied = studiedSet(record.content);
            if (studied && studied->kind == kind && scoreValue(record.score)
                && !column.contains(studied->set)) {
                // The size before the append is the index the new set is about to get.
                column.insert(studied->set, overview.sets.size());
                overview.sets << studied->set;
            }
        }
    }
    for (const LearnerResults& table : tables) {
        overview.learners << table.learner;
        QList<OverviewCell> row(overview.sets.size());
        for (const ResultRecord& record : table.records) {
            const auto studied = studiedSet(record.content);
            const auto score = scoreValue(record.score);
            if (!studied || studied->kind != kind || !score)
                continue;
            // The first pass gave a column to each set that passes this same test, so the lookup
            // finds it.
            OverviewCell& cell = row[column.value(studied->set)];
            ++cell.runs;
            // Later records overwrite earlier ones, which leaves the newest score: runs of 90 and
            // then 70 give last 70, best 90.
            cell.last = *score;
            cell.best = std::max(cell.best, *score);
        }
        overview.cells << row;
    }
    return overview;
}

QList<ProgressLine> progressLines(const QList<ResultRecord>& records, const QString& set)
{
    QList<ProgressLine> lines;
    for (PracticeKind kind : { PracticeKind::Reading, PracticeKind::Writing }) {
        // The search below starts here, so a set practised in both kinds gets a line for each.
        const qsizetype first = lines.size();
        for (qsizetype i = 0; i < records.size(); ++i) {
            const auto studied = studiedSet(records[i].content);
            const auto score = scoreValue(records[i].score);
            if (!studied || studied->kind != kind || !score
                || (!set.isEmpty() && studied->set != set))
                continue;
            auto line = std::find_if(lines.begin() + first, lines.end(),
                [&](const ProgressLine& l) { return l.set == studied->set; });
            if (line == lines.end()) {
                lines << ProgressLine { kind, studied->set, {} };
                // Appending may move the list's storage, so the iterator is taken anew.
                line = lines.end() - 1;
            }
            // Skipped records still count: if records 1 and 3 fit, the points have run numbers 1
            // and 3.
            line->points << std::pair { int(i) + 1, *score };
        }
    }
    return lines;
}

} // namespace records
