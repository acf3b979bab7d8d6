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

} // namespace

class TestCsvExport : public QObject
{
    Q_OBJECT
private slots:
    void bytesOfASmallTable();
    void readByAnIndependentReader();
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
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("class.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(records::recordsCsv(kClass));
    file.close();

    // Python's csv module reads the file as a spreadsheet would; the script fails unless the
    // file begins with the UTF-8 byte-order mark.
    const char* script = "import csv, json, sys\n"
                         "data = open(sys.argv[1], 'rb').read()\n"
                         "assert data.startswith(b'\\xef\\xbb\\xbf')\n"
                         "text = data.decode('utf-8-sig')\n"
                         "rows = list(csv.reader(text.splitlines(keepends=True), strict=True))\n"
                         "sys.stdout.write(json.dumps(rows))\n";
    QProcess process;
    process.start(python, { QStringLiteral("-c"), QString::fromLatin1(script), path });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QJsonArray rows = QJsonDocument::fromJson(process.readAllStandardOutput()).array();

    QList<QStringList> read;
    for (const auto& row : rows)
        read << row.toVariant().toStringList();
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

void TestCsvExport::emptyClassIsTheHeaderOnly()
{
    QCOMPARE(records::recordsCsv({}),
        QByteArray("\xEF\xBB\xBF\"成績表\",\"回\",\"名前\",\"学習した日\",\"日付\",\"学年\","
                   "\"学習した内容\",\"得点\",\"点数\"\r\n"));
}

QTEST_APPLESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
