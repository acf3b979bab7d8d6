// The history file: what it writes reads back the same, a damaged file is told apart from an
// empty one, the bounds hold, and the states at its head are read without the answers.
#include "logic/history/historyfile.h"

#include "coretestmain.h"

#include <QTest>

using namespace history;

namespace
{

// One default calendar goes into each call here that works out states, folds old answers or writes
// bytes. Expected and actual values have to be built with the same one, or they could differ for
// no fault of the file.
const SchoolCalendar kDays;

// Leaves kind, given, hint, drawing and changed at their defaults for the caller to set. The fixed
// position 1 and length 2 are part of the text that a row of damaged_data searches for.
Answer answerOn(const QDateTime& when, const QString& kanji, bool right, Mode mode)
{
    Answer a;
    a.when = when;
    a.mode = mode;
    a.right = right;
    a.set = QStringLiteral("1かず");
    a.sentence = QStringLiteral("やまにのぼる");
    a.position = 1;
    a.length = 2;
    a.answer = kanji;
    return a;
}

KanjiState stateOf(int box, const QDate& last, int misses, int answers, const QString& recent)
{
    KanjiState state;
    state.box = box;
    state.last = last;
    state.misses = misses;
    state.answers = answers;
    state.recent = recent;
    return state;
}

// The rows of damaged_data look for literal pieces of this history's file, so changing a value
// here can leave a row without its text.
History sample()
{
    History h;
    h.base.writing.insert(
        QStringLiteral("川"), stateOf(3, QDate(2026, 12, 1), 2, 5, QStringLiteral("xoxoo")));
    Answer a = answerOn(
        QDateTime(QDate(2027, 1, 12), QTime(9, 5, 7)), QStringLiteral("山"), false, Mode::Reading);
    // Tabs and line breaks separate the fields and lines of the file, and a backslash starts an
    // escape, so this text comes back only if writing escapes all three.
    a.given = QStringLiteral("や\tま\\\n");
    h.answers << a;
    Answer b = answerOn(
        QDateTime(QDate(2027, 1, 12), QTime(9, 6)), QStringLiteral("川"), true, Mode::Writing);
    b.kind = AnswerKind::Review;
    b.hint = QStringLiteral("order:2");
    // Thirteen bytes leave one byte for the last base64 group, so the text ends in two padding
    // signs and has four unused bits. The rows on padding and stray bits need that length.
    b.drawing = QByteArray("\x89PNG\r\n\x1a\n tiny", 13);
    b.changed = true;
    h.answers << b;
    // The same kanji and time as b, but a retry: it must come back from the file and yet not count
    // in the states.
    Answer c = b;
    c.kind = AnswerKind::Retry;
    c.right = false;
    h.answers << c;
    return h;
}

} // namespace

// Lets a test data column hold a History. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(History)

class TestHistoryFile : public QObject
{
    Q_OBJECT
private slots:
    void writtenReadsBack();
    void damaged_data();
    void damaged();
    void appendedIsTheWholeChange_data();
    void appendedIsTheWholeChange();
    void headAloneGivesTheStates();
    void boundsHold();
    void textsAreCutToTheirBounds();
    void longestFileStaysUnderTheLimit();
};

void TestHistoryFile::writtenReadsBack()
{
    const History h = sample();
    const QByteArray bytes = HistoryFile::bytes(h, kDays);
    QVERIFY(bytes.startsWith("mojipiyo-rireki\t1\n"));
    QVERIFY(bytes.contains("\\t"));
    const auto back = HistoryFile::parse(bytes);
    QVERIFY(back.has_value());
    QCOMPARE(*back, h);
    // Writing the parsed history gives the same bytes again, so a history has one written form and
    // whole files can be compared byte by byte.
    QCOMPARE(HistoryFile::bytes(*back, kDays), bytes);
    QVERIFY(HistoryFile::parse(QByteArray()).has_value()); // an empty file: no answers yet
    QVERIFY(HistoryFile::parse(QByteArray())->answers.isEmpty());
}

