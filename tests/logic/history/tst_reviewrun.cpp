// A review run put into the shared state from the sets of a folder, and the problems of a sheet
// of a learner's missed kanji.
#include "logic/app/sharedstate.h"
#include "logic/history/missedsheet.h"
#include "logic/history/recording.h"
#include "logic/history/reviewrun.h"
#include "logic/problems/problemset.h"

#include "coretestmain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace history;

namespace
{

Answer answered(const QString& kanji, const QString& sentence, bool right, int minute)
{
    Answer a;
    a.when = QDateTime(QDate(2027, 1, 12), QTime(9, minute));
    a.answer = kanji;
    a.sentence = sentence;
    a.position = 1;
    a.length = 2;
    a.right = right;
    return a;
}

} // namespace

class TestReviewRun : public QObject
{
    Q_OBJECT
private slots:
    void reviewRunFromTheFolder();
    void missedKanjiOnASheet();
};

void TestReviewRun::reviewRunFromTheFolder()
{
    QTemporaryDir dir;
    problems::ProblemSet set;
    set.last_index = 2;
    set.problem[0] = { QStringLiteral("やまにのぼる"), QStringLiteral("山"), 1, 2 };
    set.problem[1] = { QStringLiteral("かわであそぶ"), QStringLiteral("川"), 1, 2 };
    set.problem[2] = { QStringLiteral("きにのぼる"), QStringLiteral("木"), 1, 1 };
    QVERIFY(
        problems::ProblemSetFile::save(QDir(dir.path()).filePath(QStringLiteral("1かず.ka1")), set)
            .ok());
    History h;
    h.answers << answered(QStringLiteral("川"), QStringLiteral("かわであそぶ"), false, 1);
    const States states = h.states(SchoolCalendar());

    app::SharedState s;
    s.write_mode = false;
    s.options.setText(keys::kTaught, QStringLiteral("山川"));
    // The same day nothing is due: the state stays as it was.
    QVERIFY(!prepareReviewRun(
        s, states, dir.path(), { QStringLiteral("1かず.ka1") }, QDate(2027, 1, 12)));
    QVERIFY(s.run_slots.empty());
    QVERIFY(offersReview(states, s, QDate(2027, 1, 13)));
    QVERIFY(prepareReviewRun(
        s, states, dir.path(), { QStringLiteral("1かず.ka1") }, QDate(2027, 1, 13)));
    // 川 (due) first, then 山 (taught); 木 was never taught.
    QCOMPARE(s.run_slots, std::vector<qint16>({ 0, 1 }));
    QCOMPARE(s.answer_kanji[0], QStringLiteral("川"));
    QCOMPARE(s.answer_kanji[1], QStringLiteral("山"));
    QCOMPARE(s.problem_text[1], QStringLiteral("やまにのぼる"));
    QCOMPARE(s.slot_set[0], QStringLiteral("1かず"));
    QVERIFY(s.problem_text[2].isEmpty());
    QCOMPARE(s.last_index, qint16(1));
    QVERIFY(s.reviewing);
    QCOMPARE(s.study_content, kReviewRunName);
    clearRunSlots(s);
    QVERIFY(s.run_slots.empty() && !s.reviewing && s.slot_set[0].isEmpty());
}

void TestReviewRun::missedKanjiOnASheet()
{
    History h;
    h.answers << answered(QStringLiteral("山"), QStringLiteral("やまにのぼる"), false, 1)
              << answered(QStringLiteral("川"), QStringLiteral("かわであそぶ"), false, 2)
              << answered(QStringLiteral("川"), QStringLiteral("おがわ"), false, 3)
              << answered(QStringLiteral("木"), QStringLiteral("きにのぼる"), true, 4);
    const problems::ProblemSet set = missedProblems(h, SchoolCalendar());
    // 川 missed twice first, in the problem it was last asked in; then 山; never 木.
    QCOMPARE(set.last_index, qint16(1));
    QCOMPARE(set.problem[0].sentence, QStringLiteral("おがわ"));
    QCOMPARE(set.problem[1].answer, QStringLiteral("山"));
    QVERIFY(set.problem[2].sentence.isEmpty());
}

MOJIPIYO_TEST_MAIN(TestReviewRun)
#include "tst_reviewrun.moc"
