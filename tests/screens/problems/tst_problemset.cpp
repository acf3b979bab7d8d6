/*
 * Tests the code beneath the screens that reads, writes and edits problem sets. A set file is code
 * page 932 text whose first line holds the highest slot, so 9 announces ten problems, followed by
 * one line per problem with sentence, answer, position and reading length. The file tests write
 * such lines into a test program's folder, load them and compare the slots of the shared state,
 * often marked beforehand to show what a load left alone. The others work on a ProblemSet value
 * directly: removing a problem, converting to and from the state, and finding a character that
 * cannot be saved. Each test builds its own state, so none relies on another having run.
 */
#include "fakeplatform.h"
#include "testmain.h"

#include "logic/problems/problemset.h"
#include "logic/textfile/codepage.h"

#include <QDir>

namespace
{

// Ten problems whose every field tells its slot: "もんだいN","字N",N+1,1 (N = 0..9 or more).
QStringList problemLines(int count)
{
    QStringList lines;
    // The first arg() fills both %1 markers and the second fills %2, so i = 3 gives
    // "もんだい3","字3",4,1. Position differs from the slot number by one, which shows up any mix-up
    // between the two.
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("\"もんだい%1\",\"字%1\",%2,1").arg(i).arg(i + 1);
    return lines;
}

// Marks every slot, so that a test sees which ones a load changed.
void markSlots(app::SharedState& state)
{
    // Texts and answers have eleven slots, the other arrays ten. The marks differ from anything
    // problemLines() produces: positions start at 100 and lengths at 200, while the files hold
    // small numbers.
    for (int i = 0; i < 11; ++i) {
        state.problem_text[i] = QStringLiteral("old text %1").arg(i);
        state.answer[i] = QStringLiteral("old answer %1").arg(i);
    }
    for (int i = 0; i < 10; ++i) {
        state.answer_kanji[i] = QStringLiteral("old kanji %1").arg(i);
        state.position[i] = qint16(100 + i);
        state.reading_length[i] = qint16(200 + i);
    }
    // Slot 10 is emptied again because tests check that it is still empty after a load.
    state.problem_text[10].clear();
    state.answer[10].clear();
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table instead, and the
// test of the same name then runs once per row, reading its columns with QFETCH.
class TestProblemSet : public QObject
{
    Q_OBJECT
private slots:
    void loadFailures_data();
    void loadFailures();
    void firstLineTenFillsTenSlotsThenFails();
    void loadFillsTheSlotOfTheMode_data();
    void loadFillsTheSlotOfTheMode();
    void shortSetLeavesHigherSlots();
    void commaInsideASentence();
    void studyContentIsTheSetName_data();
    void studyContentIsTheSetName();
    void loadsFromTheWorkingFolder();
    void editorLoadAlwaysFillsAnswer();
    void saveWritesElevenLines();
    void saveThenLoadGivesTheSameSet();
    void removeProblem_data();
    void removeProblem();
    void wholeSetReadOrNothing_data();
    void wholeSetReadOrNothing();
    void writerFormOfASet();
    void stateConversionsTouchOnlyTheSet();
    void firstUnsavable_data();
    void firstUnsavable();
};

void TestProblemSet::loadFailures_data()
{
    QTest::addColumn<QString>("fileName"); // the name chosen in the list; empty: none chosen
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");

    // Joins the lines with the CR LF endings a set file has and encodes them. Text that cannot be
    // encoded becomes marker bytes, so no empty result is dereferenced.
    auto encoded = [](QStringList lines) {
        QString text;
        for (const QString& line : lines)
            text += line + QStringLiteral("\r\n");
        return textfile::encode(text).value_or(QByteArray("<not encodable>"));
    };
    // A first line of 9 asks for ten problems, so nine lines leave the load one problem short.
    QStringList endsEarly { QStringLiteral("9") };
    endsEarly << problemLines(9);
    // The tenth problem line is there but stops after two of its four items.
    QStringList endsMidLine { QStringLiteral("9") };
    endsMidLine << problemLines(9) << QStringLiteral("\"もんだい9\",\"字9\"");
    QStringList textForNumber { QStringLiteral("9") };
    textForNumber << problemLines(10);
    // Element 0 is the first line of the file, so element 3 is the problem in slot 2. Its position
    // is a word instead of a number.
    textForNumber[3] = QStringLiteral("\"もんだい2\",\"字2\",さん,1");

    QTest::newRow("missing file") << QStringLiteral("gone.ka1") << false << QByteArray();
    QTest::newRow("no file chosen") << QString() << false << QByteArray();
    QTest::newRow("empty file") << QStringLiteral("empty.ka1") << true << QByteArray();
    QTest::newRow("first line not a number") << QStringLiteral(
        "word.ka1") << true << encoded({ QStringLiteral("くだもの"), problemLines(1)[0] });
    QTest::newRow("first line quoted text")
        << QStringLiteral("quoted.ka1") << true << encoded({ QStringLiteral("\"9\"x") });
    QTest::newRow("ends after nine problems")
        << QStringLiteral("nine.ka1") << true << encoded(endsEarly);
    QTest::newRow("ends inside a problem line")
        << QStringLiteral("mid.ka1") << true << encoded(endsMidLine);
    QTest::newRow("text where a number is expected")
        << QStringLiteral("text.ka1") << true << encoded(textForNumber);
    // The highest slot is kept in a qint16, which ends at 32767, so 40000 does not fit.
    QTest::newRow("first line above 16 bits")
        << QStringLiteral("huge.ka1") << true << encoded({ QStringLiteral("40000") });
    // The first line asks for one problem and the line has all four items, so only the encoding
    // can make this load fail: in code page 932 the byte 81 opens a two-byte character, and 20
    // cannot be its second byte.
    QTest::newRow("not code page 932")
        << QStringLiteral("bytes.ka1") << true << QByteArray("0\r\n\"\x81\x20\",\"x\",1,1\r\n");
}

// Whatever the reason, a failed load returns false, shows no message and leaves the study content
// as it was. The rows without a file skip the write, so the name leads nowhere.
void TestProblemSet::loadFailures()
{
    QFETCH(QString, fileName);
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);

    testing::TestProgram program;
    if (exists)
        program.writeBytes(fileName, bytes);
    // Set beforehand, because an empty value could not show whether a failed load had cleared it.
    program.state.study_content = QStringLiteral("before");

    QVERIFY(!problems::load_set_file(program.state, program.folders, fileName));
    // The file format shows nothing: the screen that loads reports it.
    QCOMPARE(program.fake.messages.shown.size(), 0);
    QCOMPARE(program.state.study_content, QStringLiteral("before"));
    QCOMPARE(program.state.problem_text[10], QString());
    QCOMPARE(program.state.answer[10], QString());
}

// A first line of 10 asks for eleven problems, one more than a set holds. The load stores each
// problem as it goes, so slots 0 to 9 already hold new values when it returns false: a caller must
// not take failure to mean that the state is unchanged.
void TestProblemSet::firstLineTenFillsTenSlotsThenFails()
{
    testing::TestProgram program;
    QStringList lines { QStringLiteral("10") };
    lines << problemLines(11); // an eleventh problem is there, but slot 10 is never filled
    program.writeFile(QStringLiteral("ten.ka1"), lines);
    // In writing mode the third array checked below, answer, is the one that receives the kanji.
    program.state.write_mode = true;

    QVERIFY(!problems::load_set_file(program.state, program.folders, QStringLiteral("ten.ka1")));
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(program.state.problem_text[i], QStringLiteral("もんだい%1").arg(i));
        QCOMPARE(program.state.answer[i], QStringLiteral("字%1").arg(i));
        QCOMPARE(program.state.position[i], qint16(i + 1));
    }
    QCOMPARE(program.state.problem_text[10], QString());
    QCOMPARE(program.state.answer[10], QString());
}

