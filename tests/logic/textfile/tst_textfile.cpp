/*
 * Checks the text file code in both directions: a Writer collects lines and saves them as code
 * page 932 bytes, and a FieldReader takes items back one at a time. The tests compare raw file
 * bytes, so quotes, padding, CR LF ends and character codes are all pinned down, not just the text
 * that comes back. Values pass from a table row through the writer or reader to a file in a
 * temporary folder made for that test. The refusal tests also check that a failed save leaves the
 * old file's content as it was, and that a failed read leaves the caller's variable alone.
 */
#include "coretestmain.h"
#include "logic/textfile/codepage.h"
#include "logic/textfile/reader.h"
#include "logic/textfile/writer.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

using textfile::SaveStatus;

// One line of a file as the program writes it.
enum class Form { Quoted, PlainText, PlainInteger };
// Lets the enum travel inside a QVariant, which is how Qt Test stores a table column until QFETCH
// takes it out.
Q_DECLARE_METATYPE(Form)
Q_DECLARE_METATYPE(textfile::SaveStatus)

using testing::fileBytes;
using testing::hex;
using testing::putBytes;

namespace
{

// Turns a row's mixed values into the writer's items by the type each QVariant holds. Anything
// that is neither a bool nor an int becomes text, so a null QString ends up as an empty text item.
QList<textfile::Item> items(const QVariantList& values)
{
    QList<textfile::Item> list;
    for (const QVariant& v : values) {
        // The stored type is asked for, not whether a conversion would work: QVariant converts
        // freely, so true would also pass as the number 1 or the text "true", and the #TRUE# form
        // would never be tested.
        if (v.typeId() == QMetaType::Bool)
            list << textfile::Item(v.toBool());
        else if (v.typeId() == QMetaType::Int)
            list << textfile::Item(v.toInt());
        else
            list << textfile::Item(v.toString());
    }
    return list;
}

} // namespace

// Qt Test pairs slots by name: reads_data() fills the table and reads() then runs once for each
// row. A renamed test must take its _data slot along. Tests share no members, so each can be run
// alone.
class TestTextfile : public QObject
{
    Q_OBJECT
private slots:
    void charactersKeepSurrogatePairsWhole_data();
    void charactersKeepSurrogatePairsWhole();
    void quotedFieldProblem_data();
    void quotedFieldProblem();
    void writesBytes_data();
    void writesBytes();
    void savesSeveralLinesAndReplacesTheOldFile();

    void reads_data();
    void reads();
    void readsBackWhatItWrote();

    void codePage_data();
    void codePage();
    void refusesWhatCodePage932CannotHold_data();
    void refusesWhatCodePage932CannotHold();
    void invalidBytesFailTheRead_data();
    void invalidBytesFailTheRead();
    void aRefusedConversionLeavesTheNextOneClean();
    void readFileFailsOnMissingOrFolder();

    void saveRefusesBeforeWriting_data();
    void saveRefusesBeforeWriting();
    void failedWriteKeepsTheOldFile();
    void targetThatIsAFolderFails();
};

