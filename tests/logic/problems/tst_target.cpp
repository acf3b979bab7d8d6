// The one reading of a problem's target (position and length) in its sentence.
#include "coretestmain.h"
#include "logic/problems/target.h"

#include <QTest>

class TestTarget : public QObject
{
    Q_OBJECT
private slots:
    void target_data();
    void target();
};

void TestTarget::target_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QString>("kana");
    QTest::addColumn<QString>("replaced"); // by 山; empty when not inside

    // Five kana, with positions counted from 1: a target lies inside while position + length - 1
    // is at most 5.
    const QString s = QStringLiteral("あかいはな");
    QTest::newRow("first") << s << 1 << 2 << true << true << u"あか"_qs << u"山いはな"_qs;
    QTest::newRow("last") << s << 4 << 2 << true << true << u"はな"_qs << u"あかい山"_qs;
    QTest::newRow("whole") << s << 1 << 5 << true << true << s << u"山"_qs;
    // 4 + 3 - 1 = 6 is past the fifth kana, so nothing is replaced, yet the kana still gives what
    // is left from position 4.
    QTest::newRow("one past the end") << s << 4 << 3 << true << false << u"はな"_qs << QString();
    QTest::newRow("length 0 inserts")
        << s << 3 << 0 << true << true << QString() << u"あか山いはな"_qs;
    // Position 6 is one past the last kana and still counts as inside for an insertion; with
    // length 1, in the next row, it does not.
    QTest::newRow("length 0 after the end")
        << s << 6 << 0 << true << true << QString() << u"あかいはな山"_qs;
    QTest::newRow("position past the end")
        << s << 6 << 1 << true << false << QString() << QString();
    // Not named means that the numbers themselves are unusable, whatever the sentence: a position
    // below 1 or a length below 0.
    QTest::newRow("position 0") << s << 0 << 2 << false << false << QString() << QString();
    QTest::newRow("negative length") << s << 2 << -1 << false << false << QString() << QString();
    QTest::newRow("empty sentence")
        << QString() << 1 << 1 << true << false << QString() << QString();
    // 2 + 2147483647 does not fit in an int, so the result must not depend on that sum. The kana
    // still runs to the end of the sentence.
    QTest::newRow("a length that would wrap round")
        << s << 2 << 2147483647 << true << false << u"かいはな"_qs << QString();
}

void TestTarget::target()
{
    QFETCH(QString, sentence);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(bool, named);
    QFETCH(bool, inside);
    QFETCH(QString, kana);
    QFETCH(QString, replaced);
    QCOMPARE(problems::targetNamed(position, length), named);
    QCOMPARE(problems::targetInside(sentence, position, length), inside);
    QCOMPARE(problems::targetKana(sentence, position, length), kana);
    const auto withKanji
        = problems::withTargetReplaced(sentence, position, length, QStringLiteral("山"));
    // Compared before the text, because value_or makes a missing result look like an empty one.
    QCOMPARE(withKanji.has_value(), inside);
    QCOMPARE(withKanji.value_or(QString()), replaced);
    // The split has a target of one kana at least, and gives the sentence back whole.
    const auto split = problems::splitAtTarget(sentence, position, length);
    // A length of 0 is inside and allows an insertion, but leaves no kana to split off, so
    // position 3 with length 0 gives no split.
    QCOMPARE(split.has_value(), inside && length >= 1);
    if (split) {
        QCOMPARE(split->target, kana);
        QCOMPARE(split->before + split->target + split->after, sentence);
    }
}

MOJIPIYO_TEST_MAIN(TestTarget)
#include "tst_target.moc"
