#include "logic/records/csvexport.h"
#include "pythoncsv.h"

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
    QVERIFY(testing::readWithPython(records::recordsCsv(kClass), read));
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
    QVERIFY(testing::readWithPython(records::recordsCsv(tables), read));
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