void TestHistoryFile::damaged_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    // Each row changes the sample's file; every one must read as damaged.
    QTest::newRow("another header") << QByteArray("rireki\t1") << QByteArray("rireki\t2");
    QTest::newRow("cut short") << QByteArray("\n") << QByteArray();
    QTest::newRow("unknown line") << QByteArray("\na\t") << QByteArray("\nz\t");
    QTest::newRow("a state after the answers")
        << QByteArray("\na\t2027-01-12T09:06") << QByteArray("\ns\t2027-01-12T09:06");
    QTest::newRow("unknown kind") << QByteArray("\treview\t") << QByteArray("\tagain\t");
    QTest::newRow("a result other than o or x") << QByteArray("\tk\to\t") << QByteArray("\tk\tO\t");
    QTest::newRow("a time that is no time") << QByteArray("T09:05:07") << QByteArray("T29:05:07");
    QTest::newRow("a broken escape") << QByteArray("\\t") << QByteArray("\\q");
    QTest::newRow("a box past done") << QByteArray("b\tk\t川\t3") << QByteArray("b\tk\t川\t5");
    // Six misses out of five answers. The pattern finds the base line, since the state worked out
    // for the same kanji already counts six answers.
    QTest::newRow("more misses than answers")
        << QByteArray("\t2\t5\txoxoo") << QByteArray("\t6\t5\txoxoo");
    QTest::newRow("a drawing that is no base64")
        << QByteArray("\tt\tiVBO") << QByteArray("\tt\ti*BO");
    QTest::newRow("not UTF-8") << QByteArray("1かず") << QByteArray("1\xff\xfe");
    QTest::newRow("a field too few") << QByteArray("\torder:2\tt\t") << QByteArray("\torder:2\t");
    // What a change checks without decoding the line.
    QTest::newRow("a set name past its bound")
        << QByteArray("\t1かず\t") << QByteArray("\t") + QByteArray("あ").repeated(41) + "\t";
    // The literal is split because 1 is a hex digit: joined, \xBF1 would be read as one escape,
    // too large for a char.
    QTest::newRow("a byte order mark")
        << QByteArray("\t1かず\t") << QByteArray("\t\xEF\xBB\xBF") + "1\t";
    QTest::newRow("an escape cut off") << QByteArray("\t1かず\t") << QByteArray("\t1かず\\\t");
    // The last letter carries two bits of the byte y and four unused bits. Q has those four at
    // zero and R sets the lowest, so a lenient decoder would get the same drawing from different
    // text.
    QTest::newRow("base64 with stray bits")
        << QByteArray("\tt\tiVBORw0KGgogdGlueQ==") << QByteArray("\tt\tiVBORw0KGgogdGlueR==");
    QTest::newRow("base64 without its padding")
        << QByteArray("\tt\tiVBORw0KGgogdGlueQ==") << QByteArray("\tt\tiVBORw0KGgogdGlueQ");
    QTest::newRow("a drawing past its bound")
        << QByteArray("\tt\tiVBORw0KGgogdGlueQ==")
        << QByteArray("\tt\t") + QByteArray(Answer::kMaxDrawingBytes + 1, 'x').toBase64();
    // A lenient number parser takes +2 as 2, which would then be written back as different bytes.
    QTest::newRow("a position that is no number")
        << QByteArray("\t1\t2\t山") << QByteArray("\t1\t+2\t山");
}

void TestHistoryFile::damaged()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QByteArray bytes = HistoryFile::bytes(sample(), kDays);
    // A pattern that no longer occurs would leave nothing to replace, so the row stops here and
    // names it.
    QVERIFY2(bytes.contains(from), from.constData());
    bytes.replace(bytes.lastIndexOf(from), from.size(), to);
    QVERIFY(!HistoryFile::parse(bytes).has_value());
    // A change finds it damaged too, and adds nothing to it.
    QVERIFY(!HistoryFile::appended(bytes, sample().answers, kDays).has_value());
}

