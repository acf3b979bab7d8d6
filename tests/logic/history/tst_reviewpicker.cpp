// The questions of a review run: from the teacher's own problems, taught kanji only, the due
// ones first, then the nearest due, then the latest taught; nothing while nothing is due.
#include "logic/history/reviewpicker.h"

#include "coretestmain.h"

#include <QTest>

using namespace history;

namespace
{

const QDate kToday(2027, 1, 20); // a Wednesday

// One problem for each of the answers, in sets of their own.
QList<ReviewProblem> poolOf(const QStringList& answers)
{
    QList<ReviewProblem> pool;
    for (int i = 0; i < answers.size(); ++i)
        pool.append(
            { QStringLiteral("set%1").arg(i), QStringLiteral("ぶん%1").arg(i), answers[i], 1, 1 });
    return pool;
}

// "山1-3" is 山 in box 1, answered 3 school days before today (due); "川2-1" in box 2,
// answered yesterday (due in two days); "木0" never missed.
States statesOf(const QStringList& codes)
{
    const SchoolCalendar days;
    States states;
    for (const QString& code : codes) {
        KanjiState s;
        s.box = code.mid(1, 1).toInt();
        if (s.box != KanjiState::kNoBox) {
            const int back = code.section(QLatin1Char('-'), 1).toInt();
            s.last = kToday;
            for (int i = 0; i < back; ++i)
                do
                    s.last = s.last.addDays(-1);
                while (!days.isSchoolDay(s.last));
        }
        s.answers = 1;
        states.reading.insert(code.left(1), s);
    }
    return states;
}

} // namespace

class TestReviewPicker : public QObject
{
    Q_OBJECT
private slots:
    void picks_data();
    void picks();
    void turnsThroughTheProblemsOfAKanji();
};

void TestReviewPicker::picks_data()
{
    QTest::addColumn<QStringList>("answers"); // the teacher's problems
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<QString>("taught"); // in the order taught
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected"); // the kanji asked, in order

    const QStringList some { "山", "川", "木", "日", "月", "火" };
    QTest::newRow("due first, longest due first, then nearest, then latest taught")
        << some << QStringList { "川1-1", "山1-4", "木2-1", "月3-2" } << "山川木日月火" << 10
        << "山川木月火日";
    QTest::newRow("no more than the teacher allows")
        << some << QStringList { "川1-1", "山1-4" } << "山川木日月火" << 3 << "山川火";
    QTest::newRow("untaught kanji are never asked, nor problems that hold one")
        << QStringList { "山", "先生", "川", "生" } << QStringList { "山1-1", "生1-1", "先1-1" }
        << "川山生" << 10 << "山生川";
    QTest::newRow("nothing due: no run")
        << some << QStringList { "山2-1", "川0" } << "山川木" << 10 << "";
    QTest::newRow("due but no problem holds it: no run")
        << QStringList { "川", "木" } << QStringList { "山1-1" } << "山川木" << 10 << "";
    QTest::newRow("done kanji come back in the next term")
        << some << QStringList { "山4-60" } << "山川" << 10 << "山川";
    QTest::newRow("ten at most") << QStringList { "一", "二", "三", "四", "五", "六", "七", "八",
        "九", "十", "百" } << QStringList { "一1-1" }
                                 << "一二三四五六七八九十百" << 99 << "一百十九八七六五四三";
}

void TestReviewPicker::picks()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, states);
    QFETCH(QString, taught);
    QFETCH(int, count);
    QFETCH(QString, expected);
    ReviewRequest request;
    request.today = kToday;
    request.taught = taught.split(QString(), Qt::SkipEmptyParts);
    request.count = count;
    const QList<ReviewQuestion> questions = pickReview(poolOf(answers), statesOf(states), request);
    QString asked;
    for (const ReviewQuestion& q : questions) {
        asked += q.kanji;
        QVERIFY(q.problem.answer.contains(q.kanji));
    }
    QCOMPARE(asked, expected);
    // A due kanji is offered even where no problem holds it (the run then has no question).
    const bool due = !expected.isEmpty()
        || QTest::currentDataTag() == QLatin1String("due but no problem holds it: no run");
    QCOMPARE(reviewDue(statesOf(states), request), due);
    if (!questions.isEmpty())
        QVERIFY(questions.first().due);
}

void TestReviewPicker::turnsThroughTheProblemsOfAKanji()
{
    const QList<ReviewProblem> pool = poolOf({ "山", "山", "山" });
    ReviewRequest request;
    request.today = kToday;
    request.taught = { QStringLiteral("山") };
    States states = statesOf({ "山1-1" });
    QStringList sets;
    for (int answers = 1; answers <= 4; ++answers) {
        states.reading[QStringLiteral("山")].answers = answers;
        const auto questions = pickReview(pool, states, request);
        QCOMPARE(questions.size(), 1);
        sets << questions.first().problem.set;
    }
    QCOMPARE(sets, QStringList({ "set1", "set2", "set0", "set1" }));
}

MOJIPIYO_TEST_MAIN(TestReviewPicker)
#include "tst_reviewpicker.moc"
