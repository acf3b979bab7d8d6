#include "logic/records/csvexport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using records::LearnerResults;
using records::ResultRecord;

namespace
{

// A shared table and a learner's, with fields that need quoting: a comma (every content
// has one), a double quote, a line break, and a date that is none.
const QList<LearnerResults> kClass = {
    { QString(),
        { ResultRecord { u"はなこ"_qs, u"26/12/20"_qs, u"１年"_qs, u"よむ,1かず"_qs, u"70点"_qs },
            ResultRecord {
                u"\"じろう\""_qs, u"27/01/09"_qs, u"２年"_qs, u"かく,3しぜん"_qs, u"100点"_qs } } },
    { u"たろう"_qs,
        { ResultRecord {
            u"た\r\nろう"_qs, u"きのう"_qs, u"１年"_qs, u"よむ,a,b"_qs, u"0点"_qs } } },
};

// The rows of a CSV file as Python's csv module reads them, as a spreadsheet would; false
// when the file does not begin with the UTF-8 byte-order mark or does not read.
bool readWithPython(const QByteArray& csv, QList<QStringList>& rows)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return false;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.csv"));
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
        return false;
    file.close();
    const char* script = "import csv, json, sys\n"
                         "data = open(sys.argv[1], 'rb').read()\n"
                         "assert data.startswith(b'\\xef\\xbb\\xbf')\n"
                         "text = data.decode('utf-8-sig')\n"
                         "rows = list(csv.reader(text.splitlines(keepends=True), strict=True))\n"
                         "sys.stdout.write(json.dumps(rows))\n";
    QProcess process;
    process.start(python, { QStringLiteral("-c"), QString::fromLatin1(script), path });
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return false;
    const QJsonArray read = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    for (const auto& row : read)
        rows << row.toVariant().toStringList();
    return true;
}

} // namespace

class TestCsvExport : public QObject
{
    Q_OBJECT
private slots:
    void bytesOfASmallTable();
    void readByAnIndependentReader();
    void formulasStayTexts();
    void emptyClassIsTheHeaderOnly();
};

void TestCsvExport::bytesOfASmallTable()
{
    // Written by hand: the byte-order mark, every field quoted, CR LF after each row.
    const QByteArray expected
        = "\xEF\xBB\xBF"
          "\"成績表\",\"回\",\"名前\",\"学習した日\",\"日付\",\"学年\",\"学習した内容\",\"得点\","
          "\"点数\"\r\n"
          "\"たろう\",\"1\",\"たろう\",\"26/12/"
          "20\",\"2026-12-20\",\"１年\",\"かく,7いろ\"\"と\"\"\","
          "\"70点\",\"70\"\r\n";
    const QList<LearnerResults> table = { { u"たろう"_qs,
        { ResultRecord {
            u"たろう"_qs, u"26/12/20"_qs, u"１年"_qs, u"かく,7いろ\"と\""_qs, u"70点"_qs } } } };
    QCOMPARE(records::recordsCsv(table), expected);
}

void TestCsvExport::readByAnIndependentReader()
{
    QList<QStringList> read;
    QVERIFY(readWithPython(records::recordsCsv(kClass), read));
    const QList<QStringList> expected = {
        { u"成績表"_qs, u"回"_qs, u"名前"_qs, u"学習した日"_qs, u"日付"_qs, u"学年"_qs,
            u"学習した内容"_qs, u"得点"_qs, u"点数"_qs },
        { u"みんな"_qs, u"1"_qs, u"はなこ"_qs, u"26/12/20"_qs, u"2026-12-20"_qs, u"１年"_qs,
            u"よむ,1かず"_qs, u"70点"_qs, u"70"_qs },
        { u"みんな"_qs, u"2"_qs, u"\"じろう\""_qs, u"27/01/09"_qs, u"2027-01-09"_qs, u"２年"_qs,
            u"かく,3しぜん"_qs, u"100点"_qs, u"100"_qs },
        { u"たろう"_qs, u"1"_qs, u"た\r\nろう"_qs, u"きのう"_qs, QString(), u"１年"_qs,
            u"よむ,a,b"_qs, u"0点"_qs, u"0"_qs },
    };
    QCOMPARE(read, expected);
}

// Names a spreadsheet would run as formulas come out as texts behind an apostrophe, in the
// table's name, the record's name and every other field.
void TestCsvExport::formulasStayTexts()
{
    const QList<LearnerResults> tables = { { u"=HYPERLINK(1)"_qs,
        { ResultRecord {
            u"@SUM(A1)"_qs, u"+26/12/20"_qs, u"-１年"_qs, u"\tよむ,=1"_qs, u"\r=2"_qs } } } };
    QList<QStringList> read;
    QVERIFY(readWithPython(records::recordsCsv(tables), read));
    QCOMPARE(read.size(), 2);
    QCOMPARE(read[1],
        QStringList({ u"'=HYPERLINK(1)"_qs, u"1"_qs, u"'@SUM(A1)"_qs, u"'+26/12/20"_qs, QString(),
            u"'-１年"_qs, u"'\tよむ,=1"_qs, u"'\r=2"_qs, QString() }));
}

void TestCsvExport::emptyClassIsTheHeaderOnly()
{
    QCOMPARE(records::recordsCsv({}),
        QByteArray("\xEF\xBB\xBF\"成績表\",\"回\",\"名前\",\"学習した日\",\"日付\",\"学年\","
                   "\"学習した内容\",\"得点\",\"点数\"\r\n"));
}

QTEST_APPLESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