void TestHistoryFile::appendedIsTheWholeChange_data()
{
    QTest::addColumn<History>("history");
    QTest::addColumn<int>("added");
    QTest::newRow("an empty file") << History() << 2;
    QTest::newRow("the sample") << sample() << 3;
    QTest::newRow("nothing added") << sample() << 0;
    History full;
    const QDateTime start(QDate(2027, 1, 11), QTime(9, 0));
    for (int i = 0; i < History::kMaxAnswers; ++i) {
        // Kanji alternate, every third answer is right and every fourth is a reading. The seven
        // oldest, which the added answers push out, so cover both modes and both results.
        Answer a
            = answerOn(start.addSecs(60 * i), i % 2 ? QStringLiteral("山") : QStringLiteral("川"),
                i % 3 == 0, i % 4 ? Mode::Writing : Mode::Reading);
        a.drawing = QByteArray(100, char('a' + i % 26));
        full.answers << a;
    }
    full.bound(kDays);
    // The oldest answers are folded into the base and older drawings dropped.
    QTest::newRow("a full file") << full << 7;
}

void TestHistoryFile::appendedIsTheWholeChange()
{
    QFETCH(History, history);
    QFETCH(int, added);
    QList<Answer> answers;
    for (int i = 0; i < added; ++i) {
        // These answers are handed over unbounded: appended itself has to drop the 700
        // milliseconds and shorten the sentence. The minute is i, so a row may add at most 60.
        Answer a = answerOn(QDateTime(QDate(2027, 3, 1), QTime(10, i, 0, 700)),
            i % 2 ? QStringLiteral("川") : QStringLiteral("山"), i % 2 == 0, Mode::Writing);
        a.sentence = QString(50, QChar(0x3044)); // cut to its bound
        a.drawing = QByteArray("\x89PNG drawn", 10) + char('0' + i);
        answers << a;
    }
    // An empty history stands for a file of no bytes, not for one with only a header, so here the
    // change has to write the header itself.
    const QByteArray bytes = history.answers.isEmpty() && history.base.reading.isEmpty()
            && history.base.writing.isEmpty()
        ? QByteArray()
        : HistoryFile::bytes(history, kDays);
    // The expected file is made the long way: bound each answer, add it, bound the whole history
    // and write it. appended must arrive at the same bytes.
    History changed = history;
    for (const Answer& a : answers)
        changed.answers << a.bounded();
    changed.bound(kDays);
    const auto appended = HistoryFile::appended(bytes, answers, kDays);
    QVERIFY(appended.has_value());
    QCOMPARE(*appended, HistoryFile::bytes(changed, kDays));
    QCOMPARE(HistoryFile::parse(*appended), std::optional<History>(changed));
}

void TestHistoryFile::headAloneGivesTheStates()
{
    const History h = sample();
    const QByteArray bytes = HistoryFile::bytes(h, kDays);
    const States states = h.states(kDays);
    QCOMPARE(states.reading.value(QStringLiteral("山")).box, 1);
    QCOMPARE(states.writing.value(QStringLiteral("川")).answers, 6); // the retry not counted
    const qsizetype head = bytes.indexOf("\nb\t") + 1;
    // The head is enough, and a head cut inside the answers reads the same.
    QCOMPARE(HistoryFile::parseStates(bytes.left(head)), std::optional<States>(states));
    // The five bytes more are b, tab, k, tab and the first of the three bytes of 川, so this cut
    // also splits a UTF-8 character.
    QCOMPARE(HistoryFile::parseStates(bytes.left(head + 5)), std::optional<States>(states));
    QCOMPARE(HistoryFile::parseStates(bytes), std::optional<States>(states));
    QVERIFY(!HistoryFile::parseStates(QByteArray("nonsense\n")).has_value());
}

