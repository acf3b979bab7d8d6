/*
 * Checks reading and writing of problem set files: code page 932 text with CR LF line ends, where
 * the first line holds the last index and each further line a quoted sentence, a quoted answer, a
 * position and a reading length. load_set_file looks up a name in the working folder, fills the
 * shared state and reports failure in a message box; editor_load_set takes a path and only returns
 * the result; save_set_file writes the form that both read. The tests prepare the state or a file,
 * then look at the slots, the recorded messages or the bytes on disk.
 */
#include "fakeplatform.h"
#include "testmain.h"

#include "problems/problemset.h"
#include "textfile/codepage.h"

#include <QDir>

namespace {

// The same prompt is expected for each failing file below, so the message does not tell the causes
// apart.
const QString kCannotRead = QStringLiteral("この問題は読み込めません。");

// Ten problems whose every field tells its slot: "もんだいN","字N",N+1,1 (N = 0..9 or more).
QStringList problemLines(int count)
{
    // problemLines(1) gives the single line "もんだい0","字0",1,1. The first arg call replaces both %1
    // markers, the second %2. Callers add the first line of the file themselves; for a complete
    // set it holds count - 1.
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("\"もんだい%1\",\"字%1\",%2,1").arg(i).arg(i + 1);
    return lines;
}

// Marks every slot, so that a test sees which ones a load changed.
void markSlots(app::SharedState& state)
{
    // Sentences and answers are marked in slots 0 to 10, the other arrays in 0 to 9.
    for (int i = 0; i < 11; ++i) {
        state.problem_text[i] = QStringLiteral("old text %1").arg(i);
        state.answer[i] = QStringLiteral("old answer %1").arg(i);
    }
    for (int i = 0; i < 10; ++i) {
        state.answer_kanji[i] = QStringLiteral("old kanji %1").arg(i);
        // Lines from problemLines carry small positions and a length of 1, so numbers from 100 and
        // 200 up cannot be mistaken for loaded ones.
        state.position[i] = qint16(100 + i);
        state.reading_length[i] = qint16(200 + i);
    }
    // Tests expect slot 10 to be empty after a load, so its marks are taken away again.
    state.problem_text[10].clear();
    state.answer[10].clear();
}

} // namespace

// Test bodies build a TestProgram of their own, so no state, message or file passes from one to
// the next.
class TestProblemSet : public QObject {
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
};

// Each row is a load that must be refused. The exists column says whether the bytes are written
// first, which keeps a missing file and an empty file apart.
void TestProblemSet::loadFailures_data()
{
    QTest::addColumn<QString>("fileName"); // the name chosen in the list; empty: none chosen
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");

    auto encoded = [](QStringList lines) {
        QString text;
        for (const QString& line : lines)
            text += line + QStringLiteral("\r\n");
        return textfile::encode(text).value_or(QByteArray("<not encodable>"));
    };
    // A first line of 9 promises ten problems, slots 0 to 9, so nine lines run out at the last
    // slot.
    QStringList endsEarly{QStringLiteral("9")};
    endsEarly << problemLines(9);
    // The tenth line is there but stops after its two quoted fields, before the position and the
    // length.
    QStringList endsMidLine{QStringLiteral("9")};
    endsMidLine << problemLines(9) << QStringLiteral("\"もんだい9\",\"字9\"");
    QStringList textForNumber{QStringLiteral("9")};
    textForNumber << problemLines(10);
    // Entry 0 is the first line of the file, so entry 3 is problem 2. Only its position is spoilt.
    textForNumber[3] = QStringLiteral("\"もんだい2\",\"字2\",さん,1");

    QTest::newRow("missing file") << QStringLiteral("gone.ka1") << false << QByteArray();
    QTest::newRow("no file chosen") << QString() << false << QByteArray();
    QTest::newRow("empty file") << QStringLiteral("empty.ka1") << true << QByteArray();
    QTest::newRow("first line not a number")
        << QStringLiteral("word.ka1") << true << encoded({QStringLiteral("くだもの"), problemLines(1)[0]});
    QTest::newRow("first line quoted text")
        << QStringLiteral("quoted.ka1") << true << encoded({QStringLiteral("\"9\"x")});
    QTest::newRow("ends after nine problems") << QStringLiteral("nine.ka1") << true
                                              << encoded(endsEarly);
    QTest::newRow("ends inside a problem line") << QStringLiteral("mid.ka1") << true
                                                << encoded(endsMidLine);
    QTest::newRow("text where a number is expected")
        << QStringLiteral("text.ka1") << true << encoded(textForNumber);
    // The largest signed 16-bit number is 32767, and last_index is compared as a qint16.
    QTest::newRow("first line above 16 bits") << QStringLiteral("huge.ka1") << true
                                              << encoded({QStringLiteral("40000")});
    // In code page 932 the byte 0x81 opens a two-byte character and 0x20 cannot be its second
    // byte. The rest is a well-formed set of one problem, so the decoding alone is at fault.
    QTest::newRow("not code page 932") << QStringLiteral("bytes.ka1") << true
                                       << QByteArray("0\r\n\"\x81\x20\",\"x\",1,1\r\n");
}