void TestProblemSet::loadFillsTheSlotOfTheMode_data()
{
    QTest::addColumn<bool>("writeMode");
    QTest::newRow("writing") << true;
    QTest::newRow("reading") << false;
}

// The second item of a problem line goes to answer in writing mode and to answer_kanji in reading
// mode. The array of the other mode must keep its marks, since reading practice uses answer for
// the reading and not for the kanji.
void TestProblemSet::loadFillsTheSlotOfTheMode()
{
    QFETCH(bool, writeMode);

    testing::TestProgram program;
    QStringList lines { QStringLiteral("9") };
    lines << problemLines(10);
    program.writeFile(QStringLiteral("set.ka1"), lines);
    markSlots(program.state);
    program.state.write_mode = writeMode;

    QVERIFY(problems::load_set_file(program.state, program.folders, QStringLiteral("set.ka1")));
    QCOMPARE(program.fake.messages.shown.size(), 0);
    QCOMPARE(program.state.last_index, qint16(9));
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(program.state.problem_text[i], QStringLiteral("もんだい%1").arg(i));
        QCOMPARE(program.state.position[i], qint16(i + 1));
        QCOMPARE(program.state.reading_length[i], qint16(1));
        const QString kanji = QStringLiteral("字%1").arg(i);
        // Slot 3 holds 字3 after a load in writing mode, but still "old answer 3" after one in
        // reading mode; the check below is its mirror image.
        QCOMPARE(
            program.state.answer[i], writeMode ? kanji : QStringLiteral("old answer %1").arg(i));
        QCOMPARE(program.state.answer_kanji[i],
            writeMode ? QStringLiteral("old kanji %1").arg(i) : kanji);
    }
    QCOMPARE(program.state.problem_text[10], QString());
    QCOMPARE(program.state.answer[10], QString());
}

