// The kana the on-screen keyboard can type, as the editor checks a problem's target against
// them, and the keyboard itself agreeing with that list.
#include "logic/problems/keyboardkana.h"
#include "logic/problems/target.h"
#include "logic/reading/readinglayout.h"

#include <QSet>
#include <QTest>

class TestKeyboardKana : public QObject
{
    Q_OBJECT
private slots:
    void keyboardTypesExactlyTheList();
    void untypable_data();
    void untypable();
    void target_data();
    void target();
};

// Collects the captions of the keys and the kana of the list separately, then compares the two as
// sets, so a kana missing on either side fails.
void TestKeyboardKana::keyboardTypesExactlyTheList()
{
    QSet<QString> onKeys;
    // Keys without a caption type nothing and are skipped; an empty string in the set would match
    // no listed kana.
    for (int key = 0; key < 90; ++key)
        if (!reading::keyCaption(key).isEmpty())
            onKeys.insert(reading::keyCaption(key));
    QSet<QString> listed;
    for (QChar c : problems::keyboardKana())
        listed.insert(QString(c));
    QCOMPARE(onKeys, listed);
    // The comparison above would still pass if both sides lost the same kana. The fixed size
    // catches that.
    QCOMPARE(listed.size(), 75);
}

// The result holds the characters that cannot be typed, in the order they appear, and is empty
// when the whole text can be typed.
void TestKeyboardKana::untypable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("missing");
    QTest::newRow("hiragana") << QStringLiteral("きゃっきゅう") << QString();
    QTest::newRow("katakana") << QStringLiteral("カメラ") << QStringLiteral("カメラ");
    // ふ and い have keys; the small ぁ and ぃ do not.
    QTest::newRow("small vowels") << QStringLiteral("ふぁいぃ") << QStringLiteral("ぁぃ");
    QTest::newRow("wi and we") << QStringLiteral("ゐゑ") << QStringLiteral("ゐゑ");
    QTest::newRow("vu") << QStringLiteral("ヴぁ") << QStringLiteral("ヴぁ");
    QTest::newRow("long vowel mark") << QStringLiteral("らーめん") << QStringLiteral("ー");
    // The mark stands twice in the text but is reported once.
    QTest::newRow("each once") << QStringLiteral("ーあーい") << QStringLiteral("ー");
    QTest::newRow("kanji and blanks") << QStringLiteral("山　a") << QStringLiteral("山　a");
}

void TestKeyboardKana::untypable()
{
    QFETCH(QString, text);
    QFETCH(QString, missing);
    QCOMPARE(problems::untypableOnKeyboard(text), missing);
}

// Positions count from 1.
void TestKeyboardKana::target_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("target");
    QTest::newRow("first") << QStringLiteral("やまにのぼる") << 1 << 2 << QStringLiteral("やま");
    QTest::newRow("middle") << QStringLiteral("あかいはな") << 4 << 2 << QStringLiteral("はな");
    // Position 5 is the last kana, so a length of 3 gives what is there, な, and not an empty text.
    QTest::newRow("past the end") << QStringLiteral("あかいはな") << 5 << 3 << QStringLiteral("な");
    // Two kana have no position 3, so nothing is left to return.
    QTest::newRow("beyond") << QStringLiteral("あか") << 3 << 1 << QString();
    QTest::newRow("position 0") << QStringLiteral("あか") << 0 << 1 << QString();
    QTest::newRow("length 0") << QStringLiteral("あか") << 1 << 0 << QString();
}

void TestKeyboardKana::target()
{
    QFETCH(QString, sentence);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(QString, target);
    QCOMPARE(problems::targetKana(sentence, position, length), target);
}

QTEST_GUILESS_MAIN(TestKeyboardKana)
#include "tst_keyboardkana.moc"