void TestTextfile::writesBytes_data()
{
    // The form picks the writer method, the values are its input and the bytes are the whole
    // expected file, line end included.
    QTest::addColumn<Form>("form");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QByteArray>("bytes");

    // 22 is the double quote, 2c the comma and 0d0a the line end. Each kana or kanji takes two
    // bytes, and the numbers 1 and 2 stand as the single digits 31 and 32 without quotes.
    QTest::newRow("problem line")
        << Form::Quoted
        << QVariantList { QStringLiteral("かわであそぶ"), QStringLiteral("川"), 1, 2 }
        << hex("22 82a9 82ed 82c5 82a0 82bb 82d4 22 2c 22 90ec 22 2c 31 2c 32 0d0a");
    QTest::newRow("truth values") << Form::Quoted << QVariantList { true, false }
                                  << QByteArray("#TRUE#,#FALSE#\r\n");
    // In a quoted line a number has no padding, unlike the plain form further down, where -3 is
    // followed by a space.
    QTest::newRow("negative quoted") << Form::Quoted << QVariantList { -3 } << QByteArray("-3\r\n");
    // Empty text still gets its pair of quotes. Without them the item would be empty, and the
    // reader accepts an empty item as the number 0 but refuses "" as a number.
    QTest::newRow("empty text quoted")
        << Form::Quoted << QVariantList { QString(), 0 } << QByteArray("\"\",0\r\n");
    QTest::newRow("spaces and commas kept inside quotes")
        << Form::Quoted << QVariantList { QStringLiteral("/home/a b,c"), 9 }
        << QByteArray("\"/home/a b,c\",9\r\n");
    // The full-width letters take two bytes each (826c 8272), while the ordinary space between
    // them stays the single byte 20.
    QTest::newRow("settings record")
        << Form::Quoted
        << QVariantList { QStringLiteral("app_path"), QStringLiteral("ＭＳ ゴシック"), false,
               false }
        << hex("22 6170705f70617468 22 2c 22 826c 8272 20 8353 8356 8362 834e 22 2c")
            + QByteArray("#FALSE#,#FALSE#\r\n");
    // A plain integer has a space after it, and one before it where a minus sign would stand: 0
    // gives " 0 " and -3 gives "-3 ".
    QTest::newRow("plain zero") << Form::PlainInteger << QVariantList { 0 }
                                << QByteArray(" 0 \r\n");
    QTest::newRow("plain positive")
        << Form::PlainInteger << QVariantList { 12 } << QByteArray(" 12 \r\n");
    QTest::newRow("plain negative")
        << Form::PlainInteger << QVariantList { -3 } << QByteArray("-3 \r\n");
    QTest::newRow("plain name without quotes")
        << Form::PlainText << QVariantList { QStringLiteral("たろう") }
        << hex("82bd 82eb 82a4 0d0a");
    // An empty name still makes a line of its own, so the lines after it keep their place.
    QTest::newRow("plain empty name")
        << Form::PlainText << QVariantList { QString() } << QByteArray("\r\n");
}

void TestTextfile::writesBytes()
{
    QFETCH(Form, form);
    QFETCH(QVariantList, values);
    QFETCH(QByteArray, bytes);

    textfile::Writer writer;
    // The two plain forms take one value, so their rows hold exactly one and only values.at(0) is
    // used. The quoted form takes the whole list.
    switch (form) {
    case Form::Quoted:
        writer.writeQuoted(items(values));
        break;
    case Form::PlainText:
        writer.writePlainText(values.at(0).toString());
        break;
    case Form::PlainInteger:
        writer.writePlainInteger(values.at(0).toInt());
        break;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.dat"));
    const auto result = writer.save(path);
    QVERIFY2(result.ok(), qPrintable(result.detail));
    QCOMPARE(fileBytes(path), bytes);
}

void TestTextfile::savesSeveralLinesAndReplacesTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("k1siyou.dat"));
    // The old content is 34 bytes and the new one 28, so writing over the start without cutting
    // the file would leave an old tail and fail the comparison.
    putBytes(path, QByteArray("an older and much longer content\r\n"));

    textfile::Writer writer;
    writer.writePlainInteger(1);
    writer.writePlainText(QStringLiteral("たろう"));
    // Text, number and truth value become items directly from the braces, so the C++ type of each
    // decides its written form: "x", -3 and #TRUE#.
    writer.writeQuoted({ QStringLiteral("x"), -3, true });
    QVERIFY(writer.save(path).ok());
    QCOMPARE(fileBytes(path),
        QByteArray(" 1 \r\n") + hex("82bd 82eb 82a4 0d0a") + QByteArray("\"x\",-3,#TRUE#\r\n"));
    // Nothing but the file itself is left in the folder.
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("k1siyou.dat") });
}

