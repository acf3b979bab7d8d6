/*
 * Tests the table model that shows learners in rows and problem sets in columns. Names and cells
 * go in through setTable, or through setOverview from what classOverview makes of the result
 * records; text, score band and alignment come back through the model's roles. Each test fills its
 * own table, and each row of cells_data pairs one cell with the text and band it must give.
 */
#include "logic/records/overviewtable.h"

#include <QSignalSpy>
#include <QTest>

using records::OverviewCell;
using records::OverviewTable;
using records::ScoreBand;

class TestOverviewTable : public QObject
{
    Q_OBJECT
private slots:
    void cells_data();
    void cells();
    void headersAndSize();
    void classOverviewRows();
};

void TestOverviewTable::cells_data()
{
    QTest::addColumn<OverviewCell>("cell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ScoreBand>("band");
    QTest::newRow("nothing done") << OverviewCell {} << u"－"_qs << ScoreBand::None;
    // The numbers are runs, last score and best score. The band follows the last score: 70 is
    // Middle, while the 80 in classOverviewRows is High.
    QTest::newRow("last 70, best 90, three runs")
        << OverviewCell { 3, 70, 90 } << u"70点\n最高90点\n3回"_qs << ScoreBand::Middle;
    // One run with 0 points is a result and gets a band, unlike the cell without runs above, which
    // shows the dash.
    QTest::newRow("last 0") << OverviewCell { 1, 0, 0 } << u"0点\n最高0点\n1回"_qs
                            << ScoreBand::Low;
    QTest::newRow("full marks, a hundred runs")
        << OverviewCell { 100, 100, 100 } << u"100点\n最高100点\n100回"_qs << ScoreBand::High;
}

void TestOverviewTable::cells()
{
    QFETCH(OverviewCell, cell);
    QFETCH(QString, text);
    QFETCH(ScoreBand, band);
    OverviewTable table;
    // The cell under test stands beside an empty one, so reading the wrong column would show.
    table.setTable({ u"たろう"_qs }, { u"1かず"_qs, u"2ようび"_qs }, { { OverviewCell {}, cell } });
    const QModelIndex index = table.index(0, 1);
    QCOMPARE(index.data().toString(), text);
    QCOMPARE(index.data(OverviewTable::BandRole).toInt(), int(band));
    QCOMPARE(index.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(table.cell(0, 1), cell);
    // No cell's text is wider than the widest one (the three lines, each on its own).
    for (const QString& line : text.split(u'\n'))
        QVERIFY(line.size() <= OverviewTable::widestCellText().size());
}

void TestOverviewTable::headersAndSize()
{
    OverviewTable table;
    // The spy has to be connected before setTable, or the reset would be missed.
    QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
    // A row without its cells reads as nothing done.
    table.setTable({ u"たろう"_qs, u"はなこ"_qs }, { u"1かず"_qs, u"2ようび"_qs, u"3しぜん"_qs },
        { { OverviewCell { 1, 50, 50 } } });
    QCOMPARE(reset.size(), 1);
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.columnCount(), 3);
    // The table is flat: a cell used as parent has no rows below it.
    QCOMPARE(table.rowCount(table.index(0, 0)), 0);
    QCOMPARE(table.headerData(1, Qt::Vertical).toString(), u"はなこ"_qs);
    QCOMPARE(table.headerData(2, Qt::Horizontal).toString(), u"3しぜん"_qs);
    QVERIFY(!table.headerData(3, Qt::Horizontal).isValid());
    QCOMPARE(table.index(1, 2).data().toString(), u"－"_qs);
    QCOMPARE(table.cell(1, 0), OverviewCell {});
    QCOMPARE(table.index(0, 0).data().toString(), u"50点\n最高50点\n1回"_qs);
}

void TestOverviewTable::classOverviewRows()
{
    // The table with the empty name gets the label passed to setOverview. たろう has no records and
    // still gets a row, with the dash.
    const QList<records::LearnerResults> tables = {
        { QString(),
            { records::ResultRecord {
                {}, u"26/12/20"_qs, u"１年"_qs, u"よむ,1かず"_qs, u"80点"_qs } } },
        { u"たろう"_qs, {} },
    };
    OverviewTable table;
    table.setOverview(
        records::classOverview(tables, { u"1かず"_qs }, records::PracticeKind::Reading),
        u"みんな"_qs);
    QCOMPARE(table.headerData(0, Qt::Vertical).toString(), u"みんな"_qs);
    QCOMPARE(table.headerData(1, Qt::Vertical).toString(), u"たろう"_qs);
    QCOMPARE(table.index(0, 0).data(OverviewTable::BandRole).toInt(), int(ScoreBand::High));
    QCOMPARE(table.index(1, 0).data().toString(), u"－"_qs);
}

QTEST_APPLESS_MAIN(TestOverviewTable)
#include "tst_overviewtable.moc"
