/*
 * Checks the table model that shows results records in a grid of fixed size: a label column, five
 * columns for the fields of a record, and 103 rows that are there even without records. Records
 * fill the rows from the top in the order given. setRecords() replaces them all with a model
 * reset, while append() and setLatest() touch one row and report just that one. In three of the
 * four cases a QAbstractItemModelTester watches the model and fails the test if its signals and
 * its contents disagree.
 */
#include "coretestmain.h"

#include "logic/records/resultstable.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using records::ResultRecord;
using records::ResultsTable;

namespace
{

// The number goes into the name and, times ten, into the score, so a cell shows which record it
// came from: record(2) gives なまえ2 and 20点.
ResultRecord record(int i)
{
    return { QStringLiteral("なまえ%1").arg(i), QStringLiteral("26/12/20"), QStringLiteral("１年"),
        QStringLiteral("よむ,1かず"), QStringLiteral("%1点").arg(i * 10) };
}

QString cell(const ResultsTable& table, int row, int column)
{
    return table.data(table.index(row, column)).toString();
}

} // namespace

class TestResultsTable : public QObject
{
    Q_OBJECT
private slots:
    void emptyTableHasTheLabelledRows();
    void recordsFillTheRowsOldestFirst();
    void changesAreSignalled();
    void row101AndBeyond();
};

void TestResultsTable::emptyTableHasTheLabelledRows()
{
    ResultsTable table;
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // 104 rows in the grid: the header row and 103 below it; six columns.
    QCOMPARE(table.rowCount(), 103);
    QCOMPARE(table.columnCount(), 6);
    QCOMPARE(cell(table, 0, 0), QStringLiteral("1回目"));
    QCOMPARE(cell(table, 41, 0), QStringLiteral("42回目"));
    QCOMPARE(cell(table, 100, 0), QStringLiteral("101回目"));
    // The labels end at 101回目, in row 100. The two rows below it are part of the grid but carry no
    // label.
    QCOMPARE(cell(table, 101, 0), QString());
    QCOMPARE(cell(table, 102, 0), QString());
    QCOMPARE(cell(table, 0, 1), QString());
    QCOMPARE(table.count(), 0);
    QVERIFY(!table.data(table.index(0, 0), Qt::EditRole).isValid());
}

void TestResultsTable::recordsFillTheRowsOldestFirst()
{
    ResultsTable table;
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    table.setRecords({ record(1), record(2) });
    QCOMPARE(table.count(), 2);
    QCOMPARE(cell(table, 0, 1), QStringLiteral("なまえ1"));
    QCOMPARE(cell(table, 1, 1), QStringLiteral("なまえ2"));
    QCOMPARE(cell(table, 1, 2), QStringLiteral("26/12/20"));
    QCOMPARE(cell(table, 1, 3), QStringLiteral("１年"));
    QCOMPARE(cell(table, 1, 4), QStringLiteral("よむ,1かず"));
    QCOMPARE(cell(table, 1, 5), QStringLiteral("20点"));
    QCOMPARE(cell(table, 2, 1), QString());

    table.append(record(3));
    QCOMPARE(cell(table, 2, 5), QStringLiteral("30点"));
    ResultRecord latest = record(3);
    latest.name = QStringLiteral("はなこ");
    latest.grade = QStringLiteral("４年");
    table.setLatest(latest);
    // setLatest() replaces the last record as a whole and leaves the earlier ones alone.
    QCOMPARE(table.records(), (QList<ResultRecord> { record(1), record(2), latest }));
    QCOMPARE(cell(table, 2, 1), QStringLiteral("はなこ"));
    QCOMPARE(cell(table, 2, 3), QStringLiteral("４年"));

    table.setRecords({});
    QCOMPARE(table.count(), 0);
    QCOMPARE(cell(table, 0, 1), QString());
    // With no records there is no latest one, and the call must not turn into an append.
    table.setLatest(record(9)); // nothing to replace
    QCOMPARE(table.count(), 0);
}

void TestResultsTable::changesAreSignalled()
{
    ResultsTable table;
    // Both spies have to exist before setRecords(). The first append then brings the dataChanged
    // count to 1, which shows that the reset did not send that signal as well.
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
    table.setRecords({ record(1) });
    QCOMPARE(reset.size(), 1);
    table.append(record(2));
    QCOMPARE(changed.size(), 1);
    // The second record lands in row 1. The range runs from column 1 to column 5, since the label
    // in column 0 does not change.
    QCOMPARE(changed[0][0].toModelIndex(), table.index(1, 1));
    QCOMPARE(changed[0][1].toModelIndex(), table.index(1, 5));
    table.setLatest(record(5));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed[1][0].toModelIndex(), table.index(1, 1));
}

void TestResultsTable::row101AndBeyond()
{
    ResultsTable table;
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QList<ResultRecord> hundred;
    for (int i = 1; i <= 100; ++i)
        hundred << record(i);
    table.setRecords(hundred);
    table.append(record(101));
    QCOMPARE(table.count(), 101);
    QCOMPARE(cell(table, 100, 0), QStringLiteral("101回目"));
    QCOMPARE(cell(table, 100, 1), QStringLiteral("なまえ101"));
    // Rows past the 103 of the grid are added for records that do not fit.
    table.append(record(102));
    // Records 102 and 103 use the two unlabelled rows that are already there, so the row count
    // stays at 103. Only record 104 makes a new row.
    table.append(record(103));
    QCOMPARE(table.rowCount(), 103);
    table.append(record(104));
    QCOMPARE(table.rowCount(), 104);
    QCOMPARE(cell(table, 103, 1), QStringLiteral("なまえ104"));
    QCOMPARE(cell(table, 103, 0), QString());
}

MOJIPIYO_TEST_MAIN(TestResultsTable)
#include "tst_resultstable.moc"
