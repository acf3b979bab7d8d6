/*
 * Checks the faults found in a problem made of a sentence, an answer, a position and a length. A
 * single field is judged leniently while it is being filled in, a whole problem strictly, and
 * stored sets slot by slot. Other tests turn a selection into a target and split a sentence around
 * one. Positions count from 1 throughout, and a target must end within the sentence. A fault
 * carries the field to blame and the text shown to the user, and both are compared exactly.
 */
#include "logic/problems/problemcheck.h"
#include "logic/problems/problemset.h"

#include <QTest>

using problems::ProblemFault;
using problems::ProblemField;
using problems::ProblemFields;

// Lets the enum be a column type of the test data and be read back with QFETCH.
Q_DECLARE_METATYPE(ProblemField)

namespace
{
// Used alone when the number of characters is wrong, and as the second half of the message when a
// character is no kanji.
const QString kNotKanji = u"答えは、漢字１字か２字にしてください。"_qs;
// The refusal of a character, named as the teacher reads it.
QString notKana(const QString& named)
{
    // The caller passes the character already named, with its brackets or in words, because blanks
    // and invisible characters are not shown in brackets.
    return named + u"は、かなではないので入れられません。問題は、かなだけで書いてください。"_qs;
}
QString notKanji(const QString& named)
{
    return named + u"は、漢字ではないので入れられません。"_qs + kNotKanji;
}
// An empty field gets this message too when the whole problem is checked, not just one with
// letters in it.
const QString kPositionNotNumber = u"位置は、数字で書いてください。"_qs;
const QString kLengthNotNumber = u"文字数は、数字で書いてください。"_qs;
// A start outside the sentence is blamed on the position. A good start with too long a target is
// blamed on the length, by the text below.
const QString kOutside = u"位置が、問題の文の外です。"_qs;
const QString kOverrun = u"文字数が、問題の文の外まで出ています。"_qs;
const QString kLengthZero = u"文字数は、１より大きくしてください。"_qs;
const QString kNoSentence = u"問題の文を書いてください。"_qs;
} // namespace

class TestProblemCheck : public QObject
{
    Q_OBJECT
private slots:
    void wholeProblem_data();
    void wholeProblem();
    void singleField_data();
    void singleField();
    void selection_data();
    void selection();
    void split_data();
    void split();
    void storedSlots();
};

// Field and message matter for faulty rows alone. Usable rows fill them with Sentence and an empty
// text, which are not compared.
void TestProblemCheck::wholeProblem_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("length");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<ProblemField>("field");
    QTest::addColumn<QString>("message");

    const auto S = ProblemField::Sentence;
    const auto A = ProblemField::Answer;
    const auto P = ProblemField::Position;
    const auto L = ProblemField::Length;
    QTest::newRow("usable, target at the start")
        << u"かわであそぶ"_qs << u"川"_qs << u"1"_qs << u"2"_qs << true << S << QString();
    // The last kana of the target is 4 + 2 - 1 = 5, exactly the length of the sentence, so this is
    // the furthest a target of two can reach.
    QTest::newRow("usable, target at the very end")
        << u"あめがふる"_qs << u"雨"_qs << u"4"_qs << u"2"_qs << true << S << QString();
    // Full-width digits count as numbers here: the target is kana 1 to 4, せんせい.
    QTest::newRow("usable, two kanji, full-width digits")
        << u"せんせいがくる"_qs << u"先生"_qs << u"１"_qs << u"４"_qs << true << S << QString();
    QTest::newRow("usable, katakana and long vowel")
        << u"パンをかう"_qs << u"買"_qs << u"4"_qs << u"1"_qs << true << S << QString();
    // 々 passes as a kanji and counts as the second of the two characters allowed.
    QTest::newRow("usable, repetition mark")
        << u"ひとびとがいる"_qs << u"人々"_qs << u"1"_qs << u"4"_qs << true << S << QString();
    // Four empty fields mean an unused problem. As soon as one is filled, the others are missing,
    // as the row with just the sentence left out shows.
    QTest::newRow("blank problem is left alone")
        << QString() << QString() << QString() << QString() << true << S << QString();
    QTest::newRow("x in position")
        << u"あめがふる"_qs << u"雨"_qs << u"x"_qs << u"2"_qs << false << P << kPositionNotNumber;
    QTest::newRow("x in length") << u"あめがふる"_qs << u"雨"_qs << u"1"_qs << u"x"_qs << false << L
                                 << kLengthNotNumber;
    QTest::newRow("empty position")
        << u"あめがふる"_qs << u"雨"_qs << QString() << u"2"_qs << false << P << kPositionNotNumber;
    QTest::newRow("empty length") << u"あめがふる"_qs << u"雨"_qs << u"1"_qs << QString() << false
                                  << L << kLengthNotNumber;
    QTest::newRow("position zero")
        << u"あめがふる"_qs << u"雨"_qs << u"0"_qs << u"2"_qs << false << P << kOutside;
    // Position 6 in a sentence of five kana. The length of 1 is fine in itself, so the position is
    // blamed.
    QTest::newRow("position past the end")
        << u"あめがふる"_qs << u"雨"_qs << u"6"_qs << u"1"_qs << false << P << kOutside;
    QTest::newRow("length zero") << u"あめがふる"_qs << u"雨"_qs << u"1"_qs << u"0"_qs << false << L
                                 << kLengthZero;
    // The target would end at 4 + 3 - 1 = 6, one past the fifth kana. The start is good, so the
    // length is at fault.
    QTest::newRow("target runs past the end, the あめ雨る case")
        << u"あめがふる"_qs << u"雨"_qs << u"4"_qs << u"3"_qs << false << L << kOverrun;
    // Two characters is an allowed count, so the complaint is about the first character that is no
    // kanji.
    QTest::newRow("answer in kana") << u"あめがふる"_qs << u"あめ"_qs << u"1"_qs << u"2"_qs << false
                                    << A << notKanji(u"「あ」"_qs);
    // All three are kanji, so no character is named and just the count is complained of.
    QTest::newRow("answer of three kanji")
        << u"あめがふる"_qs << u"雨雨雨"_qs << u"1"_qs << u"2"_qs << false << A << kNotKanji;
    QTest::newRow("answer empty") << u"あめがふる"_qs << QString() << u"1"_qs << u"2"_qs << false
                                  << A << kNotKanji;
    QTest::newRow("sentence with a kanji")
        << u"雨がふる"_qs << u"雨"_qs << u"1"_qs << u"1"_qs << false << S << notKana(u"「雨」"_qs);
    QTest::newRow("sentence with latin letters")
        << u"abc"_qs << u"雨"_qs << u"1"_qs << u"1"_qs << false << S << notKana(u"「a」"_qs);
    QTest::newRow("sentence with a double quote") << u"あめが\"ふる"_qs << u"雨"_qs << u"1"_qs
                                                  << u"2"_qs << false << S << notKana(u"「\"」"_qs);
    // The other three fields are filled, so this is an unfinished problem and not a blank one.
    QTest::newRow("sentence missing")
        << QString() << u"雨"_qs << u"1"_qs << u"2"_qs << false << S << kNoSentence;
    // All four fields are wrong here, but one fault is returned, and the sentence goes first.
    QTest::newRow("sentence fault comes before number faults")
        << u"あめA"_qs << u"あ"_qs << u"x"_qs << u"x"_qs << false << S << notKana(u"「A」"_qs);
}

