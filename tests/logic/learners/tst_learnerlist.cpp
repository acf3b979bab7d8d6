/*
 * Checks how the list of learners is written to disk and read back, and which names a learner may
 * be given. Saving and reading go through a real folder, while the parsing rows work on text
 * alone. Parsing is made for lists edited by hand: it leaves out bad lines and keeps the rest. It
 * is also more lenient about length than learnerNameProblem, so a name can stay listed although it
 * would be refused as a new one. For each accepted name the test then creates the files that
 * belong to it, so the length limit is tried against the file system itself.
 */
#include "coretestmain.h"
#include "logic/history/historyfile.h"
#include "logic/history/historyupdates.h"
#include "logic/learners/learnerlist.h"
#include "logic/textfile/codepage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using learners::LearnerList;

class TestLearnerList : public QObject
{
    Q_OBJECT
private slots:
    void writesPlainCountAndNames();
    void parse_data();
    void parse();
    void missingFileIsEmpty();
    void nameRules_data();
    void nameRules();
};

void TestLearnerList::writesPlainCountAndNames()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(learners::kLearnerListFile);
    // Hiragana, ASCII and full-width letters together: the full-width name must come back as it
    // is, not turned into ASCII.
    const QStringList names { QStringLiteral("たろう"), QStringLiteral("Hanako"),
        QStringLiteral("ｊｉｒｏ") };
    QVERIFY(LearnerList::save(path, names).ok());
    QFile file(path);
    // Opened without the Text flag, so the CR LF line ends are compared as they stand in the file.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes, *textfile::encode(QStringLiteral(" 3 \r\nたろう\r\nHanako\r\nｊｉｒｏ\r\n")));
    QCOMPARE(LearnerList::read(path), names);

    // A learner without results gets a file of the count alone, in the same form as the count of
    // an empty list.
    QVERIFY(learners::createEmptyResultsFile(QDir(dir.path()).filePath(QStringLiteral("k1x.dat")))
                .ok());
    QFile results(QDir(dir.path()).filePath(QStringLiteral("k1x.dat")));
    QVERIFY(results.open(QIODevice::ReadOnly));
    QCOMPARE(results.readAll(), QByteArray(" 0 \r\n"));
}

void TestLearnerList::parse_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("names");

    const QString taro = QStringLiteral("たろう");
    const QString hanako = QStringLiteral("はなこ");
    QTest::newRow("zero") << QStringLiteral(" 0 \r\n") << QStringList();
    QTest::newRow("two") << QStringLiteral(" 2 \r\nたろう\r\nはなこ\r\n")
                         << QStringList { taro, hanako };
    // The blanks that save() puts around the count are not needed for reading.
    QTest::newRow("bare count") << QStringLiteral("1\r\nたろう\r\n") << QStringList { taro };
    // The count is only an upper limit: a short file gives the names it has, and in the next row
    // the names beyond the count are ignored.
    QTest::newRow("fewer names than announced")
        << QStringLiteral(" 3 \r\nたろう\r\n") << QStringList { taro };
    QTest::newRow("more names than announced")
        << QStringLiteral(" 1 \r\nたろう\r\nはなこ\r\n") << QStringList { taro };
    QTest::newRow("empty file") << QString() << QStringList();
    // Without a number in the first line nothing is read, and the line is not taken for a name.
    QTest::newRow("no count") << QStringLiteral("たろう\r\n") << QStringList();
    QTest::newRow("negative count") << QStringLiteral("-2\r\nたろう\r\n") << QStringList();
    QTest::newRow("blanks around a name are dropped")
        << QStringLiteral(" 1 \r\n  たろう  \r\n") << QStringList { taro };
    // Hand-edited lines that no file operation may take as a name are left out.
    QTest::newRow("path") << QStringLiteral(" 3 \r\n../../etc/x\r\nたろう\r\n/tmp/y\r\n")
                          << QStringList { taro };
    // Each bad line is dropped by itself, and the good name after it is still found.
    QTest::newRow("wildcard and colon")
        << QStringLiteral(" 3 \r\n*\r\nc:x\r\nはなこ\r\n") << QStringList { hanako };
    QTest::newRow("quoted with a comma")
        << QStringLiteral(" 2 \r\n\"a,b\"\r\nたろう\r\n") << QStringList { taro };
    // Unlike the bare blanks above, a blank inside quotes is not trimmed to make the name fit: the
    // line is left out.
    QTest::newRow("quoted with blanks")
        << QStringLiteral(" 2 \r\n\" a\"\r\nたろう\r\n") << QStringList { taro };
    QTest::newRow("siyou") << QStringLiteral(" 2 \r\nsiyou\r\nたろう\r\n") << QStringList { taro };
    QTest::newRow("empty line") << QStringLiteral(" 2 \r\n\r\nたろう\r\n") << QStringList { taro };
    // The first of two equal names keeps its place, so the order of the list does not change.
    QTest::newRow("repeated name")
        << QStringLiteral(" 3 \r\nたろう\r\nはなこ\r\nたろう\r\n") << QStringList { taro, hanako };
    // A name too long to be given now stays listed while its results file fits, as a list of
    // an earlier version may hold it; a longer one is left out.
    const QString eighty(80, QChar(u'あ'));
    // A kana takes three bytes in UTF-8, so the limit for a listed name lies between 240 and 243
    // bytes.
    QTest::newRow("80 kana") << QStringLiteral(" 2 \r\n") + eighty
            + QStringLiteral("\r\nたろう\r\n")
                             << QStringList { eighty, taro };
    QTest::newRow("81 kana") << QStringLiteral(" 2 \r\n") + QString(81, QChar(u'あ'))
            + QStringLiteral("\r\nたろう\r\n")
                             << QStringList { taro };
}