void TestHistoryFile::boundsHold()
{
    History h;
    const QDateTime start(QDate(2027, 1, 11), QTime(9, 0));
    // Seven answers too many: numbers 0 to 6 are folded into the base, so the first one kept is
    // from minute 7.
    const int total = History::kMaxAnswers + 7;
    for (int i = 0; i < total; ++i) {
        Answer a = answerOn(start.addSecs(60 * i),
            i % 2 ? QStringLiteral("山") : QStringLiteral("川"), i % 3 == 0, Mode::Writing);
        a.drawing = QByteArray(100, char('a' + i % 26));
        h.answers << a;
    }
    const States before = h.states(kDays);
    h.bound(kDays);
    QCOMPARE(h.answers.size(), History::kMaxAnswers);
    QCOMPARE(h.answers.first().when, start.addSecs(60 * 7));
    // The answers dropped live on in the base: the states are as they were.
    QCOMPARE(h.states(kDays), before);
    int drawings = 0;
    for (const Answer& a : h.answers)
        drawings += a.drawing.isEmpty() ? 0 : 1;
    QCOMPARE(drawings, 2 * History::kMaxDrawingsPerAnswer);
    QVERIFY(!h.answers.last().drawing.isEmpty()); // the newest keep theirs
    // The two kanji take turns, so the last one's answers stand 1st, 3rd, 5th, 7th and 9th from
    // the end. This is the 11th, the sixth newest of its kanji, and past the limit for drawings.
    QVERIFY(h.answers[h.answers.size() - 11].drawing.isEmpty());
    const QByteArray bytes = HistoryFile::bytes(h, kDays);
    QVERIFY(bytes.size() < HistoryFile::kMaxBytes);
    QCOMPARE(HistoryFile::parse(bytes), std::optional<History>(h));
}

void TestHistoryFile::textsAreCutToTheirBounds()
{
    Answer a = answerOn(QDateTime(QDate(2027, 1, 11), QTime(9, 0, 1, 500)), QStringLiteral("山"),
        true, Mode::Reading);
    a.sentence = QString(300, QChar(0x3042));
    // A high surrogate without its partner has no UTF-8 form. bounded puts U+FFFD in its place, so
    // the text is the same after a write and a read.
    a.given = QString(QChar(0xD800)) + QStringLiteral("や");
    a.drawing = QByteArray(Answer::kMaxDrawingBytes + 1, 'x');
    const Answer b = a.bounded();
    QCOMPARE(b.sentence.size(), Answer::kMaxText);
    QCOMPARE(b.given, QString(QChar(0xFFFD)) + QStringLiteral("や"));
    QVERIFY(b.drawing.isEmpty());
    QCOMPARE(b.when.time(), QTime(9, 0, 1));
    History h;
    h.answers << b;
    QCOMPARE(HistoryFile::parse(HistoryFile::bytes(h, kDays)), std::optional<History>(h));
}

void TestHistoryFile::longestFileStaysUnderTheLimit()
{
    History h;
    const KanjiState state
        = stateOf(3, QDate(2027, 1, 11), 99999, 999999, QStringLiteral("oxoxoxox"));
    for (int i = 0; i < History::kMaxStates; ++i) {
        // Each i gives another code point, so the maps really reach kMaxStates entries instead of
        // overwriting one key.
        const char32_t kanji = char32_t(0x20000 + i); // four bytes each in UTF-8
        h.base.reading.insert(QString::fromUcs4(&kanji, 1), state);
        h.base.writing.insert(QString::fromUcs4(&kanji, 1), state);
    }
    const char32_t wide = 0x20001;
    const QString longest = QString::fromUcs4(&wide, 1).repeated(Answer::kMaxText);
    for (int i = 0; i < History::kMaxAnswers; ++i) {
        Answer a = answerOn(QDateTime(QDate(2027, 1, 11), QTime(9, 0)).addSecs(i),
            QString::fromUcs4(&wide, 1).repeated(Answer::kMaxAnswer), false, Mode::Writing);
        a.set = longest;
        a.sentence = longest;
        // A backslash has to be escaped in the file, so each one takes more room there than in the
        // string.
        a.given = QString(Answer::kMaxShort, QLatin1Char('\\'));
        a.hint = a.given;
        a.position = -32768;
        a.length = -32768;
        a.drawing = QByteArray(Answer::kMaxDrawingBytes, '\xff');
        h.answers << a;
    }
    // Each answer was given a drawing of the largest size; this drops the older ones before the
    // file is measured.
    h.bound(kDays);
    const QByteArray bytes = HistoryFile::bytes(h, kDays);
    QVERIFY2(bytes.size() < HistoryFile::kMaxBytes, QByteArray::number(bytes.size()));
    QVERIFY(HistoryFile::parse(bytes).has_value());
}

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc has to be included
// after it.
MOJIPIYO_TEST_MAIN(TestHistoryFile)
#include "tst_historyfile.moc"