// A first line of 4 fills slots 0 to 4 and nothing else. Slots 5 to 9 still hold the previous set
// afterwards, so code that walks a loaded set has to stop at last_index.
void TestProblemSet::shortSetLeavesHigherSlots()
{
    testing::TestProgram program;
    QStringList lines { QStringLiteral("4") };
    lines << problemLines(5);
    program.writeFile(QStringLiteral("five.ka1"), lines);
    markSlots(program.state);
    program.state.write_mode = true;

    QVERIFY(problems::load_set_file(program.state, program.folders, QStringLiteral("five.ka1")));
    QCOMPARE(program.state.last_index, qint16(4));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(program.state.answer[i], QStringLiteral("字%1").arg(i));
    for (int i = 5; i < 10; ++i) {
        QCOMPARE(program.state.problem_text[i], QStringLiteral("old text %1").arg(i));
        QCOMPARE(program.state.answer[i], QStringLiteral("old answer %1").arg(i));
        QCOMPARE(program.state.position[i], qint16(100 + i));
        QCOMPARE(program.state.reading_length[i], qint16(200 + i));
    }
}

// A comma separates items only outside the quotes. Inside a sentence it must survive saving and
// loading, together with the spaces around it.
void TestProblemSet::commaInsideASentence()
{
    testing::TestProgram program;
    program.state.write_mode = true;
    program.state.last_index = 9;
    for (int i = 0; i < 10; ++i) {
        program.state.problem_text[i] = QStringLiteral("やま、かわ, うみ");
        program.state.answer[i] = QStringLiteral("川");
        program.state.position[i] = 4;
        program.state.reading_length[i] = 2;
    }
    // One slot differs from the rest and ends in a space, which shows that a quoted text is not
    // trimmed.
    program.state.problem_text[6] = QStringLiteral("a, b,c ");
    QVERIFY(problems::save_set_file(
        problems::problemSetOf(program.state), program.path(QStringLiteral("comma.ka1")))
                .ok());

    app::SharedState& state = program.state;
    // Emptied after the save, so that the texts compared below can only come from the file.
    state.problem_text = {};
    state.answer = {};
    QVERIFY(problems::load_set_file(program.state, program.folders, QStringLiteral("comma.ka1")));
    QCOMPARE(state.problem_text[0], QStringLiteral("やま、かわ, うみ"));
    QCOMPARE(state.problem_text[6], QStringLiteral("a, b,c "));
    QCOMPARE(state.answer[6], QStringLiteral("川"));
    QCOMPARE(state.position[9], qint16(4));
}

void TestProblemSet::studyContentIsTheSetName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");

    QTest::newRow("abc") << QStringLiteral("abc.ka1") << QStringLiteral("abc");
    QTest::newRow("japanese name") << QStringLiteral("どうぶつ.ka1") << QStringLiteral("どうぶつ");
    QTest::newRow("dots and spaces")
        << QStringLiteral("1 ねん.v2.ka1") << QStringLiteral("1 ねん.v2");
}