// A script of reads: "T=text", "I=number", "B=1"/"B=0" expect that item; "T!", "I!", "B!"
// expect the read to fail and leave its output as it was.
void TestTextfile::reads_data()
{
    // The content is given as text and goes straight to the reader, so these rows test the
    // splitting into items without files or the code page.
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("script");

    // Commas and spaces inside quotes belong to the item, so this line holds two items, not three.
    // The closing T! shows that the last line end does not start another one.
    QTest::newRow("quoted keeps commas and spaces")
        << QStringLiteral("\"a, b ,c\",\" x \"\r\n") << QStringList { "T=a, b ,c", "T= x ", "T!" };
    QTest::newRow("problem line") << QStringLiteral("\"かわであそぶ\",\"川\",1,2\r\n")
                                  << QStringList { "T=かわであそぶ", "T=川", "I=1", "I=2", "I!" };
    // Only spaces at the end of an unquoted item are dropped: "d e  " gives "d e", with the inner
    // space kept.
    QTest::newRow("unquoted drops trailing spaces") << QStringLiteral(
        "abc   ,d e  \r\nf \r\n") << QStringList { "T=abc", "T=d e", "T=f", "T!" };
    QTest::newRow("leading spaces skipped")
        << QStringLiteral("   abc,   \"x y\",  7") << QStringList { "T=abc", "T=x y", "I=7" };
    // Nothing between two commas is still an item. The second and third are both empty, and the
    // asking read decides the value: empty text for one, 0 for the other.
    QTest::newRow("empty items") << QStringLiteral("\"\",,,x\r\n")
                                 << QStringList { "T=", "T=", "I=0", "T=x", "T!" };
    // The comma after 5 opens an item although the line ends at once, so 0 is read before 6. The
    // line end after 6 opens none, so the last read fails.
    QTest::newRow("empty item before line end")
        << QStringLiteral("5,\r\n6\r\n") << QStringList { "I=5", "I=0", "I=6", "I!" };
    // A line end separates items just as a comma does, so a caller can read on without knowing how
    // the items were spread over lines.
    QTest::newRow("items across line ends")
        << QStringLiteral("1\r\n\"a\",2\r\n\"b\"\r\n3\r\n")
        << QStringList { "I=1", "T=a", "I=2", "T=b", "I=3", "I!" };
    QTest::newRow("missing last line end")
        << QStringLiteral("\"a\",2\r\n\"b\",3") << QStringList { "T=a", "I=2", "T=b", "I=3", "T!" };
    QTest::newRow("lone LF") << QStringLiteral("1\n\"a\"\n2")
                             << QStringList { "I=1", "T=a", "I=2", "I!" };
    // With no item left all three kinds of read fail. This differs from an empty item, which reads
    // as empty text or 0.
    QTest::newRow("empty file") << QString() << QStringList { "T!", "I!", "B!" };
    QTest::newRow("plain integers")
        << QStringLiteral(" 0 \r\n-3 \r\n 12 \r\n") << QStringList { "I=0", "I=-3", "I=12", "I!" };
    QTest::newRow("signs") << QStringLiteral("-3,+4, -0") << QStringList { "I=-3", "I=4", "I=0" };
    // Both ends of the signed 16-bit range are accepted. The next rows go one step beyond each and
    // must fail, although an int could hold those values.
    QTest::newRow("16-bit limits")
        << QStringLiteral("32767,-32768") << QStringList { "I=32767", "I=-32768" };
    QTest::newRow("above 16 bits") << QStringLiteral("32768") << QStringList { "I!" };
    QTest::newRow("below 16 bits") << QStringLiteral("-32769") << QStringList { "I!" };
    QTest::newRow("far outside") << QStringLiteral("99999999999999999999") << QStringList { "I!" };
    QTest::newRow("text where a number is asked")
        << QStringLiteral("abc\r\n") << QStringList { "I!" };
    QTest::newRow("quoted text where a number is asked")
        << QStringLiteral("\"abc\"\r\n") << QStringList { "I!" };
    QTest::newRow("number with letters") << QStringLiteral("1a") << QStringList { "I!" };
    QTest::newRow("fraction") << QStringLiteral("1.5") << QStringList { "I!" };
    // A refused number stays in place: "+" fails as a number, is then read as text, and only that
    // read moves on to "-".
    QTest::newRow("sign alone") << QStringLiteral("+,-") << QStringList { "I!", "T=+", "I!" };
    QTest::newRow("two signs") << QStringLiteral("+-5,--5") << QStringList { "I!", "T=+-5", "I!" };
    QTest::newRow("sign after the digits") << QStringLiteral("5-") << QStringList { "I!" };
    QTest::newRow("space after the sign") << QStringLiteral("- 5") << QStringList { "I!" };
    // Leading zeros do not count towards the range: -0032767 has seven digits but is within 16
    // bits.
    QTest::newRow("leading zeros")
        << QStringLiteral("007,-0032767") << QStringList { "I=7", "I=-32767" };
    QTest::newRow("full-width digits") << QStringLiteral("１２") << QStringList { "I!" };
    // These are decimal digits of other scripts, for which QChar::isDigit is true. The reader must
    // accept ASCII digits only.
    QTest::newRow("other digits") << QStringLiteral("\u0663,\u096A")
                                  << QStringList { "I!", "T=\u0663", "I!" };
    QTest::newRow("hexadecimal") << QStringLiteral("0x1F") << QStringList { "I!" };
    QTest::newRow("exponent") << QStringLiteral("1e3") << QStringList { "I!" };
    // Quotes alone do not make a number fail; what is inside them decides, so "12" reads as 12
    // while "abc" is refused.
    QTest::newRow("quoted number") << QStringLiteral("\"12\"") << QStringList { "I=12" };
    QTest::newRow("truth values") << QStringLiteral("#TRUE#,#FALSE#\r\n")
                                  << QStringList { "B=1", "B=0", "B!" };
    QTest::newRow("not a truth value") << QStringLiteral("True") << QStringList { "B!" };
    // Only an empty item reads as 0; "" is a text, and where a number is asked, refused.
    QTest::newRow("empty quoted text where a number is asked")
        << QStringLiteral("\"\",5\r\n") << QStringList { "I!", "T=", "I=5" };
    // A number ends at a space only where spaces alone follow it up to the item's end.
    QTest::newRow("spaces after a number")
        << QStringLiteral("5   ,7 \r\n") << QStringList { "I=5", "I=7" };
    // The space does not split the item. As a number it is refused whole, as text it is "5 6", and
    // 7 is still the next item.
    QTest::newRow("two numbers in one item")
        << QStringLiteral("5 6,7\r\n") << QStringList { "I!", "T=5 6", "I=7" };
}