void TestLearnerList::parse()
{
    QFETCH(QString, content);
    QFETCH(QStringList, names);
    QCOMPARE(LearnerList::parse(content), names);
}

// A folder in which no list was ever saved reads as a list without names, not as a failure.
void TestLearnerList::missingFileIsEmpty()
{
    QTemporaryDir dir;
    QCOMPARE(
        LearnerList::read(QDir(dir.path()).filePath(learners::kLearnerListFile)), QStringList());
}

void TestLearnerList::nameRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("kana") << QStringLiteral("たろう") << true;
    // The ideographic space is accepted between characters only; at the end of a name it is
    // refused below, like a plain one.
    QTest::newRow("kanji and ideographic space inside") << QStringLiteral("山田　花子") << true;
    QTest::newRow("full-width letters") << QStringLiteral("ＴＡＲＯ") << true;
    // Harmless as a name, since in a file name it stands between a prefix and an ending, and
    // slashes are refused.
    QTest::newRow("dots") << QStringLiteral("..") << true;
    // Only the ASCII spelling is reserved, in small or capital letters as the last rows before the
    // lengths show. The full-width one is another name.
    QTest::newRow("siyou in full-width letters") << QStringLiteral("ｓｉｙｏｕ") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("slash") << QStringLiteral("a/b") << false;
    QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
    QTest::newRow("parent folder") << QStringLiteral("../x") << false;
    QTest::newRow("colon") << QStringLiteral("c:x") << false;
    QTest::newRow("star") << QStringLiteral("ta*") << false;
    QTest::newRow("question mark") << QStringLiteral("ta?") << false;
    QTest::newRow("angle bracket") << QStringLiteral("<a>") << false;
    QTest::newRow("bar") << QStringLiteral("a|b") << false;
    QTest::newRow("tab") << QStringLiteral("a\tb") << false;
    QTest::newRow("control") << QStringLiteral("a") + QChar(0x01) + QStringLiteral("b") << false;
    QTest::newRow("comma") << QStringLiteral("たろう,はなこ") << false;
    QTest::newRow("double quote") << QStringLiteral("\"たろう\"") << false;
    QTest::newRow("leading space") << QStringLiteral(" たろう") << false;
    QTest::newRow("trailing space") << QStringLiteral("たろう ") << false;
    QTest::newRow("trailing ideographic space") << QStringLiteral("たろう　") << false;
    // The list is stored in code page 932, which has no Hangul, so this name could not be written.
    QTest::newRow("not in code page 932") << QStringLiteral("철수") << false;
    QTest::newRow("emoji") << QStringLiteral("😀") << false;
    QTest::newRow("siyou") << QStringLiteral("siyou") << false;
    QTest::newRow("SIYOU") << QStringLiteral("SIYOU") << false;
    // The longest name made from it, the damaged history's copy "k1" + name +
    // ".rireki.broken-yyyyMMdd-HHmmss", within 255 bytes of UTF-8: 223 bytes for the name.
    QTest::newRow("74 kana") << QString(74, QChar(u'あ')) << true;
    // 75 kana take 225 bytes, over the 223 allowed; 74 take 222.
    QTest::newRow("75 kana") << QString(75, QChar(u'あ')) << false;
    // Parsing keeps this same name in a list, but it may not be given to a new learner.
    QTest::newRow("80 kana, room for the results file alone") << QString(80, QChar(u'あ')) << false;
    QTest::newRow("81 kana") << QString(81, QChar(u'あ')) << false;
    // A letter takes one byte, so this row meets the limit exactly: 223 and the 32 bytes around it
    // make 255.
    QTest::newRow("223 letters") << QString(223, QChar(u'a')) << true;
    QTest::newRow("224 letters") << QString(224, QChar(u'a')) << false;
    QTest::newRow("243 letters") << QString(243, QChar(u'a')) << false;
    QTest::newRow("a megabyte") << QString(1 << 20, QChar(u'あ')) << false;
}

void TestLearnerList::nameRules()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    const QString problem = learners::learnerNameProblem(name);
    // An empty text means the name is accepted; otherwise it is the message for the user.
    QCOMPARE(problem.isEmpty(), accepted);
    // A name too long says so, whatever else it holds.
    if (name.size() >= 75 && !accepted)
        QCOMPARE(problem, u"名前が長すぎます。もっとみじかい名前にしてください。"_qs);
    // Refused names end here, as some of them could not be created as files at all.
    if (!accepted)
        return;
    // Every file the program makes for an accepted name can be made in a folder: the
    // results file and the history, the lock and the temporary file of a save of each, and
    // the copy a damaged history is moved to.
    QTemporaryDir dir;
    const QString results = QDir(dir.path()).filePath(learners::learnerResultsFileName(name));
    const QString answers = history::HistoryFile::pathOf(dir.path(), name);
    const QString aside
        = history::asidePathFor(answers, QDateTime(QDate(2027, 1, 4), QTime(12, 34, 56)));
    // The lock and the temporary file add their ending to the full file name, so they need more
    // room than the file they belong to.
    for (const QString& made : { results, results + u".lock"_qs, results + u".Ab3dE9"_qs, answers,
             answers + u".lock"_qs, answers + u".Ab3dE9"_qs, aside }) {
        QFile file(made);
        // Creating the file is the check: a name too long for the file system fails to open, and
        // the message gives the reason. Everything is removed with the folder.
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    }
}

MOJIPIYO_TEST_MAIN(TestLearnerList)
#include "tst_learnerlist.moc"