// Only the final .ka1 is cut off, so "1 ねん.v2.ka1" becomes "1 ねん.v2": neither an earlier dot nor a
// space ends the name.
void TestProblemSet::studyContentIsTheSetName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, name);

    testing::TestProgram program;
    QStringList lines { QStringLiteral("9") };
    lines << problemLines(10);
    program.writeFile(fileName, lines);
    QVERIFY(problems::load_set_file(program.state, program.folders, fileName));
    QCOMPARE(program.state.study_content, name);
}

// load_set_file() is given a bare file name and looks for it in the working folder held by
// program.folders. The same call therefore fails first and succeeds once that folder has been
// entered.
void TestProblemSet::loadsFromTheWorkingFolder()
{
    testing::TestProgram program;
    QStringList lines { QStringLiteral("9") };
    lines << problemLines(10);
    program.writeFile(QStringLiteral("sets/abc.ka1"), lines);

    // Only in the program's folder: not found while the working folder is the program's.
    QVERIFY(!problems::load_set_file(program.state, program.folders, QStringLiteral("abc.ka1")));
    QVERIFY(program.folders.enter(program.path(QStringLiteral("sets"))));
    QVERIFY(problems::load_set_file(program.state, program.folders, QStringLiteral("abc.ka1")));
}

// The editor loads in two steps: editor_load_set() takes a full path and returns the set, or
// nothing on failure, and storeProblemSet() then copies it into the state. Neither is given a
// mode, and the kanji lands in answer even while write_mode is false, where load_set_file() would
// fill answer_kanji.
void TestProblemSet::editorLoadAlwaysFillsAnswer()
{
    testing::TestProgram program;
    QStringList lines { QStringLiteral("9") };
    lines << problemLines(10);
    const QString path = program.writeFile(QStringLiteral("set.kam"), lines);
    markSlots(program.state);
    // Reading mode is the case in which the two ways of loading differ.
    program.state.write_mode = false;

    const auto set = problems::editor_load_set(path);
    QVERIFY(set);
    problems::storeProblemSet(program.state, *set);
    QCOMPARE(program.state.answer[3], QStringLiteral("字3"));
    QCOMPARE(program.state.answer_kanji[3], QStringLiteral("old kanji 3"));
    QCOMPARE(program.state.problem_text[9], QStringLiteral("もんだい9"));

    // A failing load shows nothing itself: the editor reports it.
    QVERIFY(!problems::editor_load_set(program.path(QStringLiteral("gone.kam"))));
    // The first line promises ten problems but only one follows, so no set comes back at all, not
    // even a partial one.
    program.writeFile(QStringLiteral("short.kam"), { QStringLiteral("9"), problemLines(1)[0] });
    QVERIFY(!problems::editor_load_set(program.path(QStringLiteral("short.kam"))));
    QCOMPARE(program.fake.messages.shown.size(), 0);
}

// Compares the saved file byte by byte, which fixes the quotes, the commas, the line endings and
// the encoding all at once.
void TestProblemSet::saveWritesElevenLines()
{
    testing::TestProgram program;
    app::SharedState& state = program.state;
    state.last_index = 9;
    const QStringList sentences { QStringLiteral("かわであそぶ"), QStringLiteral("やまにのぼる"),
        QStringLiteral("そらがあおい"), QStringLiteral("あめがふる"), QStringLiteral("ひがでる"),
        QStringLiteral("きにのぼる"), QStringLiteral("めをとじる"), QStringLiteral("みみをすます"),
        QStringLiteral("てをあらう"), QStringLiteral("くちをあける") };
    const QStringList kanji { QStringLiteral("川"), QStringLiteral("山"), QStringLiteral("空"),
        QStringLiteral("雨"), QStringLiteral("日"), QStringLiteral("木"), QStringLiteral("目"),
        QStringLiteral("耳"), QStringLiteral("手"), QStringLiteral("口") };
    const int positions[] = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
    const int lengths[] = { 2, 2, 2, 2, 1, 1, 1, 2, 1, 2 };
    for (int i = 0; i < 10; ++i) {
        state.problem_text[i] = sentences[i];
        state.answer[i] = kanji[i];
        state.position[i] = qint16(positions[i]);
        state.reading_length[i] = qint16(lengths[i]);
    }
    // Neither the reading answers nor slot 10 belong to a set. They are filled here so that the
    // comparison fails if either one reaches the file.
    state.answer_kanji[0] = QStringLiteral("not written");
    state.problem_text[10] = QStringLiteral("never written");

    const QString path = program.path(QStringLiteral("mine.ka1"));
    QVERIFY(problems::save_set_file(problems::problemSetOf(state), path).ok());

    QByteArray expected("9\r\n");
    // The first problem line spelt out byte by byte; the others follow the same form.
    expected += QByteArray::fromHex("2282a982ed82c582a082bb82d4222c2290ec222c312c320d0a");
    // These lines are built with textfile::encode(), which the expected text thus shares with the
    // code under test. The literal bytes of the first problem are what would reveal a wrong
    // encoding.
    for (int i = 1; i < 10; ++i)
        expected += "\"" + *textfile::encode(sentences[i]) + "\",\"" + *textfile::encode(kanji[i])
            + "\"," + QByteArray::number(positions[i]) + "," + QByteArray::number(lengths[i])
            + "\r\n";
    QCOMPARE(program.readBytes(path), expected);
    // One line for the highest slot and ten for the problems.
    QCOMPARE(program.readBytes(path).count("\r\n"), 11);
}

