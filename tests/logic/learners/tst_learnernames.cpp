/*
 * Checks the list model that holds the learners' names: its order, its answers for rows that do
 * not exist, the signals it sends on a change, and how it compares names. Qt's model tester
 * watches the model while it is changed and reports a broken model rule as a test failure.
 */
#include "coretestmain.h"

#include "logic/learners/learnernames.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using learners::LearnerNames;

namespace
{

// Reads the names through index() and data() as a view would, not through names().
QStringList shown(const LearnerNames& names)
{
    QStringList list;
    for (int row = 0; row < names.rowCount(); ++row)
        list << names.data(names.index(row)).toString();
    return list;
}

} // namespace

class TestLearnerNames : public QObject
{
    Q_OBJECT
private slots:
    void namesInListOrder();
    void addAndRemove();
    void sameNameOnlyCharacterByCharacter();
};

void TestLearnerNames::namesInListOrder()
{
    LearnerNames names;
    // Attached before the first change, so that it sees every one.
    QAbstractItemModelTester tester(&names, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(names.rowCount(), 0);
    names.setNames({ QStringLiteral("はなこ"), QStringLiteral("たろう") });
    // Not sorted: the order of the file.
    QCOMPARE(shown(names), (QStringList { QStringLiteral("はなこ"), QStringLiteral("たろう") }));
    QCOMPARE(names.nameAt(1), QStringLiteral("たろう"));
    QCOMPARE(names.nameAt(2), QString());
    QCOMPARE(names.nameAt(-1), QString());
    QVERIFY(!names.data(names.index(0), Qt::DecorationRole).isValid());
    // A flat list: an item has no rows below it.
    QCOMPARE(names.rowCount(names.index(0)), 0);
}

void TestLearnerNames::addAndRemove()
{
    LearnerNames names;
    QAbstractItemModelTester tester(&names, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&names, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&names, &QAbstractItemModel::rowsRemoved);
    names.setNames(
        { QStringLiteral("たろう"), QStringLiteral("はなこ"), QStringLiteral("じろう") });
    names.append(QStringLiteral("さぶろう"));
    // One signal in all, so setNames() above did not announce its names as inserted rows.
    QCOMPARE(inserted.size(), 1);
    // The arguments are parent, first and last row; the new name is row 3, after the three set
    // before.
    QCOMPARE(inserted[0][1].toInt(), 3);
    QCOMPARE(names.nameAt(3), QStringLiteral("さぶろう"));
    names.removeAt(1);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0][1].toInt(), 1);
    QCOMPARE(names.names(),
        (QStringList {
            QStringLiteral("たろう"), QStringLiteral("じろう"), QStringLiteral("さぶろう") }));
    names.removeAt(3); // past the end: nothing
    QCOMPARE(names.count(), 3);
    names.clear();
    QCOMPARE(names.count(), 0);
    QCOMPARE(shown(names), QStringList());
}

void TestLearnerNames::sameNameOnlyCharacterByCharacter()
{
    LearnerNames names;
    names.setNames({ QStringLiteral("Taro"), QStringLiteral("ｈａｎａ") });
    QVERIFY(names.contains(QStringLiteral("Taro")));
    // Case, width and length all count: no folding and no match on a part of a name.
    QVERIFY(!names.contains(QStringLiteral("taro")));
    QVERIFY(!names.contains(QStringLiteral("hana")));
    QVERIFY(!names.contains(QStringLiteral("Tar")));
}

MOJIPIYO_TEST_MAIN(TestLearnerNames)
#include "tst_learnernames.moc"
