// The fields of the program's CSV files: RFC 4180 quoting, and a field that a spreadsheet
// would take as a formula kept as a plain text by an apostrophe in front.
#include "logic/textfile/csv.h"

#include <QTest>

class TestCsv : public QObject
{
    Q_OBJECT
private slots:
    void fields_data();
    void fields();
    void rowAndDocument();
};

void TestCsv::fields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << u"たろう"_qs << u"\"たろう\""_qs;
    QTest::newRow("empty") << QString() << u"\"\""_qs;
    QTest::newRow("double quote") << u"た\"ろう"_qs << u"\"た\"\"ろう\""_qs;
    QTest::newRow("comma and line break") << u"よむ,1\r\nかず"_qs << u"\"よむ,1\r\nかず\""_qs;
    // The starts of a formula, as the usual guidance lists them.
    QTest::newRow("equals") << u"=HYPERLINK(1)"_qs << u"\"'=HYPERLINK(1)\""_qs;
    QTest::newRow("plus") << u"+1+1"_qs << u"\"'+1+1\""_qs;
    QTest::newRow("minus") << u"-2+3"_qs << u"\"'-2+3\""_qs;
    QTest::newRow("at") << u"@SUM(A1)"_qs << u"\"'@SUM(A1)\""_qs;
    QTest::newRow("tab") << u"\t=1"_qs << u"\"'\t=1\""_qs;
    QTest::newRow("carriage return") << u"\r=1"_qs << u"\"'\r=1\""_qs;
    QTest::newRow("formula with a quote") << u"=\"a\"&\"b\""_qs << u"\"'=\"\"a\"\"&\"\"b\"\"\""_qs;
    // Only the first character counts; a full-width sign is no formula.
    QTest::newRow("equals inside") << u"a=1"_qs << u"\"a=1\""_qs;
    QTest::newRow("full-width equals") << u"＝1"_qs << u"\"＝1\""_qs;
    QTest::newRow("blank first") << u" =1"_qs << u"\" =1\""_qs;
}

void TestCsv::fields()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(textfile::csvField(text), field);
    QCOMPARE(textfile::looksLikeFormula(text), field.startsWith(u"\"'"_qs));
}

void TestCsv::rowAndDocument()
{
    const QString row = textfile::csvRow({ u"=1"_qs, u"1"_qs, QString() });
    QCOMPARE(row, u"\"'=1\",\"1\",\"\"\r\n"_qs);
    QCOMPARE(textfile::csvDocument(row + row),
        QByteArray("\xEF\xBB\xBF\"'=1\",\"1\",\"\"\r\n\"'=1\",\"1\",\"\"\r\n"));
}

QTEST_APPLESS_MAIN(TestCsv)
#include "tst_csv.moc"