void TestProblemSet::saveThenLoadGivesTheSameSet()
{
    testing::TestProgram program;
    app::SharedState& state = program.state;
    state.last_index = 9;
    for (int i = 0; i < 10; ++i) {
        state.problem_text[i] = QStringLiteral("ことば%1").arg(i);
        // Odd slots get two kanji and even slots none, so empty answers have to come back as empty
        // too.
        state.answer[i] = i % 2 ? QStringLiteral("一二") : QString();
        // Position runs from 0 to 9 while length runs from 9 to 0. The two are never equal in one
        // slot, so swapped columns would be noticed.
        state.position[i] = qint16(i);
        state.reading_length[i] = qint16(9 - i);
    }
    const app::SharedState saved = state;
    const QString path = program.path(QStringLiteral("again.ka1"));
    QVERIFY(problems::save_set_file(problems::problemSetOf(state), path).ok());

    // A fresh state, so that every value compared with the saved copy has come through the file.
    app::SharedState loaded;
    const auto set = problems::editor_load_set(path);
    QVERIFY(set);
    problems::storeProblemSet(loaded, *set);
    QCOMPARE(loaded.last_index, saved.last_index);
    QCOMPARE(loaded.problem_text, saved.problem_text);
    QCOMPARE(loaded.answer, saved.answer);
    QCOMPARE(loaded.position, saved.position);
    QCOMPARE(loaded.reading_length, saved.reading_length);
}

namespace
{

// A set of `count` problems "もんだいN","字N",N+1,1 with `last` as its highest slot.
problems::ProblemSet numberedSet(int count, int last)
{
    problems::ProblemSet set;
    set.last_index = qint16(last);
    // The number of problems and the highest slot are independent: numberedSet(5, 2) is a set of
    // three with two more problems lying behind its end, and numberedSet(3, 1) has one beyond.
    for (int i = 0; i < count; ++i)
        set.problem[std::size_t(i)] = { QStringLiteral("もんだい%1").arg(i),
            QStringLiteral("字%1").arg(i), qint16(i + 1), 1 };
    return set;
}

} // namespace

void TestProblemSet::removeProblem_data()
{
    QTest::addColumn<int>("count"); // problems filled
    QTest::addColumn<int>("last"); // last_index before
    QTest::addColumn<int>("removed"); // the slot removed
    QTest::addColumn<QList<int>>("kept"); // the numbers N of the problems left, -1 empty
    QTest::addColumn<int>("lastAfter");

    QTest::newRow("fourth of ten")
        << 10 << 9 << 3 << QList<int> { 0, 1, 2, 4, 5, 6, 7, 8, 9, -1 } << 8;
    QTest::newRow("first of ten") << 10 << 9 << 0 << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, -1 }
                                  << 8;
    QTest::newRow("tenth of ten") << 10 << 9 << 9 << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, -1 }
                                  << 8;
    // The last slot of the set takes what the slot after it holds.
    QTest::newRow("second of three, more after")
        << 5 << 2 << 1 << QList<int> { 0, 2, 3, 3, 4, -1, -1, -1, -1, -1 } << 1;
    // The slot is emptied, but last_index stays at 0 and does not become -1.
    QTest::newRow("the only problem")
        << 1 << 0 << 0 << QList<int> { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 } << 0;
    // Slot 2 lies behind the end of a set that stops at 1. No problem moves, yet last_index still
    // goes down by one.
    QTest::newRow("beyond the last")
        << 3 << 1 << 2 << QList<int> { 0, 1, 2, -1, -1, -1, -1, -1, -1, -1 } << 0;
}

