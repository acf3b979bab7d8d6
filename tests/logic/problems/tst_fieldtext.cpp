/*
 * Checks how an edit of a text field is fitted to its limit, how a number is read from a field,
 * and how an edit is judged by a rule. Fitting works on the text before and after the edit and the
 * cursor after it, and gives back a text and a cursor that belong together. Judging adds a rule to
 * the same fitting, with the limit applied first. The tests pass plain values in and compare what
 * comes out, so they share no state and can run in any order.
 */
#include "logic/problems/fieldtext.h"

#include <QTest>

using problems::fitEdit;

class TestFieldText : public QObject
{
    Q_OBJECT
private slots:
    void fitsEdit_data();
    void fitsEdit();
    void fieldNumber_data();
    void fieldNumber();
    void judgesEditByTheRule_data();
    void judgesEditByTheRule();
};

// Cursors and limits count UTF-16 code units. The cursor after the edit marks the end of what was
// inserted, which is how the new part is told from the old text behind it.
void TestFieldText::fitsEdit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("afterCursor");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");

    QTest::newRow("typing within the limit")
        << u"かわ"_qs << u"かわで"_qs << 3 << 10 << u"かわで"_qs << 3;
    // The field already holds 10, so the X goes and the cursor steps back from 8 to 7, where it
    // was before the key.
    QTest::newRow("typing into a full field is refused")
        << u"あいうえおかきくけこ"_qs << u"あいうえおかきXくけこ"_qs << 8 << 10
        << u"あいうえおかきくけこ"_qs << 7;
    QTest::newRow("paste cut to the room left") << u"かわ"_qs << u"かわであそぶのはたのしい"_qs
                                                << 12 << 10 << u"かわであそぶのはたの"_qs << 10;
    // Two of the four places are taken by か and ぶ, so わで is kept of the pasted わであそ. ぶ stays at
    // the end, and the cursor lands at 1 + 2 = 3.
    QTest::newRow("paste in the middle keeps the end")
        << u"かぶ"_qs << u"かわであそぶ"_qs << 5 << 4 << u"かわでぶ"_qs << 3;
    QTest::newRow("LF dropped") << QString() << u"かわ\nで"_qs << 4 << 10 << u"かわで"_qs << 3;
    // Both units of the pair lie before the cursor, so it moves back by two, from 5 to 3.
    QTest::newRow("CR LF dropped") << QString() << u"かわ\r\nで"_qs << 5 << 10 << u"かわで"_qs << 3;
    QTest::newRow("paragraph separator dropped")
        << u"かわ"_qs << u"かわ\u2029"_qs << 3 << 10 << u"かわ"_qs << 2;
    // Five units come in, but two are line breaks. Counting them first would cut う, although あいう
    // fits the limit of 3.
    QTest::newRow("line breaks dropped before counting")
        << QString() << u"あ\nい\nう"_qs << 5 << 3 << u"あいう"_qs << 3;
    QTest::newRow("replacing a selection") << u"12"_qs << u"3"_qs << 1 << 2 << u"3"_qs << 1;
    QTest::newRow("deleting") << u"かわで"_qs << u"かで"_qs << 1 << 10 << u"かで"_qs << 1;
    // The text is already over the limit of 1. There is no room for the 5, but the old "10" is not
    // cut down either.
    QTest::newRow("a longer text set by the program stays whole")
        << u"10"_qs << u"105"_qs << 3 << 1 << u"10"_qs << 2;
    QTest::newRow("a longer text set by the program can be shortened")
        << u"10"_qs << u"1"_qs << 1 << 1 << u"1"_qs << 1;
    // The last character takes two units and there is room for one, so it is left out whole and
    // the text ends at length 1.
    QTest::newRow("a character of two code units is never split")
        << u"あ"_qs << u"あ\U00020BB7"_qs << 3 << 2 << u"あ"_qs << 1;
}