void TestTextfile::reads()
{
    QFETCH(QString, content);
    QFETCH(QStringList, script);

    // One reader serves the whole script, so each step starts where the one before left off. That
    // is what lets a row show whether a failed read has moved on.
    textfile::FieldReader reader(content);
    for (const QString& step : script) {
        // A step is a letter, then = or !, then the expected value from the third character on.
        // "T=" therefore expects empty text, and a step needs at least two characters.
        const QChar kind = step.at(0);
        const bool expectOk = step.at(1) == QLatin1Char('=');
        const QString expected = step.mid(2);
        if (kind == QLatin1Char('T')) {
            QString out = QStringLiteral("<unchanged>");
            QCOMPARE(reader.readText(out), expectOk);
            QCOMPARE(out, expectOk ? expected : QStringLiteral("<unchanged>"));
        } else if (kind == QLatin1Char('I')) {
            // No script expects 4242, so a failed read that sets its output to 0 or to a half-read
            // number is noticed.
            int out = 4242;
            QCOMPARE(reader.readInteger(out), expectOk);
            QCOMPARE(out, expectOk ? expected.toInt() : 4242);
        } else {
            const bool wanted = expected == QLatin1String("1");
            // Start from the opposite of the expected value, so an untouched output shows.
            const bool start = expectOk ? !wanted : true;
            // A step that must fail starts from true, so a read that clears its output before
            // refusing is caught.
            bool out = start;
            QCOMPARE(reader.readTruth(out), expectOk);
            QCOMPARE(out, expectOk ? wanted : start);
        }
    }
}

