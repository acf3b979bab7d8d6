/*
 * Checks the text form of a results file in both directions: record lists are saved as code page
 * 932 bytes and read back, and hand-made contents are parsed into a state, a list of records and
 * the two flags truncated and overfull. The state tells a missing file from an unreadable one,
 * while the flags mark a file that was read but whose count and records do not fit together or
 * exceed the limit. The last cases cover which file name belongs to a learner mode and which names
 * a record may carry.
 */
#include "coretestmain.h"
#include "logic/records/resultsfile.h"
#include "logic/textfile/codepage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using records::ResultRecord;
using records::ResultsFile;
using records::ResultsState;

// Lets the state be a column type of the parse() table and be fetched back by QFETCH.
Q_DECLARE_METATYPE(records::ResultsState)

namespace
{

// The default content holds a comma, so every record made here also shows that a comma inside the
// quotes does not split a field.
ResultRecord record(const QString& name, const QString& content = QStringLiteral("よむ,abc"))
{
    return ResultRecord { name, QStringLiteral("26/12/20"), QStringLiteral("２年"), content,
        QStringLiteral("70点") };
}

// Builds the expected lines apart from the writer under test: one quoted field a line, each ended
// by CR LF. field() counts from 1, hence the loop from 1 up to and including kFields.
QString recordLines(const ResultRecord& r)
{
    QString text;
    for (int c = 1; c <= ResultRecord::kFields; ++c)
        text += QLatin1Char('"') + r.field(c) + QStringLiteral("\"\r\n");
    return text;
}

} // namespace

class TestResultsFile : public QObject
{
    Q_OBJECT
private slots:
    void writesCountThenFiveQuotedLinesPerRecord();
    void fieldsReadBackWhole();
    void parse_data();
    void parse();
    void readsMissingAndUndecodableFiles();
    void fieldsThatCannotBeWrittenAreReplaced();
    void fileNameFollowsLearnerMode_data();
    void fileNameFollowsLearnerMode();
    void recordNameRules_data();
    void recordNameRules();
};

void TestResultsFile::writesCountThenFiveQuotedLinesPerRecord()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("piyokiroku.dat"));
    // The second record has an empty name, which must still take a line of its own, as two quotes;
    // without it the later fields would move up by one.
    const QList<ResultRecord> list { record(QStringLiteral("たろう")), record(QString()) };
    QVERIFY(ResultsFile::save(path, list).ok());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString expected = QStringLiteral("2\r\n") + recordLines(list[0]) + recordLines(list[1]);
    QCOMPARE(bytes, *textfile::encode(expected));
    // One line for the count and five for each of the two records, 11 in all.
    QCOMPARE(bytes.count("\r\n"), 1 + 5 * 2);
    // たろう in code page 932.
    QVERIFY(bytes.contains(QByteArray::fromHex("82bd82eb82a4")));

    // Saving a shorter list over a longer file must leave nothing of the old records behind the
    // count.
    QVERIFY(ResultsFile::save(path, {}).ok());
    QFile empty(path);
    QVERIFY(empty.open(QIODevice::ReadOnly));
    QCOMPARE(empty.readAll(), QByteArray("0\r\n"));
}

void TestResultsFile::fieldsReadBackWhole()
{
    // Commas, spaces and ideographic spaces inside a field are kept, since every field is
    // quoted.
    const QList<ResultRecord> list { record(QStringLiteral("山田　はなこ"),
                                         QStringLiteral("かく,a, b")),
        record(QStringLiteral(" x "), QStringLiteral("よむ,abc")) };
    // The writer's text goes straight to the parser, so this covers the quoting alone, without the
    // code page or the disk.
    const auto read = ResultsFile::parse(ResultsFile::writer(list).content());
    QCOMPARE(read.state, ResultsState::Read);
    QCOMPARE(read.records, list);
    QVERIFY(!read.truncated);
    QVERIFY(!read.overfull);
}

void TestResultsFile::parse_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<ResultsState>("state");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("truncated");
    QTest::addColumn<bool>("overfull");

    const QString one = recordLines(record(QStringLiteral("a")));
    QString hundredAndTwo;
    for (int i = 0; i < 102; ++i)
        hundredAndTwo += recordLines(record(QString::number(i)));

    // The count may stand without quotes and with spaces around it.
    QTest::newRow("plain zero of a new learner")
        << QStringLiteral(" 0 \r\n") << ResultsState::Read << 0 << false << false;
    QTest::newRow("bare count") << QStringLiteral("1\r\n") + one << ResultsState::Read << 1 << false
                                << false;
    // The second record has two of its five fields. It is dropped as a whole, the first is kept,
    // and truncated reports the loss.
    QTest::newRow("ends inside a record")
        << QStringLiteral("2\r\n") + one + QStringLiteral("\"b\"\r\n\"26/01/01\"\r\n")
        << ResultsState::Read << 1 << true << false;
    QTest::newRow("ends after the count")
        << QStringLiteral("3\r\n") << ResultsState::Read << 0 << true << false;
    // All 102 announced records are there, so the file is not truncated; only the first 100 are
    // kept, which overfull reports.
    QTest::newRow("count above 100")
        << QStringLiteral("102\r\n") + hundredAndTwo << ResultsState::Read << 100 << false << true;
    // The flags are independent: 150 is above the limit, and one record is fewer than announced,
    // so both are set.
    QTest::newRow("count above 100, few records")
        << QStringLiteral("150\r\n") + one << ResultsState::Read << 1 << true << true;
    // An empty file reads as one without records; it is neither Missing nor Unreadable.
    QTest::newRow("empty file") << QString() << ResultsState::Read << 0 << false << false;
    QTest::newRow("count not a number")
        << QStringLiteral("\"たろう\"\r\n") << ResultsState::Unreadable << 0 << false << false;
    QTest::newRow("negative count")
        << QStringLiteral("-1\r\n") << ResultsState::Unreadable << 0 << false << false;
}

