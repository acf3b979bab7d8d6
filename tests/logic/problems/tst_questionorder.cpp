#include "coretestmain.h"
#include "servicedoubles.h"

#include "logic/problems/questionorder.h"
#include "services/random.h"

#include <QList>
#include <QSet>
#include <cmath>

namespace
{

QList<int> asList(const problems::QuestionOrder& order)
{
    return QList<int>(order.begin(), order.end());
}

// Every problem 0 to 9 exactly once, and problem k (1 to 9) never at place k.
bool isDerangedPermutation(const problems::QuestionOrder& order)
{
    QSet<int> seen;
    for (int place = 0; place < 10; ++place) {
        const int problem = order[place];
        if (problem < 0 || problem > 9 || seen.contains(problem))
            return false;
        if (place > 0 && problem == place)
            return false;
        seen.insert(problem);
    }
    return true;
}

} // namespace

class TestQuestionOrder : public QObject
{
    Q_OBJECT
private slots:
    void fixedDraws_data();
    void fixedDraws();
    void reseedsOnEveryCall();
    void standardRandomGivesValidOrders();
    void standardRandomStaysBelowOne();
};

void TestQuestionOrder::fixedDraws_data()
{
    QTest::addColumn<QList<float>>("draws"); // the last one repeats
    QTest::addColumn<QList<int>>("order");

    const float belowOne = std::nextafter(1.0f, 0.0f);
    QTest::newRow("always 0") << QList<float> { 0.0f }
                              << QList<int> { 0, 2, 3, 4, 5, 6, 7, 8, 9, 1 };
    QTest::newRow("always 0.99") << QList<float> { 0.99f }
                                 << QList<int> { 8, 9, 1, 2, 3, 4, 5, 6, 7, 0 };
    QTest::newRow("largest float below 1")
        << QList<float> { belowOne } << QList<int> { 8, 9, 1, 2, 3, 4, 5, 6, 7, 0 };
    // Worked through by hand: n = 9..2 swap places n and floor((n-1)r)+1, then place 0
    // swaps with place floor(10r).
    QTest::newRow("mixed draws") << QList<float> { 0.5f, 0.25f, 0.9f, 0.1f, 0.6f, 0.3f, 0.75f, 0.5f,
        0.35f } << QList<int> { 8, 9, 4, 0, 7, 3, 1, 6, 2, 5 };
    // 10 x 0.7f is exactly 7 in single precision (6.99999988 in double).
    QTest::newRow("single-precision product") << QList<float> { 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
        0.0f, 0.0f, 0.7f } << QList<int> { 8, 2, 3, 4, 5, 6, 7, 0, 9, 1 };
}

void TestQuestionOrder::fixedDraws()
{
    QFETCH(QList<float>, draws);
    QFETCH(QList<int>, order);

    testing::FixedRandom random(draws);
    const auto made = problems::ransu(random, 7);
    QCOMPARE(asList(made), order);
    QVERIFY(isDerangedPermutation(made));
}

void TestQuestionOrder::reseedsOnEveryCall()
{
    testing::FixedRandom fixed({ 0.0f });
    problems::ransu(fixed, 1);
    problems::ransu(fixed, 2);
    QCOMPARE(fixed.reseeds, 2);

    // The same seed gives the same order, because the source is seeded before the draws.
    ui::StandardRandom random;
    const auto first = asList(problems::ransu(random, 12345));
    random.next();
    QCOMPARE(asList(problems::ransu(random, 12345)), first);
}

void TestQuestionOrder::standardRandomGivesValidOrders()
{
    ui::StandardRandom random;
    QSet<int> firstProblems;
    QSet<QList<int>> orders;
    int zeroFirst = 0;
    const int runs = 3000;
    for (quint64 seed = 1; seed <= runs; ++seed) {
        const auto order = problems::ransu(random, seed * 0x9E3779B97F4A7C15ull);
        QVERIFY2(isDerangedPermutation(order), qPrintable(QStringLiteral("seed %1").arg(seed)));
        firstProblems.insert(order[0]);
        orders.insert(asList(order));
        if (order[0] == 0)
            ++zeroFirst;
    }
    // Every problem can come first, and problem 0 keeps place 0 only now and then.
    QCOMPARE(firstProblems.size(), 10);
    QVERIFY(zeroFirst > 0);
    QVERIFY(zeroFirst < runs / 4);
    QVERIFY(orders.size() > runs * 9 / 10);
}

void TestQuestionOrder::standardRandomStaysBelowOne()
{
    ui::StandardRandom random;
    random.reseed(99);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float r = random.next();
        QVERIFY(r >= 0.0f);
        QVERIFY(r < 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // The draws spread over the whole range.
    QVERIFY(lowest < 0.001f);
    QVERIFY(highest > 0.999f);
}

MOJIPIYO_TEST_MAIN(TestQuestionOrder)
#include "tst_questionorder.moc"