// Writes all three kinds of line and reads them back through the file, without the caller telling
// the reader which form each line had. The reads must follow the order of the writes.
void TestTextfile::readsBackWhatItWrote()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round.dat"));
    textfile::Writer writer;
    writer.writeQuoted(
        { QStringLiteral("C:\\a b,c"), QStringLiteral("ＭＳ ゴシック"), true, false });
    writer.writePlainInteger(0);
    writer.writePlainInteger(-3);
    writer.writePlainText(QStringLiteral("はなこ"));
    QVERIFY(writer.save(path).ok());

    auto reader = textfile::FieldReader::open(path);
    QVERIFY(reader.has_value());
    QString text;
    // 99 differs from the first expected number, 0, so a read that reports success without storing
    // anything fails here. The truth value likewise starts as false, and true is expected first.
    int number = 99;
    bool truth = false;
    QVERIFY(reader->readText(text));
    QCOMPARE(text, QStringLiteral("C:\\a b,c"));
    QVERIFY(reader->readText(text));
    QCOMPARE(text, QStringLiteral("ＭＳ ゴシック"));
    QVERIFY(reader->readTruth(truth));
    QCOMPARE(truth, true);
    QVERIFY(reader->readTruth(truth));
    QCOMPARE(truth, false);
    QVERIFY(reader->readInteger(number));
    QCOMPARE(number, 0);
    QVERIFY(reader->readInteger(number));
    QCOMPARE(number, -3);
    QVERIFY(reader->readText(text));
    QCOMPARE(text, QStringLiteral("はなこ"));
    // The plain name was the last item, so its line end must not count as one more empty item.
    QVERIFY(!reader->readText(text));
}

void TestTextfile::codePage_data()
{
    // Text written and text read back are separate columns because the code page is not one to
    // one: different characters can share the same bytes, and reading can return only one of them.
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");

    const QString waveDash = QString(QChar(0xFF5E));
    QTest::newRow("kana and kanji")
        << QStringLiteral("かわ川") << hex("82a9 82ed 90ec") << QStringLiteral("かわ川");
    // U+301C and U+FF5E both encode to 8160, and those bytes decode to U+FF5E. A wave dash
    // therefore comes back as a different character, while the full-width tilde in the next row
    // survives.
    QTest::newRow("wave dash from an input method")
        << QString(QChar(0x301C)) << hex("8160") << waveDash;
    QTest::newRow("full-width tilde") << waveDash << hex("8160") << waveDash;
    QTest::newRow("minus sign") << QString(QChar(0x2212)) << hex("817c") << QString(QChar(0xFF0D));
    QTest::newRow("double vertical line")
        << QString(QChar(0x2016)) << hex("8161") << QString(QChar(0x2225));
    QTest::newRow("cent, pound, not")
        << QStringLiteral("\u00A2\u00A3\u00AC") << hex("8191 8192 81ca")
        << QStringLiteral("\uFFE0\uFFE1\uFFE2");
    QTest::newRow("circled one") << QStringLiteral("①") << hex("8740") << QStringLiteral("①");
    QTest::newRow("extension kanji") << QStringLiteral("髙") << hex("fbfc") << QStringLiteral("髙");
    // The backslash must stay the same character both ways and not turn into a yen sign, or paths
    // would be damaged.
    QTest::newRow("backslash stays")
        << QStringLiteral("C:\\a") << QByteArray("C:\\a") << QStringLiteral("C:\\a");
    QTest::newRow("tilde stays") << QStringLiteral("~") << QByteArray("~") << QStringLiteral("~");
    // Each control character is one byte and passes unchanged. As the text also goes through a
    // file, this shows that 1a does not end the reading early.
    QTest::newRow("control characters")
        << QStringLiteral("\t\u001A\u001C\u007F") << hex("09 1a 1c 7f")
        << QStringLiteral("\t\u001A\u001C\u007F");
    QTest::newRow("half-width katakana") << QStringLiteral("ｱ") << hex("b1") << QStringLiteral("ｱ");
}