void TestFieldText::fitsEdit()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, afterCursor);
    QFETCH(int, limit);
    const problems::FittedText fitted = fitEdit(before, after, afterCursor, limit);
    // QTEST fetches the expected column by its name, so text and cursor need no QFETCH.
    QTEST(fitted.text, "text");
    QTEST(fitted.cursor, "cursor");
}

// Zero stands both for a written 0 and for a text that does not start with a number, so the result
// alone cannot tell them apart.
void TestFieldText::fieldNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");

    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("digit") << u"7"_qs << 7;
    QTest::newRow("zero") << u"0"_qs << 0;
    QTest::newRow("letter") << u"a"_qs << 0;
    QTest::newRow("full-width digit") << u"１"_qs << 1;
    QTest::newRow("full-width digits") << u"１２"_qs << 12;
    QTest::newRow("leading spaces skipped") << u"  12"_qs << 12;
    QTest::newRow("digits then text") << u"3か"_qs << 3;
    QTest::newRow("text then digits") << u"か3"_qs << 0;
    QTest::newRow("sign is not a digit") << u"-3"_qs << 0;
    // 32767 is the largest signed 16-bit value; a larger number stops there and does not wrap
    // round.
    QTest::newRow("held to 16 bits") << u"99999"_qs << 32767;
    QTest::newRow("kanji numeral is not a digit") << u"三"_qs << 0;
}

void TestFieldText::fieldNumber()
{
    QFETCH(QString, text);
    // The cast matches the int column: QTEST looks the value up by the type of its first argument.
    QTEST(int(problems::field_number(text)), "number");
}

void TestFieldText::judgesEditByTheRule_data()
{
    // The rule refuses digits; the limit is 5.
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("afterCursor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("refused");
    QTest::newRow("kept") << u"やま"_qs << u"やまに"_qs << 3 << u"やまに"_qs << 3 << false;
    // The accepted text comes back, and the cursor moves back over the refused digit, from 2 to 1.
    QTest::newRow("a digit typed in the middle")
        << u"やま"_qs << u"や1ま"_qs << 2 << u"やま"_qs << 1 << true;
    QTest::newRow("a digit pasted at the end")
        << u"やま"_qs << u"やま12"_qs << 4 << u"やま"_qs << 2 << true;
    QTest::newRow("a loaded text with a digit mended")
        << u"や1ま"_qs << u"やま"_qs << 1 << u"やま"_qs << 1 << false;
    // The accepted text already breaks the rule, so a further edit is let through; refusing it
    // would leave a loaded text impossible to change step by step.
    QTest::newRow("a loaded text with a digit, more typed")
        << u"や1ま"_qs << u"や1まに"_qs << 4 << u"や1まに"_qs << 4 << false;
    // Six kana are cut to five before the rule is asked, and being cut is not reported as a
    // refusal.
    QTest::newRow("cut to the limit first")
        << u"やま"_qs << u"やまにのぼる"_qs << 6 << u"やまにのぼ"_qs << 5 << false;
}

void TestFieldText::judgesEditByTheRule()
{
    QFETCH(QString, accepted);
    QFETCH(QString, after);
    QFETCH(int, afterCursor);
    // A rule returns the message of its refusal, or an empty text when it accepts.
    const auto noDigits = [](const QString& text) {
        for (const QChar c : text)
            if (c.isDigit())
                return QStringLiteral("数字は書けません。");
        return QString();
    };
    const problems::JudgedEdit judged
        = problems::judgeEdit(accepted, after, afterCursor, 5, noDigits);
    QTEST(judged.fitted.text, "text");
    QTEST(judged.fitted.cursor, "cursor");
    QFETCH(bool, refused);
    QCOMPARE(judged.refusal, refused ? QStringLiteral("数字は書けません。") : QString());
    // Without a rule only the limit counts.
    QCOMPARE(problems::judgeEdit(accepted, after, afterCursor, 5, {}).refusal, QString());
}

QTEST_APPLESS_MAIN(TestFieldText)
#include "tst_fieldtext.moc"
