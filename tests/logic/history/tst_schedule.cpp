// Missed kanji come back on the school days the schedule says: a class's weeks played answer
// by answer against a history file, with the date moved on by hand.
#include "coretestmain.h"
#include "servicedoubles.h"

#include "logic/history/historyupdates.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace history;

namespace
{

// Monday 11 January 2027, in the third term; Thursday 11 February is a marked holiday.
const QDate kStart(2027, 1, 11);

// The steps use this calendar both when an answer is stored and when the due kanji are asked for,
// so both count the same school days.
SchoolCalendar calendar()
{
    return SchoolCalendar::fromText(QStringLiteral("2027-02-11"));
}

// Lets due kanji be compared whatever order the container yields them in, and lets a row write
// them in any order.
QString sorted(QStringList kanji)
{
    kanji.sort();
    return kanji.join(QString());
}

// The kanji due on `today` in `mode`, each state asked as the review asks it.
QStringList dueKanji(const States& states, Mode mode, const QDate& today)
{
    QStringList due;
    // Taken once, so that both iterators of the loop belong to the same container.
    const auto& of = states.of(mode);
    for (auto it = of.cbegin(); it != of.cend(); ++it)
        if (it->isDue(today, calendar()))
            due << it.key();
    return due;
}

} // namespace

class TestSchedule : public QObject
{
    Q_OBJECT
private slots:
    void missesComeBack_data();
    void missesComeBack();
    void schoolDaysAndTerms_data();
    void schoolDaysAndTerms();
    void holidaysAsText();
};

// Each step is "+<days after the start> <what>": an answer "o山" (right) or "x山" (wrong) in
// reading practice, "ko山"/"kx山" in writing, "ro山"/"rx山" in a retry; "due <kanji>" the
// kanji due in reading practice that day ("due -" none), "kdue <kanji>" in writing;
// "box 山<n>" the box of a kanji in reading practice.
void TestSchedule::missesComeBack_data()
{
    QTest::addColumn<QStringList>("steps");
    // Traced: missed on Monday the 11th, due on the 12th. Right then, it waits three school days
    // (13, 14, 15), which is +4. Right again, ten school days lead to Friday the 29th, +18. Box 4
    // waits for the next term, 1 April, +80; a right answer there keeps box 4 and moves the date
    // on to the term after.
    QTest::newRow("a miss comes back the next school day, then after 3 and 10, then next term")
        << QStringList { "+0 x山", "+0 due -", "+0 box 山1", "+1 due 山", "+1 o山", "+1 box 山2",
               "+3 due -", "+4 due 山", "+4 o山", "+4 box 山3", "+17 due -", "+18 due 山",
               "+18 o山", "+18 box 山4", "+60 due -", "+79 due -", "+80 due 山", "+80 o山",
               "+80 box 山4", "+81 due -" };
    // +4 is a Friday, so 川 waits until Monday, +7. 山 is missed on 10 February; the 11th is the
    // holiday, so it is due on the 12th, +32. 川, still unanswered, stays due on the holiday too.
    QTest::newRow("weekends and the marked holiday are no school days") << QStringList { "+4 x川",
        "+5 due -", "+6 due -", "+7 due 川", "+30 x山", "+31 due 川", "+32 due 山川" };
    // The wrong answer on +7 comes before 山 is due from box 3 and counts all the same, unlike an
    // early right answer.
    QTest::newRow("a wrong answer puts it back into box 1") << QStringList { "+0 x山", "+1 o山",
        "+4 o山", "+4 box 山3", "+7 x山", "+7 box 山1", "+7 due -", "+8 due 山" };
    // The early answer on +2 must not move the date either: counted from that Wednesday, three
    // school days would end on +7 and not on +4.
    QTest::newRow("a right answer before it is due leaves it where it was")
        << QStringList { "+0 x山", "+0 o山", "+0 box 山1", "+1 due 山", "+1 o山", "+2 o山",
               "+2 box 山2", "+4 due 山" };
    // Neither way: a right retry leaves the kanji due in box 1, and a wrong one leaves it in box
    // 2.
    QTest::newRow("a retry never moves a kanji") << QStringList { "+0 x山", "+0 ro山", "+0 box 山1",
        "+1 due 山", "+1 ro山", "+1 due 山", "+1 o山", "+1 rx山", "+1 box 山2", "+2 due -" };
    // A miss in reading does not make the kanji due in writing, and answering it in reading on +2
    // leaves it due in writing.
    QTest::newRow("reading and writing apart") << QStringList { "+0 x山", "+0 ko山", "+1 due 山",
        "+1 kdue -", "+1 kx山", "+2 kdue 山", "+2 due 山", "+2 o山", "+2 due -", "+2 kdue 山" };
    // Each kanji of the answer gets a state of its own, and both move up together.
    QTest::newRow("an answer of two kanji brings both back")
        << QStringList { "+0 x先生", "+1 due 先生", "+1 o先生", "+4 due 先生" };
    QTest::newRow("never missed, never due")
        << QStringList { "+0 o山", "+1 due -", "+0 box 山0", "+200 due -" };
}