void TestTextfile::codePage()
{
    QFETCH(QString, written);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);

    QVERIFY(textfile::representable(written));
    QCOMPARE(textfile::encode(written).value_or("<refused>"), bytes);
    QCOMPARE(textfile::decode(bytes).value_or(QStringLiteral("<refused>")), readBack);

    // The same through the files.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cp.dat"));
    textfile::Writer writer;
    // The plain form adds nothing but the line end, so the file must hold exactly the encoded
    // bytes followed by CR LF.
    writer.writePlainText(written);
    QVERIFY(writer.save(path).ok());
    QCOMPARE(fileBytes(path), bytes + "\r\n");
    QCOMPARE(textfile::readFile(path).value_or(QStringLiteral("<refused>")),
        readBack + QStringLiteral("\r\n"));
}

void TestTextfile::refusesWhatCodePage932CannotHold_data()
{
    QTest::addColumn<QString>("text");
    // The first character that does not fit, as a whole character. The emoji is two QChars long
    // and must come back as both, while a lone surrogate comes back by itself.
    QTest::addColumn<QString>("first");

    QTest::newRow("accented latin") << QStringLiteral("caf\u00E9") << QStringLiteral("\u00E9");
    QTest::newRow("hangul") << QStringLiteral("か한") << QStringLiteral("한");
    QTest::newRow("emoji") << QStringLiteral("あ😀い") << QStringLiteral("😀");
    QTest::newRow("lone surrogate")
        << QStringLiteral("あ") + QChar(0xD800) << QString(QChar(0xD800));
}

void TestTextfile::refusesWhatCodePage932CannotHold()
{
    QFETCH(QString, text);
    QFETCH(QString, first);

    // Encoding refuses the whole text and does not put a question mark or the like in place of the
    // character.
    QVERIFY(!textfile::encode(text).has_value());
    QVERIFY(!textfile::representable(text));
    QCOMPARE(textfile::firstUnrepresentable(text), first);
    // An empty result means that everything fits.
    QCOMPARE(textfile::firstUnrepresentable(QStringLiteral("かわ")), QString());
}

void TestTextfile::invalidBytesFailTheRead_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // 81 starts a two-byte character, but 20 cannot be its second byte. The good first line shows
    // that an error further down still fails the whole read.
    QTest::newRow("lead byte then space") << hex("31 0d0a 8120 0d0a");
    QTest::newRow("undefined single byte a0") << hex("31 2c a0 0d0a");
    QTest::newRow("undefined single byte fd") << hex("fd");
    QTest::newRow("undefined single byte 80") << hex("22 80 22");
    // 82 needs a second byte and the data ends there, so the cut character must be an error and
    // not be dropped.
    QTest::newRow("lead byte at the end") << hex("31 0d0a 82");
}

void TestTextfile::invalidBytesFailTheRead()
{
    QFETCH(QByteArray, bytes);

    // The same bytes must fail at each level: the conversion, reading the file as text, and
    // opening it for item reads. No level may hand out the part before the bad byte.
    QVERIFY(!textfile::decode(bytes).has_value());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.ka1"));
    putBytes(path, bytes);
    QVERIFY(!textfile::readFile(path).has_value());
    QVERIFY(!textfile::FieldReader::open(path).has_value());
}

void TestTextfile::aRefusedConversionLeavesTheNextOneClean()
{
    // Every conversion starts afresh: an error, or bytes cut inside a character, before it
    // change nothing.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(!textfile::encode(QStringLiteral("a\U0001F600")));
        QCOMPARE(
            textfile::encode(QStringLiteral("あ")).value_or("<refused>"), QByteArray("\x82\xA0"));
        // A high surrogate kept from this call could join the start of the next text, so a plain
        // "b" has to encode normally afterwards.
        QVERIFY(!textfile::encode(QString(QChar(0xD83D))));
        QCOMPARE(textfile::encode(QStringLiteral("b")).value_or("<refused>"), QByteArray("b"));
        // If the lead byte 82 were kept, the next call would see 82 B1, which is the kana こ.
        // Decoded afresh, B1 alone is the half-width ｱ.
        QVERIFY(!textfile::decode(QByteArray("\x82")));
        QCOMPARE(textfile::decode(QByteArray("\xB1")).value_or(QStringLiteral("<refused>")),
            QStringLiteral("ｱ"));
        QVERIFY(!textfile::decode(QByteArray("\x82\x20")));
        QCOMPARE(textfile::decode(QByteArray("\x82\xA0")).value_or(QStringLiteral("<refused>")),
            QStringLiteral("あ"));
    }
}

