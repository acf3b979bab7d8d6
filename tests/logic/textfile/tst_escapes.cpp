// A text kept on one line of a line-based file, and back.
#include "coretestmain.h"
#include "logic/textfile/escapes.h"

#include <QTest>

// Checks that backslash escaping keeps a text on one line and that unescaping gives the same text
// back. Both directions take the set of characters to escape and need the same set to agree; a
// backslash is doubled although the set does not name it. Written text that the escaping could not
// have produced is refused as a whole.
class TestEscapes : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
};

void TestEscapes::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped"); // the characters escaped
    QTest::addColumn<QString>("written");
    const QString lines = QStringLiteral("\n\r");
    const QString fields = QStringLiteral("\t\n\r");
    QTest::newRow("plain") << u"やまにのぼる"_qs << lines << u"やまにのぼる"_qs;
    QTest::newRow("backslash") << u"a\\b"_qs << lines << u"a\\\\b"_qs;
    QTest::newRow("line breaks") << u"a\nb\rc"_qs << lines << u"a\\nb\\rc"_qs;
    QTest::newRow("a tab kept where not escaped") << u"a\tb"_qs << lines << u"a\tb"_qs;
    QTest::newRow("a tab escaped") << u"a\tb\n"_qs << fields << u"a\\tb\\n"_qs;
    // The text is a backslash and the letter n, not a line feed. Doubling the backslash keeps the
    // two apart when the text is read back.
    QTest::newRow("a backslash before n") << u"\\n"_qs << lines << u"\\\\n"_qs;
    QTest::newRow("empty") << QString() << fields << QString();
}

void TestEscapes::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QFETCH(QString, written);
    QCOMPARE(textfile::backslashEscaped(text, escaped), written);
    QCOMPARE(textfile::backslashUnescaped(written, escaped), std::optional<QString>(text));
}

void TestEscapes::refused_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("a backslash at the end") << u"a\\"_qs << u"\n\r"_qs;
    QTest::newRow("an unknown letter") << u"a\\x"_qs << u"\n\r"_qs;
    // With a set that holds the tab, the same two characters read back as a tab; the set decides
    // which letters are valid.
    QTest::newRow("a tab's letter where tabs are not escaped") << u"a\\t"_qs << u"\n\r"_qs;
}

void TestEscapes::refused()
{
    QFETCH(QString, written);
    QFETCH(QString, escaped);
    QVERIFY(!textfile::backslashUnescaped(written, escaped));
}

MOJIPIYO_TEST_MAIN(TestEscapes)
#include "tst_escapes.moc"