void TestSchedule::missesComeBack()
{
    QFETCH(QStringList, steps);
    // A new folder for each row, so no row sees the answers of another.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir(dir.path()).filePath(HistoryFile::fileName(true, "ゆき"));
    testing::ManualClock clock;
    for (const QString& step : steps) {
        const QString when = step.section(QLatin1Char(' '), 0, 0);
        const QString what = step.section(QLatin1Char(' '), 1);
        // Days count from kStart, not from the step before.
        clock.date = kStart.addDays(when.mid(1).toInt());
        // Read from the file again at every step, so the checks see what was stored and nothing
        // kept in memory. Before the first answer there is no file yet, which must not count as
        // damaged.
        const StatesRead read = readStates(path);
        QVERIFY2(read.state != HistoryState::Damaged, qPrintable(step));
        // Tested before the answers, as "kdue" begins with the same k that marks an answer in
        // writing.
        if (what.startsWith(QLatin1String("due ")) || what.startsWith(QLatin1String("kdue "))) {
            const Mode mode = what.startsWith(QLatin1Char('k')) ? Mode::Writing : Mode::Reading;
            QString expected = what.section(QLatin1Char(' '), 1);
            if (expected == QLatin1String("-"))
                expected.clear();
            // Splitting at an empty separator gives single characters with an empty string at each
            // end, which SkipEmptyParts drops. "due -" thus becomes an empty list.
            QCOMPARE(sorted(dueKanji(read.states, mode, clock.today())),
                sorted(expected.split(QString(), Qt::SkipEmptyParts)));
        } else if (what.startsWith(QLatin1String("box "))) {
            const QString kanji = what.mid(4, 1);
            // A kanji without a state gives a default one here, which the "never missed" row
            // expects to have box 0.
            QCOMPARE(read.states.reading.value(kanji).box, what.mid(5).toInt());
        } else {
            QString code = what;
            Answer a;
            a.when = QDateTime(clock.today(), QTime(10, 15));
            // The mode letter is taken off before the retry letter, so a retry in writing would
            // have to be written "kr", not "rk".
            if (code.startsWith(QLatin1Char('k'))) {
                a.mode = Mode::Writing;
                code.remove(0, 1);
            }
            if (code.startsWith(QLatin1Char('r'))) {
                a.kind = AnswerKind::Retry;
                code.remove(0, 1);
            }
            a.right = code.startsWith(QLatin1Char('o'));
            a.answer = code.mid(1);
            a.set = QStringLiteral("1かず");
            a.sentence = QStringLiteral("やまにのぼる");
            a.position = 1;
            a.length = 2;
            const HistoryUpdate update = appendAnswers(path, { a }, calendar());
            QVERIFY2(update.ok(), qPrintable(step));
            // Every answer must reach the file, also the retries and early answers that leave the
            // box as it was.
            QCOMPARE(update.result.status, textfile::UpdateStatus::Written);
        }
    }
}

void TestSchedule::schoolDaysAndTerms_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("count");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("friday to monday") << QDate(2027, 1, 15) << 1 << QDate(2027, 1, 18);
    QTest::newRow("over the holiday") << QDate(2027, 2, 10) << 1 << QDate(2027, 2, 12);
    // Wednesday the 10th is not counted and the 11th is the holiday, leaving the 12th, 15th and
    // 16th.
    QTest::newRow("three from wednesday") << QDate(2027, 2, 10) << 3 << QDate(2027, 2, 16);
    QTest::newRow("ten from a saturday") << QDate(2027, 1, 16) << 10 << QDate(2027, 1, 29);
    QTest::newRow("no step: a saturday moves to monday")
        << QDate(2027, 1, 16) << 0 << QDate(2027, 1, 18);
}

void TestSchedule::schoolDaysAndTerms()
{
    QFETCH(QDate, from);
    QFETCH(int, count);
    QFETCH(QDate, expected);
    const SchoolCalendar days = calendar();
    // Zero stands for the other method, which moves a date to a school day without counting a
    // step.
    QCOMPARE(count == 0 ? days.schoolDayFrom(from) : days.schoolDaysAfter(from, count), expected);
    QCOMPARE(SchoolCalendar::nextTermStart(QDate(2027, 5, 10)), QDate(2027, 9, 1));
    // The plain first day of the term, here in the next year. It is a Saturday and is not moved to
    // a school day.
    QCOMPARE(SchoolCalendar::nextTermStart(QDate(2027, 12, 24)), QDate(2028, 1, 1));
    QCOMPARE(SchoolCalendar::nextTermStart(QDate(2027, 3, 1)), QDate(2027, 4, 1));
}

void TestSchedule::holidaysAsText()
{
    const SchoolCalendar read = SchoolCalendar::fromText(
        QStringLiteral("2027-03-25..2027-04-05, 2027-02-11,nonsense,2027-05-01..2027-04-01"));
    // The range counts both its ends: 7 days in March and 5 in April, with 11 February 13. The
    // word and the range that runs backwards are dropped without spoiling the rest.
    QCOMPARE(read.holidays().size(), 13);
    QVERIFY(read.isHoliday(QDate(2027, 3, 31)));
    // A Monday, so only the range keeps it from being a school day.
    QVERIFY(!read.isSchoolDay(QDate(2027, 4, 5)));
    QVERIFY(read.isSchoolDay(QDate(2027, 4, 6)));
    // Written in order of date, with neighbouring days joined into a range again.
    QCOMPARE(read.toText(), QStringLiteral("2027-02-11,2027-03-25..2027-04-05"));
    QCOMPARE(SchoolCalendar::fromText(read.toText()), read);
}

MOJIPIYO_TEST_MAIN(TestSchedule)
#include "tst_schedule.moc"