void TestTextfile::readFileFailsOnMissingOrFolder()
{
    QTemporaryDir dir;
    QVERIFY(!textfile::readFile(dir.filePath(QStringLiteral("missing.dat"))).has_value());
    QVERIFY(!textfile::readFile(dir.path()).has_value());
    putBytes(dir.filePath(QStringLiteral("empty.dat")), QByteArray());
    // An empty file is a successful read of empty text, which callers can tell from a failed read
    // because that has no value. The comparison holds for null and empty strings alike.
    QCOMPARE(textfile::readFile(dir.filePath(QStringLiteral("empty.dat"))).value_or("<refused>"),
        QString());
}

void TestTextfile::saveRefusesBeforeWriting_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("text");
    QTest::addColumn<SaveStatus>("status");
    // The detail is the first character that stops the save, not the whole text: of 한국 only 한 is
    // reported.
    QTest::addColumn<QString>("detail");

    QTest::newRow("quoted, outside code page")
        << Form::Quoted << QStringLiteral("한국") << SaveStatus::Unrepresentable
        << QStringLiteral("한");
    QTest::newRow("plain, outside code page") << Form::PlainText << QStringLiteral("ab😀")
                                              << SaveStatus::Unrepresentable << QStringLiteral("😀");
    QTest::newRow("quoted, double quote")
        << Form::Quoted << QStringLiteral("a\"b") << SaveStatus::Unquotable << QStringLiteral("\"");
    QTest::newRow("quoted, line feed")
        << Form::Quoted << QStringLiteral("a\nb") << SaveStatus::Unquotable << QStringLiteral("\n");
    QTest::newRow("quoted, carriage return")
        << Form::Quoted << QStringLiteral("a\rb") << SaveStatus::Unquotable << QStringLiteral("\r");
    // The break is CR LF, so CR is found first. A plain line has no quotes to hold a break, and
    // the name would otherwise be read as two items.
    QTest::newRow("plain, line break") << Form::PlainText << QStringLiteral("たろう\r\nはなこ")
                                       << SaveStatus::Unquotable << QStringLiteral("\r");
}

void TestTextfile::saveRefusesBeforeWriting()
{
    QFETCH(Form, form);
    QFETCH(QString, text);
    QFETCH(SaveStatus, status);
    QFETCH(QString, detail);

    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.dat"));
    const QString fresh = dir.filePath(QStringLiteral("fresh.dat"));
    putBytes(kept, QByteArray("\"old\",1\r\n"));

    textfile::Writer writer;
    // A good line comes first, so a writer that wrote line by line would already have changed the
    // file before meeting the bad one.
    writer.writeQuoted({ QStringLiteral("fine"), 1 });
    // Any form other than Quoted is written as plain text here, which fits the rows of this table.
    if (form == Form::Quoted)
        writer.writeQuoted({ text, 2 });
    else
        writer.writePlainText(text);

    // The same writer is saved twice, once over an existing file and once to a new name. The
    // refusal must be reported both times, so the first save may not clear it.
    for (const QString& path : { kept, fresh }) {
        const auto result = writer.save(path);
        QCOMPARE(result.status, status);
        QCOMPARE(result.detail, detail);
    }
    QCOMPARE(fileBytes(kept), QByteArray("\"old\",1\r\n"));
    // The second path was refused too, so fresh.dat must not have been created, not even as an
    // empty file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("kept.dat") });
}

void TestTextfile::failedWriteKeepsTheOldFile()
{
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders; targetThatIsAFolderFails covers root");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("piyokiroku.dat"));
    putBytes(path, QByteArray(" 0 \r\n"));
    // The folder loses its write permission but the old file's own permissions are not touched.
    // The save must report failure here and not fall back to writing straight into the old file.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));

    textfile::Writer writer;
    writer.writePlainInteger(5);
    const auto result = writer.save(path);
    // Permissions are restored before any check, because a failing QCOMPARE leaves the function at
    // once and QTemporaryDir could then not delete the folder's content.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result.status, SaveStatus::WriteFailed);
    QVERIFY(!result.detail.isEmpty());
    QCOMPARE(fileBytes(path), QByteArray(" 0 \r\n"));
}