// A refused load returns false, shows one box with an OK button and leaves study_content as it
// was. Comparing the whole list of prompts also catches a second box.
void TestProblemSet::loadFailures()
{
    QFETCH(QString, fileName);
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);

    testing::TestProgram program;
    if (exists)
        program.writeBytes(fileName, bytes);
    program.state.study_content = QStringLiteral("before");

    QVERIFY(!problems::load_set_file(program.env, fileName));
    QCOMPARE(program.fake.messages.prompts(), QStringList{kCannotRead});
    QCOMPARE(program.fake.messages.titles(), QStringList{QStringLiteral("エラー")});
    QCOMPARE(program.fake.messages.shown.at(0).buttons, ui::Buttons::Ok);
    QCOMPARE(program.state.study_content, QStringLiteral("before"));
    QCOMPARE(program.state.problem_text[10], QString());
    QCOMPARE(program.state.answer[10], QString());
}

// A first line of 10 asks for eleven problems. Slots 0 to 9 are stored before the load fails and
// are not put back, so after a false result the state may hold part of the new file.
void TestProblemSet::firstLineTenFillsTenSlotsThenFails()
{
    testing::TestProgram program;
    QStringList lines{QStringLiteral("10")};
    lines << problemLines(11); // an eleventh problem is there, but slot 10 is never filled
    program.writeFile(QStringLiteral("ten.ka1"), lines);
    // In reading mode the kanji would go to answer_kanji, and the checks of answer below would
    // fail.
    program.state.write_mode = true;

    QVERIFY(!problems::load_set_file(program.env, QStringLiteral("ten.ka1")));
    QCOMPARE(program.fake.messages.prompts(), QStringList{kCannotRead});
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

// The kanji goes to answer in write mode and to answer_kanji otherwise, and the array not chosen
// must keep its marks. Sentences, positions and lengths are stored alike in both modes.
void TestProblemSet::loadFillsTheSlotOfTheMode()
{
    QFETCH(bool, writeMode);

    testing::TestProgram program;
    QStringList lines{QStringLiteral("9")};
    lines << problemLines(10);
    program.writeFile(QStringLiteral("set.ka1"), lines);
    markSlots(program.state);
    program.state.write_mode = writeMode;

    QVERIFY(problems::load_set_file(program.env, QStringLiteral("set.ka1")));
    QCOMPARE(program.fake.messages.shown.size(), 0);
    QCOMPARE(program.state.last_index, qint16(9));
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(program.state.problem_text[i], QStringLiteral("もんだい%1").arg(i));
        QCOMPARE(program.state.position[i], qint16(i + 1));
        QCOMPARE(program.state.reading_length[i], qint16(1));
        const QString kanji = QStringLiteral("字%1").arg(i);
        QCOMPARE(program.state.answer[i], writeMode ? kanji : QStringLiteral("old answer %1").arg(i));
        QCOMPARE(program.state.answer_kanji[i],
                 writeMode ? QStringLiteral("old kanji %1").arg(i) : kanji);
    }
    QCOMPARE(program.state.problem_text[10], QString());
    QCOMPARE(program.state.answer[10], QString());
}