// Each slot from the removed one up to last_index takes the problem of the slot after it, and the
// slots behind stay put. With five problems, last_index 2 and slot 1 removed, slot 1 takes problem
// 2 and slot 2 takes problem 3, while slot 3 keeps its own, so problem 3 is there twice. Slot 9
// has no successor and becomes empty.
void TestProblemSet::removeProblem()
{
    QFETCH(int, count);
    QFETCH(int, last);
    QFETCH(int, removed);
    QFETCH(QList<int>, kept);
    QFETCH(int, lastAfter);

    const problems::ProblemSet before = numberedSet(count, last);
    const problems::ProblemSet after = before.removeProblem(removed);
    QCOMPARE(before, numberedSet(count, last)); // the set itself is left as it was
    QCOMPARE(int(after.last_index), lastAfter);
    for (int i = 0; i < 10; ++i) {
        // A kept number of -1 stands for a default problem. For a 4 in slot 3, the expected
        // problem is もんだい4 with 字4 at position 5.
        const problems::Problem expected = kept[i] < 0
            ? problems::Problem {}
            : problems::Problem { QStringLiteral("もんだい%1").arg(kept[i]),
                  QStringLiteral("字%1").arg(kept[i]), qint16(kept[i] + 1), 1 };
        QCOMPARE(after.problem[std::size_t(i)].sentence, expected.sentence);
        QCOMPARE(after.problem[std::size_t(i)].answer, expected.answer);
        QCOMPARE(after.problem[std::size_t(i)].position, expected.position);
        QCOMPARE(after.problem[std::size_t(i)].reading_length, expected.reading_length);
    }
}

// itemsRead counts the items of the problem lines and leaves out the first line, so one whole
// problem gives 4 and a failure on the first line gives 0.
void TestProblemSet::wholeSetReadOrNothing_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("itemsRead");

    QTest::newRow("one problem") << u"0\r\n\"かわ\",\"川\",1,2\r\n"_qs << true << 4;
    QTest::newRow("ends after the answer") << u"0\r\n\"かわ\",\"川\"\r\n"_qs << false << 2;
    QTest::newRow("text for the length") << u"0\r\n\"かわ\",\"川\",1,に\r\n"_qs << false << 3;
    QTest::newRow("first line not a number") << u"かわ\r\n"_qs << false << 0;
    QTest::newRow("nothing") << QString() << false << 0;
}

// Runs the same content through parse(), which reports how far it got, and through read(), which
// gives a set only when the content is complete.
void TestProblemSet::wholeSetReadOrNothing()
{
    QFETCH(QString, content);
    QFETCH(bool, complete);
    QFETCH(int, itemsRead);
    const problems::ProblemSetRead read = problems::ProblemSetFile::parse(content);
    QCOMPARE(read.complete, complete);
    QCOMPARE(read.itemsRead, itemsRead);

    testing::TestProgram program;
    const QString path = program.writeBytes(QStringLiteral("one.ka1"), *textfile::encode(content));
    const auto set = problems::ProblemSetFile::read(path);
    QCOMPARE(set.has_value(), complete);
    // Only the "one problem" row is complete, so its values can stand here as constants. Its
    // last_index of 0 means one problem, not an empty set.
    if (complete) {
        QCOMPARE(set->last_index, qint16(0));
        QCOMPARE(set->problem[0].sentence, u"かわ"_qs);
        QCOMPARE(set->problem[0].answer, u"川"_qs);
        QCOMPARE(set->problem[0].position, qint16(1));
        QCOMPARE(set->problem[0].reading_length, qint16(2));
    }
}

// The writer stops at last_index, so slot 2 is left out although it is filled. An empty answer is
// written as a pair of quotes, a negative number with its sign, and the last line ends in CR LF
// like the others.
void TestProblemSet::writerFormOfASet()
{
    problems::ProblemSet set;
    set.last_index = 1;
    set.problem[0] = { u"かわであそぶ"_qs, u"川"_qs, 1, 2 };
    set.problem[1] = { u"a, b"_qs, QString(), 0, -3 };
    set.problem[2] = { u"never written"_qs, u"x"_qs, 9, 9 };
    QCOMPARE(problems::ProblemSetFile::writer(set).content(),
        u"1\r\n\"かわであそぶ\",\"川\",1,2\r\n\"a, b\",\"\",0,-3\r\n"_qs);
}