void TestTextfile::targetThatIsAFolderFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("yomisettei.dat"));
    QVERIFY(QDir().mkdir(path));
    // A file inside makes the folder non-empty and shows afterwards whether the save emptied or
    // replaced it.
    putBytes(QDir(path).filePath(QStringLiteral("inside.txt")), QByteArray("x"));

    textfile::Writer writer;
    writer.writeQuoted({ QStringLiteral("app_path") });
    const auto result = writer.save(path);
    QCOMPARE(result.status, SaveStatus::WriteFailed);
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(fileBytes(QDir(path).filePath(QStringLiteral("inside.txt"))), QByteArray("x"));
    // Only regular files are listed, so the folder itself does not appear and a file left over
    // beside it would.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TestTextfile::charactersKeepSurrogatePairsWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("characters");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("kana") << QStringLiteral("かな")
                          << QStringList { QStringLiteral("か"), QStringLiteral("な") };
    // U+20B9F is stored as two QChars, so the text has four QChars but only three characters.
    QTest::newRow("pair") << QStringLiteral("a\U00020B9Fb")
                          << QStringList { QStringLiteral("a"), QStringLiteral("\U00020B9F"),
                                 QStringLiteral("b") };
    // D842 is the first half of a pair whose second half is missing. It must become an entry of
    // its own, without a look past the end of the text.
    QTest::newRow("lone high surrogate at the end")
        << (QStringLiteral("a") + QChar(0xD842))
        << QStringList { QStringLiteral("a"), QString(QChar(0xD842)) };
}

void TestTextfile::charactersKeepSurrogatePairsWhole()
{
    QFETCH(QString, text);
    QFETCH(QStringList, characters);
    QCOMPARE(textfile::characters(text), characters);
}

void TestTextfile::quotedFieldProblem_data()
{
    QTest::addColumn<QString>("text");
    // When set, a character has to survive writing and reading unchanged, not merely have bytes in
    // the code page.
    QTest::addColumn<bool>("mustComeBack");
    // The kind is held as an int, so the problem enum needs no metatype declaration of its own.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("character");
    using P = textfile::FieldProblem;
    QTest::newRow("plain") << QStringLiteral("やま") << true << int(P::None) << QString();
    // The bad character stands before the quote, yet the quote is reported: the kind of problem
    // decides, not the position in the text.
    QTest::newRow("quote first, even after a bad character")
        << QStringLiteral("\U00020B9F\"") << false << int(P::DoubleQuote) << QStringLiteral("\"");
    QTest::newRow("line feed") << QStringLiteral("a\nb") << false << int(P::LineBreak)
                               << QStringLiteral("\n");
    QTest::newRow("carriage return")
        << QStringLiteral("a\rb") << true << int(P::LineBreak) << QStringLiteral("\r");
    QTest::newRow("outside the code page") << QStringLiteral("あ\U00020B9F") << false
                                           << int(P::BadCharacter) << QStringLiteral("\U00020B9F");
    // The same text passes or fails depending on the flag alone: U+301C can be written as 8160,
    // but those bytes read back as U+FF5E.
    QTest::newRow("wave dash is held")
        << QStringLiteral("あ\u301C") << false << int(P::None) << QString();
    QTest::newRow("wave dash does not come back")
        << QStringLiteral("あ\u301C") << true << int(P::BadCharacter) << QStringLiteral("\u301C");
}

void TestTextfile::quotedFieldProblem()
{
    QFETCH(QString, text);
    QFETCH(bool, mustComeBack);
    QFETCH(int, kind);
    QFETCH(QString, character);
    const textfile::FieldProblem problem = textfile::quotedFieldProblem(text, mustComeBack);
    QCOMPARE(int(problem.kind), kind);
    QCOMPARE(problem.character, character);
}

MOJIPIYO_TEST_MAIN(TestTextfile)
#include "tst_textfile.moc"
