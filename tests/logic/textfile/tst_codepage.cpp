// The program's own code page 932 tables against Qt's windows-31j converter, which the program
// used at run time before: every byte, every pair of bytes, every character of the basic plane
// and every character outside it must convert exactly as through the converter (with the
// program's rules around it: ASCII bytes stand for themselves, the Windows forms of a few
// characters are written, and a code the converter refuses or substitutes refuses the whole).

#include "logic/textfile/codepage.h"
#include "testfiles.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

#include <array>

using testing::hex;

namespace
{

const char* const kCodec = "windows-31j";

// What the converter reads for each ASCII byte (it swaps a few control bytes).
struct ConverterAscii {
    std::array<char16_t, 128> read {};
    std::array<char16_t, 128> byteOf {}; // the inverse: the ASCII byte read as a character
    int byteReadAsSub = -1; // the byte read as U+001A, the converter's substitute

    ConverterAscii()
    {
        for (char16_t c = 0; c < 128; ++c)
            byteOf[c] = c;
        for (char16_t c = 0; c < 128; ++c) {
            QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
            const char byte = char(c);
            const QString text = decoder.decode(QByteArrayView(&byte, 1));
            read[c] = text.size() == 1 && text[0].unicode() < 128 ? text[0].unicode() : c;
            byteOf[read[c]] = c;
            if (read[c] == 0x1A)
                byteReadAsSub = c;
        }
    }
};

const ConverterAscii& converterAscii()
{
    static const ConverterAscii ascii;
    return ascii;
}

// The bytes read through Qt's converter, or nothing when it refuses or substitutes any of them.
std::optional<QString> qtDecode(const QByteArray& bytes)
{
    QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    const ConverterAscii& ascii = converterAscii();
    const qsizetype genuineSubs
        = ascii.byteReadAsSub < 0 ? 0 : bytes.count(char(ascii.byteReadAsSub));
    if (decoder.hasError() || text.contains(QChar(0xFFFD))
        || text.count(QChar(0x1A)) != genuineSubs)
        return std::nullopt;
    for (QChar& c : text)
        if (c.unicode() < 128)
            c = QChar(ascii.byteOf[c.unicode()]);
    return text;
}

// The text written through Qt's converter, or nothing when it refuses any character.
std::optional<QByteArray> qtEncode(QString text)
{
    const std::pair<char16_t, char16_t> windowsForms[] = { { 0x301C, 0xFF5E }, { 0x2212, 0xFF0D },
        { 0x2016, 0x2225 }, { 0x00A2, 0xFFE0 }, { 0x00A3, 0xFFE1 }, { 0x00AC, 0xFFE2 } };
    for (auto [from, to] : windowsForms)
        text.replace(QChar(from), QChar(to));
    for (QChar& c : text)
        if (c.unicode() < 128)
            c = QChar(converterAscii().read[c.unicode()]);
    QStringEncoder encoder(kCodec, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

QString shown(const std::optional<QString>& text)
{
    if (!text)
        return QStringLiteral("<refused>");
    QString codes;
    for (QChar c : *text)
        codes += QString::number(c.unicode(), 16) + QLatin1Char(' ');
    return codes;
}

QString shown(const std::optional<QByteArray>& bytes)
{
    return bytes ? QString::fromLatin1(bytes->toHex(' ')) : QStringLiteral("<refused>");
}

} // namespace

class TestCodePage : public QObject
{
    Q_OBJECT
private slots:
    void theConverterIsThere();
    void readsEveryOneAndTwoBytesAsTheConverter();
    void writesEveryCharacterAsTheConverter();
    void longerTextsConvertAsWithTheConverter();
    void readsDuplicatesAndTheUserArea_data();
    void readsDuplicatesAndTheUserArea();
    void writesDuplicatesAndTheUserArea_data();
    void writesDuplicatesAndTheUserArea();
};

void TestCodePage::theConverterIsThere()
{
    // Without it every comparison below would compare refusals.
    QVERIFY(QStringDecoder(kCodec).isValid());
    QCOMPARE(qtDecode(hex("82a0")), std::optional<QString>(QStringLiteral("あ")));
}

void TestCodePage::readsEveryOneAndTwoBytesAsTheConverter()
{
    int read = 0;
    for (int first = 0; first < 256; ++first) {
        const QByteArray one(1, char(first));
        QCOMPARE(shown(textfile::decode(one)), shown(qtDecode(one)));
        for (int second = 0; second < 256; ++second) {
            QByteArray two = one;
            two += char(second);
            const auto ours = textfile::decode(two);
            if (ours != qtDecode(two))
                QCOMPARE(shown(ours) + QString::fromLatin1(two.toHex()), shown(qtDecode(two)));
            read += ours.has_value();
        }
    }
    // Most pairs are two single bytes (ASCII, half-width katakana) or a character.
    QVERIFY(read > 30000);
}

void TestCodePage::writesEveryCharacterAsTheConverter()
{
    int written = 0;
    for (char32_t c = 0; c < 0x110000; ++c) {
        // A character of the basic plane (a lone surrogate too) or a surrogate pair.
        const char32_t units[] = { c };
        const QString text
            = c < 0x10000 ? QString(QChar(char16_t(c))) : QString::fromUcs4(units, 1);
        const auto ours = textfile::encode(text);
        const auto theirs = qtEncode(text);
        if (ours != theirs)
            QCOMPARE(shown(ours) + QLatin1Char('@') + QString::number(c, 16), shown(theirs));
        written += ours.has_value();
    }
    // ASCII, half-width katakana, and the two-byte characters.
    QVERIFY(written > 9000);
    // A character outside the basic plane is refused, as a whole pair.
    QVERIFY(!textfile::encode(QStringLiteral("\U00020B9F")));
}

void TestCodePage::longerTextsConvertAsWithTheConverter()
{
    // Bytes and characters drawn mostly from where the rules change: ASCII control bytes,
    // lead bytes, the edges of the trail bytes, bytes no code uses.
    const QByteArray someBytes = hex("00 0a 0d 1a 1c 20 3f 40 41 5c 7e 7f 80 81 82 84 85 87 88 "
                                     "9f a0 a1 df e0 ea eb ed ee ef f0 f9 fa fc fd fe ff");
    QRandomGenerator random(932);
    for (int round = 0; round < 100000; ++round) {
        QByteArray bytes;
        const int length = random.bounded(1, 9);
        for (int i = 0; i < length; ++i)
            bytes += random.bounded(3) == 0 ? char(random.bounded(256))
                                            : someBytes[random.bounded(someBytes.size())];
        const auto ours = textfile::decode(bytes);
        if (ours != qtDecode(bytes))
            QCOMPARE(shown(ours) + QString::fromLatin1(bytes.toHex()), shown(qtDecode(bytes)));
    }
    const QString someCharacters
        = QStringLiteral("\t\u001A\u001C\u007Fa\\~あ川髙ｱ①\u301C\u2212\u00A2"
                         "\u00A5\u00E9\uE000\uF8F0\uFFFD\U0001F600")
        + QChar(0xD800) + QChar(0xDC00);
    for (int round = 0; round < 100000; ++round) {
        QString text;
        const int length = random.bounded(1, 7);
        for (int i = 0; i < length; ++i)
            text += random.bounded(3) == 0 ? QChar(char16_t(random.bounded(0x10000)))
                                           : someCharacters[random.bounded(someCharacters.size())];
        const auto ours = textfile::encode(text);
        if (ours != qtEncode(text))
            QCOMPARE(shown(ours), shown(qtEncode(text)));
    }
}

void TestCodePage::readsDuplicatesAndTheUserArea_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("user-defined area, first") << hex("f040") << QStringLiteral("\uE000");
    QTest::newRow("user-defined area, last") << hex("f9fc") << QStringLiteral("\uE757");
    QTest::newRow("NEC-selected IBM kanji") << hex("ed40") << QStringLiteral("\u7E8A");
    QTest::newRow("IBM kanji") << hex("fa5c") << QStringLiteral("\u7E8A");
    QTest::newRow("NEC roman numeral") << hex("8754") << QStringLiteral("Ⅰ");
    QTest::newRow("IBM roman numeral") << hex("fa4a") << QStringLiteral("Ⅰ");
    QTest::newRow("NEC-selected small roman numeral") << hex("eeef") << QStringLiteral("ⅰ");
    QTest::newRow("NEC approximately equal") << hex("8790") << QStringLiteral("\u2252");
    QTest::newRow("three not signs")
        << hex("81ca eef9 fa54") << QStringLiteral("\uFFE2\uFFE2\uFFE2");
    QTest::newRow("IBM because") << hex("fa5b") << QStringLiteral("\u2235");
    QTest::newRow("half-width katakana after a kanji")
        << hex("88ea b1 df") << QStringLiteral("一ｱﾟ");
}

void TestCodePage::readsDuplicatesAndTheUserArea()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(textfile::decode(bytes).value_or(QStringLiteral("<refused>")), text);
}

void TestCodePage::writesDuplicatesAndTheUserArea_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("user-defined area") << QStringLiteral("\uE000\uE757") << hex("f040 f9fc");
    // A character with two or three codes is written with one of them, IBM's where NEC's
    // selection and IBM's both hold it, the JIS code where there is one.
    QTest::newRow("IBM kanji") << QStringLiteral("\u7E8A") << hex("fa5c");
    QTest::newRow("small roman numeral") << QStringLiteral("ⅰ") << hex("fa40");
    QTest::newRow("roman numeral") << QStringLiteral("Ⅰ") << hex("8754");
    QTest::newRow("approximately equal") << QStringLiteral("\u2252") << hex("81e0");
    QTest::newRow("not sign") << QStringLiteral("\uFFE2") << hex("81ca");
    QTest::newRow("because") << QStringLiteral("\u2235") << hex("81e6");
    QTest::newRow("full-width backslash") << QStringLiteral("＼") << hex("815f");
}

void TestCodePage::writesDuplicatesAndTheUserArea()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(textfile::encode(text).value_or("<refused>"), bytes);
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