// With a last index of 4 only slots 0 to 4 are overwritten. Slots 5 to 9 still hold the earlier
// set, so last_index is what tells which slots belong to the loaded one.
void TestProblemSet::shortSetLeavesHigherSlots()
{
    testing::TestProgram program;
    QStringList lines{QStringLiteral("4")};
    lines << problemLines(5);
    program.writeFile(QStringLiteral("five.ka1"), lines);
    markSlots(program.state);
    program.state.write_mode = true;

    QVERIFY(problems::load_set_file(program.env, QStringLiteral("five.ka1")));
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

// Commas and a closing space survive because the sentence is quoted; a plain split at commas would
// cut "a, b,c " into three fields.
void TestProblemSet::commaInsideASentence()
{
    testing::TestProgram program;
    program.state.write_mode = true;
    program.state.last_index = 9;
    for (int i = 0; i < 10; ++i) {
        program.state.problem_text[i] = QStringLiteral("やま、かわ, うみ");
        program.state.answer[i] = QStringLiteral("川");
        // Positions count characters from 1: in やま、かわ the reading かわ starts at 4 and is 2 long.
        program.state.position[i] = 4;
        program.state.reading_length[i] = 2;
    }
    program.state.problem_text[6] = QStringLiteral("a, b,c ");
    // Saving takes a full path, while the load below takes the bare name, found because the
    // working folder starts as the program's folder.
    QVERIFY(problems::save_set_file(program.state, program.path(QStringLiteral("comma.ka1"))).ok());

    app::SharedState& state = program.state;
    // Emptied so that the texts compared below can only come from the file.
    state.problem_text = {};
    state.answer = {};
    QVERIFY(problems::load_set_file(program.env, QStringLiteral("comma.ka1")));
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
    QTest::newRow("dots and spaces") << QStringLiteral("1 ねん.v2.ka1") << QStringLiteral("1 ねん.v2");
}

// A successful load sets study_content to the file name without its last extension. Earlier dots
// stay, so 1 ねん.v2.ka1 gives 1 ねん.v2.
void TestProblemSet::studyContentIsTheSetName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, name);

    testing::TestProgram program;
    QStringList lines{QStringLiteral("9")};
    lines << problemLines(10);
    program.writeFile(fileName, lines);
    QVERIFY(problems::load_set_file(program.env, fileName));
    QCOMPARE(program.state.study_content, name);
}

void TestProblemSet::loadsFromTheWorkingFolder()
{
    testing::TestProgram program;
    QStringList lines{QStringLiteral("9")};
    lines << problemLines(10);
    program.writeFile(QStringLiteral("sets/abc.ka1"), lines);

    // Only in the program's folder: not found while the working folder is the program's.
    QVERIFY(!problems::load_set_file(program.env, QStringLiteral("abc.ka1")));
    // Entering the folder changes where the same bare name is looked up. The one message counted
    // below belongs to the first, failed try.
    QVERIFY(program.folders.enter(program.path(QStringLiteral("sets"))));
    QVERIFY(problems::load_set_file(program.env, QStringLiteral("abc.ka1")));
    QCOMPARE(program.fake.messages.shown.size(), 1);
}

// editor_load_set pays no heed to write_mode: even with it off, the kanji go to answer and
// answer_kanji keeps its marks.
void TestProblemSet::editorLoadAlwaysFillsAnswer()
{
    testing::TestProgram program;
    QStringList lines{QStringLiteral("9")};
    lines << problemLines(10);
    const QString path = program.writeFile(QStringLiteral("set.kam"), lines);
    markSlots(program.state);
    program.state.write_mode = false;

    QVERIFY(problems::editor_load_set(program.state, path));
    QCOMPARE(program.state.answer[3], QStringLiteral("字3"));
    QCOMPARE(program.state.answer_kanji[3], QStringLiteral("old kanji 3"));
    QCOMPARE(program.state.problem_text[9], QStringLiteral("もんだい9"));

    // A failing load shows nothing itself: the editor reports it.
    QVERIFY(!problems::editor_load_set(program.state, program.path(QStringLiteral("gone.kam"))));
    // This file can be opened but promises ten problems and holds one, so it fails at a later
    // point than the missing file.
    program.writeFile(QStringLiteral("short.kam"), {QStringLiteral("9"), problemLines(1)[0]});
    QVERIFY(!problems::editor_load_set(program.state, program.path(QStringLiteral("short.kam"))));
    QCOMPARE(program.fake.messages.shown.size(), 0);
}