void TestProblemCheck::wholeProblem()
{
    QFETCH(QString, sentence);
    QFETCH(QString, answer);
    QFETCH(QString, position);
    QFETCH(QString, length);
    QFETCH(bool, usable);
    QFETCH(ProblemField, field);
    QFETCH(QString, message);
    const auto fault = problems::problemFault({ sentence, answer, position, length });
    // An empty result means that the problem can be used.
    QCOMPARE(fault.has_value(), !usable);
    // Usable rows have no fault to look into, so reading it without this check would be undefined.
    if (fault) {
        QCOMPARE(fault->field, field);
        QCOMPARE(fault->message, message);
    }
}

// Judges one field without the others, as text may stand while a problem is still being written.
// That is why an empty field is accepted here, although it is a fault in a whole problem.
void TestProblemCheck::singleField_data()
{
    QTest::addColumn<ProblemField>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: accepted

    QTest::newRow("empty sentence") << ProblemField::Sentence << QString() << QString();
    QTest::newRow("kana sentence") << ProblemField::Sentence << u"かわで"_qs << QString();
    // A blank would be hard to see between brackets, so it is named in words, and the half-width
    // one differently from the full-width one.
    QTest::newRow("sentence with a space")
        << ProblemField::Sentence << u"かわ で"_qs << notKana(u"半角の空白"_qs);
    QTest::newRow("sentence with a kanji typed in, やまに登る")
        << ProblemField::Sentence << u"やまに登る"_qs << notKana(u"「登」"_qs);
    // The emoji takes two UTF-16 units. It has to be named whole; one unit alone would not be a
    // valid character.
    QTest::newRow("sentence with a character outside the basic plane")
        << ProblemField::Sentence << u"かわ😀"_qs << notKana(u"「😀」"_qs);
    // A tab has no visible form, so the message gives its code point.
    QTest::newRow("sentence with a tab")
        << ProblemField::Sentence << u"かわ\tで"_qs << notKana(u"見えない文字（U+0009）"_qs);
    QTest::newRow("sentence with an ideographic space")
        << ProblemField::Sentence << u"かわ　で"_qs << notKana(u"全角の空白"_qs);
    QTest::newRow("one kanji") << ProblemField::Answer << u"川"_qs << QString();
    // 川 is passed over and か is named, although the count of two is allowed.
    QTest::newRow("answer with a hiragana")
        << ProblemField::Answer << u"川か"_qs << notKanji(u"「か」"_qs);
    QTest::newRow("answer with a digit")
        << ProblemField::Answer << u"1"_qs << notKanji(u"「1」"_qs);
    QTest::newRow("digit position") << ProblemField::Position << u"7"_qs << QString();
    QTest::newRow("full-width position") << ProblemField::Position << u"７"_qs << QString();
    QTest::newRow("letter position") << ProblemField::Position << u"a"_qs << kPositionNotNumber;
    QTest::newRow("kana position") << ProblemField::Position << u"い"_qs << kPositionNotNumber;
    QTest::newRow("minus length") << ProblemField::Length << u"-"_qs << kLengthNotNumber;
    QTest::newRow("empty length") << ProblemField::Length << QString() << QString();
}

