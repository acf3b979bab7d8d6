/*
 * Checks how results records are turned into figures: a score text into points, a date text into a
 * QDate, a content text into a practice kind and a set name, and a score into a band. Those checks
 * are table driven, each _data() function filling the rows that the slot of the same name fetches
 * one at a time. The last two slots feed whole record lists to the class overview and the progress
 * lines and compare the complete result, so that order, grouping and left-out records are pinned
 * together.
 */
#include "logic/records/recordstats.h"

#include <QTest>

using records::ClassOverview;
using records::LearnerResults;
using records::OverviewCell;
using records::PracticeKind;
using records::ResultRecord;

namespace
{

// Only content and score vary. The name is たろう in every record, even under another learner's
// entry, so the learners expected in overview() can come only from the LearnerResults entries.
ResultRecord run(const QString& content, const QString& score)
{
    return ResultRecord { u"たろう"_qs, u"26/12/20"_qs, u"１年"_qs, content, score };
}

} // namespace

class TestRecordStats : public QObject
{
    Q_OBJECT
private slots:
    void scores_data();
    void scores();
    void dates_data();
    void dates();
    void contents_data();
    void contents();
    void bands_data();
    void bands();
    void overview();
    void progress();
};

void TestRecordStats::scores_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // -1: none
    QTest::newRow("0点") << u"0点"_qs << 0;
    QTest::newRow("70点") << u"70点"_qs << 70;
    QTest::newRow("100点") << u"100点"_qs << 100;
    // The form is right here, so this row pins the upper bound of 100 alone.
    QTest::newRow("110点") << u"110点"_qs << -1;
    QTest::newRow("no 点") << u"70"_qs << -1;
    QTest::newRow("only 点") << u"点"_qs << -1;
    QTest::newRow("full-width digits") << u"７０点"_qs << -1;
    QTest::newRow("empty") << QString() << -1;
}

void TestRecordStats::scores()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // value_or(-1) folds "no score" into the column's -1, which keeps it apart from a real score
    // of 0.
    QCOMPARE(records::scoreValue(text).value_or(-1), value);
}

void TestRecordStats::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("26/12/20") << u"26/12/20"_qs << QDate(2026, 12, 20);
    // The two digits count from 2000, not from 1900 as Qt's own yy format does by default.
    QTest::newRow("00/01/01") << u"00/01/01"_qs << QDate(2000, 1, 1);
    QTest::newRow("no such day") << u"26/02/30"_qs << QDate();
    QTest::newRow("other form") << u"2026-12-20"_qs << QDate();
    QTest::newRow("letters") << u"ab/cd/ef"_qs << QDate();
}

void TestRecordStats::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(records::recordDate(text), date);
}

void TestRecordStats::contents_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("reading");
    QTest::addColumn<QString>("set"); // empty: none
    QTest::newRow("reading") << u"よむ,1かず"_qs << true << u"1かず"_qs;
    QTest::newRow("writing") << u"かく,3しぜん"_qs << false << u"3しぜん"_qs;
    // Only the first comma separates: かく,a,b is the kind かく and the set a,b.
    QTest::newRow("comma in the name") << u"かく,a,b"_qs << false << u"a,b"_qs;
    // The reading column has no meaning in this row, since no kind is found to compare it with.
    QTest::newRow("neither") << u"1かず"_qs << true << QString();
}

void TestRecordStats::contents()
{
    QFETCH(QString, content);
    QFETCH(bool, reading);
    QFETCH(QString, set);
    const auto studied = records::studiedSet(content);
    QCOMPARE(studied.has_value(), !set.isEmpty());
    if (studied) {
        QCOMPARE(studied->set, set);
        QCOMPARE(studied->kind == PracticeKind::Reading, reading);
    }
}

void TestRecordStats::bands_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("band");
    QTest::newRow("none") << -1 << int(records::ScoreBand::None);
    QTest::newRow("0") << 0 << int(records::ScoreBand::Low);
    // The rows sit on both sides of each change: 40 is still Low and 50 Middle, 70 still Middle
    // and 80 High.
    QTest::newRow("40") << 40 << int(records::ScoreBand::Low);
    QTest::newRow("50") << 50 << int(records::ScoreBand::Middle);
    QTest::newRow("70") << 70 << int(records::ScoreBand::Middle);
    QTest::newRow("80") << 80 << int(records::ScoreBand::High);
    QTest::newRow("100") << 100 << int(records::ScoreBand::High);
}