void TestProblemSet::saveWritesElevenLines()
{
    testing::TestProgram program;
    app::SharedState& state = program.state;
    state.last_index = 9;
    const QStringList sentences{
        QStringLiteral("かわであそぶ"), QStringLiteral("やまにのぼる"), QStringLiteral("そらがあおい"),
        QStringLiteral("あめがふる"), QStringLiteral("ひがでる"), QStringLiteral("きにのぼる"),
        QStringLiteral("めをとじる"), QStringLiteral("みみをすます"), QStringLiteral("てをあらう"),
        QStringLiteral("くちをあける")};
    const QStringList kanji{QStringLiteral("川"), QStringLiteral("山"), QStringLiteral("空"),
                            QStringLiteral("雨"), QStringLiteral("日"), QStringLiteral("木"),
                            QStringLiteral("目"), QStringLiteral("耳"), QStringLiteral("手"),
                            QStringLiteral("口")};
    // Each sentence opens with the reading of its kanji, hence position 1 throughout. The length
    // counts the kana of that reading: 1 for ひ, 2 for みみ.
    const int positions[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const int lengths[] = {2, 2, 2, 2, 1, 1, 1, 2, 1, 2};
    for (int i = 0; i < 10; ++i) {
        state.problem_text[i] = sentences[i];
        state.answer[i] = kanji[i];
        state.position[i] = qint16(positions[i]);
        state.reading_length[i] = qint16(lengths[i]);
    }
    // answer_kanji has no place in the file and slot 10 lies beyond last_index, so either text
    // turning up would break the byte comparison below.
    state.answer_kanji[0] = QStringLiteral("not written");
    state.problem_text[10] = QStringLiteral("never written");

    const QString path = program.path(QStringLiteral("mine.ka1"));
    QVERIFY(problems::save_set_file(state, path).ok());

    // The first line is last_index, 9, not the number of problems, 10. Together with ten problem
    // lines that makes eleven line ends.
    QByteArray expected("9\r\n");
    // The first problem line spelt out byte by byte; the others follow the same form.
    expected += QByteArray::fromHex("2282a982ed82c582a082bb82d4222c2290ec222c312c320d0a");
    // These lines rely on textfile::encode, so the fixed bytes above are what checks the encoding
    // independently of it. The loop starts at 1 because problem 0 is already there.
    for (int i = 1; i < 10; ++i)
        expected += "\"" + *textfile::encode(sentences[i]) + "\",\"" + *textfile::encode(kanji[i])
                    + "\"," + QByteArray::number(positions[i]) + ","
                    + QByteArray::number(lengths[i]) + "\r\n";
    QCOMPARE(program.readBytes(path), expected);
    QCOMPARE(program.readBytes(path).count("\r\n"), 11);
}

// A round trip with edge values: even slots have an empty answer, odd ones two kanji, and both
// numbers reach 0. Slot 0 has position 0 and length 9, slot 9 the reverse, and all must come back
// unchanged.
void TestProblemSet::saveThenLoadGivesTheSameSet()
{
    testing::TestProgram program;
    app::SharedState& state = program.state;
    state.last_index = 9;
    for (int i = 0; i < 10; ++i) {
        state.problem_text[i] = QStringLiteral("ことば%1").arg(i);
        state.answer[i] = i % 2 ? QStringLiteral("一二") : QString();
        state.position[i] = qint16(i);
        state.reading_length[i] = qint16(9 - i);
    }
    // Copied before the save, so a save that altered the state would show up as a difference too.
    const app::SharedState saved = state;
    const QString path = program.path(QStringLiteral("again.ka1"));
    QVERIFY(problems::save_set_file(state, path).ok());

    // A fresh state, so nothing left over from the saved set can make the comparisons pass.
    // answer_kanji is not compared, as the file does not carry it.
    app::SharedState loaded;
    QVERIFY(problems::editor_load_set(loaded, path));
    QCOMPARE(loaded.last_index, saved.last_index);
    QCOMPARE(loaded.problem_text, saved.problem_text);
    QCOMPARE(loaded.answer, saved.answer);
    QCOMPARE(loaded.position, saved.position);
    QCOMPARE(loaded.reading_length, saved.reading_length);
}

MOJIPIYO_TEST_MAIN(TestProblemSet)
#include "tst_problemset.moc"