void TestProblemCheck::singleField()
{
    QFETCH(ProblemField, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const auto fault = problems::fieldFault(field, text);
    // An empty expected message stands for an accepted field, so no separate column is needed.
    QCOMPARE(fault.has_value(), !message.isEmpty());
    if (fault) {
        QCOMPARE(fault->field, field);
        QCOMPARE(fault->message, message);
    }
}

// A selection starts counting at 0 and a target at 1: in the second row, start 3 becomes position
// 4.
void TestProblemCheck::selection_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("position"); // 0: no target
    QTest::addColumn<int>("span");

    QTest::newRow("first two") << u"かわであそぶ"_qs << 0 << 2 << 1 << 2;
    QTest::newRow("middle") << u"たかいやまにのぼる"_qs << 3 << 2 << 4 << 2;
    QTest::newRow("last one") << u"あめがふる"_qs << 4 << 1 << 5 << 1;
    QTest::newRow("whole sentence") << u"やま"_qs << 0 << 2 << 1 << 2;
    // A cursor without a selection gives no target, rather than one of length 0.
    QTest::newRow("nothing selected") << u"やま"_qs << 1 << 0 << 0 << 0;
    // Start 1 with length 2 ends at 3 in a sentence of two kana. It is turned down, not shortened
    // to fit.
    QTest::newRow("past the end") << u"やま"_qs << 1 << 2 << 0 << 0;
}

void TestProblemCheck::selection()
{
    QFETCH(QString, sentence);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, position);
    QFETCH(int, span);
    const auto target = problems::targetFromSelection(sentence, start, length);
    // 0 can mark "no target" in the table because real positions start at 1.
    QCOMPARE(target.has_value(), position != 0);
    if (target)
        QCOMPARE(*target, (problems::TargetSpan { position, span }));
}

// A part before or after the target may be empty, but the split still has three parts.
void TestProblemCheck::split_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("parts"); // empty: none

    QTest::newRow("start") << u"かわであそぶ"_qs << 1 << 2
                           << QStringList({ QString(), u"かわ"_qs, u"であそぶ"_qs });
    QTest::newRow("middle") << u"たかいやまにのぼる"_qs << 4 << 2
                            << QStringList({ u"たかい"_qs, u"やま"_qs, u"にのぼる"_qs });
    QTest::newRow("end") << u"あめがふる"_qs << 4 << 2
                         << QStringList({ u"あめが"_qs, u"ふる"_qs, QString() });
    // 4 + 3 - 1 = 6 lies past the fifth kana, so there is no split at all, not one with a
    // shortened target.
    QTest::newRow("overrun") << u"あめがふる"_qs << 4 << 3 << QStringList();
    QTest::newRow("position zero") << u"あめがふる"_qs << 0 << 1 << QStringList();
}

void TestProblemCheck::split()
{
    QFETCH(QString, sentence);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(QStringList, parts);
    const auto split = problems::splitAtTarget(sentence, position, length);
    // A successful split gives three strings even when some are empty, so an empty list can stand
    // for no split.
    QCOMPARE(split.has_value(), !parts.isEmpty());
    if (split)
        QCOMPARE(QStringList({ split->before, split->target, split->after }), parts);
}

void TestProblemCheck::storedSlots()
{
    problems::ProblemSet set;
    // Slots 5, 7 and 9, which are changed below, all lie within this last index.
    set.last_index = 9;
    // Starts with every slot usable, so that any fault found later comes from the changes made
    // below.
    for (auto& p : set.problem)
        p = problems::Problem { u"かわであそぶ"_qs, u"川"_qs, 1, 2 };
    QVERIFY(!problems::firstFaultySlot(set));
    // An empty slot is unused, not faulty.
    set.problem[9] = problems::Problem {};
    QVERIFY(!problems::firstFaultySlot(set));
    // Slot 5 stored as 0 by an empty position field, slot 7 with its target past the end.
    set.problem[5].position = 0;
    set.problem[7] = problems::Problem { u"あめがふる"_qs, u"雨"_qs, 4, 3 };
    const auto first = problems::firstFaultySlot(set);
    // Has to come before first is dereferenced: a failed QVERIFY leaves the test.
    QVERIFY(first);
    QCOMPARE(first->slot, 5);
    QCOMPARE(first->fault, (ProblemFault { ProblemField::Position, kOutside }));
    // Slots 5 and 7 were faulty together and the lower one was reported. With slot 5 mended, the
    // search goes on to slot 7.
    set.problem[5].position = 1;
    QCOMPARE(problems::firstFaultySlot(set)->slot, 7);
    QCOMPARE(problems::firstFaultySlot(set)->fault.message, kOverrun);
}

QTEST_APPLESS_MAIN(TestProblemCheck)
#include "tst_problemcheck.moc"