void TestRecordStats::bands()
{
    QFETCH(int, score);
    QFETCH(int, band);
    QCOMPARE(int(records::scoreBand(score)), band);
}

void TestRecordStats::overview()
{
    const QList<LearnerResults> tables = {
        { QString(), { run(u"よむ,1かず"_qs, u"50点"_qs) } },
        { u"たろう"_qs,
            { run(u"よむ,1かず"_qs, u"60点"_qs), run(u"かく,1かず"_qs, u"100点"_qs),
                run(u"よむ,1かず"_qs, u"90点"_qs), run(u"よむ,1かず"_qs, u"70点"_qs),
                run(u"よむ,9じぶんの"_qs, u"30点"_qs), run(u"よむ,2ようび"_qs, u"だめ"_qs),
                run(u"なにか"_qs, u"10点"_qs) } },
        { u"はなこ"_qs, {} },
    };
    const ClassOverview reading
        = records::classOverview(tables, { u"1かず"_qs, u"2ようび"_qs }, PracticeKind::Reading);
    QCOMPARE(reading.learners, QStringList({ QString(), u"たろう"_qs, u"はなこ"_qs }));
    // A set only the records name comes after the sets of the folder.
    QCOMPARE(reading.sets, QStringList({ u"1かず"_qs, u"2ようび"_qs, u"9じぶんの"_qs }));
    // One row per learner, one cell per set, each holding count, latest and best. たろう read 1かず for
    // 60, 90 and 70 in that order, which gives 3, 70, 90; the 100 was for writing and does not
    // count here.
    const QList<QList<OverviewCell>> cells = {
        { { 1, 50, 50 }, {}, {} },
        { { 3, 70, 90 }, {}, { 1, 30, 30 } }, // the unreadable score and content are left out
        { {}, {}, {} },
    };
    QCOMPARE(reading.cells, cells);

    const ClassOverview writing
        = records::classOverview(tables, { u"1かず"_qs }, PracticeKind::Writing);
    // 9じぶんの was only read, never written, so it adds no column to the writing overview.
    QCOMPARE(writing.sets, QStringList({ u"1かず"_qs }));
    QCOMPARE(writing.cells, (QList<QList<OverviewCell>> { { {} }, { { 1, 100, 100 } }, { {} } }));
}

void TestRecordStats::progress()
{
    const QList<ResultRecord> table = {
        run(u"かく,2ようび"_qs, u"40点"_qs),
        run(u"よむ,1かず"_qs, u"60点"_qs),
        run(u"よむ,2ようび"_qs, u"80点"_qs),
        run(u"よむ,1かず"_qs, u"90点"_qs),
        run(u"かく,2ようび"_qs, u"70点"_qs),
    };
    using records::ProgressLine;
    // A point is the run's place in the whole table, counted from 1, and its score: 1かず was read
    // in the second and fourth records, hence 2, 60 and 4, 90. Reading lines come first although
    // the table starts with a writing record.
    const QList<ProgressLine> all = {
        { PracticeKind::Reading, u"1かず"_qs, { { 2, 60 }, { 4, 90 } } },
        { PracticeKind::Reading, u"2ようび"_qs, { { 3, 80 } } },
        { PracticeKind::Writing, u"2ようび"_qs, { { 1, 40 }, { 5, 70 } } },
    };
    QCOMPARE(records::progressLines(table), all);
    const QList<ProgressLine> one = {
        { PracticeKind::Reading, u"2ようび"_qs, { { 3, 80 } } },
        { PracticeKind::Writing, u"2ようび"_qs, { { 1, 40 }, { 5, 70 } } },
    };
    // Choosing one set leaves the places as they were: the 80 stays at 3 and is not counted anew.
    QCOMPARE(records::progressLines(table, u"2ようび"_qs), one);
}

QTEST_APPLESS_MAIN(TestRecordStats)
#include "tst_recordstats.moc"