void TestResultsFile::parse()
{
    QFETCH(QString, content);
    QFETCH(ResultsState, state);
    QFETCH(int, records);
    QFETCH(bool, truncated);
    QFETCH(bool, overfull);
    const auto read = ResultsFile::parse(content);
    QCOMPARE(read.state, state);
    QCOMPARE(read.records.size(), records);
    QCOMPARE(read.truncated, truncated);
    QCOMPARE(read.overfull, overfull);
    // first() must not be called on an empty list, so the rows that expect no records skip this
    // check.
    if (records > 0)
        QCOMPARE(read.records.first().content, QStringLiteral("よむ,abc"));
}

void TestResultsFile::readsMissingAndUndecodableFiles()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("piyokiroku.dat"));
    QCOMPARE(ResultsFile::read(path).state, ResultsState::Missing);

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The byte after 0x82 is the closing quote, 0x22, which lies below the range of trail bytes in
    // code page 932 and so cannot complete the character.
    file.write("1\r\n\"\x82\"\r\n"); // a lead byte without its trail byte
    file.close();
    QCOMPARE(ResultsFile::read(path).state, ResultsState::Unreadable);

    // Something does exist under this name, so the state is Unreadable and not Missing, though a
    // folder cannot be read as a file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("k1folder.dat")));
    QCOMPARE(ResultsFile::read(QDir(dir.path()).filePath(QStringLiteral("k1folder.dat"))).state,
        ResultsState::Unreadable);
}

void TestResultsFile::fieldsThatCannotBeWrittenAreReplaced()
{
    // A set file name may hold characters that the results file cannot: the record is still
    // stored rather than lost.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("piyokiroku.dat"));
    const QList<ResultRecord> list { record(QString(), QStringLiteral("よむ,a\"b😀c")) };
    QVERIFY(ResultsFile::save(path, list).ok());
    const auto read = ResultsFile::read(path);
    QCOMPARE(read.records.size(), 1);
    // The plain quote would end the field early and becomes the full-width ”. The emoji is not in
    // code page 932 and becomes ？, a single one although it takes two UTF-16 units.
    QCOMPARE(read.records[0].content, QStringLiteral("よむ,a”b？c"));
}

void TestResultsFile::fileNameFollowsLearnerMode_data()
{
    QTest::addColumn<bool>("learnerMode");
    QTest::addColumn<QString>("learnerName");
    QTest::addColumn<QString>("fileName"); // empty: no file may be used

    QTest::newRow("everyone together") << false << QString() << QStringLiteral("piyokiroku.dat");
    QTest::newRow("learner") << true << QStringLiteral("たろう") << QStringLiteral("k1たろう.dat");
    QTest::newRow("learner without a name") << true << QString() << QString();
    // A name with a path in it gives no file name at all, rather than one that leads out of the
    // results folder.
    QTest::newRow("name with a path") << true << QStringLiteral("../x") << QString();
    QTest::newRow("name of the learner list") << true << QStringLiteral("siyou") << QString();
}

void TestResultsFile::fileNameFollowsLearnerMode()
{
    QFETCH(bool, learnerMode);
    QFETCH(QString, learnerName);
    QFETCH(QString, fileName);
    const auto name = ResultsFile::fileName(learnerMode, learnerName);
    // No name and an empty name compare alike here, which fits the empty cells of the table.
    QCOMPARE(name.value_or(QString()), fileName);
}

void TestResultsFile::recordNameRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("kana") << QStringLiteral("はなこ") << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("comma and spaces") << QStringLiteral(" a, b ") << true;
    // Unlike a set name, which is stored with its quote replaced, a learner's name with a double
    // quote is refused beforehand.
    QTest::newRow("double quote") << QStringLiteral("a\"b") << false;
    QTest::newRow("not in code page 932") << QStringLiteral("한") << false;
    // The reader takes back an item of at most 4096 characters.
    QTest::newRow("4096 characters") << QString(4096, QChar(u'か')) << true;
    QTest::newRow("4097 characters") << QString(4097, QChar(u'か')) << false;
    QTest::newRow("a megabyte") << QString(1 << 20, QChar(u'か')) << false;
}

void TestResultsFile::recordNameRules()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    // recordNameProblem() answers with the text of the problem, so an empty answer means that the
    // name is accepted.
    QCOMPARE(records::recordNameProblem(name).isEmpty(), accepted);
}

MOJIPIYO_TEST_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