// problemSetOf() takes the sentence, answer, position and length of a slot along with last_index.
// storeProblemSet() writes them back for all ten slots, not just up to last_index: after a set of
// two is stored, slot 2 has lost its old text and position[9] has gone from 109 to 0. A short
// load_set_file() would have kept both.
void TestProblemSet::stateConversionsTouchOnlyTheSet()
{
    app::SharedState state;
    markSlots(state);
    state.last_index = 7;
    const problems::ProblemSet set = problems::problemSetOf(state);
    QCOMPARE(set.last_index, qint16(7));
    QCOMPARE(set.problem[4].sentence, u"old text 4"_qs);
    QCOMPARE(set.problem[4].answer, u"old answer 4"_qs);
    QCOMPARE(set.problem[4].position, qint16(104));
    QCOMPARE(set.problem[4].reading_length, qint16(204));

    problems::storeProblemSet(state, numberedSet(2, 1));
    QCOMPARE(state.last_index, qint16(1));
    QCOMPARE(state.problem_text[1], u"もんだい1"_qs);
    QCOMPARE(state.answer[1], u"字1"_qs);
    QCOMPARE(state.problem_text[2], QString());
    QCOMPARE(state.position[9], qint16(0));
    // The reading answers and slot 10 are no part of the set.
    QCOMPARE(state.answer_kanji[1], u"old kanji 1"_qs);
    QCOMPARE(state.problem_text[10], QString());
}

void TestProblemSet::firstUnsavable_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("slot"); // -1: the set can be written
    QTest::addColumn<bool>("inAnswer");
    QTest::addColumn<QString>("character");

    QTest::newRow("fine") << u"かわ、やま"_qs << u"川"_qs << -1 << false << QString();
    // The format puts each text between quotes on a single line, so a quote or a line break is as
    // unsavable as a character missing from code page 932. This row and the next hold the same two
    // characters in opposite order: the one that comes first in the text is reported, whichever
    // kind it is.
    QTest::newRow("quote before a character not in 932")
        << u"か\"한"_qs << u"川"_qs << 3 << false << u"\""_qs;
    QTest::newRow("character not in 932 before a quote")
        << u"か한\""_qs << u"川"_qs << 3 << false << u"한"_qs;
    QTest::newRow("line feed") << u"かわ\n"_qs << u"川"_qs << 3 << false << u"\n"_qs;
    QTest::newRow("carriage return in the answer")
        << u"かわ"_qs << u"川\r"_qs << 3 << true << u"\r"_qs;
    // This character takes two QChars in a QString. The result must hold both, as half of the pair
    // could not be shown.
    QTest::newRow("a character outside the basic plane, whole")
        << u"かわ"_qs << u"\U0001F600"_qs << 3 << true << u"\U0001F600"_qs;
}

// Slot 3 gets the text under test and slot 8 always holds a quote. For the bad rows this proves
// that the lowest slot is reported.
void TestProblemSet::firstUnsavable()
{
    QFETCH(QString, sentence);
    QFETCH(QString, answer);
    QFETCH(int, slot);
    QFETCH(bool, inAnswer);
    QFETCH(QString, character);
    problems::ProblemSet set = numberedSet(10, 9);
    set.problem[3] = { sentence, answer, 1, 2 };
    set.problem[8].sentence = u"\""_qs; // later slots come after
    // For the good row the set ends at slot 7, which puts the quote in slot 8 outside it. Nothing
    // may be reported then, so slots behind last_index are not examined.
    if (slot < 0)
        set.last_index = 7;
    const auto bad = problems::first_unsavable(set);
    QCOMPARE(bad.has_value(), slot >= 0);
    // There is nothing to look into when no character was found, and reading through the empty
    // result would be undefined.
    if (!bad)
        return;
    QCOMPARE(bad->slot, slot);
    QCOMPARE(bad->inAnswer, inAnswer);
    QCOMPARE(bad->character, character);
}

MOJIPIYO_TEST_MAIN(TestProblemSet)
#include "tst_problemset.moc"
